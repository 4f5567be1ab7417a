// The main window and its bars: menus, keys, toolbar and status bar, all
// built from the command table, and the routing of the commands.
#include "app/ZUVAMainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include "app/ZUVAAboutDlg.h"
#include "app/ZUVAQtPrompts.h"
#include "app/ZUVAToolBarStates.h"
#include "design/ZUVADrawing.h"
#include "document/ZUVADocument.h"
#include "language/ZUVAAppTitleText.h"
#include "palette/ZUVADlgColor.h"
#include "palette/ZUVADlgReplaceColor.h"
#include "res/ZUVACommandTable.h"
#include "res/ZUVAResources.h"
#include "view/ZUVAView.h"

CMainFrame::CMainFrame(const std::string &settingsPath, CZUVAUserPrompts *prompts)
    : m_strSettingsPath(settingsPath)
{
    ZUVAInitResources();
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(ZUVAAppTitleText());
    // Of files dropped on the window only a picture is taken (it opens in
    // "画像から作成"), and the bars offer no menu of their own.
    setAcceptDrops(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    PreCreateWindow();

    m_pDocument = new CZUVADocument(this);
    // Before the view hears of it: a design from elsewhere has its brand
    // (or none) by the time its palette window is made.
    connect(m_pDocument, &CZUVADocument::DesignReplaced, this, [this] {
        m_strDesignBrand = m_pDocument->GetBrand();
        m_PatternBoard.reset();
        if (m_pView != nullptr) {
            ShowPegboard();
            RecallTracing();
        }
    });
    m_pView = new CZUVAView(m_pDocument, this);
    m_pView->setObjectName(QStringLiteral("DesignView"));
    setCentralWidget(m_pView);
    if (prompts == nullptr) {
        m_pOwnPrompts = std::make_unique<CZUVAQtPrompts>(this);
        prompts = m_pOwnPrompts.get();
    }
    m_pPrompts = prompts;
    m_pDocument->SetPrompts(prompts);
    m_pDocument->SetSettingsPath(m_strSettingsPath);
    connect(m_pDocument, &CZUVADocument::StateChanged, this, [this] {
        setWindowTitle(m_pDocument->Title());
        FollowTracingToPath();
    });
    connect(m_pView, &CZUVAView::DesignShown, this, &CMainFrame::ShowDesign);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreatePlaceLabel();
    ShowPegboard();
    connect(m_pView, &CZUVAView::CommandStatesChanged, this, &CMainFrame::UpdateCommandStates);
    CreateBuildMode();
    UpdateCommandStates();
}

CMainFrame::~CMainFrame()
{
    // The windows that show the design go first, then the design (which
    // writes its settings), all before the prompts it talks through. The
    // marks of placed beads are written before the design goes.
    SaveBuildProgress();
    delete m_pPaletteWindow.data();
    delete m_pView;
    m_pView = nullptr;
    delete m_pDocument;
    m_pDocument = nullptr;
}

void CMainFrame::CreateActions()
{
    for (const ZUVACommand &command : ZUVACommands()) {
        if (command.menuText == nullptr)
            continue;  // sent by the command line only
        auto *action = new QAction(ZUVACommandText(command.menuText), this);
        action->setObjectName(QString::fromLatin1(command.name));
        if (command.key != nullptr)
            action->setShortcut(QKeySequence(QString::fromLatin1(command.key)));
        // Plus lies on the = key of many keyboards: Ctrl+= zooms in as well.
        if (command.id == ID_VIEW_ZOOM_STEP_IN)
            action->setShortcuts({QKeySequence(QString::fromLatin1(command.key)), QKeySequence(QStringLiteral("Ctrl+="))});
        // Ctrl+Shift+Z redoes too, as in most editors on this desktop.
        if (command.id == ID_EDIT_REDO)
            action->setShortcuts({QKeySequence(QString::fromLatin1(command.key)), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
        action->setStatusTip(ZUVACommandText(command.prompt));
        if (command.tooltip != nullptr)
            action->setToolTip(ZUVACommandText(command.tooltip));
        if (command.toolbarImage != nullptr)
            action->setIcon(QIcon(QString::fromLatin1(command.toolbarImage)));
        action->setCheckable(command.checkable);
        action->setIconVisibleInMenu(false);  // the menus show text only
        const int id = command.id;
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_Actions.insert(id, action);
    }
    // The drawing tools are one group: choosing one unchecks the others.
    auto *tools = new QActionGroup(this);
    tools->setExclusive(true);
    for (auto it = m_Actions.cbegin(); it != m_Actions.cend(); ++it)
        if (ZUVAIsDrawingToolCommand(it.key()))
            tools->addAction(it.value());
}

void CMainFrame::CreateMenus()
{
    for (ZUVAMenu menuId : {ZUVAMenu::File, ZUVAMenu::Edit, ZUVAMenu::View, ZUVAMenu::Tools, ZUVAMenu::Beads,
                             ZUVAMenu::Help}) {
        QMenu *menu = menuBar()->addMenu(ZUVACommandText(ZUVAMenuTitle(menuId)));
        // Check marks and gray items are right whenever a menu opens.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
        for (const ZUVACommand &command : ZUVACommands()) {
            if (command.menu != menuId || command.menuText == nullptr)
                continue;
            if (command.separatorBefore)
                menu->addSeparator();
            menu->addAction(m_Actions.value(command.id));
        }
    }
}

void CMainFrame::CreateToolBar()
{
    m_pToolBar = new QToolBar(tr("ツール バー"), this);
    m_pToolBar->setObjectName(QStringLiteral("ToolBar"));
    m_pToolBar->setMovable(false);
    m_pToolBar->setFloatable(false);
    m_pToolBar->setIconSize(QSize(16, 15));
    m_pToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int button = 1; button <= ZUVAToolbarButtonCount(); ++button) {
        for (const ZUVACommand &command : ZUVACommands()) {
            if (command.toolbarButton != button)
                continue;
            if (ZUVAToolbarSeparatorBefore(button))
                m_pToolBar->addSeparator();
            m_pToolBar->addAction(m_Actions.value(command.id));
        }
    }
    // A button shows its tooltip; the status bar keeps what it shows.
    m_pToolBar->installEventFilter(this);
    new CZUVAToolBarStates(m_pToolBar);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
}

void CMainFrame::CreateStatusBar()
{
    // One pane, the message pane, across the whole bar.
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->showMessage(ZUVACommandText(kZUVAIdleMessage));
}

bool CMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pToolBar && event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        // A highlighted menu item shows its prompt; otherwise the idle text.
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        statusBar()->showMessage(tip.isEmpty() ? ZUVACommandText(kZUVAIdleMessage) : tip);
        return true;
    }
    return QMainWindow::event(event);
}

