#pragma once
// CZUVAView: the window in which the design is shown, scrolled, zoomed and
// edited with the mouse and the drawing tools. It draws only what the window
// exposes, straight from the design (the board, then a picture to trace and
// the pegboards' edges over it), so its memory and the cost of a zoom or a
// scroll follow the window, not the design; it repaints exactly what the
// document says changed.
#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "design/ZUVAData.h"
#include "print/ZUVADesignPrinter.h"
#include "render/ZUVADesignRenderer.h"
#include "design/ZUVAClip.h"
#include "design/ZUVASelection.h"
#include "view/ZUVATool.h"

class CZUVADocument;

class CZUVAView : public QAbstractScrollArea, private CZUVAToolHost {
    Q_OBJECT
public:
    CZUVAView(CZUVADocument *document, QWidget *parent = nullptr);
    ~CZUVAView() override;

    CZUVADocument &GetDocument() const { return *m_pDocument; }
    const CZUVAData &GetData() const;
    // The whole board as the window shows it at the current pin size, drawn
    // afresh, without a shape being dragged: a null image when there is
    // nothing to show.
    QImage BoardPicture() const;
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

    // Lays the board out anew for the design's size and zoom and shows it.
    void LayOutBoard();

    // The pin size in the window: any of 2 to 48, keeping the cell under
    // anchor (a point of the window) where it is.
    void ZoomTo(int pinSize, const QPoint &anchor);
    // One step of the window's zoom around the cell under the pointer, or
    // the window's centre when the pointer is elsewhere.
    void ZoomStep(int direction);
    // The largest pin size at which the whole design fits the window.
    void ZoomToFit();

    // The pegboards whose edges and labels the board lines show.
    void SetPegboard(int columns, int rows, bool mirror);
    bool BoardLinesShown() const { return m_bBoardLines; }
    // The label of the board holding cell (x, y) while the board lines are
    // shown; empty otherwise.
    QString BoardLabelAt(int x, int y) const;

    // A picture laid over the board, stretched to the design's extent, at
    // opacity percent; a null picture for none.
    void SetTracing(const QImage &picture);
    const QImage &GetTracing() const { return m_Tracing; }
    void SetTracingOpacity(int percent);
    int GetTracingOpacity() const { return m_nTracingOpacity; }
    void SetTracingShown(bool shown);
    bool IsTracingShown() const { return m_bTracingShown; }

    // Client point to cell column and row (either pointer may be null).
    void PointToCell(const QPoint &point, int *x, int *y) const;
    // Paints one cell as a click does: one undo step.
    void PaintAt(int x, int y, std::uint8_t index);

    // Rings drawn over these cells until the next call (empty: none), to
    // show the person which cells a question is about.
    void MarkCells(std::vector<ZUVACell> cells);
    const std::vector<ZUVACell> &GetMarkedCells() const { return m_Marked; }

