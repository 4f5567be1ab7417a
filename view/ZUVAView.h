#pragma once
// CZUVAView: the window in which the design is shown, scrolled and edited
// with the mouse. It holds the one design for the whole run, owns the palette
// window beside the main window, and carries out the design commands. The
// design is shown by copying the visible part of an off-screen canvas that
// always holds the picture of the whole design.
#include <QAbstractScrollArea>
#include <QImage>
#include <QPointer>
#include <QPrinter>
#include <cstdint>
#include <memory>
#include <string>

#include "design/ZUVAData.h"
#include "design/ZUVADesignOwner.h"
#include "palette/ZUVADlgColor.h"
#include "view/ZUVADesignRenderer.h"
#include "view/ZUVAViewPrint.h"



class CZUVAView : public QAbstractScrollArea, public CZUVADesignOwner {
    Q_OBJECT
public:
    explicit CZUVAView(QWidget *parent = nullptr);
    ~CZUVAView() override;

    CZUVAData &GetData() { return m_Data; }
    const CZUVAData &GetData() const { return m_Data; }
    CZUVADlgColor *GetPaletteWindow() const { return m_pPaletteWindow; }
    const QImage &GetCanvas() const { return m_Canvas; }
    const CZUVADesignRenderer &GetRenderer() const { return m_Renderer; }

    // The first call makes this view the design's owner and starts a design
    // sized from the settings file; every call re-creates the palette window.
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

    // The palette window's right edge on the main window's left edge, tops
    // level; then the canvas is rebuilt.
    void RecreatePaletteWindow();
    void RebuildCanvas();

    // Client point to cell column and row (either pointer may be null).
    void PointToCell(const QPoint &point, int *x, int *y) const;
    void PaintAt(int x, int y, std::uint8_t index, int record);

    void OnEditUndo();
    void OnEditRedo();

    // Image File Output: asks for a file and writes the picture of the
    // design. Nonzero when a file was written.
    int ExportImage();
    // The number of the next proposed picture name (dimg01, dimg02, ...).
    int GetImageFileNo() const { return m_nImageFileNo; }

    // CZUVADesignOwner: posts the state to this view; the title follows when
    // the event loop next runs.
    void PostDesignState(std::string path, int modified) override;

    // The main window's title for a design path and modified flag.
    static QString TitleFor(const std::string &path, int modified);

    // Printing
    // One print as a print framework runs it: OnPreparePrinting, and when
    // that agrees OnBeginPrinting, OnPrint for the one page, OnEndPrinting.
    // direct: without the print dialog. Nonzero when a page was printed.
    int PrintDesign(bool direct);
    int OnPreparePrinting(CZUVAPrintInfo &info);
    void OnBeginPrinting(QPrinter &printer, CZUVAPrintInfo &info);
    void OnPrint(QPainter &painter, CZUVAPrintInfo &info);
    void OnEndPrinting(QPrinter &printer, CZUVAPrintInfo &info);
    // The page on a printer that is ready (the steps after the
    // preparation). Nonzero when the page was finished.
    int PrintPage(QPrinter &printer, CZUVAPrintInfo &info);
    // The printer the direct print goes to: the default one, or the one the
    // command line names.
    void SetDirectPrinterToDefault() { m_bDirectToNamedPrinter = false; m_strDirectPrinter.clear(); }
    void SetDirectPrinter(const QString &name) { m_bDirectToNamedPrinter = true; m_strDirectPrinter = name; }
    // How printing asks the person; null for the real dialogs.
    void SetPrintPrompts(CZUVAPrintPrompts *prompts) { m_pPrintPrompts = prompts; }
    int GetPageSetupCount() const { return m_nPageSetupCount; }
    // The printer holding the page setup's choices; null before the first page setup.
    const QPrinter *GetPageSetupPrinter() const { return m_pPageSetupPrinter.get(); }
    // Nonzero when the last print put out its page.
    int GetLastPrintResult() const { return m_nLastPrintResult; }

signals:
    // Something that the enabled state of a command follows may have changed.
    void CommandStatesChanged();
    // The canvas failed to be made, so the design cannot be shown.
    void CanvasUnavailable();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void OnDesignNew();
    void OnDesignOpen();
    void OnViewZoomIn();
    void OnViewZoomOut();
    void OnEditResize();
    void OnLButtonDown(const QPoint &point);
    void OnRButtonDown(const QPoint &point);
    void OnMouseMove(const QPoint &point);
    void ApplyHistoryRecord(const HistoryRecord &record, std::uint8_t index);
    // The cell under a client point, when the canvas exists and the point is on the board.
    bool BoardCellAt(const QPoint &point, int *x, int *y) const;
    void OnDesignState(const std::string &path, int modified);
    // The palette window shows the current color anew.
    void RepaintCurrentColor();
    void UpdateScrollBars();
    bool HasCanvas() const { return m_Renderer.GetCanvasWidth() != 0 && m_Renderer.GetCanvasHeight() != 0; }
    void InvalidateCanvasRect(const QRect &canvasRect);

    CZUVAData m_Data;
    CZUVADesignRenderer m_Renderer;
    QPointer<CZUVADlgColor> m_pPaletteWindow;
    // Printing
    int m_nPageSetupCount = 0;
    // The page setup dialog's printer: the paper, orientation and margins
    // chosen in it stay in force for the rest of the run.
    std::unique_ptr<QPrinter> m_pPageSetupPrinter;
    CZUVAPrintPrompts *m_pPrintPrompts = nullptr;
    std::unique_ptr<CZUVAPrintPrompts> m_pOwnPrintPrompts;
    bool m_bDirectToNamedPrinter = false;
    QString m_strDirectPrinter;
    int m_nLastPrintResult = 0;
    CZUVAPrintPrompts &PrintPrompts();
    // The printer a print starts on; false (the person told) when there is none.
    bool FindPrinter(const CZUVAPrintInfo &info, QString *name);
    int m_bPainting = 0;
    QImage m_Canvas;
    bool m_bFirstInitialUpdate = true;
    // The last board cell the mouse moved into; nothing resets it.
    int m_nLastCellX = -1;
    int m_nLastCellY = -1;
    // Kept for the run: the next picture number and the folder the export
    // dialog starts in.
    int m_nImageFileNo = 1;
    // The design states posted and not yet handled, and the last one posted.
    int m_nStateEventsPending = 0;
    std::string m_strLastPostedPath;
    int m_nLastPostedModified = -1;
    QString m_strImageFolder;
};
