#pragma once
// CMainFrame: the program's one top-level window: the menus, keys, toolbar
// and status bar built from the command table, and the design view filling
// the rest. It owns the document and the palette window beside it. It opens
// at the rectangle kept in the settings file, stores that rectangle when it
// goes, and closes only when the design may be discarded.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <memory>
#include <optional>
#include <string>

#include "design/ZUVAPegboard.h"

#include "palette/ZUVADlgColor.h"

class CZUVABuildProgress;
class CZUVABuildView;
class CZUVADocument;
class CZUVAView;
class CZUVAQtPrompts;
class CZUVAUserPrompts;
class QAction;
class QLabel;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // settingsPath: the settings file (window rectangle, design size, zoom);
    // empty for none. prompts: how the design commands reach the person
    // (null: real dialogs with this window as their parent).
    explicit CMainFrame(const std::string &settingsPath, CZUVAUserPrompts *prompts = nullptr);
    ~CMainFrame() override;

    CZUVAView *GetView() const { return m_pView; }
    CZUVADocument *GetDocument() const { return m_pDocument; }
    CZUVADlgColor *GetPaletteWindow() const { return m_pPaletteWindow; }
    QAction *GetAction(int id) const { return m_Actions.value(id); }
    QToolBar *GetToolBar() const { return m_pToolBar; }

    // The per-user profile, where dialogs keep the options last used; empty
    // (as in tests): nothing is kept.
    void SetProfilePath(const QString &path) { m_strProfilePath = path; }
    // Opens "画像から作成" on a picture (a file dropped on the window); an
    // empty path: the dialog as the menu opens it.
    void OnMakeFromPicture(const QString &picture = {});

    // Carries out a command of the table, as its menu item, key or button does.
    void OnCommand(int id);
    // Refreshes every command's enabled state and check mark.
    void UpdateCommandStates();

    // Writes the outer window rectangle to the settings file.
    void StoreWindowRect();
    // The session is ending: ask about unsaved changes as a close does when
    // the session lets the program ask, and store the settings. False when
    // the person chose to stay.
    bool AgreeToEndSession(bool mayAsk);

    // Building on the pegboards (ZUVAMainFrameBuild.cpp): the marks are kept
    // in folder (ZUVAProgressFolder(); none given: for this run only).
    void SetProgressFolder(const std::string &folder);
    // Writes the marks not written yet (an ending signal, the editor closing).
    void SaveBuildProgress();
    bool InBuildMode() const { return m_bBuildMode; }
    CZUVABuildView *GetBuildView() const { return m_pBuildView; }
    CZUVABuildProgress *GetBuildProgress() const { return m_pBuildProgress; }
    // Pixels per millimetre of the screen the window is on: the measured
    // one kept in the profile, else the screen's reported DPI (calibrated false).
    double ScreenPixelsPerMm(bool *calibrated = nullptr) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool m_bInCommand = false;
    void PreCreateWindow();
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void ToggleBar(QWidget *bar);
    void OnAppAbout();
    void OnReplaceColor();
    // Paste: a picture too large is refused with a message (ZUVAMainFrameEdit.cpp).
    void OnPaste();
    void OnCanvasSize();
    // Isolated beads and rare colors cleaned as one edit each
    // (ZUVAMainFrameCleanup.cpp).
    void OnTidyIsolatedBeads();
    void OnMergeRareColors();
    // The Beads menu: a design from a picture and brand colors
    // (ZUVAMainFrameBrands.cpp), the pattern printed or written as PDF
    // (ZUVAMainFramePattern.cpp).
    void OnMatchBrand();
    // Each swatch says which bead it is when the palette is a brand's.
    void DescribePaletteSwatches();
    // "H05 Red" for each palette index from 1 when the palette is a series'
    // beads; empty texts otherwise.
    std::vector<QString> PaletteBeadNames() const;
    void OnPrintPattern();
    void OnExportPattern();
    // The bead chooser for a palette color (the current one for 0).
    void OnChooseBead(int index = 0);
    // "ビーズで新規作成": an empty design whose palette is a series' beads.
    void OnNewFromBeads();
    // Color tables of one's own (ZUVAMainFrameTables.cpp).
    void OnAddColorTable();
    void OnRemoveColorTable();
    // The beads owned, with the design's beads to take off (ZUVAMainFrameBrands.cpp).
    void OnBeadStock();
    // A new palette window (its right edge on this window's left edge, tops
    // level), then the canvas.
    void ShowDesign();
    void RecreatePaletteWindow();
    void FitOuterSizeOnce();
    // The status bar's right side, the board lines' pegboard and the
    // picture to trace (ZUVAMainFrameView.cpp).
    void CreatePlaceLabel();
    void FitPlaceLabel();
    void ShowPlace();
    void ShowPegboard();
    void RememberPatternBoard(const ZUVAPegboard &board, bool mirror);
    void RecallTracing();
    void OnTracingOpen();
    void OnTracingOpacity();
    void FollowTracingToPath();

    void CreateBuildMode();
    bool OnBuildCommand(int id);
    void UpdateBuildCommandStates();
    void SetBuildMode(bool on);
    void ShowBuildProgress();
    void OnCalibrateScreen();
    ZUVAPegboard BuildPegboard() const;

    std::string m_strSettingsPath;
    std::unique_ptr<CZUVAQtPrompts> m_pOwnPrompts;
    CZUVADocument *m_pDocument = nullptr;
    CZUVAView *m_pView = nullptr;
    QPointer<CZUVADlgColor> m_pPaletteWindow;
    QToolBar *m_pToolBar = nullptr;
    QHash<int, QAction *> m_Actions;
    // The outer size read from the settings file, applied once the window
    // manager has told the size of the frame around the window.
    QSize m_RequestedOuterSize;
    CZUVAUserPrompts *m_pPrompts = nullptr;
    // The brand last chosen for this design (made from a picture, matched).
    std::string m_strDesignBrand;
    // The board and side last chosen for this design's pattern.
    std::optional<ZUVAPegboard> m_PatternBoard;
    ZUVAPegboard m_ShownBoard;  // the pegboard the board lines show
    bool m_bPatternMirror = false;
    // The cell under the pointer (-1 when none) and where it is told.
    QLabel *m_pPlaceLabel = nullptr;
    int m_nPlaceX = -1;
    int m_nPlaceY = -1;
    // The picture to trace laid over the design (empty: none) and the design
    // file it is remembered for: a Save As takes it to the new name.
    QString m_strTracingPicture;
    QString m_strTracingDesign;
    QString m_strProfilePath;
    // Building on the pegboards: the view shown in place of the design view.
    CZUVABuildView *m_pBuildView = nullptr;
    CZUVABuildProgress *m_pBuildProgress = nullptr;
    bool m_bBuildMode = false;
    bool m_bTrueSize = false;
};