    // The current tool's command id (ID_TOOL_PEN, ...).
    int GetTool() const { return m_nToolId; }
    void SetTool(int id);
    // The selected cells (empty: none) and their outline.
    const ZUVASelection &GetSelection() const { return m_Selection; }
    void SetSelection(const ZUVASelection &selection) override;
    // "選択: 12 x 8, 96 ピン" while cells are selected; empty otherwise.
    QString SelectionText() const;
    // A paste floating over the board: it follows the mouse and the arrow
    // keys until set down (a click, Enter) or dropped (Escape).
    bool IsFloating() const { return m_Float.active; }
    QPoint FloatPosition() const { return QPoint(m_Float.left, m_Float.top); }
    // Floats clip with its top-left corner at (left, top); its colors go
    // into the design's palette when it is set down.
    void FloatClip(const ZUVAClip &clip, int left, int top);
    void MoveFloat(int left, int top);
    // The floating cells become one edit; they stay selected.
    void SetDownFloat();
    void DropFloat();
    // Paste from the clipboard; TooLarge when a picture is too big (the
    // caller says so), Nothing when it holds nothing to paste.
    int PasteFromClipboard();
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
    // The mouse moved onto another cell of the board.
    void CellHovered(int x, int y);
    // The cell under the pointer, counted from 0; -1, -1 when the pointer is
    // off the board. Also after a zoom or a scroll moved the board under it.
    void PointerCellChanged(int x, int y);
    // The pin size in the window changed, or the board lines came or went.
    void ViewShown();
    // Show the design anew: the palette window, then the canvas.
    void DesignShown();
    // Replace a color: the frame asks which with the palette's swatches.
    void ReplaceColorRequested();
    // The selection or a floating paste changed.
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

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
    void SetPreview(std::vector<ZUVACellChange> cells);
    // What the tools reach (CZUVAToolHost).
    const CZUVAData &Design() const override { return GetData(); }
    CZUVADocument &Document() override { return *m_pDocument; }
    void ShowPreview(std::vector<ZUVACellChange> cells) override { SetPreview(std::move(cells)); }
    const ZUVASelection &Selection() const override { return m_Selection; }
    void RepaintCells(int x0, int y0, int x1, int y1) override;
    CZUVATool &CurrentTool();
    // The selection's commands (ZUVAViewSelection.cpp).
    void CopySelection(bool cut);
    void DeleteSelection();
    void TurnSelection(int id);
    bool SelectionKey(QKeyEvent *event);
    void RepaintSelection(const ZUVASelection &selection);
    void RepaintFloat();
    void DrawSelection(QPainter &painter, const QRect &area) const;
    void DrawFloat(QPainter &painter, const QRect &area) const;
    // The selection follows a board of another size: it is dropped.
    void ForgetSelection();
    // Draws the listed cells as the design holds them now and repaints them.
    void RedrawCells(const ZUVAChange &change);
    void UpdateScrollBars();
    bool HasCanvas() const { return m_Renderer.GetCanvasWidth() != 0 && m_Renderer.GetCanvasHeight() != 0; }
    QRect CanvasRectOfCells(int left, int top, int right, int bottom) const;
    QPoint ScrollOffset() const;
    // The window's part of the board, drawn into part, whose top-left
    // corner is origin on the board: cells, the tracing, the board lines,
    // and a shape being dragged (ZUVAViewPaint.cpp).
    void DrawBoardPart(QImage &part, const QPoint &origin, bool withPreview = true) const;
    // An image of size over the window's drawing memory, made as large as
    // the window when it is smaller.
    QImage DrawingArea(const QSize &size);
    // The point of the window that zoom keys keep in place.
    QPoint ZoomAnchor() const;
    // Tells PointerCellChanged when the cell under the pointer is another.
    void TellPointerCell(const QPoint &point, bool onViewport);
    void ToggleBoardLines();
    bool StartPan(const QPoint &globalPoint);

    CZUVADocument *m_pDocument;  // not owned
    CZUVADesignRenderer m_Renderer;
    CZUVADesignPrinter m_Printer;
    // The drawing memory of the window's exposed parts, one window large.
    QImage m_DrawingArea;
    // The cell pitch the board was last laid out at, and the window point
    // the next zoom keeps in place (none: the scroll bars keep their values).
    int m_nLaidOutPitch = 0;
    std::optional<QPoint> m_ZoomAnchor;
    bool m_bLayingOut = false;
    // Dragging the view: middle button, or Space with the left button.
    bool m_bPanning = false;
    bool m_bSpaceHeld = false;
    QPoint m_PanLast;
    int m_nWheelAngle = 0;  // Ctrl+wheel turns not yet a zoom step
    int m_nPointerCellX = -1;
    int m_nPointerCellY = -1;
    // The board lines.
    bool m_bBoardLines = false;
    int m_nBoardColumns = 29;
    int m_nBoardRows = 29;
    bool m_bBoardMirror = false;
    // The picture to trace.
    QImage m_Tracing;
    int m_nTracingOpacity = 40;
    bool m_bTracingShown = true;
    bool m_bFirstInitialUpdate = true;
    // The last board cell the mouse moved into; nothing resets it.
    int m_nLastCellX = -1;
    int m_nLastCellY = -1;
    // The tools, one per row of the tool table, and the current one.
    std::vector<std::unique_ptr<CZUVATool>> m_Tools;
    int m_nToolId = 0;
    bool m_bLeftHeld = false;
    // The keys held with the last mouse event: Shift adds, Ctrl copies.
    Qt::KeyboardModifiers m_MouseModifiers;
    std::vector<ZUVACellChange> m_Preview;
    // The selection, its outline's phase (the outline moves), and a paste
    // not yet set down.
    ZUVASelection m_Selection;
    int m_nOutlinePhase = 0;
    QTimer m_OutlineTimer;
    struct Floating {
        bool active = false;
        ZUVAClip clip;
        std::vector<std::uint8_t> indexMap;
        std::vector<COLORREF> added;
        std::vector<QRgb> shown;  // each clip index's color as it will land
        int left = 0;
        int top = 0;
    } m_Float;
    bool m_bDraggingFloat = false;
    std::vector<ZUVACell> m_Marked;
    // Kept for the run: the next picture number and the folder the export
    // dialog starts in.
    int m_nImageFileNo = 1;
    QString m_strImageFolder;
};