void CMainFrame::OnCommand(int id)
{
    const ZUVACommand *command = ZUVAFindCommand(id);
    if (command == nullptr)
        return;
    if (OnBuildCommand(id)) {
        UpdateCommandStates();
        return;
    }
    // Whatever the command changes, the states are set once, at its end.
    const bool outer = !m_bInCommand;
    m_bInCommand = true;
    switch (command->target) {
    case ZUVACommandTarget::View:
        m_pView->OnCommand(id);
        break;
    case ZUVACommandTarget::Frame:
        if (id == ID_TOOL_REPLACE_COLOR)
            OnReplaceColor();
        else if (id == ID_EDIT_PASTE)
            OnPaste();
        else if (id == ID_EDIT_CANVAS_SIZE)
            OnCanvasSize();
        else if (id == ID_TOOL_TIDY_ISOLATED)
            OnTidyIsolatedBeads();
        else if (id == ID_TOOL_MERGE_RARE_COLORS)
            OnMergeRareColors();
        else if (id == ID_BEADS_FROM_PICTURE)
            OnMakeFromPicture();
        else if (id == ID_BEADS_MATCH_BRAND)
            OnMatchBrand();
        else if (id == ID_BEADS_PRINT_PATTERN)
            OnPrintPattern();
        else if (id == ID_BEADS_EXPORT_PATTERN)
            OnExportPattern();
        else if (id == ID_BEADS_ADD_TABLE)
            OnAddColorTable();
        else if (id == ID_BEADS_REMOVE_TABLE)
            OnRemoveColorTable();
        else if (id == ID_BEADS_CHOOSE_BEAD)
            OnChooseBead();
        else if (id == ID_BEADS_NEW_FROM_BEADS)
            OnNewFromBeads();
        else if (id == ID_BEADS_STOCK)
            OnBeadStock();
        else if (id == ID_VIEW_TRACING_OPEN)
            OnTracingOpen();
        else if (id == ID_VIEW_TRACING_OPACITY)
            OnTracingOpacity();
        else
            ToggleBar(id == ID_VIEW_TOOLBAR ? static_cast<QWidget *>(m_pToolBar) : statusBar());
        break;
    case ZUVACommandTarget::App:
        if (id == ID_APP_ABOUT)
            OnAppAbout();
        else if (id == ID_APP_EXIT)
            close();  // the close asks about unsaved changes
        break;
    }
    if (!outer)
        return;
    m_bInCommand = false;
    UpdateCommandStates();
}

void CMainFrame::ToggleBar(QWidget *bar)
{
    bar->setHidden(!bar->isHidden());
}

void CMainFrame::UpdateCommandStates()
{
    if (m_bInCommand)
        return;
    for (auto it = m_Actions.cbegin(); it != m_Actions.cend(); ++it) {
        const int id = it.key();
        QAction *action = it.value();
        if (id == ID_VIEW_TOOLBAR)
            action->setChecked(!m_pToolBar->isHidden());
        else if (id == ID_VIEW_STATUS_BAR)
            action->setChecked(!statusBar()->isHidden());
        else if (m_pView->HandlesCommand(id)) {
            action->setEnabled(m_pView->IsCommandEnabled(id));
            if (action->isCheckable())
                action->setChecked(m_pView->IsCommandChecked(id));
        }
    }
    UpdateBuildCommandStates();
}

void CMainFrame::OnReplaceColor()
{
    CZUVADlgReplaceColor dialog(m_pDocument->Data(), this);
    dialog.DescribeColors(PaletteBeadNames());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_pDocument->ApplyEdit(ZUVAReplaceColor(m_pDocument->Data(), dialog.GetFrom(), dialog.GetTo()));
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg about(this);
    about.exec();
}

#include "moc_ZUVAMainFrame.cpp"
