// The window's own zoom in the real main window: the whole design at a
// glance, Ctrl+wheel and the zoom keys around the cell under the pointer,
// dragging the view, the status bar's place and zoom, the board lines, and
// the settings file after it all.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>

#include "EditorFixture.h"
#include "ModalDriver.h"
#include "app/ZUVATracingMemory.h"
#include "commands/ZUVACommandIds.h"
#include "design/ZUVABoardPlan.h"
#include "design/ZUVASettings.h"
#include "tests/ZUVATestMain.h"

namespace {

QString PlaceText(const EditorFixture &f)
{
    return f.frame->findChild<QLabel *>(QStringLiteral("PlaceLabel"))->text();
}

// The cell under a point of the window.
QPoint CellAt(const EditorFixture &f, const QPoint &point)
{
    int x = -1, y = -1;
    f.view->PointToCell(point, &x, &y);
    return QPoint(x, y);
}

void CtrlWheel(EditorFixture &f, const QPoint &at, int notches)
{
    QWidget *vp = f.Viewport();
    QWheelEvent wheel(QPointF(at), QPointF(vp->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(vp, &wheel);
    QCoreApplication::processEvents();
}

}  // namespace

class TestWindowZoom : public QObject {
    Q_OBJECT

    // The per-user profile folder, where the picture to trace is remembered.
    QTemporaryDir m_Home;
    QByteArray m_OldHome;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Home.isValid());
        m_OldHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_Home.path()));
    }
    void cleanupTestCase() { qputenv("XDG_CONFIG_HOME", m_OldHome); }

    // A 256 x 256 design opens at 20 pixels, far larger than the window;
    // Fit shows it whole, Ctrl+wheel then zooms to 48 around one pin.
    void fitThenWheelAroundAPin()
    {
        EditorFixture f("[ZUVA]\nPINX=256\nPINY=256\nPINWIDTH=20\n");
        f.frame->resize(1100, 1000);
        QCoreApplication::processEvents();
        f.Run(ID_VIEW_FIT);
        const QSize window = f.view->maximumViewportSize();
        const int p = f.Data().GetPinSize();
        QVERIFY(256 * (p + 1) - 1 <= std::min(window.width(), window.height()));
        QVERIFY(256 * (p + 2) - 1 > std::min(window.width(), window.height()));
        QCOMPARE(f.view->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(f.view->verticalScrollBar()->maximum(), 0);

        // While the board is smaller than the window it stays in its corner;
        // once it is larger, the pin under the pointer stays under it.
        const QPoint at(333, 250);
        const QPoint cell = CellAt(f, at);
        for (int i = 0; i < 3; ++i)
            CtrlWheel(f, at, 1);
        QCOMPARE(f.Data().GetPinSize(), p + 3);
        QCOMPARE(CellAt(f, at).y(), cell.y());
        const QPoint grown = CellAt(f, at);
        for (int i = 0; i < 40 && f.Data().GetPinSize() < 48; ++i) {
            CtrlWheel(f, at, 1);
            QCOMPARE(CellAt(f, at), grown);
        }
        QCOMPARE(f.Data().GetPinSize(), 48);
        QVERIFY(!f.Enabled(ID_VIEW_ZOOM_STEP_IN));
        QCOMPARE(PlaceText(f).endsWith(QStringLiteral("48 px")), true);
        // Back down with the wheel and the keys' command.
        CtrlWheel(f, at, -2);
        QCOMPARE(f.Data().GetPinSize(), 32);
        QCOMPARE(CellAt(f, at), grown);
        f.Run(ID_VIEW_ZOOM_STEP_OUT);
        QCOMPARE(f.Data().GetPinSize(), 28);
        // The documented commands keep their steps inside 8 to 20.
        f.Data().SetViewSizes(12, 1);
        f.Run(ID_VIEW_ZOOMIN);
        QCOMPARE(f.Data().GetPinSize(), 13);
    }

    // The middle button drags the board along with the pointer.
    void middleButtonDragsTheView()
    {
        EditorFixture f("[ZUVA]\nPINX=128\nPINY=128\nPINWIDTH=20\n");
        QWidget *vp = f.Viewport();
        f.view->horizontalScrollBar()->setValue(500);
        f.view->verticalScrollBar()->setValue(400);
        QTest::mousePress(vp, Qt::MiddleButton, {}, QPoint(100, 100));
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 130), QPointF(vp->mapToGlobal(QPoint(60, 130))), Qt::NoButton,
                         Qt::MiddleButton, {});
        QCoreApplication::sendEvent(vp, &move);
        QTest::mouseRelease(vp, Qt::MiddleButton, {}, QPoint(60, 130));
        QCOMPARE(f.view->horizontalScrollBar()->value(), 540);
        QCOMPARE(f.view->verticalScrollBar()->value(), 370);
        QCOMPARE(f.Data().GetUndoDepth(), std::size_t(0));  // nothing painted
    }

    // The status bar names the cell under the pointer counted from 1, the
    // board it lies on once the board lines are shown, and the zoom.
    void statusBarNamesCellBoardAndZoom()
    {
        EditorFixture f("[ZUVA]\nPINX=64\nPINY=48\nPINWIDTH=12\n");
        QTest::mouseMove(f.Viewport(), f.CellPoint(11, 2));
        QCOMPARE(PlaceText(f), QStringLiteral("列 12, 行 3   12 px"));
        f.Run(ID_VIEW_BOARD_LINES);
        QVERIFY(f.frame->GetAction(ID_VIEW_BOARD_LINES)->isChecked());
        QTest::mouseMove(f.Viewport(), f.CellPoint(5, 5));
        QTest::mouseMove(f.Viewport(), f.CellPoint(11, 2));
        QCOMPARE(PlaceText(f), QStringLiteral("列 12, 行 3   ボード A1   12 px"));
        f.view->horizontalScrollBar()->setValue(13 * 20);
        QTest::mouseMove(f.Viewport(), f.CellPoint(10, 1));
        QCOMPARE(PlaceText(f), QStringLiteral("列 31, 行 2   ボード B1   12 px"));
    }

    // Every cell's board as the board lines name it is the pattern's board
    // for that cell, on the default board and mirrored on another.
    void boardLinesFollowThePatternsPlan_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("mirror");
        QTest::newRow("hama-midi") << 29 << 29 << false;
        QTest::newRow("mini, mirrored") << 57 << 57 << true;
        QTest::newRow("16") << 16 << 16 << false;
    }
    void boardLinesFollowThePatternsPlan()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(bool, mirror);
        EditorFixture f("[ZUVA]\nPINX=100\nPINY=70\nPINWIDTH=12\n");
        f.Run(ID_VIEW_BOARD_LINES);
        f.view->SetPegboard(columns, rows, mirror);
        const ZUVABoardPlan plan = ZUVAPlanBoards(100, 70, columns, rows, mirror);
        for (const ZUVABoardArea &board : plan.boards)
            for (int y = board.firstRow; y <= board.lastRow; y += 7)
                for (int peg = 0; peg <= std::abs(board.lastColumn - board.firstColumn); peg += 5)
                    QCOMPARE(f.view->BoardLabelAt(ZUVABoardDesignColumn(board, peg), y),
                             QString::fromStdString(board.label));
        // Off: no board is named.
        f.Run(ID_VIEW_BOARD_LINES);
        QCOMPARE(f.view->BoardLabelAt(0, 0), QString());
    }

    // A picture laid over an untitled design goes with it when it is saved,
    // and again to the new name of a Save As; the design opened again gets
    // it back at its opacity. The old name keeps its own.
    void tracingFollowsTheDesignFile()
    {
        const QString picture = m_Home.filePath(QStringLiteral("photo.png"));
        QImage photo(40, 30, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QVERIFY(photo.save(picture));
        EditorFixture f;
        WhenShown<QFileDialog>([picture](QFileDialog *dialog) {
            dialog->setDirectory(QFileInfo(picture).absolutePath());
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(picture);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        f.Run(ID_VIEW_TRACING_OPEN);
        QCOMPARE(f.view->GetTracing().size(), QSize(40, 30));
        f.view->SetTracingOpacity(70);

        const std::string first = f.Path("first.csv"), second = f.Path("second.csv");
        f.person.files.push_back({true, first});
        f.Run(ID_DESIGN_SAVE);
        QCOMPARE(f.Data().GetPath(), first);
        QCOMPARE(ZUVARecallTracing(QString::fromStdString(first)).picture, picture);
        QCOMPARE(ZUVARecallTracing(QString::fromStdString(first)).opacity, 70);
        f.person.files.push_back({true, second});
        f.Run(ID_DESIGN_SAVEAS);
        QCOMPARE(f.Data().GetPath(), second);
        QCOMPARE(ZUVARecallTracing(QString::fromStdString(second)).picture, picture);
        QCOMPARE(ZUVARecallTracing(QString::fromStdString(first)).picture, picture);

        // A new design lays nothing over itself; the saved one, opened, does.
        f.person.sizes.push_back({true, 16, 16});
        f.Run(ID_DESIGN_NEW);
        QVERIFY(f.view->GetTracing().isNull());
        f.person.files.push_back({true, second});
        f.Run(ID_DESIGN_OPEN);
        QCOMPARE(f.view->GetTracing().size(), QSize(40, 30));
        QCOMPARE(f.view->GetTracingOpacity(), 70);

        // Saved over a file that had a picture: the file forgets it.
        f.person.sizes.push_back({true, 16, 16});
        f.Run(ID_DESIGN_NEW);
        f.person.files.push_back({true, first});
        f.person.answers.push_back(true);  // write over it
        f.Run(ID_DESIGN_SAVEAS);
        QCOMPARE(f.Data().GetPath(), first);
        QCOMPARE(ZUVARecallTracing(QString::fromStdString(first)).picture, QString());
    }

    // Closing at a size the zoom commands do not know leaves the nearest one
    // they know in the settings file.
    void settingsAfterClosing_data()
    {
        QTest::addColumn<int>("pinSize");
        QTest::addColumn<int>("written");
        QTest::newRow("3") << 3 << 8;
        QTest::newRow("48") << 48 << 20;
    }
    void settingsAfterClosing()
    {
        QFETCH(int, pinSize);
        QFETCH(int, written);
        QString settings;
        {
            EditorFixture f;
            settings = f.SettingsPath();
            f.view->ZoomTo(pinSize, QPoint(0, 0));
            QCOMPARE(f.Data().GetPinSize(), pinSize);
            QVERIFY(f.frame->close());
            f.frame.reset();
            QCOMPARE(ZUVAReadDesignSettings(settings.toStdString()).pinSize, written);
        }
    }
};

ZUVA_REGISTER_TEST(TestWindowZoom)
#include "TestWindowZoom.moc"
