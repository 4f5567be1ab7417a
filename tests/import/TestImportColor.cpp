// Color matching: the conversion to CIELAB, CIEDE2000, and the nearest-color
// search with its shortcut.
#include <QtTest>
#include <lcms2.h>
#include <memory>
#include <random>

#include "import/ZUVABeadPalette.h"
#include "import/ZUVAColorChoice.h"
#include "import/ZUVANearestColor.h"
#include "tests/ZUVATestMain.h"

namespace {

// Every sRGB color is in L 0..100, a and b about -130..130; the random
// colors go beyond that a little, and the blues where CIEDE2000's rotation
// term is strongest are sampled as often as the rest.
std::vector<ZUVALab> RandomLabs(std::mt19937 &random, int count)
{
    std::uniform_real_distribution<double> l(0, 100), ab(-130, 130), blueHue(225, 325), chroma(0, 90);
    std::vector<ZUVALab> labs;
    for (int i = 0; i < count; ++i) {
        if (i % 2) {
            labs.push_back({l(random), ab(random), ab(random)});
        } else {
            const double h = blueHue(random) * M_PI / 180, c = chroma(random);
            labs.push_back({l(random), c * std::cos(h), c * std::sin(h)});
        }
    }
    return labs;
}

int BruteForceNearest(const std::vector<ZUVALab> &colors, const ZUVALab &lab)
{
    int best = -1;
    double bestDifference = 0;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const double d = ZUVADeltaE2000(lab, colors[i]);
        if (best < 0 || d < bestDifference) {
            best = int(i);
            bestDifference = d;
        }
    }
    return best;
}

}  // namespace

Q_DECLARE_METATYPE(ZUVALab)

