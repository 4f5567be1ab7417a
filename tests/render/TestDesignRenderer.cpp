// The design as the canvas shows it: geometry, grid lines, checker, hole
// marks, painted cells and the repaint notices.
#include <QtTest>
#include <vector>

#include "ViewTestSupport.h"
#include "tests/ZUVATestMain.h"

using namespace viewtest;

namespace {

// Bounding box of the hole-mark pixels inside cell (cx, cy).
QRect MarkBox(const QImage &image, const CZUVAData &data, int cx, int cy)
{
    const int p = data.GetPinSize(), s = p + data.GetGridWidth();
    QRect box;
    for (int y = 0; y < p; ++y)
        for (int x = 0; x < p; ++x)
            if (image.pixel(cx * s + x, cy * s + y) == kMark)
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

class TestDesignRenderer : public QObject {
    Q_OBJECT
private slots:
    void canvasSize_data()
    {
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("pinSize");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("defaults") << 16 << 16 << 12 << 1 << QSize(207, 207);
        QTest::newRow("largest") << 256 << 256 << 20 << 1 << QSize(5375, 5375);
        QTest::newRow("48x16") << 48 << 16 << 12 << 1 << QSize(623, 207);
        QTest::newRow("no grid") << 16 << 32 << 8 << 0 << QSize(128, 256);
        QTest::newRow("grid 2") << 16 << 16 << 12 << 2 << QSize(222, 222);
    }
    void canvasSize()
    {
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(int, pinSize);
        QFETCH(int, gridWidth);
        QFETCH(QSize, expected);
        QCOMPARE(CZUVADesignRenderer::CanvasSizeFor(*MakeDesign(across, down, pinSize, gridWidth)), expected);
    }

    // Defaults: lines in rows 12, 25, ... 194; solid at 4, 8, 12, dotted
    // (3 on, 3 off from the left edge) otherwise; none dashed on 16 cells.
    void defaultGridLines()
    {
        auto data = MakeDesign(16, 16);
        const QImage image = Render(*data);
        for (int i = 1; i < 16; ++i) {
            const int row = i * 13 - 1;
            for (int x = 0; x < 12; ++x) {  // across the first cell column
                const QRgb expected = (i % 4 == 0 || x % 6 < 3) ? kGray : kBlack;
                QCOMPARE(image.pixel(x, row), expected);
                QCOMPARE(image.pixel(row, x), expected);  // the vertical line, by symmetry
            }
        }
        // The gap's last pixels before the edge: the line runs to the canvas edge.
        QCOMPARE(image.pixel(206, 51), kGray);
        QCOMPARE(image.pixel(51, 206), kGray);
    }

    void dashedEverySixteenth()
    {
        auto data = MakeDesign(48, 48);
        const QImage image = Render(*data);
        for (int j : {16, 32}) {
            const int col = j * 13 - 1;
            for (int y = 0; y < 48; ++y) {
                if (y % 13 == 12)
                    continue;  // crossings with horizontal lines are checked below
                QCOMPARE(image.pixel(col, y), y % 24 < 18 ? kYellow : kBlack);
                QCOMPARE(image.pixel(y, col), y % 24 < 18 ? kYellow : kBlack);
            }
        }
        QCOMPARE(image.pixel(20 * 13 - 1, 5), kGray);  // solid at j = 20
        QCOMPARE(image.pixel(21 * 13 - 1, 4), kBlack);  // dotted at j = 21
    }

    // Vertical lines are drawn last, so at a crossing the vertical line's
    // pixel shows, a gap between its dots included.
    void verticalWinsAtCrossings()
    {
        auto data = MakeDesign(48, 48);
        const QImage image = Render(*data);
        QCOMPARE(image.pixel(12, 51), kBlack);    // dotted vertical (gap at 51) over solid horizontal
        QCOMPARE(image.pixel(11, 51), kGray);     // where the solid line shows
        QCOMPARE(image.pixel(51, 12), kGray);     // solid vertical over dotted horizontal
        QCOMPARE(image.pixel(207, 207), kYellow); // dashed both ways: 207 % 24 = 15, on
        QCOMPARE(image.pixel(12, 207), kBlack);   // dotted vertical gap over the dashed horizontal
        QCOMPARE(image.pixel(207, 12), kYellow);  // dashed vertical over dotted horizontal
        QCOMPARE(image.pixel(207, 25), kYellow);
        QCOMPARE(image.pixel(207, 259), kBlack);  // dashed vertical's gap (259 % 24 = 19) over a solid line
        QCOMPARE(image.pixel(206, 259), kGray);
    }

    void checker()
    {
        auto data = MakeDesign(40, 40, 9, 1);  // pin size 9: no hole marks
        const QImage image = Render(*data);
        const struct {
            int x, y;
            QRgb color;
        } cells[] = {{0, 0, kDark}, {15, 15, kDark}, {16, 0, kLight}, {0, 16, kLight}, {16, 16, kDark},
                     {32, 0, kDark}, {39, 39, kDark}, {32, 16, kLight}};
        for (const auto &cell : cells)
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 9; ++x)
                    QCOMPARE(image.pixel(cell.x * 10 + x, cell.y * 10 + y), cell.color);
    }

    void holeMark_data()
    {
        QTest::addColumn<int>("pinSize");
        QTest::addColumn<int>("inset");  // -1: no mark
        QTest::newRow("9") << 9 << -1;
        QTest::newRow("10") << 10 << 2;
        QTest::newRow("12") << 12 << 3;
        QTest::newRow("13") << 13 << 3;
        QTest::newRow("14") << 14 << 4;
        QTest::newRow("17") << 17 << 4;
        QTest::newRow("18") << 18 << 5;
        QTest::newRow("20") << 20 << 5;
    }
    // The mark fits the cell inset by k on every side, symmetric, on the
    // block's checker color; light blocks get the same mark.
    void holeMark()
    {
        QFETCH(int, pinSize);
        QFETCH(int, inset);
        auto data = MakeDesign(32, 32, pinSize, 1);
        const QImage image = Render(*data);
        const int p = pinSize, s = p + 1;
        for (const QPoint cell : {QPoint(0, 0), QPoint(16, 0), QPoint(31, 31)}) {
            const QRect box = MarkBox(image, *data, cell.x(), cell.y());
            if (inset < 0) {
                QVERIFY(box.isNull());
                continue;
            }
            QCOMPARE(box, QRect(inset, inset, p - 2 * inset, p - 2 * inset));
            const QRgb back = (cell.x() / 16 + cell.y() / 16) % 2 ? kLight : kDark;
            for (int y = 0; y < p; ++y)
                for (int x = 0; x < p; ++x) {
                    const QRgb here = image.pixel(cell.x() * s + x, cell.y() * s + y);
                    QVERIFY(here == kMark || here == back);
                    QCOMPARE(image.pixel(cell.x() * s + p - 1 - x, cell.y() * s + y), here);
                    QCOMPARE(image.pixel(cell.x() * s + x, cell.y() * s + p - 1 - y), here);
                    QCOMPARE(image.pixel(cell.x() * s + y, cell.y() * s + x), here);
                }
        }
        // Corners stay the checker color: the mark is round, not square.
        if (inset >= 0)
            QCOMPARE(image.pixel(inset, inset), kDark);
    }

    // A painted cell covers its whole square; the gaps keep their lines.
    // Painting 0 over it brings back the empty cell exactly.
    void paintedCellAndBack()
    {
        auto data = MakeDesign(16, 16);
        QImage canvas = Render(*data);
        const QImage empty = canvas.copy();
        CZUVADesignRenderer renderer(*data);
        renderer.SetCanvasSize(canvas.width(), canvas.height());
        {
            QPainter painter(&canvas);
            renderer.DrawCell(painter, 1, 1, 2);  // palette entry 2 is 0x0000FF: red
        }
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const bool inside = x >= 13 && x < 25 && y >= 13 && y < 25;
                QCOMPARE(canvas.pixel(x, y), inside ? 0xFFFF0000u : empty.pixel(x, y));
            }
        {
            QPainter painter(&canvas);
            renderer.DrawCell(painter, 1, 1, 0);
        }
        QCOMPARE(canvas, empty);

        // DrawDesign shows the cells the design holds.
        data->SetPin(3, 2, 5, 0);  // 0xFF0000: blue
        const QImage drawn = Render(*data);
        QCOMPARE(drawn.pixel(3 * 13, 2 * 13), 0xFF0000FFu);
        QCOMPARE(drawn.pixel(3 * 13 + 11, 2 * 13 + 11), 0xFF0000FFu);
        QCOMPARE(drawn.pixel(3 * 13 + 12, 2 * 13 + 11), kGray);  // the solid line at j = 4 beside it
    }

