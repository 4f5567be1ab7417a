// Building a design on its pegboards: the build view in place of the design
// view and back, marks by click, drag and Ctrl+click, one color chosen by
// the right button, Tab and the palette window, boards by Page Down/Up,
// undo and redo of marks apart from the design's, the status bar's count,
// marks read back in a new editor, kept and dropped after an edit, a
// damaged progress file, and the board at the screen's true size.
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QScreen>
#include <QStatusBar>

#include "EditorFixture.h"
#include "palette/ZUVAColorSel.h"
#include "app/ZUVABuildProgress.h"
#include "app/ZUVADlgCalibrate.h"
#include "commands/ZUVACommandIds.h"
#include "design/ZUVABuildProgressFile.h"
#include "design/ZUVADrawing.h"
#include "design/ZUVAScreenScale.h"
#include "document/ZUVADocument.h"
#include "view/ZUVABuildView.h"
#include "tests/ZUVATestMain.h"

namespace {

// 40 x 30 cells on hama-midi boards (29 x 29): A1, B1, A2, B2. Index 1 on
// the left half, 2 on the right, 3 on row 0 of columns 0-9; row 29 is empty.
std::string WriteDesign(const EditorFixture &f, const char *name)
{
    CZUVAData design;
    design.ResetToNewDesign(40, 30);
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 40; ++x)
            design.SetPin(x, y, std::uint8_t(y == 0 && x < 10 ? 3 : x < 20 ? 1 : 2), 0);
    const std::string path = f.Path(name);
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromStdString(design.FormatCsv()));
    file.close();
    return path;
}

struct BuildFixture : EditorFixture {
    QString progress = dir.filePath(QStringLiteral("state/zuva/progress"));
    std::string design;
    BuildFixture()
    {
        design = WriteDesign(*this, "build.csv");
        frame->SetProgressFolder(progress.toStdString());
        QVERIFY(view->OpenDesignFile(design));
        frame->resize(900, 700);
    }
    CZUVABuildView *Build() const { return frame->GetBuildView(); }
    QWidget *Board() const { return Build()->BoardWidget(); }
    CZUVABuildMarks &Marks() const { return frame->GetBuildProgress()->Marks(); }
    QString Count() const
    {
        QCoreApplication::processEvents();
        Build()->RefreshProgress();
        return frame->findChild<QLabel *>(QStringLiteral("BuildProgressLabel"))->text();
    }
    void ClickCell(int x, int y, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(Board(), button, modifiers, Build()->CellCenter(x, y));
        QCoreApplication::processEvents();
        Build()->RefreshProgress();  // not waiting for the panel's interval
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Board(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }
};

}  // namespace

class TestBuildMode : public QObject {
    Q_OBJECT
private slots:
    void entersAndLeavesWithoutChangingTheDesign()
    {
        BuildFixture f;
        const std::string before = f.Data().FormatCsv();
        const std::size_t undo = f.Data().GetUndoDepth();
        f.Run(ID_BEADS_BUILD_MODE);
        QVERIFY(f.frame->InBuildMode());
        QCOMPARE(f.frame->centralWidget(), static_cast<QWidget *>(f.Build()));
        QVERIFY(f.frame->GetAction(ID_BEADS_BUILD_MODE)->isChecked());
        QVERIFY2(!f.Enabled(ID_TOOL_MIRROR_H), "no edit while building");
        QVERIFY(f.Enabled(ID_VIEW_TRUE_SIZE));
        QCOMPARE(f.Build()->Plan().boards[std::size_t(f.Build()->Board())].label, std::string("A1"));
        QCOMPARE(f.Count(), QStringLiteral("ボード A1: 0 / 841 (0 %)"));
        f.ClickCell(0, 0);
        f.Run(ID_TOOL_MIRROR_H);  // refused while building
        f.Key(Qt::Key_Escape);
        QVERIFY(!f.frame->InBuildMode());
        QCOMPARE(f.frame->centralWidget(), static_cast<QWidget *>(f.view));
        QVERIFY(f.Enabled(ID_TOOL_MIRROR_H));
        QVERIFY(!f.Enabled(ID_VIEW_TRUE_SIZE));
        QCOMPARE(f.Data().FormatCsv(), before);
        QCOMPARE(f.Data().GetUndoDepth(), undo);
        QCOMPARE(f.Data().IsModified(), 0);
        // The same command leaves too, and the marks stay for next time.
        f.Run(ID_BEADS_BUILD_MODE);
        QVERIFY(f.Marks().IsMarked(0, 0));
        f.Run(ID_BEADS_BUILD_MODE);
        QVERIFY(!f.frame->InBuildMode());
    }

