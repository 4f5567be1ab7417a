// From a picture to the palette color of every cell: exact colors stay,
// dithering keeps an area's light, and --max-colors keeps the colors that
// matter most to the picture as a whole.
#include <QPainter>
#include <QtTest>
#include <random>
#include <set>

#include "ImportTestPalettes.h"
#include "ImportTestPictures.h"
#include "import/ZUVABeadPalette.h"
#include "import/ZUVALinearLight.h"
#include "import/ZUVAImportPipeline.h"
#include "tests/ZUVATestMain.h"

namespace {

ZUVABeadPalette Palette(const std::vector<QRgb> &colors)
{
    ZUVABeadPalette palette;
    for (const QRgb c : colors)
        palette.push_back({"C" + std::to_string(palette.size()), "", std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)),
                           std::uint8_t(qBlue(c))});
    return palette;
}

std::set<int> Used(const std::vector<int> &pins)
{
    std::set<int> used(pins.begin(), pins.end());
    used.erase(-1);
    return used;
}

// The mean light of the cells' colors, per channel.
double MeanLight(const std::vector<int> &pins, const ZUVABeadPalette &palette)
{
    double sum = 0;
    for (const int p : pins) {
        const ZUVABead &b = palette[std::size_t(p)];
        sum += ZUVASrgbToLinear(b.r) + ZUVASrgbToLinear(b.g) + ZUVASrgbToLinear(b.b);
    }
    return sum / (3.0 * double(pins.size()));
}

}  // namespace

