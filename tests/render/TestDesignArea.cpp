// Any part of the board drawn on its own, as a window shows it: the same
// pixels as the whole board drawn at once, and plain cells at the smallest
// pin sizes.
#include <QtTest>

#include "ViewTestSupport.h"
#include "tests/ZUVATestMain.h"

using namespace viewtest;

namespace {

// 40 x 35 cells, every third one painted: checker blocks, dashed lines every
// sixteenth, and a last row and column that are not whole blocks.
std::unique_ptr<CZUVAData> PaintedDesign(int pinSize, int gridWidth)
{
    auto data = MakeDesignWithPalette(40, 35, 17, pinSize, gridWidth);
    for (int i = 0; i < 40 * 35; i += 3)
        data->SetPin(i % 40, i / 40, static_cast<std::uint8_t>(1 + i % 16), 0);
    return data;
}

// The area drawn into an image that starts as `initial` everywhere.
QImage DrawArea(const CZUVAData &data, const QRect &area, QRgb initial)
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(initial);
    CZUVADesignRenderer renderer(data);
    const QSize canvas = CZUVADesignRenderer::CanvasSizeFor(data);
    renderer.SetCanvasSize(canvas.width(), canvas.height());
    renderer.DrawDesignArea(image, area.topLeft());
    return image;
}

}  // namespace

class TestDesignArea : public QObject {
    Q_OBJECT
private slots:
    // Areas anywhere: at the corner, across grid lines and checker blocks,
    // one pixel, the last row and column, reaching past the canvas's edges.
    void sameAsWholeBoard_data()
    {
        QTest::addColumn<int>("pinSize");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<QRect>("area");  // in units of the cell pitch, then adjusted below
        const QList<std::pair<int, int>> sizes{{6, 1}, {7, 1}, {8, 1}, {12, 1}, {13, 1}, {20, 1},
                                              {24, 1}, {48, 1}, {12, 0}, {14, 2}, {17, 3}};
        for (const auto &[p, g] : sizes) {
            const int s = p + g;
            const QSize canvas(40 * s - g, 35 * s - g);
            const QList<std::pair<const char *, QRect>> areas{
                {"whole", QRect(QPoint(0, 0), canvas)},
                {"top-left", QRect(0, 0, 3 * s + 5, 2 * s + 1)},
                {"one pixel in a line", QRect(16 * s - 1, 5 * s - 1, 1, 1)},
                {"mid-cell across blocks", QRect(14 * s + p / 2, 13 * s + 1, 5 * s + 3, 7 * s - 2)},
                {"last row and column", QRect(canvas.width() - 2 * s - 3, canvas.height() - s - 1, 2 * s + 3, s + 1)},
                {"past the edges", QRect(canvas.width() - s, canvas.height() - s, 3 * s, 2 * s)},
                {"before the origin", QRect(-7, -3, 2 * s, s + 9)},
                {"one column", QRect(33 * s + 1, 0, 1, canvas.height())},
            };
            for (const auto &[name, area] : areas)
                QTest::addRow("p%d g%d %s", p, g, name) << p << g << area;
        }
    }
    void sameAsWholeBoard()
    {
        QFETCH(int, pinSize);
        QFETCH(int, gridWidth);
        QFETCH(QRect, area);
        auto data = PaintedDesign(pinSize, gridWidth);
        const QImage whole = Render(*data);
        const QRgb outside = 0xFF123456u;
        const QImage part = DrawArea(*data, area, outside);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QPoint at = area.topLeft() + QPoint(x, y);
                const QRgb expected = whole.rect().contains(at) ? whole.pixel(at) : outside;
                if (part.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("canvas (%1, %2): %3, the whole board has %4")
                                         .arg(at.x())
                                         .arg(at.y())
                                         .arg(part.pixel(x, y), 8, 16)
                                         .arg(expected, 8, 16)));
            }
    }

    // Below 6 pixels a cell is one square of its color over its whole pitch,
    // the empty ones in the checker's colors; the canvas edge cuts the last.
    void plainCellsWhenSmall_data()
    {
        QTest::addColumn<int>("pinSize");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
        QTest::newRow("5") << 5;
    }
    void plainCellsWhenSmall()
    {
        QFETCH(int, pinSize);
        auto data = PaintedDesign(pinSize, 1);
        const int s = pinSize + 1;
        const QSize canvas = CZUVADesignRenderer::CanvasSizeFor(*data);
        const QImage image = DrawArea(*data, QRect(QPoint(0, 0), canvas), kWhite);
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const int cx = x / s, cy = y / s;
                const std::uint8_t index = data->GetPin(cx, cy);
                const QRgb expected = index != 0 ? ZUVAToQRgb(data->GetColor(index))
                                      : ((cx / 16 + cy / 16) & 1) != 0 ? kLight
                                                                       : kDark;
                if (image.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) of cell (%3, %4)").arg(x).arg(y).arg(cx).arg(cy)));
            }
        // A part of it is the same part of the whole.
        const QRect area(7 * s + 1, 3 * s + 2, 20 * s, 11 * s);
        QCOMPARE(DrawArea(*data, area, kWhite), image.copy(area));
    }
};

ZUVA_REGISTER_TEST(TestDesignArea)
#include "TestDesignArea.moc"