    void marksByMouseAndKeys()
    {
        BuildFixture f;
        f.Run(ID_BEADS_BUILD_MODE);
        // Tab: the board's colors, most beads first (1: 19 x 28 + 10 on row 0 ... ).
        f.Key(Qt::Key_Tab);
        QCOMPARE(int(f.Build()->ChosenColor()), 1);
        f.Key(Qt::Key_Tab);
        QCOMPARE(int(f.Build()->ChosenColor()), 2);
        f.Key(Qt::Key_Backtab);
        QCOMPARE(int(f.Build()->ChosenColor()), 1);
        // The right button chooses the bead's color.
        f.ClickCell(3, 0, {}, Qt::RightButton);
        QCOMPARE(int(f.Build()->ChosenColor()), 3);
        // A drag over row 0 marks only the chosen color's beads.
        QTest::mousePress(f.Board(), Qt::LeftButton, {}, f.Build()->CellCenter(0, 0));
        QMouseEvent move(QEvent::MouseMove, f.Build()->CellCenter(14, 0), f.Board()->mapToGlobal(f.Build()->CellCenter(14, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.Board(), &move);
        QTest::mouseRelease(f.Board(), Qt::LeftButton, {}, f.Build()->CellCenter(14, 0));
        QCOMPARE(f.Marks().MarkedCount(), 10);
        QVERIFY(!f.Marks().IsMarked(10, 0));
        QCOMPARE(f.Count(), QStringLiteral("ボード A1: 10 / 841 (1 %)"));
        // Ctrl+click: every bead of the chosen color on this board (1 now).
        f.Key(Qt::Key_Tab);
        QCOMPARE(int(f.Build()->ChosenColor()), 1);
        f.ClickCell(5, 5, Qt::ControlModifier);
        QCOMPARE(f.Marks().MarkedCount(), 10 + 20 * 28 + 10);
        // Undo and redo take the marks back and forth, not the design.
        const std::size_t designUndo = f.Data().GetUndoDepth();
        QVERIFY(f.Enabled(ID_EDIT_UNDO));
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(f.Marks().MarkedCount(), 10);
        f.Run(ID_EDIT_REDO);
        QCOMPARE(f.Marks().MarkedCount(), 580);
        QCOMPARE(f.Data().GetUndoDepth(), designUndo);
        // Page Down: board B1; Page Up back.
        f.Key(Qt::Key_PageDown);
        QCOMPARE(f.Build()->Plan().boards[std::size_t(f.Build()->Board())].label, std::string("B1"));
        QVERIFY(f.Count().startsWith(QStringLiteral("ボード B1: 0 / ")));
        f.Key(Qt::Key_PageUp);
        QCOMPARE(f.Build()->Plan().boards[std::size_t(f.Build()->Board())].label, std::string("A1"));
        // The palette window's swatch chooses the color shown, not the design's.
        const std::uint8_t current = f.Data().GetCurrentColor();
        QTest::mouseClick(static_cast<QWidget *>(f.frame->GetPaletteWindow()->GetColorSel(2)), Qt::LeftButton);
        QTRY_COMPARE(int(f.Build()->ChosenColor()), 2);
        QCOMPARE(f.Data().GetCurrentColor(), current);
        // A click on a placed bead takes it off again.
        f.Build()->ChooseColor(0);
        f.ClickCell(5, 5);
        QVERIFY(!f.Marks().IsMarked(5, 5));
    }

    void finishedBoardIsSaidOnce()
    {
        BuildFixture f;
        f.Run(ID_BEADS_BUILD_MODE);
        // With no color chosen, Ctrl+click takes the clicked bead's color.
        f.ClickCell(0, 0, Qt::ControlModifier);
        f.ClickCell(10, 1, Qt::ControlModifier);
        QVERIFY(f.frame->statusBar()->currentMessage().contains(QStringLiteral("ボード A1 の記号")));
        f.ClickCell(25, 1, Qt::ControlModifier);
        QCOMPARE(f.Count(), QStringLiteral("ボード A1: 841 / 841 (100 %)"));
        QVERIFY(f.frame->statusBar()->currentMessage().contains(QStringLiteral("ボード A1 が完成しました")));
        f.frame->statusBar()->clearMessage();
        f.Run(ID_EDIT_UNDO);
        f.Run(ID_EDIT_REDO);
        f.Build()->RefreshProgress();
        QCOMPARE(f.Count(), QStringLiteral("ボード A1: 841 / 841 (100 %)"));
        QVERIFY2(!f.frame->statusBar()->currentMessage().contains(QStringLiteral("完成")), "said once");
    }

    void marksComeBackInANewEditor()
    {
        QTemporaryDir keep;
        std::string design;
        QString progress;
        {
            BuildFixture f;
            design = f.design;
            progress = f.progress;
            f.Run(ID_BEADS_BUILD_MODE);
            f.ClickCell(1, 1);
            f.Key(Qt::Key_PageDown);
            f.ClickCell(30, 1);
            // As the handler of an ending signal does.
            f.frame->SaveBuildProgress();
            QVERIFY(QFileInfo::exists(QString::fromStdString(f.frame->GetBuildProgress()->FilePath())));
            // A new editor in the same folders, the design opened again.
            CScriptedPerson person;
            CMainFrame again(f.SettingsPath().toStdString(), &person);
            again.SetProgressFolder(progress.toStdString());
            QVERIFY(again.GetView()->OpenDesignFile(design));
            QVERIFY(again.GetBuildProgress()->Marks().IsMarked(1, 1));
            QVERIFY(again.GetBuildProgress()->Marks().IsMarked(30, 1));
            QCOMPARE(again.GetBuildProgress()->Marks().MarkedCount(), 2);
        }
    }

    void editKeepsTheMarksOfUnchangedCells()
    {
        BuildFixture f;
        f.Run(ID_BEADS_BUILD_MODE);
        f.ClickCell(1, 1);   // index 1
        f.ClickCell(2, 0);   // index 3
        f.Key(Qt::Key_PageDown);
        f.ClickCell(30, 1);  // index 2, on B1
        QCOMPARE(f.Marks().MarkedCount(), 3);
        f.Run(ID_BEADS_BUILD_MODE);
        // Every bead of index 3 becomes 2.
        f.frame->GetDocument()->ApplyEdit(ZUVAReplaceColor(f.Data(), 3, 2));
        QCoreApplication::processEvents();
        QCOMPARE(f.Marks().MarkedCount(), 2);
        QVERIFY(!f.Marks().IsMarked(2, 0));
        QVERIFY(f.frame->statusBar()->currentMessage().contains(QStringLiteral("1 個のビーズの印を外しました")));
        // Saved and opened again: the same two.
        f.frame->SaveBuildProgress();
        f.frame->GetBuildProgress()->Load();
        QCOMPARE(f.Marks().MarkedCount(), 2);
    }

    void damagedProgressFileIsSetAside()
    {
        BuildFixture f;
        const QString file = QString::fromStdString(f.frame->GetBuildProgress()->FilePath());
        QDir().mkpath(f.progress);
        QFile bad(file);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("ZUVA progress 1\npath 3 abc\ncontent zz\n");
        bad.close();
        f.frame->GetBuildProgress()->Load();
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(QDir(f.progress).entryList({QStringLiteral("*.damaged")}, QDir::Files).size(), 1);
        QVERIFY(f.frame->statusBar()->currentMessage().contains(QStringLiteral("壊れていた")));
        QCOMPARE(f.Marks().MarkedCount(), 0);
        f.Run(ID_BEADS_BUILD_MODE);  // and building goes on
        f.ClickCell(1, 1);
        QCOMPARE(f.Marks().MarkedCount(), 1);
    }

    void trueSizeOnACalibratedScreen()
    {
        BuildFixture f;
        const QString profile = f.dir.filePath(QStringLiteral("profile.ini"));
        f.frame->SetProfilePath(profile);
        // Uncalibrated: the screen's reported DPI, and the status bar says so.
        f.Run(ID_BEADS_BUILD_MODE);
        f.Run(ID_VIEW_TRUE_SIZE);
        bool calibrated = true;
        const double reported = f.frame->ScreenPixelsPerMm(&calibrated);
        QVERIFY(!calibrated);
        QCOMPARE(f.Build()->PegPitch(), reported * 5.0);
        QVERIFY(f.Count().contains(QStringLiteral("画面の大きさ合わせがまだです")));
        // Calibrated with a bank card matched by a bar of 400 px.
        CZUVADlgCalibrate dialog(reported);
        auto *bar = dialog.findChild<QWidget *>(QStringLiteral("CalibrationBar"));
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(16 + 300, 30));
        QMouseEvent drag(QEvent::MouseMove, QPointF(16 + 400, 30), bar->mapToGlobal(QPointF(16 + 400, 30)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &drag);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(16 + 400, 30));
        QCOMPARE(dialog.BarPixels(), 400.0);
        QCOMPARE(dialog.PixelsPerMm(), 400 / kZUVABankCardMm);
        QSettings(profile, QSettings::IniFormat)
            .setValue(QStringLiteral("ScreenScale/%1_%2x%3")
                          .arg(f.frame->screen()->name())
                          .arg(f.frame->screen()->size().width())
                          .arg(f.frame->screen()->size().height()),
                      dialog.PixelsPerMm());
        f.Run(ID_VIEW_TRUE_SIZE);
        f.Run(ID_VIEW_TRUE_SIZE);
        QCOMPARE(f.frame->ScreenPixelsPerMm(&calibrated), 400 / kZUVABankCardMm);
        QVERIFY(calibrated);
        // 29 pegs at 5 mm: 145 mm, that many pixels on this screen.
        const QPoint first = f.Build()->CellCenter(0, 0), last = f.Build()->CellCenter(28, 0);
        QCOMPARE(qRound((last.x() - first.x()) / f.Build()->PegPitch()), 28);
        QCOMPARE(qRound(29 * f.Build()->PegPitch() / dialog.PixelsPerMm()), 145);
        QVERIFY(!f.Count().contains(QStringLiteral("画面の大きさ合わせがまだです")));
    }
};

ZUVA_REGISTER_TEST(TestBuildMode)
#include "TestBuildMode.moc"
