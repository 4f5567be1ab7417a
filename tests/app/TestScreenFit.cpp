// Windows and dialogs open whole on their screen, frame included, and the
// program's dialogs can shrink onto a small screen.
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "app/ZUVABeadChooser.h"
#include "app/ZUVADlgCalibrate.h"
#include "app/ZUVADlgCanvasSize.h"
#include "app/ZUVADlgFromPicture.h"
#include "app/ZUVADlgMatchBrand.h"
#include "app/ZUVADlgStock.h"
#include "app/ZUVAFitWindowRect.h"
#include "app/ZUVAPatternDialog.h"
#include "app/ZUVAScreenFit.h"
#include "tests/ZUVATestMain.h"

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void frameFitsTheFreeArea_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("expected");
        // A 1024 x 768 screen with a 30-pixel panel at the bottom.
        QTest::newRow("inside stays") << QRect(240, 120, 260, 320) << QRect(240, 120, 260, 320);
        QTest::newRow("900 x 700 at 240, 120 moves up and left")
            << QRect(240, 120, 900, 700) << QRect(124, 38, 900, 700);
        QTest::newRow("larger than the screen shrinks") << QRect(100, 50, 1600, 1000) << QRect(0, 0, 1024, 738);
        QTest::newRow("above and left moves in") << QRect(-50, -10, 300, 200) << QRect(0, 0, 300, 200);
        QTest::newRow("exactly the free area stays") << QRect(0, 0, 1024, 738) << QRect(0, 0, 1024, 738);
    }
    void frameFitsTheFreeArea()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, expected);
        QCOMPARE(ZUVAFitFrameOnScreen(frame, QRect(0, 0, 1024, 738)), expected);
    }

    // A dialog shown partly off the screen, and one larger than it, open
    // whole on it, without code of their own.
    void dialogsOpenWhole()
    {
        ZUVAWatchWindowsOnScreen(*qApp);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        for (const QRect &asked : {QRect(available.right() - 100, available.bottom() - 50, 300, 200),
                                   QRect(10, 40, available.width() + 400, available.height() + 300)}) {
            QDialog dialog;
            dialog.setGeometry(asked);
            dialog.show();
            QTest::qWait(250);
            // Without a frame of its own, the title bar to come is allowed for above it.
            QRect frame = dialog.frameGeometry();
            if (frame == dialog.geometry())
                frame.setTop(frame.top() - kZUVATitleHeight);
            QVERIFY2(available.contains(frame),
                     qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        }
    }

    // On a 640 x 480 screen each dialog can be shrunk whole onto it, title
    // bar included, so OK and Cancel stay on the screen.
    void dialogsShrinkOntoASmallScreen_data()
    {
        using Make = std::function<QDialog *()>;
        QTest::addColumn<Make>("make");
        const auto tell = [](const QString &) {};
        QTest::newRow("picture") << Make([tell] { return new CZUVADlgFromPicture(nullptr, tell); });
        QTest::newRow("calibration") << Make([] { return new CZUVADlgCalibrate(96 / 25.4); });
        QTest::newRow("pattern") << Make([] { return new CZUVAPatternDialog; });
        QTest::newRow("brand") << Make([] { return new CZUVADlgMatchBrand(nullptr); });
        QTest::newRow("stock") << Make([tell] { return new CZUVADlgStock(nullptr, "hama", tell); });
        QTest::newRow("bead") << Make([] { return new CZUVABeadChooser("hama", true); });
        QTest::newRow("canvas") << Make([] { return new CZUVADlgCanvasSize(64, 48, 29, 29); });
    }
    void dialogsShrinkOntoASmallScreen()
    {
        QFETCH(std::function<QDialog *()>, make);
        const std::unique_ptr<QDialog> dialog(make());
        const QSize smallest = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
        QVERIFY2(smallest.width() <= 640 && smallest.height() + kZUVATitleHeight <= 480,
                 qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
    }
};

ZUVA_REGISTER_TEST(TestScreenFit)
#include "TestScreenFit.moc"