    // Grid width 0: the cells touch and cover every line.
    void gridWidthZero()
    {
        auto data = MakeDesign(48, 48, 12, 0);
        const QImage image = Render(*data);
        QCOMPARE(image.size(), QSize(576, 576));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                QVERIFY2(c == kDark || c == kLight || c == kMark, qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
    }

    // Grid width 2: every line solid, centred on the gap's first row, so the
    // gap's second row keeps the canvas's initial content except where a
    // vertical line crosses it.
    void gridWidthTwo()
    {
        auto data = MakeDesign(32, 32, 12, 2);
        const QRgb initial = 0xFF123456u;
        const QImage image = Render(*data, initial);
        const int s = 14;
        for (int i = 1; i < 32; ++i) {
            const QRgb color = i % 16 == 0 ? kYellow : kGray;
            for (int x = 0; x < 11; ++x) {  // column 11 belongs to the first vertical line
                QCOMPARE(image.pixel(x, i * s - 2), color);    // the line
                QCOMPARE(image.pixel(x, i * s - 1), initial);  // untouched
                QCOMPARE(image.pixel(i * s - 2, x), color);
                QCOMPARE(image.pixel(i * s - 1, x), initial);
            }
        }
        // The vertical band reaches one column left of the gap, and covers
        // the horizontal gap rows there.
        QCOMPARE(image.pixel(11, 12), kGray);
        QCOMPARE(image.pixel(11, 13), kGray);
        QCOMPARE(image.pixel(12, 13), kGray);
        QCOMPARE(image.pixel(13, 13), initial);
        QCOMPARE(image.pixel(16 * s - 3, 12), kYellow);
        QCOMPARE(image.pixel(10, 12), kGray);  // the horizontal line's own pixel
    }

    // Straight into the pixels or through QPainter: the same picture, also
    // where the drawing leaves the canvas's initial content alone. Every
    // paintEvery-th cell is painted (none for 0): empty and sparse boards
    // have rows of cells like the ones above them.
    void directAndPainterAgree_data()
    {
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("pinSize");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<int>("paintEvery");
        QTest::newRow("defaults") << 16 << 16 << 12 << 1 << 7;
        QTest::newRow("48x40 p20") << 48 << 40 << 20 << 1 << 7;
        QTest::newRow("p8") << 33 << 17 << 8 << 1 << 7;
        QTest::newRow("p48") << 20 << 18 << 48 << 1 << 7;
        QTest::newRow("p10 g0") << 20 << 20 << 10 << 0 << 7;
        QTest::newRow("p14 g2") << 40 << 36 << 14 << 2 << 7;
        QTest::newRow("p17 g3") << 34 << 20 << 17 << 3 << 7;
        QTest::newRow("p10 g6") << 18 << 18 << 10 << 6 << 7;
        QTest::newRow("1x1") << 1 << 1 << 12 << 1 << 7;
        QTest::newRow("empty p12") << 40 << 40 << 12 << 1 << 0;
        QTest::newRow("empty p8") << 33 << 36 << 8 << 1 << 0;
        QTest::newRow("sparse p20") << 36 << 40 << 20 << 1 << 97;
        QTest::newRow("sparse p48") << 20 << 34 << 48 << 1 << 61;
    }
    void directAndPainterAgree()
    {
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(int, pinSize);
        QFETCH(int, gridWidth);
        QFETCH(int, paintEvery);
        auto data = MakeDesign(across, down, pinSize, gridWidth);
        for (int i = 0; paintEvery > 0 && i < across * down; i += paintEvery)
            data->SetPin(i % across, i / across, static_cast<std::uint8_t>(1 + i % 16), 0);
        const QRgb initial = 0xFF123456u;
        QCOMPARE(Render(*data, initial, false), Render(*data, initial, true));

        // One cell at a time, both ways.
        QImage direct = NewCanvas(*data, initial), viaPainter = NewCanvas(*data, initial);
        CZUVADesignRenderer renderer(*data);
        renderer.SetCanvasSize(direct.width(), direct.height());
        QPainter a(&direct), b(&viaPainter);
        b.setClipRect(viaPainter.rect());
        for (int y = 0; y < down; ++y)
            for (int x = 0; x < across; ++x) {
                renderer.DrawCell(a, x, y, data->GetPin(x, y));
                renderer.DrawCell(b, x, y, data->GetPin(x, y));
            }
        a.end();
        b.end();
        QCOMPARE(direct, viaPainter);
    }

    // A cell's square in canvas coordinates: the view scrolled to (100, 40)
    // repaints (30, -1) - (42, 11) for cell (10, 3).
    void cellRects()
    {
        auto data = MakeDesign(16, 16);
        CZUVADesignRenderer renderer(*data);
        QCOMPARE(renderer.CellRect(10, 3).translated(-100, -40), QRect(QPoint(30, -1), QPoint(41, 10)));
        QCOMPARE(renderer.CellRect(0, 0), QRect(0, 0, 12, 12));
        QCOMPARE(renderer.CellRect(1, 1), QRect(13, 13, 12, 12));
        QCOMPARE(renderer.CellRect(15, 15), QRect(195, 195, 12, 12));
    }

    // Before the first canvas is built nothing is drawn.
    void nothingWhileCanvasSizeIsZero()
    {
        auto data = MakeDesign(16, 16);
        const QRgb initial = 0xFF123456u;
        QImage canvas = NewCanvas(*data, initial);
        const QImage before = canvas.copy();
        CZUVADesignRenderer renderer(*data);
        QPainter painter(&canvas);
        for (const QSize size : {QSize(0, 0), QSize(207, 0), QSize(0, 207)}) {
            renderer.SetCanvasSize(size.width(), size.height());
            renderer.DrawDesign(painter);
            renderer.DrawCell(painter, 0, 0, 3);
            QCOMPARE(renderer.DrawLegend(painter, canvas.rect()), 0);
        }
        painter.end();
        QCOMPARE(canvas, before);
    }
};

ZUVA_REGISTER_TEST(TestDesignRenderer)
#include "TestDesignRenderer.moc"
