// What the main window adds for building a design on its pegboards: the
// build view shown in place of the design view, the marks kept on disk,
// the progress on the status bar, the screen's true size and its measuring.
#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>

#include "app/ZUVABuildProgress.h"
#include "app/ZUVADlgCalibrate.h"
#include "app/ZUVAMainFrame.h"
#include "design/ZUVAScreenScale.h"
#include "document/ZUVADocument.h"
#include "pattern/ZUVAPatternSymbols.h"
#include "res/ZUVACommandTable.h"
#include "view/ZUVABuildView.h"
#include "view/ZUVAView.h"

namespace {

// The commands that work while building: none of them changes the design.
bool WorksWhileBuilding(int id)
{
    // An id missing from this list is swallowed by OnBuildCommand and greyed out by
    // UpdateBuildCommandStates while building, so a new command stays blocked there until it is
    // added.
    switch (id) {
    case ID_BEADS_BUILD_MODE:
    case ID_VIEW_TRUE_SIZE:
    case ID_VIEW_CALIBRATE_SCREEN:
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
    case ID_VIEW_TOOLBAR:
    case ID_VIEW_STATUS_BAR:
    case ID_DESIGN_SAVE:
    case ID_BEADS_PRINT_PATTERN:
    case ID_BEADS_EXPORT_PATTERN:
    case ID_APP_ABOUT:
    case ID_APP_EXIT:
        return true;
    default:
        return false;
    }
}

// The profile's key of a screen: its name and size, so a second monitor or
// a new resolution is measured on its own.
QString ScreenKey(const QScreen *screen)
{
    // A screen named "DP-1" at 1920 by 1080 gets the key "ScreenScale/DP-1_1920x1080".
    QString name = screen->name() + QStringLiteral("_%1x%2").arg(screen->size().width()).arg(screen->size().height());
    // QSettings takes a slash in a key as a group separator and does not allow a backslash in one,
    // so neither may come from the screen's name.
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return QStringLiteral("ScreenScale/") + name;
}

}  // namespace

void CMainFrame::CreateBuildMode()
{
    // The progress comes first because the view is handed the address of the marks that it holds.
    m_pBuildProgress = new CZUVABuildProgress(m_pDocument, std::string(), this);
    m_pBuildView = new CZUVABuildView(m_pDocument, &m_pBuildProgress->Marks(), this);
    m_pBuildView->hide();
    auto *label = new QLabel(this);
    // No member keeps this label: SetBuildMode and ShowBuildProgress find it by this name, so the
    // three places must agree.
    label->setObjectName(QStringLiteral("BuildProgressLabel"));
    label->setContentsMargins(6, 0, 6, 0);
    label->hide();
    statusBar()->addPermanentWidget(label);
    connect(m_pBuildView, &CZUVABuildView::LeaveRequested, this, [this] {
        SetBuildMode(false);
        UpdateCommandStates();
    });
    // Marks changed in the view are reported to the progress here; undo and redo do not come from
    // the view, so OnBuildCommand reports those itself.
    connect(m_pBuildView, &CZUVABuildView::MarksEdited, this, [this] {
        m_pBuildProgress->MarksEdited();
        UpdateCommandStates();
    });
    connect(m_pBuildView, &CZUVABuildView::ProgressChanged, this, &CMainFrame::ShowBuildProgress);
    connect(m_pBuildView, &CZUVABuildView::Finished, this, [this](const QString &message) {
        statusBar()->showMessage(message, 8000);
    });
    // Outside building nothing is replanned, as the build view is hidden then.
    connect(m_pBuildProgress, &CZUVABuildProgress::MarksReplaced, this, [this] {
        if (m_bBuildMode) {
            m_pBuildView->Replan();
            UpdateCommandStates();
        }
    });
    connect(m_pBuildProgress, &CZUVABuildProgress::Told, this,
            [this](const QString &message) { statusBar()->showMessage(message, 10000); });
    connect(m_pBuildProgress, &CZUVABuildProgress::DamagedFileSetAside, this, [this](const QString &aside) {
        statusBar()->showMessage(tr("組み立ての進み具合のファイルが壊れていたため読めませんでした。次の名前で残してあります: %1").arg(aside), 15000);
    });
}

void CMainFrame::SetProgressFolder(const std::string &folder)
{
    // The folder must be set before Load, which reads from it.
    m_pBuildProgress->SetFolder(folder);
    m_pBuildProgress->Load();
}

void CMainFrame::SaveBuildProgress()
{
    m_pBuildProgress->SaveNow();
}

ZUVAPegboard CMainFrame::BuildPegboard() const
{
    // A board held in m_PatternBoard wins over the one the brand suggests.
    if (m_PatternBoard)
        return *m_PatternBoard;
    ZUVAPegboard board;
    const std::string &brand = m_strDesignBrand;
    // "perler" gives its own board and "artkal-s" gives "artkal-midi"; every other brand, an empty
    // one included, gives "hama-midi".
    ZUVACheckPegboard(brand == "perler" ? "perler" : brand == "artkal-s" ? "artkal-midi" : "hama-midi", board);
    return board;
}

