// An export drawn strip by strip into the file's rows gives the same bytes as
// the whole picture drawn at once, wherever the strips' edges fall: inside
// cells, on grid lines, on the black row and across the legend.
#include <QtTest>
#include <random>

#include "design/ZUVAData.h"
#include "export/ZUVAExportPicture.h"
#include "export/ZUVAImageFileProc.h"
#include "tests/ZUVATestMain.h"

namespace {

// A design whose pins are scattered over its palette of colorCount entries.
std::unique_ptr<CZUVAData> ScatteredDesign(int across, int down, int pinSize, int gridWidth, int colorCount)
{
    std::string csv = std::to_string(across) + "," + std::to_string(down) + ",1," + std::to_string(colorCount - 1) +
                      "\r\r\n";
    std::mt19937 random(across * 7 + down);
    for (int i = 1; i < colorCount; ++i) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06x", unsigned(random()) & 0xFFFFFF);
        csv += (i > 1 ? "," : "") + std::string(hex);
    }
    csv += "\r\r\n";
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            char cell[4];
            std::snprintf(cell, sizeof cell, "%02x", unsigned(random() % 3 == 0 ? random() % colorCount : 0));
            csv += (x > 0 ? "," : "") + std::string(cell);
        }
        csv += "\r\r\n";
    }
    auto data = std::make_unique<CZUVAData>();
    data->ParseCsv(csv.data(), csv.size());
    data->SetViewSizes(pinSize, gridWidth);
    return data;
}

}  // namespace

class TestStripExport : public QObject {
    Q_OBJECT
private slots:
    void stripsGiveTheWholePicturesBytes_data()
    {
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("pinSize");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<int>("colors");
        QTest::addColumn<bool>("legend");
        // Wide pictures make short strips: a 1 MB strip of 5375 px is 48 rows.
        QTest::newRow("256 x 40 p20 legend") << 256 << 40 << 20 << 1 << 17 << true;
        QTest::newRow("200 x 31 p13 g2, 40 colors") << 200 << 31 << 13 << 2 << 40 << true;
        QTest::newRow("180 x 50 p9 g0, no legend") << 180 << 50 << 9 << 0 << 17 << false;
        QTest::newRow("7 x 9 p8, legend wider than design") << 7 << 9 << 8 << 1 << 40 << true;
    }
    void stripsGiveTheWholePicturesBytes()
    {
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(int, pinSize);
        QFETCH(int, gridWidth);
        QFETCH(int, colors);
        QFETCH(bool, legend);
        const auto data = ScatteredDesign(across, down, pinSize, gridWidth, colors);
        ZUVADibBlock whole, strips;
        std::size_t wholeSize = 0, stripSize = 0, header = 0;
        QVERIFY(CZUVAImageFileProc::BuildDib(whole, ZUVAMakeExportPicture(*data, legend), 24, wholeSize, header));
        const CZUVAExportPicture picture(*data, legend);
        QVERIFY(CZUVAImageFileProc::BuildDib(strips, picture.Rows(), 24, stripSize, header));
        QCOMPARE(stripSize, wholeSize);
        QVERIFY(std::equal(whole.begin(), whole.end(), strips.begin()));
    }
};

ZUVA_REGISTER_TEST(TestStripExport)
#include "TestStripExport.moc"
