// The printed page's place: margins scaled into the printable area, the 4:3
// fit at the top-left, and the isotropic mapping onto it.
#include <QtTest>

#include "tests/ZUVATestMain.h"
#include "print/ZUVAPageMapping.h"

// Checks the integer arithmetic that places a printed page, using tables of worked cases. Qt Test
// runs each _data slot first, then calls the slot of the same name once per row, and QFETCH picks
// the columns by name and type, so the two must agree. The cases build on each other: a rounded
// multiply and divide, margins scaled by it into a 4:3 rectangle, then the trim of a viewport to
// that shape. Comparisons are exact, so a result one unit off fails.
class TestPageMapping : public QObject {
    Q_OBJECT
private slots:
    void mulDiv_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact") << 4800 << 2100 << 21000 << 480;
        QTest::newRow("half rounds away from zero") << 7 << 1 << 2 << 4;
        QTest::newRow("negative half") << -7 << 1 << 2 << -4;
        QTest::newRow("negative divisor") << 7 << 1 << -2 << -4;
        QTest::newRow("below half rounds down") << 1000 << 1 << 3 << 333;
        QTest::newRow("above half rounds up") << 1000 << 2 << 3 << 667;
        // The product, 6000000000, overflows 32 bits although the quotient fits, so the
        // multiplication has to be done wider than int.
        QTest::newRow("wide intermediate") << 2000000000 << 3 << 4 << 1500000000;
        // Here the quotient itself, 3000000000, is beyond int, which gives -1 just as a zero
        // divisor does.
        QTest::newRow("result too large") << 2000000000 << 3 << 2 << -1;
        QTest::newRow("division by zero") << 1 << 1 << 0 << -1;
    }
    void mulDiv()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, expected);
        QCOMPARE(ZUVAMulDiv(a, b, c), expected);
    }

    // Rectangles as left, top, right, bottom, right and bottom exclusive.
    void fitPageRect_data()
    {
        QTest::addColumn<QRect>("drawRect");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QSize>("paper");
        QTest::addColumn<QRect>("expected");
        // QRect takes a width and height; built from two corner points it would include the second
        // one and come out a unit larger each way.
        auto edges = [](int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); };
        QTest::newRow("portrait, no margins: the width limits")
            << QRect(0, 0, 4800, 6600) << QMargins() << QSize(21000, 29700) << edges(0, 0, 4800, 3600);
        QTest::newRow("landscape, no margins: the height limits")
            << QRect(0, 0, 6600, 4800) << QMargins() << QSize(29700, 21000) << edges(0, 0, 6400, 4800);
        // Left is 4800 * 2100 / 21000 = 480 and top 7200 * 2970 / 29700 = 720; the remaining width
        // of 3840 allows a height of 2880, so the bottom is 3600.
        QTest::newRow("A4 with margins on a smaller printable area")
            << QRect(0, 0, 4800, 7200) << QMargins(2100, 2970, 2100, 2970) << QSize(21000, 29700)
            << edges(480, 720, 4320, 3600);
        QTest::newRow("uneven margins, the fit hugs the top-left corner")
            << QRect(0, 0, 6000, 6000) << QMargins(1000, 2000, 0, 0) << QSize(10000, 10000)
            << edges(600, 1200, 6000, 5250);
        // A margin of 1000 / 6 rounds to 167 on both sides, leaving 666 across; three quarters of
        // that, 499.5, rounds up to 500.
        QTest::newRow("margins that do not divide evenly round to nearest")
            << QRect(0, 0, 1000, 1000) << QMargins(1, 0, 1, 0) << QSize(6, 1) << edges(167, 0, 833, 500);
    }
    void fitPageRect()
    {
        QFETCH(QRect, drawRect);
        QFETCH(QMargins, margins);
        QFETCH(QSize, paper);
        QFETCH(QRect, expected);
        QCOMPARE(ZUVAFitPageRect(drawRect, margins, paper), expected);
    }

    void isotropicViewport_data()
    {
        QTest::addColumn<QRect>("viewport");
        QTest::addColumn<QRect>("expected");
        const QRect exact(480, 720, 3840, 2880);
        QTest::newRow("already 4:3") << exact << exact;
        QTest::newRow("too wide: the width gives way") << QRect(10, 20, 1000, 600) << QRect(10, 20, 800, 600);
        QTest::newRow("too tall: the height gives way") << QRect(0, 0, 800, 1000) << QRect(0, 0, 800, 600);
        // 1001 * 600 / 800 is 750.75, which rounds to the 751 already there, so rounding alone
        // must not shrink the viewport.
        QTest::newRow("one unit off rounds back") << QRect(0, 0, 1001, 751) << QRect(0, 0, 1001, 751);
    }
    void isotropicViewport()
    {
        QFETCH(QRect, viewport);
        QFETCH(QRect, expected);
        QCOMPARE(ZUVAIsotropicViewport(viewport, QSize(800, 600)), expected);
    }
};

ZUVA_REGISTER_TEST(TestPageMapping)
#include "TestPageMapping.moc"
