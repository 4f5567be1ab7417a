// The picture an export writes: the design, and with the legend a strip
// below it, widened when the legend needs more room than the design.
#include <QtTest>

#include "ViewTestSupport.h"
#include "tests/ZUVATestMain.h"
#include "export/ZUVAExportPicture.h"

using namespace viewtest;

namespace {

bool RowIs(const QImage &picture, int y, int from, int to, QRgb color)
{
    for (int x = from; x < to; ++x)
        if (picture.pixel(x, y) != color)
            return false;
    return true;
}

}  // namespace

class TestExportPicture : public QObject {
    Q_OBJECT
private slots:
    void designOnly()
    {
        auto data = MakeDesign(16, 16);
        data->SetPin(2, 3, 6, 0);
        const QImage picture = ZUVAMakeExportPicture(*data, false);
        QCOMPARE(picture.size(), QSize(207, 207));
        QCOMPARE(picture.format(), QImage::Format_RGB32);
        QCOMPARE(picture, Render(*data));
    }

    void withLegend()
    {
        auto data = MakeDesign(16, 16);
        data->SetPin(2, 3, 6, 0);
        const QImage picture = ZUVAMakeExportPicture(*data, true);
        QCOMPARE(picture.size(), QSize(207, 387));
        QCOMPARE(picture.copy(0, 0, 207, 207), Render(*data));
        QVERIFY(RowIs(picture, 207, 0, 207, kBlack));  // between design and legend
        for (int y = 208; y < 218; ++y)
            QVERIFY(RowIs(picture, y, 0, 207, kWhite));
        QVERIFY(RowIs(picture, 386, 0, 207, kWhite));
        QVERIFY(RowIs(picture, 300, 170, 207, kWhite));  // right of the second column
        QCOMPARE(picture.pixel(100, 218), kWhite);  // entry 9's pin figure: its corner,
        QCOMPARE(picture.pixel(100, 223), kBlack);  // needle outline
        QCOMPARE(picture.pixel(110, 218), kBlack);  // and head outline
        QCOMPARE(picture.pixel(111, 208 + 11), ZUVAToQRgb(data->GetColor(9)));
    }

    // The legend's room beyond a narrow design: the picture grows to it, the
    // part beside the design stays black and the strip runs the full width.
    void widenedForTheLegend_data()
    {
        QTest::addColumn<int>("colorCount");
        QTest::addColumn<int>("width");
        QTest::newRow("17 colors") << 17 << 170;
        QTest::newRow("40 colors") << 40 << 440;
    }
    void widenedForTheLegend()
    {
        QFETCH(int, colorCount);
        QFETCH(int, width);
        auto data = MakeDesignWithPalette(16, 16, colorCount, 8, 1);
        const QImage picture = ZUVAMakeExportPicture(*data, true);
        QCOMPARE(picture.size(), QSize(width, 143 + 180));
        QCOMPARE(picture.copy(0, 0, 143, 143), Render(*data));
        for (int y = 0; y < 144; ++y)
            QVERIFY(RowIs(picture, y, 143, width, kBlack));
        QVERIFY(RowIs(picture, 144, 0, width, kWhite));
        QVERIFY(RowIs(picture, 322, 0, width, kWhite));
        // The last entry's count box ends 10 short of the right edge.
        const int last = colorCount - 1;
        const QPoint at(10 + 90 * ((last - 1) / 8), 144 + 10 + 20 * ((last - 1) % 8));
        QCOMPARE(at.x() + 70, width);
        QCOMPARE(picture.pixel(at.x() + 11, at.y() + 1), ZUVAToQRgb(TestColor(last)));
        int digits = 0;
        for (int y = at.y(); y < at.y() + 15; ++y)
            for (int x = at.x() + 30; x < at.x() + 60; ++x)
                digits += picture.pixel(x, y) == kBlack;
        QVERIFY(digits > 0);
    }

    // The legend never makes a picture narrower than its design.
    void wideDesignKeepsItsWidth()
    {
        auto data = MakeDesignWithPalette(48, 16, 40);
        const QImage picture = ZUVAMakeExportPicture(*data, true);
        QCOMPARE(picture.size(), QSize(623, 387));
        QVERIFY(RowIs(picture, 208, 0, 623, kWhite));
    }
};

ZUVA_REGISTER_TEST(TestExportPicture)
#include "TestExportPicture.moc"
