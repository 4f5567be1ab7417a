// The pin-count legend: entries, pin figures, counts and columns.
#include <QtTest>

#include "ViewTestSupport.h"
#include "tests/ZUVATestMain.h"

using namespace viewtest;

namespace {

const QRgb kBackdrop = 0xFF808080u;  // the surface outside the strip

// The legend drawn into a strip at (left, top) of a picture filled with
// the backdrop.
QImage DrawLegendOf(const CZUVAData &data, QRect strip, QSize pictureSize, QColor pen = Qt::black)
{
    QImage picture(pictureSize, QImage::Format_RGB32);
    picture.fill(kBackdrop);
    CZUVADesignRenderer renderer(data);
    const QSize canvas = CZUVADesignRenderer::CanvasSizeFor(data);
    renderer.SetCanvasSize(canvas.width(), canvas.height());
    QPainter painter(&picture);
    painter.setPen(pen);
    if (renderer.DrawLegend(painter, strip) != 1)
        return QImage();
    return picture;
}

// Where entry n (from 1) has its pin figure.
QPoint EntryAt(QPoint stripTopLeft, int n)
{
    return stripTopLeft + QPoint(10 + 90 * ((n - 1) / 8), 10 + 20 * ((n - 1) % 8));
}

// The pin figure of the given color at `at`, in its 30 x 15 box.
bool IsPinFigure(const QImage &picture, QPoint at, QRgb color)
{
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool needle = y >= 5 && y < 10, head = x >= 10;
            const bool inner = (x >= 1 && x < 29 && y >= 6 && y < 9) || (x >= 11 && x < 29 && y >= 1 && y < 14);
            const QRgb expected = inner ? color : (needle || head) ? kBlack : kWhite;
            if (picture.pixel(at.x() + x, at.y() + y) != (0xFF000000u | expected))
                return false;
        }
    return true;
}

// Pixels of the given color in a rectangle.
int CountPixels(const QImage &picture, QRect rect, QRgb color)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += picture.pixel(x, y) == color;
    return n;
}

bool AllPixels(const QImage &picture, QRect rect, QRgb color)
{
    return CountPixels(picture, rect, color) == rect.width() * rect.height();
}

}  // namespace

class TestLegend : public QObject {
    Q_OBJECT
private slots:
    void legendWidth_data()
    {
        QTest::addColumn<int>("colorCount");
        QTest::addColumn<int>("width");
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 80;
        QTest::newRow("9") << 9 << 80;
        QTest::newRow("10") << 10 << 170;
        QTest::newRow("17") << 17 << 170;
        QTest::newRow("18") << 18 << 260;
        QTest::newRow("40") << 40 << 440;
        QTest::newRow("254") << 254 << 2870;
    }
    void legendWidth()
    {
        QFETCH(int, colorCount);
        QFETCH(int, width);
        QCOMPARE(CZUVADesignRenderer::LegendWidthFor(colorCount), width);
    }

    // Entry n's pin figure and its count box, column after column of eight;
    // nothing beyond the last entry. Placed relative to the strip's corner.
    void entries_data()
    {
        QTest::addColumn<int>("colorCount");
        QTest::newRow("1 color") << 1;
        QTest::newRow("5 colors") << 5;
        QTest::newRow("17 colors") << 17;
        QTest::newRow("40 colors") << 40;
    }
    void entries()
    {
        QFETCH(int, colorCount);
        auto data = MakeDesignWithPalette(16, 16, colorCount);
        QCOMPARE(int(data->GetColorCount()), colorCount);
        const QPoint corner(7, 5);
        const QRect strip(corner, QSize(460, 180));
        const QImage picture = DrawLegendOf(*data, strip, QSize(480, 200));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.pixel(6, 5), kBackdrop);
        QCOMPARE(picture.pixel(7, 4), kBackdrop);
        QVERIFY(AllPixels(picture, QRect(corner, QSize(460, 10)), kWhite));  // the strip's top margin
        QVERIFY(AllPixels(picture, QRect(corner.x(), corner.y() + 165, 460, 15), kWhite));  // below the eighth row
        for (int n = 1; n < 41; ++n) {
            const QPoint at = EntryAt(corner, n);
            const QRect countBox(at + QPoint(30, 0), QSize(30, 15));
            if (n < colorCount) {
                QVERIFY2(IsPinFigure(picture, at, ZUVAToQRgb(TestColor(n))), qPrintable(QString::number(n)));
                // The count "0" in black, right-aligned in its box.
                QVERIFY(CountPixels(picture, countBox.adjusted(15, 0, 0, 0), kBlack) > 0);
                QCOMPARE(CountPixels(picture, countBox.adjusted(0, 0, -15, 0), kBlack), 0);
            } else {
                QVERIFY2(AllPixels(picture, QRect(at, QSize(60, 15)), kWhite), qPrintable(QString::number(n)));
            }
        }
        if (colorCount == 40)
            QCOMPARE(EntryAt(corner, 17), corner + QPoint(190, 10));  // the third column
    }

    // A count of 65536 shows its five digits inside the 30-unit box, in the
    // surface's pen color; the count box of a color with no pins reads 0.
    void countsInPenColor()
    {
        auto data = MakeDesign(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                data->SetPin(x, y, 3, 0);
        QCOMPARE(data->GetPinCount(3), 65536);
        const QRgb blue = 0xFF0000FFu;
        const QImage picture = DrawLegendOf(*data, QRect(0, 0, 200, 180), QSize(200, 180), QColor::fromRgb(blue));
        const QRect wide(40, 50, 30, 15), zero(40, 10, 30, 15);  // entries 3 and 1
        QVERIFY(CountPixels(picture, wide.adjusted(0, 0, -20, 0), blue) > 0);  // the leading digit
        QVERIFY(CountPixels(picture, wide.adjusted(20, 0, 0, 0), blue) > 0);
        QVERIFY(CountPixels(picture, wide, blue) > 3 * CountPixels(picture, zero, blue));
        QCOMPARE(CountPixels(picture, QRect(70, 50, 30, 15), blue), 0);  // clipped to the box
    }
};

ZUVA_REGISTER_TEST(TestLegend)
#include "TestLegend.moc"