double CMainFrame::ScreenPixelsPerMm(bool *calibrated) const
{
    const QScreen *shown = screen();
    // Cleared first, so that each fallback below reports an unmeasured screen; only a stored value
    // within the limits sets it to true.
    if (calibrated != nullptr)
        *calibrated = false;
    if (shown == nullptr)
        return 96 / 25.4;
    if (!m_strProfilePath.isEmpty()) {
        // A missing or unreadable entry converts to 0. A value outside the limits is passed over
        // in favour of the DPI the screen reports.
        const double kept = QSettings(m_strProfilePath, QSettings::IniFormat).value(ScreenKey(shown)).toDouble();
        if (kept >= kZUVAMinPixelsPerMm && kept <= kZUVAMaxPixelsPerMm) {
            if (calibrated != nullptr)
                *calibrated = true;
            return kept;
        }
    }
    const double reported = ZUVAPixelsPerMmFromDpi(shown->physicalDotsPerInch());
    // When the reported DPI gives nothing usable, 96 DPI is assumed: 96 / 25.4 is about 3.78
    // pixels per millimetre.
    return reported > 0 ? reported : 96 / 25.4;
}

void CMainFrame::SetBuildMode(bool on)
{
    // The menu command and the view's LeaveRequested both end here; a call for the mode already
    // set must not swap the central widgets again.
    if (on == m_bBuildMode)
        return;
    // Set before the views are swapped, because ShowBuildProgress and the palette's pick filter do
    // nothing while it is false.
    m_bBuildMode = on;
    auto *label = findChild<QLabel *>(QStringLiteral("BuildProgressLabel"));
    if (on) {
        const CZUVAData &data = m_pDocument->Data();
        // Counted from entry 0, so that a position in the list is the palette index itself.
        std::vector<int> counts;
        for (int i = 0; i < data.GetColorCount(); ++i)
            counts.push_back(data.GetPinCount(std::uint8_t(i)));
        const ZUVAPegboard board = BuildPegboard();
        m_pBuildView->SetSymbols(ZUVAPatternSymbols(counts));
        // The mirror setting counts only together with a held pattern board; a board derived from
        // the brand is shown unmirrored.
        m_pBuildView->SetPegboard(board.columns, board.rows, board.pitch, m_bPatternMirror && m_PatternBoard.has_value());
        m_pBuildView->SetTrueSize(m_bTrueSize, ScreenPixelsPerMm());
        // The design view stays, hidden, as it was.
        QWidget *design = takeCentralWidget();
        // takeCentralWidget hands ownership to the caller, so the view gets the window as parent
        // again. Calling setCentralWidget without taking it out first would delete the design
        // view.
        design->setParent(this);
        design->hide();
        setCentralWidget(m_pBuildView);
        // A window sized for a small design would leave the board a few
        // pixels beside the panel: building gets room, as far as the screen has it.
        if (const QScreen *shown = screen(); shown != nullptr && !isMaximized() && !isFullScreen()) {
            const QSize room = shown->availableGeometry().size() - (frameGeometry().size() - size());
            // At least 900 by 650, but never more than the screen leaves after the window frame.
            // With 1918 by 1008 of room, a 640 by 480 window grows to 900 by 650; with 798 by 568
            // of room it becomes 798 by 568.
            const QSize wanted = size().expandedTo(QSize(900, 650)).boundedTo(room);
            if (wanted != size())
                resize(wanted);
        }
        m_pBuildView->show();
        m_pBuildView->setFocus();
        // A swatch chosen in the palette window shows that color here; the
        // design's current color stays.
        if (m_pPaletteWindow)
            m_pPaletteWindow->SetPickFilter([this](std::uint8_t index) {
                if (!m_bBuildMode)
                    return false;
                // Picking the color that is already chosen passes 0 instead, so a second click on
                // a swatch takes the choice back.
                m_pBuildView->ChooseColor(m_pBuildView->ChosenColor() == index ? 0 : index);
                return true;
            });
        label->show();
        m_pPlaceLabel->hide();  // the design view's place and zoom say nothing here
        m_pBuildView->RefreshProgress();
    } else {
        // Leaving build mode writes the marks at once.
        m_pBuildProgress->SaveNow();
        QWidget *build = takeCentralWidget();
        build->setParent(this);
        build->hide();
        setCentralWidget(m_pView);
        m_pView->show();
        m_pView->setFocus();
        if (m_pPaletteWindow)
            m_pPaletteWindow->SetPickFilter({});
        label->hide();
        m_pPlaceLabel->show();
        // A timed message from building, such as the one for a finished board, would otherwise
        // linger over the design view.
        statusBar()->clearMessage();
    }
}