class TestImportPins : public QObject {
    Q_OBJECT

private slots:
    // Every color of the brand, scattered: each cell keeps its own color,
    // with and without dithering (an exact match leaves nothing to spread).
    void exactPaletteColorsStay_data()
    {
        QTest::addColumn<int>("dither");
        QTest::newRow("no dithering") << int(ZUVADither::None);
        QTest::newRow("Floyd-Steinberg") << int(ZUVADither::FloydSteinberg);
    }
    void exactPaletteColorsStay()
    {
        QFETCH(int, dither);
        for (const char *brand : {"hama", "artkal-s", "default"}) {
            const ZUVABeadPalette palette = BundledPalette(brand);
            std::mt19937 random(3);
            QImage picture(40, 30, QImage::Format_RGB32);
            std::vector<int> expected;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const int i = int(random() % palette.size());
                    const ZUVABead &b = palette[std::size_t(i)];
                    picture.setPixel(x, y, qRgb(b.r, b.g, b.b));
                    expected.push_back(i);
                }
            const std::vector<int> pins = ZUVARunImportPipeline(picture, 40, 30, palette, 0, ZUVADither(dither));
            QVERIFY2(pins == expected, brand);
        }
    }

    // A flat gray between the palette's grays: without dithering it all
    // becomes one of them; dithered, the mix has the gray's light.
    void ditheringKeepsAFlatAreasLight_data()
    {
        QTest::addColumn<int>("gray");
        QTest::addColumn<QString>("brand");
        QTest::newRow("sRGB 128, black and white only") << 128 << "black and white";
        QTest::newRow("sRGB 60, black and white only") << 60 << "black and white";
        QTest::newRow("sRGB 200, Hama") << 200 << "hama";
        QTest::newRow("sRGB 100, Perler") << 100 << "perler";
    }
    void ditheringKeepsAFlatAreasLight()
    {
        QFETCH(int, gray);
        QFETCH(QString, brand);
        const ZUVABeadPalette palette =
            brand == "black and white" ? Palette({qRgb(0, 0, 0), qRgb(255, 255, 255)}) : BundledPalette(qPrintable(brand));
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(qRgb(gray, gray, gray));
        const double light = ZUVASrgbToLinear(std::uint8_t(gray));

        const std::vector<int> plain = ZUVARunImportPipeline(picture, 64, 64, palette, 0, ZUVADither::None);
        QCOMPARE(Used(plain).size(), std::size_t(1));
        const std::vector<int> dithered =
            ZUVARunImportPipeline(picture, 64, 64, palette, 0, ZUVADither::FloydSteinberg);
        QVERIFY(Used(dithered).size() > 1);
        QVERIFY2(std::abs(MeanLight(dithered, palette) - light) < 0.01,
                 qPrintable(QString("light %1, dithered %2").arg(light).arg(MeanLight(dithered, palette))));
    }

    // Cells without a pin stay without one however the error spreads.
    void ditheringLeavesHolesAlone()
    {
        QImage picture(20, 20, QImage::Format_ARGB32);
        picture.fill(qRgb(128, 128, 128));
        for (int y = 0; y < 20; y += 2)
            for (int x = 0; x < 20; ++x)
                picture.setPixel(x, y, 0);
        const std::vector<int> pins =
            ZUVARunImportPipeline(picture, 20, 20, Palette({qRgb(0, 0, 0), qRgb(255, 255, 255)}), 0,
                                  ZUVADither::FloydSteinberg);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                QCOMPARE(pins[std::size_t(y * 20 + x)] < 0, y % 2 == 0);
    }

    void maxColorsIsNeverExceeded_data()
    {
        QTest::addColumn<int>("maxColors");
        QTest::addColumn<int>("dither");
        for (const int n : {1, 2, 5, 12, 30})
            for (const int d : {int(ZUVADither::None), int(ZUVADither::FloydSteinberg)})
                QTest::addRow("%d colors%s", n, d ? ", dithered" : "") << n << d;
    }
    void maxColorsIsNeverExceeded()
    {
        QFETCH(int, maxColors);
        QFETCH(int, dither);
        const ZUVABeadPalette palette = BundledPalette("hama");
        const QImage scene = importtest::PaintedScene(128, 96);
        const std::vector<int> all = ZUVARunImportPipeline(scene, 128, 96, palette, 0, ZUVADither(dither));
        const std::vector<int> some = ZUVARunImportPipeline(scene, 128, 96, palette, maxColors, ZUVADither(dither));
        const std::size_t used = Used(some).size();
        QVERIFY2(used <= std::size_t(maxColors), qPrintable(QString::number(used)));
        // The limit bites only where the picture would use more (dithering
        // may leave a chosen color unused).
        if (ZUVADither(dither) == ZUVADither::None)
            QCOMPARE(used, std::min(std::size_t(maxColors), Used(all).size()));
        QVERIFY(std::count(some.begin(), some.end(), -1) == 0);
    }

    // The colors kept are those that cost the picture least to lose, not
    // the most frequent: a small red area outweighs a second, barely
    // different gray.
    void maxColorsKeepsTheDistinctColors_data()
    {
        QTest::addColumn<std::vector<QRgb>>("colors");   // the picture's, in stripes
        QTest::addColumn<std::vector<int>>("widths");    // of the stripes, out of 100
        QTest::addColumn<std::vector<QRgb>>("palette");
        QTest::addColumn<std::vector<QRgb>>("kept");
        const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), gray = qRgb(128, 128, 128);
        const QRgb nearBlack = qRgb(20, 20, 20), nearWhite = qRgb(235, 235, 235);
        const QRgb gray1 = qRgb(120, 120, 120), gray2 = qRgb(128, 128, 128), red = qRgb(220, 20, 30);
        // Black and white with a few shades of them: the gray would be the
        // best single color and is the first a greedy choice takes, but the
        // best two are black and white.
        QTest::newRow("black and white, with a gray in the palette")
            << std::vector<QRgb>{black, nearBlack, nearWhite, white} << std::vector<int>{45, 5, 5, 45}
            << std::vector<QRgb>{gray, black, white, nearBlack, nearWhite} << std::vector<QRgb>{black, white};
        QTest::newRow("two grays and a little red")
            << std::vector<QRgb>{gray1, gray2, red} << std::vector<int>{40, 50, 10}
            << std::vector<QRgb>{gray1, gray2, red} << std::vector<QRgb>{gray2, red};
    }
    void maxColorsKeepsTheDistinctColors()
    {
        QFETCH(std::vector<QRgb>, colors);
        QFETCH(std::vector<int>, widths);
        QFETCH(std::vector<QRgb>, palette);
        QFETCH(std::vector<QRgb>, kept);
        QImage picture(100, 10, QImage::Format_RGB32);
        QPainter painter(&picture);
        int x = 0;
        for (std::size_t i = 0; i < colors.size(); x += widths[i], ++i)
            painter.fillRect(x, 0, widths[i], 10, QColor(colors[i]));
        painter.end();
        const ZUVABeadPalette beads = Palette(palette);
        std::set<QRgb> got;
        for (const int i : Used(ZUVARunImportPipeline(picture, 100, 10, beads, 2, ZUVADither::None)))
            got.insert(qRgb(beads[std::size_t(i)].r, beads[std::size_t(i)].g, beads[std::size_t(i)].b));
        const std::set<QRgb> want(kept.begin(), kept.end());
        QCOMPARE(QList<QRgb>(got.begin(), got.end()), QList<QRgb>(want.begin(), want.end()));
    }

    // A palette file of 254 colors is allowed, but a design holds 253
    // besides the empty cell.
    void aDesignHoldsAtMost253Colors()
    {
        std::vector<QRgb> colors;
        for (int i = 0; i < 254; ++i)
            colors.push_back(qRgb(i, (i * 37) % 256, 255 - i));
        const ZUVABeadPalette palette = Palette(colors);
        QImage picture(254, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 254; ++x)
                picture.setPixel(x, y, colors[std::size_t(x)]);
        QCOMPARE(Used(ZUVARunImportPipeline(picture, 254, 4, palette, 0, ZUVADither::None)).size(), std::size_t(253));
        QCOMPARE(Used(ZUVARunImportPipeline(picture, 254, 4, palette, 254, ZUVADither::None)).size(), std::size_t(253));
    }
};

ZUVA_REGISTER_TEST(TestImportPins)
#include "TestImportPins.moc"
