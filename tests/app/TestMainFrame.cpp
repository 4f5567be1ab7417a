// The main window: its menus, keys, toolbar and status bar as built from the
// command table, the file commands with their titles, closing, and the
// window rectangle kept in the settings file.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>

#include "EditorFixture.h"
#include "design/ZUVASettings.h"
#include "commands/ZUVACommandIds.h"
#include "tests/ZUVATestMain.h"

namespace {

// The menu bar as text: each popup's title, then its items ("-" for a separator).
QStringList MenuLayout(const CMainFrame &frame)
{
    QStringList lines;
    for (QAction *popup : frame.menuBar()->actions()) {
        lines << popup->text();
        for (QAction *item : popup->menu()->actions())
            lines << (item->isSeparator() ? QStringLiteral("  -") : QStringLiteral("  ") + item->text());
    }
    return lines;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the layout requests sent to the objects it watches.
struct LayoutRequests : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::LayoutRequest;
        return false;
    }
};

}  // namespace

class TestMainFrame : public QObject {
    Q_OBJECT
private slots:
    void menusKeysAndToolbarAreTheTable()
    {
        EditorFixture f;
        const QStringList expected{
            "ファイル(&F)", "  新規作成(&N)...\tCtrl+N", "  開く(&O)...\tCtrl+O", "  上書き保存(&S)\tCtrl+S",
            "  名前を付けて保存(&A)...", "  画像ファイル出力(&I)...\tCtrl+I", "  -", "  アプリケーションの終了(&X)",
            "編集(&E)", "  アンドゥ(&U)\tCtrl+Z", "  リドゥ(&R)\tCtrl+Y", "  -", "  編集サイズの変更(&S)...",
            // The selection's clipboard and the board size come after, behind separators.
            "  -", "  切り取り(&T)\tCtrl+X", "  コピー(&C)\tCtrl+C", "  貼り付け(&P)\tCtrl+V", "  削除(&D)\tDel",
            "  すべて選択(&A)\tCtrl+A", "  -", "  キャンバスの大きさ(&K)...",
            "表示(&V)", "  ズームイン(&I)", "  ズームアウト(&O)", "  -", "  ツール バー(&T)", "  ステータス バー(&S)",
            // The window's zoom, the board lines and the tracing picture come after, behind separators.
            "  -", "  全体表示(&F)\tCtrl+0", "  拡大(&L)\tCtrl++", "  縮小(&M)\tCtrl+-", "  -", "  ボードの境界(&B)", "  -",
            "  下絵を開く(&P)...", "  下絵の濃さ(&D)...", "  下絵の表示(&U)",
            // Measuring the screen and the true size of building, last.
            "  -", "  画面の大きさ合わせ(&Z)...", "  実寸(&1)",
            // The Tools menu stands between the documented View and Help menus.
            "ツール(&T)", "  ペン(&P)\tP", "  塗りつぶし(&F)\tF", "  直線(&L)\tL", "  四角形(&R)\tR", "  -",
            "  色の置き換え(&C)...", "  左右反転(&H)", "  上下反転(&V)", "  -", "  孤立ビーズの整理(&I)...",
            "  少ない色をまとめる(&G)...", "  -", "  選択(&S)\tS", "  同じ色を選択(&W)\tW", "  90度回転(&T)",
            // The Beads menu follows the Tools menu.
            "ビーズ(&B)", "  画像から作成(&M)...", "  ブランドの色に合わせる(&A)...", "  -", "  図案の印刷(&P)...",
            "  図案のPDF出力(&D)...",
            // Color tables of one's own, the bead chooser and a new design of a
            // series' beads, behind a separator.
            "  -", "  色表の追加(&L)...", "  色表の削除(&V)...", "  ビーズを選ぶ(&E)...", "  ビーズで新規作成(&N)...",
            // The beads owned, then the build mode, each behind a separator.
            "  -", "  手持ちのビーズ(&S)...", "  -", "  組み立てモード(&U)\tCtrl+B",
            "ヘルプ(&H)", "  バージョン情報(&A)...",
        };
        QCOMPARE(MenuLayout(*f.frame), expected);

        const QList<QPair<int, QString>> keys{{ID_DESIGN_NEW, "Ctrl+N"}, {ID_DESIGN_OPEN, "Ctrl+O"},
                                             {ID_DESIGN_SAVE, "Ctrl+S"}, {ID_IMAGE_EXPORT, "Ctrl+I"},
                                             {ID_EDIT_UNDO, "Ctrl+Z"},   {ID_EDIT_REDO, "Ctrl+Y"}};
        for (const auto &[id, key] : keys)
            QCOMPARE(f.frame->GetAction(id)->shortcut(), QKeySequence(key));
        // Ctrl+Shift+Z redoes as well.
        QVERIFY(f.frame->GetAction(ID_EDIT_REDO)->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));

