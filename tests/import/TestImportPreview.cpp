// The preview of a picture import keeps what an option change does not
// touch; whatever order the options change in, its result is exactly a
// fresh import's with the same options, however many threads help it.
// Matching a palette to a brand takes each color to its nearest bead and
// merges colors that meet on one.
#include <QtTest>
#include <set>

#include "ImportTestPalettes.h"
#include "ImportTestPictures.h"
#include "import/ZUVABeadSelection.h"
#include "import/ZUVAMatchToBrand.h"
#include "import/ZUVAImportPreview.h"
#include "import/ZUVAImportPipeline.h"
#include "tests/ZUVATestMain.h"

namespace {

struct Options {
    QSize size;
    const char *brand;
    int maxColors;
    ZUVADither dither;
};

ZUVABeadPalette SolidAndPearl(const char *brand)
{
    ZUVABeadPalette palette = BundledPalette(brand);
    ZUVASelectBeads(palette, ZUVABeadSelection{});
    return palette;
}

}  // namespace

class TestImportPreview : public QObject {
    Q_OBJECT

private slots:
    void previewEqualsFreshImport()
    {
        const QImage picture = importtest::PaintedScene(300, 200);
        CZUVAImportPreview preview;
        // Helped by a pool's threads, as in the dialog, against an import
        // that works alone.
        QThreadPool pool;
        pool.setMaxThreadCount(3);
        preview.SetThreadPool(&pool);
        preview.SetPicture(picture);
        // One option at a time, back and forth, so every kept part is used again.
        const std::vector<Options> steps = {
            {{48, 32}, "hama", 0, ZUVADither::None},
            {{48, 32}, "hama", 0, ZUVADither::FloydSteinberg},
            {{48, 32}, "hama", 12, ZUVADither::FloydSteinberg},
            {{48, 32}, "hama", 12, ZUVADither::None},
            {{48, 32}, "perler", 12, ZUVADither::None},
            {{64, 43}, "perler", 12, ZUVADither::None},
            {{64, 43}, "perler", 5, ZUVADither::FloydSteinberg},
            {{64, 43}, "hama", 5, ZUVADither::FloydSteinberg},
            {{48, 32}, "hama", 12, ZUVADither::None},
        };
        for (const Options &o : steps) {
            const ZUVABeadPalette palette = SolidAndPearl(o.brand);
            preview.SetSize(o.size);
            preview.SetPalette(palette);
            preview.SetMaxColors(o.maxColors);
            preview.SetDither(o.dither);
            const std::vector<int> fresh =
                ZUVARunImportPipeline(picture, o.size.width(), o.size.height(), palette, o.maxColors, o.dither);
            QVERIFY2(preview.Pins() == fresh, qPrintable(QStringLiteral("%1 x %2 %3 max %4 dither %5")
                                                             .arg(o.size.width())
                                                             .arg(o.size.height())
                                                             .arg(o.brand)
                                                             .arg(o.maxColors)
                                                             .arg(int(o.dither))));
        }
    }

    void unreadablePictureKeepsTheOldOne()
    {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.png"));
        QVERIFY(importtest::WriteAll(bad, "not a picture"));
        CZUVAImportPreview preview;
        preview.SetPicture(importtest::PaintedScene(30, 20));
        QVERIFY(!preview.ReadPicture(bad.toStdString()).empty());
        QCOMPARE(preview.GetPicture().size(), QSize(30, 20));
    }

    void matchMergesColorsOnOneBead()
    {
        const ZUVABeadPalette perler = SolidAndPearl("perler");
        const ZUVABead &a = perler[0], &b = perler[5];
        // a exactly, a nudged, b exactly: the first two meet on a.
        const std::vector<COLORREF> colors = {ZUVARgb(a.r, a.g, a.b), ZUVARgb(a.r ^ 1, a.g, a.b), ZUVARgb(b.r, b.g, b.b)};
        const ZUVABrandMapping m = ZUVAMatchToBrand(colors, perler);
        QCOMPARE(m.beads, std::vector<int>({0, 5}));
        QCOMPARE(m.indexMap, std::vector<std::uint8_t>({0, 1, 1, 2}));
        // The beads a brand's own colors are; none for a color it lacks.
        QCOMPARE(ZUVAExactBeads({colors[0], colors[2]}, perler), std::vector<const ZUVABead *>({&a, &b}));
        QVERIFY(ZUVAExactBeads(colors, perler).empty());
    }
};

ZUVA_REGISTER_TEST(TestImportPreview)
#include "TestImportPreview.moc"
