// Where a remembered window rectangle opens, for the screens there are now.
#include <QTest>

#include "app/ZUVAFitWindowRect.h"
#include "tests/ZUVATestMain.h"

// Runs ZUVAFitWindowRect over a table of screens and remembered rectangles, comparing position and
// size exactly. Rows that stay repeat their input as the expected value; the others state where
// the rectangle must end up. The first screen of a row's list is also passed as the primary, so a
// list must not be empty and its order matters.
class TestFitWindowRect : public QObject {
    Q_OBJECT
private slots:
    void fitsOntoTheScreens_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("expected");
        // One 1920 x 1080 screen with a 30-pixel panel at the bottom, and the
        // same with a second 1280 x 1024 screen to its right.
        const QRect primary(0, 0, 1920, 1050);
        // Begins at the first column past the primary and is 26 rows shorter, a difference the
        // 1040-high row below depends on.
        const QRect right(1920, 0, 1280, 1024);
        const QList<QRect> one{primary}, two{primary, right};
        const QRect kept(240, 120, 260, 320);

        QTest::newRow("the default rectangle stays") << one << kept << kept;
        QTest::newRow("partly off the bottom stays") << one << QRect(300, 900, 400, 450) << QRect(300, 900, 400, 450);
        // -228 + 260 leaves 32 columns on the screen, enough to stay; the next row leaves 20,
        // which is not.
        QTest::newRow("a grip of the title on the left stays")
            << one << QRect(-228, 100, 260, 300) << QRect(-228, 100, 260, 300);
        QTest::newRow("less than a grip of the title on the left moves")
            << one << QRect(-240, 100, 260, 300) << QRect(0, 100, 260, 300);
        QTest::newRow("title above the screen moves down")
            << one << QRect(400, -30, 260, 300) << QRect(400, 0, 260, 300);
        // Only rows 1040 to 1049 would show, so the bottom edge is brought to the screen's: 1050 -
        // 300 = 750.
        QTest::newRow("title below the screen moves up")
            << one << QRect(400, 1040, 260, 300) << QRect(400, 750, 260, 300);
        QTest::newRow("on the second screen stays") << two << QRect(2500, 200, 600, 500) << QRect(2500, 200, 600, 500);
        QTest::newRow("across both screens, title on the first, stays")
            << two << QRect(1800, 200, 600, 500) << QRect(1800, 200, 600, 500);
        // Pulled back just far enough to fit: 1920 - 600 = 1320.
        QTest::newRow("second screen gone") << one << QRect(2500, 200, 600, 500) << QRect(1320, 200, 600, 500);
        QTest::newRow("far away on a screen that never was")
            << two << QRect(-50000, -50000, 400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("100000 pixels shrinks to the screen")
            << one << QRect(0, 0, 100000, 100000) << QRect(0, 0, 1920, 1050);
        // 1040 exceeds the right screen's 1024 but fits the primary's 1050, so the size survives
        // and x becomes 1920 - 800 = 1120.
        QTest::newRow("taller than its screen shrinks onto the primary")
            << two << QRect(2000, 0, 800, 1040) << QRect(1120, 0, 800, 1040);
        QTest::newRow("wider than the primary, on it")
            << two << QRect(100, 100, 2000, 300) << QRect(0, 100, 1920, 300);
        QTest::newRow("primary panel at the top keeps the title below it")
            << QList<QRect>{QRect(0, 28, 1920, 1052)} << QRect(300, 0, 400, 300) << QRect(300, 28, 400, 300);
        QTest::newRow("no width: judged by its corner, size kept")
            << one << QRect(500, 300, -20, 0) << QRect(500, 300, -20, 0);
        // 1888 leaves 32 columns before the edge at 1920, as wide as the grip above.
        QTest::newRow("no width, off screen: moved, size kept")
            << one << QRect(5000, 300, -20, 0) << QRect(1888, 300, -20, 0);
    }

    void fitsOntoTheScreens()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, rect);
        QFETCH(QRect, expected);
        QCOMPARE(ZUVAFitWindowRect(screens, screens.first(), rect), expected);
    }
};

ZUVA_REGISTER_TEST(TestFitWindowRect)
#include "TestFitWindowRect.moc"
