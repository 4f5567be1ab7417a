// Windows and dialogs open whole on their screen, frame included.
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>

#include "app/ZUVAFitWindowRect.h"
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
};

ZUVA_REGISTER_TEST(TestScreenFit)
#include "TestScreenFit.moc"
