// The window's zoom: its steps beyond the zoom commands', the size that fits
// a design in a window, and the settings file after it.
#include <QTemporaryDir>
#include <QtTest>

#include "DesignTestSupport.h"
#include "design/ZUVAData.h"
#include "design/ZUVASettings.h"
#include "design/ZUVAZoom.h"
#include "tests/ZUVATestMain.h"

// Checks the zoom in three stages: the next size up or down, the largest size that fits a window,
// and what a zoom leaves in the settings file. The first two are calls on plain numbers, while the
// last drives a CZUVAData object through a temporary file. Two ranges of pin size meet here: the
// window shows 2 to 48, while a zoomed size is written to the file as 8 to 20.
class TestViewZoom : public QObject {
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::newRow("smallest") << 2 << 3 << 2;
        QTest::newRow("below the commands") << 7 << 8 << 6;
        QTest::newRow("commands' range") << 12 << 13 << 11;
        QTest::newRow("commands' top") << 20 << 24 << 19;
        // A size that is no step itself moves to the nearest step on either side, not to a
        // neighbor's neighbor.
        QTest::newRow("between steps") << 26 << 28 << 24;
        QTest::newRow("40") << 40 << 48 << 32;
        QTest::newRow("largest") << 48 << 48 << 40;
        // Zooming in must not shrink a size already above the last step, so 64 stays; zooming out
        // goes to 48. The row for 1 is the mirror image at the small end.
        QTest::newRow("from the settings, above") << 64 << 64 << 48;
        QTest::newRow("from the settings, below") << 1 << 2 << 1;
    }
    void steps()
    {
        QFETCH(int, from);
        QFETCH(int, up);
        QFETCH(int, down);
        // The second argument gives the direction: 1 for larger, -1 for smaller.
        QCOMPARE(ZUVANextZoomPinSize(from, 1), up);
        QCOMPARE(ZUVANextZoomPinSize(from, -1), down);
    }

    // A side of n pins takes n * (pin + grid) - grid pixels, since no grid line follows the last
    // pin. The answer is the largest pin size for which both sides fit.
    void fit_data()
    {
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("pinSize");
        // 256 * 4 - 1 = 1023 <= 1080; 256 * 5 - 1 = 1279 > 1080.
        QTest::newRow("256 on 1920x1080") << 256 << 256 << 1 << QSize(1920, 1080) << 3;
        // Even size 2 needs 256 * 3 - 1 = 767 pixels, more than the 700 available, so nothing
        // fits.
        QTest::newRow("256 on 1024x768") << 256 << 256 << 1 << QSize(1024, 700) << 1;
        // Size 48 takes 16 * 49 - 1 = 783 pixels. Larger pins would fit too, but 48 is the upper
        // limit.
        QTest::newRow("16 grows to the top") << 16 << 16 << 1 << QSize(1920, 1080) << 48;
        // 64 * 12 - 1 = 767 fits 800 x 1000 across; 85 * 12 - 1 = 1019 does not fit down.
        QTest::newRow("64x85 tall") << 64 << 85 << 1 << QSize(800, 1000) << 10;
        QTest::newRow("exact") << 29 << 29 << 1 << QSize(29 * 21 - 1, 29 * 21 - 1) << 20;
        // Size 20 needs 608 pixels and the width is 607; the ample height does not help.
        QTest::newRow("one short") << 29 << 29 << 1 << QSize(29 * 21 - 2, 2000) << 19;
        QTest::newRow("no grid") << 100 << 50 << 0 << QSize(1000, 1000) << 10;
        // 10 * (10 + 3) - 3 = 127, an exact fit that holds only if the last grid line is left out.
        QTest::newRow("wide grid") << 10 << 10 << 3 << QSize(127, 127) << 10;
        QTest::newRow("tiny window") << 16 << 16 << 1 << QSize(10, 10) << 1;
        QTest::newRow("1x1") << 1 << 1 << 1 << QSize(300, 200) << 48;
    }
    void fit()
    {
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(int, gridWidth);
        QFETCH(QSize, window);
        QFETCH(int, pinSize);
        // 1 stands for "none fits": the smallest size is the answer.
        const int expected = pinSize == 1 ? CZUVAData::kMinViewPinSize : pinSize;
        QCOMPARE(ZUVAFitPinSize(across, down, gridWidth, window.width(), window.height()), expected);
    }

    // After the window's zoom the settings file keeps the nearest size the
    // zoom commands know; a size read from the file and never zoomed goes
    // back as it came.
    void settingsAfterViewZoom_data()
    {
        // The columns "written" and "shown" differ where the size lies outside 8..20: a request
        // for 99 is shown as 48 and written as 20.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("viewPinSize");  // 0: no view zoom
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("shown");
        QTest::newRow("3") << "PINWIDTH=12" << 3 << 8 << 3;
        QTest::newRow("48") << "PINWIDTH=12" << 48 << 20 << 48;
        QTest::newRow("inside") << "PINWIDTH=12" << 15 << 15 << 15;
        QTest::newRow("below the least") << "PINWIDTH=12" << 1 << 8 << 2;
        QTest::newRow("above the most") << "PINWIDTH=12" << 99 << 20 << 48;
        QTest::newRow("25 from the file") << "PINWIDTH=25" << 0 << 25 << 25;
    }
    void settingsAfterViewZoom()
    {
        QFETCH(QString, before);
        QFETCH(int, viewPinSize);
        QFETCH(int, written);
        QFETCH(int, shown);
        QTemporaryDir dir;
        const QString ini = dir.filePath("zuva.ini");
        WriteBytes(ini, "[ZUVA]\n" + Std(before) + "\n");
        {
            // This object ends with the block, so the file is read back after its whole life. The
            // test itself makes no call to save.
            CZUVAData d;
            d.SetSettingsPath(Std(ini));
            QVERIFY(d.NewDesign(0));
            // Zero skips the call, because the last row needs a size that was never zoomed: 25 is
            // beyond 20 and must still survive.
            if (viewPinSize != 0)
                d.SetViewPinSize(viewPinSize);
            QCOMPARE(d.GetPinSize(), shown);
        }
        QCOMPARE(ZUVAReadDesignSettings(Std(ini)).pinSize, written);
    }
};

// The moc output has to follow the class here too, because the class is defined in this .cpp file.
ZUVA_REGISTER_TEST(TestViewZoom)
#include "TestViewZoom.moc"