        QStringList buttons;
        for (QAction *a : f.frame->GetToolBar()->actions())
            buttons << (a->isSeparator() ? QStringLiteral("-") : a->toolTip());
        // The documented buttons first, then the Tools menu's.
        QCOMPARE(buttons, QStringList({"新規", "開く", "保存", "画像ファイル出力", "-", "アンドゥ", "リドゥ", "-",
                                       "ズームイン", "ズームアウト", "-", "ペン", "塗りつぶし", "直線", "四角形", "-",
                                       "色の置き換え", "左右反転", "上下反転", "-", "選択", "同じ色を選択"}));
        QVERIFY(!f.frame->GetToolBar()->isMovable());
        QVERIFY(!f.frame->GetToolBar()->isFloatable());
        QCOMPARE(f.frame->GetToolBar()->iconSize(), QSize(16, 15));
    }

    void statusBarShowsPromptsButNotForButtons()
    {
        EditorFixture f;
        QStatusBar *bar = f.frame->statusBar();
        QCOMPARE(bar->currentMessage(), QStringLiteral("\u3000"));
        QAction *resize = f.frame->GetAction(ID_EDIT_RESIZE);
        QMenu *edit = f.frame->menuBar()->actions().at(1)->menu();
        edit->popup(QPoint(0, 0));
        edit->setActiveAction(resize);
        QCOMPARE(bar->currentMessage(), QStringLiteral("編集サイズを変更する"));
        edit->setActiveAction(nullptr);
        edit->hide();
        QCOMPARE(bar->currentMessage(), QStringLiteral("\u3000"));
        // Resting on a toolbar button shows its tooltip only.
        QWidget *button = f.frame->GetToolBar()->widgetForAction(f.frame->GetAction(ID_DESIGN_NEW));
        QStatusTipEvent tip(QStringLiteral("新規デザインを作成する"));
        QApplication::sendEvent(button, &tip);
        QCOMPARE(bar->currentMessage(), QStringLiteral("\u3000"));
    }

    // The buttons follow their commands on and off, checked or not, without
    // the window being laid out again; any other change of a command still
    // reaches its button.
    void toolbarButtonsFollowTheirCommands()
    {
        EditorFixture f;
        QToolBar *toolbar = f.frame->GetToolBar();
        auto buttonOf = [&](int id) { return toolbar->widgetForAction(f.frame->GetAction(id)); };
        const auto sameAsTheCommands = [&] {
            for (QAction *action : toolbar->actions()) {
                auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(action));
                if (button == nullptr)
                    continue;
                if (button->isEnabled() != action->isEnabled() || button->isChecked() != action->isChecked())
                    return false;
            }
            return true;
        };
        // The toolbar is laid out again, and with it the window, on a
        // request to the toolbar itself.
        LayoutRequests layouts;
        toolbar->installEventFilter(&layouts);
        const QPoint centre = f.view->viewport()->rect().center();
        f.view->ZoomTo(20, centre);
        QCoreApplication::processEvents();
        QVERIFY(!f.frame->GetAction(ID_VIEW_ZOOMIN)->isEnabled());
        QVERIFY(!buttonOf(ID_VIEW_ZOOMIN)->isEnabled());
        QVERIFY(sameAsTheCommands());
        f.view->ZoomTo(19, centre);
        QCoreApplication::processEvents();
        QVERIFY(buttonOf(ID_VIEW_ZOOMIN)->isEnabled());
        f.frame->GetAction(ID_TOOL_FILL)->trigger();
        QCoreApplication::processEvents();
        QVERIFY(f.frame->GetAction(ID_TOOL_FILL)->isChecked());
        QVERIFY(sameAsTheCommands());
        QCOMPARE(layouts.count, 0);

        // A new icon and text reach the button as Qt hands them over.
        QAction *fill = f.frame->GetAction(ID_TOOL_FILL);
        auto *fillButton = qobject_cast<QToolButton *>(buttonOf(ID_TOOL_FILL));
        QPixmap red(16, 15);
        red.fill(Qt::red);
        fill->setIcon(QIcon(red));
        fill->setText(QStringLiteral("fill"));
        fill->setEnabled(false);
        QCoreApplication::processEvents();
        QCOMPARE(fillButton->icon().cacheKey(), fill->icon().cacheKey());
        QCOMPARE(fillButton->text(), QStringLiteral("fill"));
        QVERIFY(!fillButton->isEnabled());
        fill->setEnabled(true);
        QCoreApplication::processEvents();
        QVERIFY(sameAsTheCommands());
    }

    void viewMenuSwitchesBothBars()
    {
        EditorFixture f;
        QAction *toolbar = f.frame->GetAction(ID_VIEW_TOOLBAR);
        QAction *status = f.frame->GetAction(ID_VIEW_STATUS_BAR);
        QVERIFY(toolbar->isChecked() && status->isChecked());
        const int viewHeight = f.view->height();
        toolbar->trigger();
        QCoreApplication::processEvents();
        QVERIFY(f.frame->GetToolBar()->isHidden());
        QVERIFY(!toolbar->isChecked());
        status->trigger();
        QCoreApplication::processEvents();
        QVERIFY(f.frame->statusBar()->isHidden());
        QVERIFY(!status->isChecked());
        QVERIFY(f.view->height() > viewHeight);
        toolbar->trigger();
        status->trigger();
        QCoreApplication::processEvents();
        QVERIFY(toolbar->isChecked() && status->isChecked());
        QCOMPARE(f.view->height(), viewHeight);
    }

    void undoAndRedoKeys()
    {
        EditorFixture f;
        f.frame->activateWindow();
        QTest::keyClick(f.frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(f.frame.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.Data().GetUndoDepth(), std::size_t(0));
        f.Data().SetCurrentColor(2, 0);
        f.Click(Qt::LeftButton, 1, 1);
        QTest::keyClick(f.frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(int(f.Data().GetPin(1, 1)), 0);
        QTest::keyClick(f.frame.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(int(f.Data().GetPin(1, 1)), 2);
        // Ctrl+Shift+Z, the redo of most editors on this desktop, redoes too.
        QTest::keyClick(f.frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(int(f.Data().GetPin(1, 1)), 0);
        QTest::keyClick(f.frame.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(int(f.Data().GetPin(1, 1)), 2);
        QVERIFY(!f.Enabled(ID_EDIT_REDO));
    }

    void fileCommandsSetTheTitle()
    {
        EditorFixture f;
        f.Data().SetCurrentColor(2, 0);
        f.Click(Qt::LeftButton, 0, 0);
        const std::string saved = f.Path("mine.csv");
        f.person.files = {{true, saved}};
        f.Run(ID_DESIGN_SAVEAS);
        QCOMPARE(f.Title(), QStringLiteral("ヌラモ - ") + QString::fromStdString(saved));
        QVERIFY(QFile::exists(QString::fromStdString(saved)));

        // New: the size dialog, then a new palette window and canvas.
        QPointer<CZUVADlgColor> oldPalette = f.frame->GetPaletteWindow();
        f.person.sizes = {{true, 32, 48}};
        f.Run(ID_DESIGN_NEW);
        QCOMPARE(f.Data().GetWidth(), 32);
        QCOMPARE(f.Title(), QStringLiteral("ヌラモ - (no title)"));
        QVERIFY(oldPalette.isNull());
        QVERIFY(f.frame->GetPaletteWindow()->isVisible());
        QCOMPARE(f.view->BoardPicture().height(), 48 * 13 - 1);

        // Open after an edit: the save question (No), then the file; no " *".
        f.Click(Qt::LeftButton, 1, 1);
        f.person.answers = {false};
        f.person.files = {{true, saved}};
        f.Run(ID_DESIGN_OPEN);
        QCOMPARE(f.Data().GetWidth(), 16);
        QCOMPARE(int(f.Data().GetPin(0, 0)), 2);
        QCOMPARE(f.Title(), QStringLiteral("ヌラモ - ") + QString::fromStdString(saved));
        QCOMPARE(f.frame->GetPaletteWindow()->GetCountLabel(2)->text(), QStringLiteral("   1"));

        // Save writes in place without asking.
        f.Click(Qt::LeftButton, 5, 5);
        f.Run(ID_DESIGN_SAVE);
        QCOMPARE(f.Title(), QStringLiteral("ヌラモ - ") + QString::fromStdString(saved));
        CZUVAData check;
        check.ReadCsv(saved);
        QCOMPARE(int(check.GetPin(5, 5)), 2);
    }

    void commandLineFileThatCannotBeReadKeepsTheNewDesign()
    {
        EditorFixture f;
        QCOMPARE(f.view->OpenDesignFile(f.Path("missing.csv")), 0);
        QCOMPARE(f.person.log.last(), QStringLiteral("error ファイルの読み込みに失敗しました。"));
        QCOMPARE(f.Data().GetWidth(), 16);
        QCOMPARE(f.Title(), QStringLiteral("ヌラモ - (no title)"));
    }

    void closeAsksAndStoresTheRectangle()
    {
        EditorFixture f("[ZUVA]\nLEFT=300\nTOP=200\nRIGHT=700\nBOTTOM=650\n");
        QCOMPARE(f.frame->frameGeometry(), QRect(300, 200, 400, 450));
        f.Data().SetCurrentColor(2, 0);
        f.Click(Qt::LeftButton, 0, 0);
        f.frame->setGeometry(310, 220, 420, 460);
        const QRect outer = f.frame->frameGeometry();
        const QByteArray before = ReadAll(f.SettingsPath());

        // Yes to saving, then the file dialog cancelled: the window stays and nothing is written.
        f.person.answers = {true};
        QVERIFY(!f.frame->close());
        QVERIFY(f.frame->isVisible());
        QCOMPARE(ReadAll(f.SettingsPath()), before);

        // No: the window closes; the rectangle, then the design's settings, are written.
        f.person.answers = {false};
        QVERIFY(f.frame->close());
        const ZUVAWindowRect rect = ZUVAReadWindowRect(f.SettingsPath().toStdString());
        QCOMPARE(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)), outer);
        f.Run(ID_VIEW_ZOOMIN);
        f.frame.reset();
        QCOMPARE(ZUVAReadDesignSettings(f.SettingsPath().toStdString()).pinSize, 13);

        // The next start opens where the last one closed.
        EditorFixture again(ReadAll(f.SettingsPath()));
        QCOMPARE(again.frame->frameGeometry(), outer);
    }

    // The palette window stands against the main window's left edge, tops
    // level; when there is no room there it goes to its right, or where neither
    // side has room, stays on the screen at its edge.
    void paletteBesideOrAtTheScreensEdge_data()
    {
        QTest::addColumn<int>("left");
        QTest::newRow("room beside") << 300;
        QTest::newRow("no room on the left") << 20;
    }
    void paletteBesideOrAtTheScreensEdge()
    {
        QFETCH(int, left);
        EditorFixture f(QStringLiteral("[ZUVA]\nLEFT=%1\nTOP=100\nRIGHT=%2\nBOTTOM=500\n").arg(left).arg(left + 400).toUtf8());
        QWidget *palette = f.frame->GetPaletteWindow();
        QVERIFY(palette != nullptr);
        QTest::qWait(100);
        const QRect main = f.frame->frameGeometry(), beside = palette->frameGeometry();
        const QRect free = f.frame->screen()->availableGeometry();
        if (main.left() - beside.width() >= free.left()) {
            QCOMPARE(beside.right() + 1, main.left());
            QCOMPARE(beside.top(), main.top());
        } else if (main.right() + beside.width() <= free.right()) {
            QCOMPARE(beside.left(), main.right() + 1);
            QCOMPARE(beside.top(), main.top());
        } else {
            QCOMPARE(beside.left(), free.left());
        }
        QVERIFY(free.contains(beside));
    }

    void negativeRectangleLeavesPlacementToThePlatform()
    {
        EditorFixture f("[ZUVA]\nLEFT=-8\nTOP=200\nRIGHT=700\nBOTTOM=650\n");
        QVERIFY(f.frame->frameGeometry().left() != -8);
        QVERIFY(f.frame->frameGeometry().size() != QSize(708, 450));
    }

    void endingTheSessionAsksLikeAClose()
    {
        EditorFixture f;
        f.Data().SetCurrentColor(2, 0);
        f.Click(Qt::LeftButton, 0, 0);
        f.person.answers = {true};  // save? yes, then the dialog is cancelled
        QVERIFY(!f.frame->AgreeToEndSession(true));
        f.person.answers = {false};
        QVERIFY(f.frame->AgreeToEndSession(true));
        QVERIFY(QFile::exists(f.SettingsPath()));
    }
};

ZUVA_REGISTER_TEST(TestMainFrame)
#include "TestMainFrame.moc"
