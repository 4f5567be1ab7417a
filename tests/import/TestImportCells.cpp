// From picture to cells: the design's size, and each cell's average color
// in linear light with the rules for transparency.
#include <QtTest>

#include "import/ZUVACellAverage.h"
#include "import/ZUVADesignSize.h"
#include "tests/ZUVATestMain.h"

namespace {

// Builds a picture from rows of pixels given as 0xAARRGGBB.
QImage Picture(const std::vector<std::vector<QRgb>> &rows)
{
    // The first row sets the width, so every other row must be at least as long. ARGB32 stores
    // color and alpha apart, so each value goes in as written, even at an alpha of 1.
    QImage image(int(rows[0].size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, rows[std::size_t(y)][std::size_t(x)]);
    return image;
}

// The top byte is alpha. kHole is black underneath, so a cell that let holes into its average
// would come out too dark.
constexpr QRgb kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kHole = 0x00000000, kRed = 0xFFFF0000;

// One expected cell: -1 for empty, else its sRGB color.
using Cells = QList<qint64>;

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data first fills a table, and the
// slot of the same name without the suffix then runs once per row.
class TestImportCells : public QObject {
    Q_OBJECT

private slots:
    void designSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("design");
        QTest::newRow("small picture: its own size") << QSize(100, 50) << 0 << 0 << QSize(100, 50);
        QTest::newRow("256 x 256 fits") << QSize(256, 256) << 0 << 0 << QSize(256, 256);
        // 4000 * 256 / 6000 is 170.67, which rounds to 171.
        QTest::newRow("a photo: scaled to fit") << QSize(6000, 4000) << 0 << 0 << QSize(256, 171);
        QTest::newRow("tall: scaled to fit") << QSize(500, 1000) << 0 << 0 << QSize(128, 256);
        // 1 * 256 / 10000 would round to 0 rows, so the short side is held at 1.
        QTest::newRow("a line of 10000 x 1") << QSize(10000, 1) << 0 << 0 << QSize(256, 1);
        QTest::newRow("width given") << QSize(640, 480) << 64 << 0 << QSize(64, 48);
        QTest::newRow("height given") << QSize(640, 480) << 0 << 48 << QSize(64, 48);
        QTest::newRow("both given: the shape changes") << QSize(640, 480) << 20 << 30 << QSize(20, 30);
        QTest::newRow("width given, height rounds") << QSize(300, 200) << 100 << 0 << QSize(100, 67);
        QTest::newRow("never below one pin") << QSize(1000, 1) << 10 << 0 << QSize(10, 1);
        QTest::newRow("a small picture grows") << QSize(8, 6) << 64 << 0 << QSize(64, 48);
    }
    void designSize()
    {
        QFETCH(QSize, picture);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, design);
        QSize got;
        // The return value is the error text and the size comes back in got. Comparing the text
        // with an empty string, rather than only testing it, prints the message when a row fails.
        QCOMPARE(QString::fromStdString(ZUVADesignSize(picture, width, height, got)), QString());
        QCOMPARE(got, design);
    }

    // With one side given, the other must still fit in 256.
    void designSizeBeyond256()
    {
        QSize got;
        // 2343 * 256 / 1000 is 599.8, so a width of 256 asks for 600 rows. The message has to name
        // that size.
        const std::string error = ZUVADesignSize(QSize(1000, 2343), 256, 0, got);
        QVERIFY2(error.find("256 x 600") != std::string::npos, error.c_str());
    }

    void averages_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<QSize>("design");
        QTest::addColumn<Cells>("cells");
        // sRGB 188 is half the light of white: a gamma average would say 128.
        QTest::newRow("black and white checker: mid gray by light")
            << Picture({{kBlack, kWhite}, {kWhite, kBlack}}) << QSize(1, 1) << Cells{0xBCBCBC};
        QTest::newRow("one pixel a cell") << Picture({{kRed, kHole}}) << QSize(2, 1) << Cells{0xFF0000, -1};
        QTest::newRow("one hole in four: the rest's average")
            << Picture({{kHole, kWhite}, {kWhite, kWhite}}) << QSize(1, 1) << Cells{0xFFFFFF};
        // Two holes in four empty the cell while one in four, the row above, does not: the limit
        // lies above a quarter and no higher than a half.
        QTest::newRow("half holes: empty") << Picture({{kHole, kBlack}, {kBlack, kHole}}) << QSize(1, 1) << Cells{-1};
        // Alpha 0x80 is 128/255, so 127/255 = 0.498 of white's light remains, which is sRGB 187 or
        // 0xBB.
        QTest::newRow("half transparent black: over white")
            << Picture({{0x80000000}}) << QSize(1, 1) << Cells{0xBBBBBB};
        // Green and blue keep 254/255 of the light, which rounds to 0xFF. Even an alpha of 1 makes
        // a color here, not an empty cell.
        QTest::newRow("almost transparent red: almost white")
            << Picture({{0x01FF0000}}) << QSize(1, 1) << Cells{0xFFFFFF};
        // 3 pixels into 2 cells: the middle pixel is shared half and half.
        QTest::newRow("cells cut pixels")
            << Picture({{kBlack, kWhite, kWhite}}) << QSize(2, 1) << Cells{0x9C9C9C, 0xFFFFFF};
        QTest::newRow("a pixel spread over cells")
            << Picture({{kRed}}) << QSize(2, 2) << Cells{0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
        QTest::newRow("rows and columns stay in place")
            << Picture({{kRed, kBlack}, {kWhite, kHole}}) << QSize(2, 2) << Cells{0xFF0000, 0x000000, 0xFFFFFF, -1};
    }
    void averages()
    {
        QFETCH(QImage, picture);
        QFETCH(QSize, design);
        QFETCH(Cells, cells);
        const ZUVACellGrid grid = ZUVAAverageCells(picture, design.width(), design.height());
        Cells got;
        for (std::size_t i = 0; i < grid.color.size(); ++i) {
            const ZUVALinearRgb &c = grid.color[i];
            // Packs the color as 0xRRGGBB without alpha. The signed 64-bit type keeps -1 apart
            // from every color, white included.
            got << (grid.empty[i] ? -1
                                  : qint64(ZUVALinearToSrgb(c.r)) << 16 | qint64(ZUVALinearToSrgb(c.g)) << 8 |
                                        ZUVALinearToSrgb(c.b));
        }
        QCOMPARE(got, cells);
    }

    // Indexed, 16-bit and premultiplied pictures average like the rest.
    void pictureFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("RGB32") << int(QImage::Format_RGB32);
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("indexed") << int(QImage::Format_Indexed8);
        QTest::newRow("16 bits a channel") << int(QImage::Format_RGBA64);
        QTest::newRow("gray") << int(QImage::Format_Grayscale8);
    }
    void pictureFormats()
    {
        QFETCH(int, format);
        // Black and white exist exactly in each format listed, gray included, so the conversion
        // loses nothing and the same 0xBC is due every time.
        const QImage picture = Picture({{kBlack, kWhite}, {kWhite, kBlack}}).convertToFormat(QImage::Format(format));
        const ZUVACellGrid grid = ZUVAAverageCells(picture, 1, 1);
        QCOMPARE(int(grid.empty[0]), 0);
        QCOMPARE(int(ZUVALinearToSrgb(grid.color[0].g)), 0xBC);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp: moc's
// code has to be compiled where the class is visible.
ZUVA_REGISTER_TEST(TestImportCells)
#include "TestImportCells.moc"