void CMainFrame::ShowBuildProgress()
{
    auto *label = findChild<QLabel *>(QStringLiteral("BuildProgressLabel"));
    if (label == nullptr || !m_bBuildMode)
        return;
    const CZUVABuildView::Progress p = m_pBuildView->GetProgress();
    const int board = m_pBuildView->Board();
    // A negative board number means there is none to name, and it must not index the plan's
    // boards.
    QString text = tr("ボード %1: %2 / %3 (%4 %)")
                       .arg(board >= 0 ? QString::fromStdString(m_pBuildView->Plan().boards[std::size_t(board)].label) : QString())
                       .arg(p.boardPlaced)
                       .arg(p.boardTotal)
                       .arg(CZUVABuildView::Percent(p.boardPlaced, p.boardTotal));
    bool calibrated = false;
    const double ppm = ScreenPixelsPerMm(&calibrated);
    // The hint appears only when true size is on and the screen is unmeasured; multiplying by 25.4
    // turns pixels per millimetre back into DPI, so 3.78 shows as 96.
    if (m_bTrueSize && !calibrated)
        text += QStringLiteral("   ") + tr("実寸: 画面の大きさ合わせがまだです (画面の報告する %1 DPI で表示)").arg(qRound(ppm * 25.4));
    label->setText(text);
}

// Returns true when the command ends here, either carried out or blocked by build mode, and false
// when the caller should go on with it.
bool CMainFrame::OnBuildCommand(int id)
{
    switch (id) {
    case ID_BEADS_BUILD_MODE:
        SetBuildMode(!m_bBuildMode);
        return true;
    case ID_VIEW_TRUE_SIZE:
        // Outside building the command is used up without changing the setting.
        if (!m_bBuildMode)
            return true;
        m_bTrueSize = !m_bTrueSize;
        m_pBuildView->SetTrueSize(m_bTrueSize, ScreenPixelsPerMm());
        ShowBuildProgress();
        return true;
    case ID_VIEW_CALIBRATE_SCREEN:
        OnCalibrateScreen();
        return true;
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
        // Outside building, undo and redo are left to the design; while building they step through
        // the marks only.
        if (!m_bBuildMode)
            return false;
        {
            CZUVABuildMarks &marks = m_pBuildProgress->Marks();
            const std::vector<ZUVAMarkedCell> changed = id == ID_EDIT_UNDO ? marks.Undo() : marks.Redo();
            // An empty list means there was nothing to take back or repeat, so neither the view
            // nor the progress is told.
            if (!changed.empty()) {
                m_pBuildView->MarksChanged(changed);
                m_pBuildProgress->MarksEdited();
            }
        }
        return true;
    default:
        // Nothing that changes the design is carried out while building.
        return m_bBuildMode && !WorksWhileBuilding(id);
    }
}

void CMainFrame::UpdateBuildCommandStates()
{
    // CreateBuildMode makes the progress before the view, so a view that exists also means the
    // marks used below do.
    if (m_pBuildView == nullptr)
        return;
    for (auto it = m_Actions.cbegin(); it != m_Actions.cend(); ++it) {
        const int id = it.key();
        QAction *action = it.value();
        if (id == ID_BEADS_BUILD_MODE) {
            action->setChecked(m_bBuildMode);
        } else if (id == ID_VIEW_TRUE_SIZE) {
            action->setEnabled(m_bBuildMode);
            // The check mark keeps showing the stored setting even while the command is disabled.
            action->setChecked(m_bTrueSize);
        } else if (m_bBuildMode) {
            if (id == ID_EDIT_UNDO)
                action->setEnabled(m_pBuildProgress->Marks().CanUndo());
            else if (id == ID_EDIT_REDO)
                action->setEnabled(m_pBuildProgress->Marks().CanRedo());
            else if (!WorksWhileBuilding(id))
                action->setEnabled(false);
        } else if (!m_pView->HandlesCommand(id)) {
            // This also brings back what build mode disabled; commands the design view handles are
            // skipped.
            action->setEnabled(true);  // the window's own commands are always there outside building
        }
    }
}

void CMainFrame::OnCalibrateScreen()
{
    CZUVADlgCalibrate dialog(ScreenPixelsPerMm(), this);
    // A scale is kept per screen in the profile, so without a screen or a profile path there is
    // nowhere to store it.
    if (dialog.exec() != QDialog::Accepted || screen() == nullptr || m_strProfilePath.isEmpty())
        return;
    QSettings profile(m_strProfilePath, QSettings::IniFormat);
    // Forgetting wins over any value in the dialog; with the entry gone, ScreenPixelsPerMm falls
    // back to the reported DPI.
    if (dialog.ForgetRequested())
        profile.remove(ScreenKey(screen()));
    else if (dialog.PixelsPerMm() > 0)
        profile.setValue(ScreenKey(screen()), dialog.PixelsPerMm());
    profile.sync();
    if (m_bBuildMode) {
        // The scale is looked up again rather than taken from the dialog, so a forgotten
        // measurement shows its fallback at once.
        m_pBuildView->SetTrueSize(m_bTrueSize, ScreenPixelsPerMm());
        ShowBuildProgress();
    }
}
