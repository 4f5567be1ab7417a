#pragma once
// CZUVAView: the window in which the design is shown, scrolled and edited
// with the mouse and the drawing tools. It shows the document's design by
// copying the visible part of an off-screen canvas that always holds the
// picture of the whole design, and repaints exactly what the document says
// changed.
#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "design/ZUVAData.h"
#include "print/ZUVADesignPrinter.h"
#include "render/ZUVADesignRenderer.h"
#include "view/ZUVADrawingTool.h"

class CZUVADocument;

class CZUVAView : public QAbstractScrollArea {
    Q_OBJECT
public:
    CZUVAView(CZUVADocument *document, QWidget *parent = nullptr);
    ~CZUVAView() override;

    CZUVADocument &GetDocument() const { return *m_pDocument; }
    CZUVAData &GetData();
    const CZUVAData &GetData() const;
    const QImage &GetCanvas() const { return m_Canvas; }
    const CZUVADesignRenderer &GetRenderer() const { return m_Renderer; }
    CZUVADesignPrinter &Printer() { return m_Printer; }

    // The first call starts a design sized from the settings file; every
    // call shows the design anew (the palette window too).
    void OnInitialUpdate();
    // Nonzero when the design may be discarded (asks about unsaved changes).
    int QueryClose();

    // Reads a design file named on the command line. On failure the person
    // is told and the design stays as it was. Nonzero on success.
    int OpenDesignFile(const std::string &path);

    // Commands of the menus, keys and toolbar that the view carries out.
    bool HandlesCommand(int id) const;
    void OnCommand(int id);
    // Whether a command is enabled now (commands without a condition always are).
    bool IsCommandEnabled(int id) const;
    // Whether a command's check mark is set (the drawing tools).
    bool IsCommandChecked(int id) const;

    void RebuildCanvas();

    // Client point to cell column and row (either pointer may be null).
    void PointToCell(const QPoint &point, int *x, int *y) const;
    // Paints one cell as a click does: one undo step.
    void PaintAt(int x, int y, std::uint8_t index);

    // Rings drawn over these cells until the next call (empty: none), to
    // show the person which cells a question is about.
    void MarkCells(std::vector<ZUVACell> cells);
    const std::vector<ZUVACell> &GetMarkedCells() const { return m_Marked; }

    ZUVADrawingTool GetTool() const { return m_Tool; }
    void SetTool(ZUVADrawingTool tool);
    // The cells a line or rectangle being dragged would set; empty otherwise.
    const std::vector<ZUVACellChange> &GetPreview() const { return m_Preview; }

    void OnEditUndo();
    void OnEditRedo();

    // Image File Output: asks for a file and writes the picture of the
    // design. Nonzero when a file was written.
    int ExportImage();
    // The number of the next proposed picture name (dimg01, dimg02, ...).
    int GetImageFileNo() const { return m_nImageFileNo; }

signals:
    // Something that the enabled state of a command follows may have changed.
    void CommandStatesChanged();
    // The canvas failed to be made, so the design cannot be shown.
    void CanvasUnavailable();
    // The mouse moved onto another cell of the board.
    void CellHovered(int x, int y);
    // Show the design anew: the palette window, then the canvas.
    void DesignShown();
    // Replace a color: the frame asks which with the palette's swatches.
    void ReplaceColorRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnEditResize();
    void OnLButtonDown(const QPoint &point);
    void OnLButtonUp();
    void OnRButtonDown(const QPoint &point);
    void OnMouseMove(const QPoint &point);
    // The cell under a client point, when the canvas exists and the point is on the board.
    bool BoardCellAt(const QPoint &point, int *x, int *y) const;
    // The shape a line or rectangle drag gives from its start to (x, y).
    std::vector<ZUVACellChange> ShapeTo(int x, int y) const;
    void SetPreview(std::vector<ZUVACellChange> cells);
    // Draws the listed cells as the design holds them now and repaints them.
    void RedrawCells(const ZUVAChange &change);
    void UpdateScrollBars();
    bool HasCanvas() const { return m_Renderer.GetCanvasWidth() != 0 && m_Renderer.GetCanvasHeight() != 0; }
    QRect CanvasRectOfCells(int left, int top, int right, int bottom) const;

    CZUVADocument *m_pDocument;  // not owned
    CZUVADesignRenderer m_Renderer;
    CZUVADesignPrinter m_Printer;
    QImage m_Canvas;
    int m_bPainting = 0;
    bool m_bFirstInitialUpdate = true;
    // The last board cell the mouse moved into; nothing resets it.
    int m_nLastCellX = -1;
    int m_nLastCellY = -1;
    // The drawing tool, and where a line or rectangle drag started.
    ZUVADrawingTool m_Tool = ZUVADrawingTool::Pen;
    bool m_bShaping = false;
    int m_nShapeX = 0;
    int m_nShapeY = 0;
    int m_nShapeEndX = 0;
    int m_nShapeEndY = 0;
    std::vector<ZUVACellChange> m_Preview;
    std::vector<ZUVACell> m_Marked;
    // Kept for the run: the next picture number and the folder the export
    // dialog starts in.
    int m_nImageFileNo = 1;
    QString m_strImageFolder;
};