class TestImportColor : public QObject {
    Q_OBJECT

private slots:
    // The D50 CIELAB values of sRGB colors, as color tables give them: the
    // primaries, the white point and its adaptation are right.
    void labOfSrgbColors_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<ZUVALab>("lab");
        QTest::newRow("white") << 255 << 255 << 255 << ZUVALab{100, 0, 0};
        QTest::newRow("black") << 0 << 0 << 0 << ZUVALab{0, 0, 0};
        QTest::newRow("red") << 255 << 0 << 0 << ZUVALab{54.29, 80.80, 69.89};
        QTest::newRow("green") << 0 << 255 << 0 << ZUVALab{87.82, -79.29, 80.99};
        QTest::newRow("blue") << 0 << 0 << 255 << ZUVALab{29.57, 68.30, -112.03};
        QTest::newRow("middle gray") << 119 << 119 << 119 << ZUVALab{50.03, 0, 0};
    }
    void labOfSrgbColors()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(ZUVALab, lab);
        const ZUVALab got = CZUVALabConverter().ToLab(ZUVALinearOf(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)));
        QVERIFY2(std::abs(got.L - lab.L) < 0.05 && std::abs(got.a - lab.a) < 0.1 && std::abs(got.b - lab.b) < 0.1,
                 qPrintable(QString("got %1 %2 %3").arg(got.L).arg(got.a).arg(got.b)));
    }

    // Pairs from Sharma, Wu and Dalal's CIEDE2000 test data: the weights
    // are 1 and the colors reach Little CMS in the right order.
    void deltaE2000KnownPairs_data()
    {
        QTest::addColumn<ZUVALab>("x");
        QTest::addColumn<ZUVALab>("y");
        QTest::addColumn<double>("difference");
        QTest::newRow("blue, hue") << ZUVALab{50, 2.6772, -79.7751} << ZUVALab{50, 0, -82.7485} << 2.0425;
        QTest::newRow("near gray") << ZUVALab{50, 0, 0} << ZUVALab{50, -1, 2} << 2.3669;
        QTest::newRow("large") << ZUVALab{50, 2.5, 0} << ZUVALab{73, 25, -18} << 27.1492;
        QTest::newRow("hue across 0") << ZUVALab{50, 2.5, 0} << ZUVALab{50, 0, -2.5} << 4.3065;
        QTest::newRow("dark") << ZUVALab{2.0776, 0.0795, -1.135} << ZUVALab{0.9033, -0.0636, -0.5514} << 0.9082;
    }
    void deltaE2000KnownPairs()
    {
        QFETCH(ZUVALab, x);
        QFETCH(ZUVALab, y);
        QFETCH(double, difference);
        QCOMPARE(std::round(ZUVADeltaE2000(x, y) * 1e4) / 1e4, difference);
    }

    // Our CIEDE2000 works from the hue vectors, not their angles: it must
    // give what Little CMS gives, everywhere, including the colors it hands
    // back to Little CMS (no chroma, opposite hues, a hue of exactly 0).
    void deltaE2000AgreesWithLittleCms()
    {
        std::mt19937 random(5);
        std::vector<ZUVALab> labs = RandomLabs(random, 600);
        for (const ZUVALab &c : std::vector<ZUVALab>{{50, 0, 0}, {50, 10, 0}, {50, -10, 0}, {60, 0, 10},
                                                     {60, 0, -10}, {100, 0, 0}, {0, 0, 0}, {40, 3, -3},
                                                     {40, -3, 3}, {70, 1e-9, -2}})
            labs.push_back(c);
        const CZUVALabColumns columns(labs);
        std::vector<double> row(labs.size());
        double worst = 0;
        for (const ZUVALab &x : labs) {
            ZUVADeltaE2000Row(x, columns, row.data());
            for (std::size_t j = 0; j < labs.size(); ++j) {
                const double theirs = cmsCIE2000DeltaE(reinterpret_cast<const cmsCIELab *>(&x),
                                                       reinterpret_cast<const cmsCIELab *>(&labs[j]), 1, 1, 1);
                worst = std::max(worst, std::abs(row[j] - theirs));
                // A row and a single difference are the same number, bit for bit.
                QCOMPARE(row[j], ZUVADeltaE2000(x, labs[j]));
            }
        }
        QVERIFY2(worst < 1e-8, qPrintable(QString::number(worst)));
    }

    // The search skips colors by this bound: it must never exceed the
    // real difference, anywhere.
    void lowerBoundNeverExceedsTheDifference()
    {
        std::mt19937 random(7);
        const std::vector<ZUVALab> labs = RandomLabs(random, 4000);
        int tight = 0;
        for (std::size_t i = 0; i + 1 < labs.size(); ++i) {
            const double bound = ZUVADeltaE2000LowerBound(labs[i], labs[i + 1]);
            const double real = ZUVADeltaE2000(labs[i], labs[i + 1]);
            QVERIFY2(bound <= real, qPrintable(QString("pair %1: bound %2 > %3").arg(i).arg(bound).arg(real)));
            tight += bound > 0.5 * real;
        }
        // A bound of 0 would be safe and useless.
        QVERIFY2(tight > int(labs.size()) / 2, qPrintable(QString::number(tight)));
    }

    void nearestAgreesWithTryingEveryColor_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::newRow("a new design's 16 colors") << "default";
        QTest::newRow("200 random colors") << "random";
        QTest::newRow("colors in pairs of equals") << "equals";
    }
    void nearestAgreesWithTryingEveryColor()
    {
        QFETCH(QString, palette);
        std::mt19937 random(11);
        std::vector<ZUVALab> colors;
        if (palette == "default") {
            const CZUVALabConverter converter;
            for (const ZUVABead &bead : ZUVADefaultBeadPalette())
                colors.push_back(converter.ToLab(ZUVALinearOf(bead.r, bead.g, bead.b)));
        } else if (palette == "random") {
            colors = RandomLabs(random, 200);
        } else {
            // Ties go to the lower index, as a plain search finds them.
            for (const ZUVALab &c : RandomLabs(random, 40)) {
                colors.push_back(c);
                colors.push_back(c);
            }
        }
        const CZUVANearestColor nearest(colors);
        for (const ZUVALab &lab : RandomLabs(random, 3000)) {
            const int expected = BruteForceNearest(colors, lab);
            double difference = -1;
            QCOMPARE(nearest.Nearest(lab, &difference), expected);
            QCOMPARE(difference, ZUVADeltaE2000(lab, colors[std::size_t(expected)]));
        }
        // Past the colors tried whole, the shortcut is what makes a photo
        // affordable.
        if (colors.size() > CZUVANearestColor::kRowLimit)
            QVERIFY2(nearest.GetDifferencesComputed() < 3000 * colors.size() / 3,
                     qPrintable(QString::number(nearest.GetDifferencesComputed())));
    }

    // The choice keeps every cell color's difference to every palette color:
    // each cell's nearest chosen color read off it is the one a search
    // finds (ties included: a palette color twice, cells exactly on palette
    // colors), and the choice is the same however many threads work it out.
    void choiceReadsNearestColorsOffItsTable()
    {
        std::mt19937 random(13);
        std::vector<ZUVALab> palette = RandomLabs(random, 60);
        palette.push_back(palette[7]);
        std::vector<ZUVALab> cells = RandomLabs(random, 3000);
        for (std::size_t i = 0; i < 300; ++i)
            cells.push_back(palette[i % palette.size()]);
        for (std::size_t i = 0; i < 500; ++i)
            cells.push_back(cells[i * 5]);  // one color in several cells

        // Pools of several sizes, one of them with its only thread busy
        // (the choice then works alone), none to spare.
        QThreadPool two, three, eight, busy;
        two.setMaxThreadCount(2);
        three.setMaxThreadCount(3);
        eight.setMaxThreadCount(8);
        busy.setMaxThreadCount(2);
        QSemaphore release;
        busy.start([&release] { release.acquire(); });
        busy.start([&release] { release.acquire(); });
        const auto unblock = qScopeGuard([&release] { release.release(2); });
        CZUVAColorChooser alone(cells, palette);
        std::vector<std::unique_ptr<CZUVAColorChooser>> shared;
        for (QThreadPool *pool : {&two, &three, &eight, &busy})
            shared.push_back(std::make_unique<CZUVAColorChooser>(cells, palette, pool));
        for (const int limit : {12, 5, 30}) {
            const std::vector<int> chosen = alone.Choose(limit);
            for (const auto &other : shared)
                QCOMPARE(other->Choose(limit), chosen);
            QCOMPARE(int(chosen.size()), limit);

            std::vector<ZUVALab> subset;
            for (const int c : chosen)
                subset.push_back(palette[std::size_t(c)]);
            const CZUVANearestColor nearest(subset);
            const std::vector<int> read = alone.NearestOfEach(chosen);
            QCOMPARE(read.size(), cells.size());
            for (const auto &other : shared)
                QCOMPARE(other->NearestOfEach(chosen), read);
            for (std::size_t i = 0; i < cells.size(); ++i)
                QCOMPARE(read[i], chosen[std::size_t(nearest.Nearest(cells[i]))]);
        }
        std::vector<int> every(palette.size());
        for (std::size_t c = 0; c < every.size(); ++c)
            every[c] = int(c);
        const CZUVANearestColor nearest(palette);
        const std::vector<int> read = alone.NearestOfEach(every);
        for (std::size_t i = 0; i < cells.size(); ++i)
            QCOMPARE(read[i], nearest.Nearest(cells[i]));
    }
};

ZUVA_REGISTER_TEST(TestImportColor)
#include "TestImportColor.moc"
