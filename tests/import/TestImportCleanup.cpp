// The cleaning steps of a picture import on designs small enough to read:
// the background left empty, isolated beads taking their neighbours'
// color, and rare colors merged, each cell written as one letter.
#include <QtTest>
#include <string>

#include "import/ZUVABeadCleanup.h"
#include "import/ZUVANearestColor.h"
#include "import/ZUVAImportPipeline.h"
#include "tests/ZUVATestMain.h"

namespace {

// The letters of the palette, in its order; '.' is an empty cell. 'r' is
// a second red, after every other color, and 'w' a near white that is no
// bead: a picture may hold it, a design never does.
const std::string kLetters = "WKRGBOYr";
// In the order of kLetters, so a letter's position is its palette index. Entries 2 and 7 are the
// same red on purpose: only their index can decide between them.
const QRgb kColors[] = {qRgb(255, 255, 255), qRgb(0, 0, 0),     qRgb(255, 0, 0),   qRgb(0, 160, 0),
                        qRgb(0, 0, 255),     qRgb(255, 128, 0), qRgb(255, 255, 0), qRgb(255, 0, 0)};

// The letter must be 'w' or one of kLetters. Callers handle '.' first, since find would return
// npos for it and that is no index.
QRgb ColorOf(char letter)
{
    if (letter == 'w')
        return qRgb(240, 240, 240);
    return kColors[kLetters.find(letter)];
}

ZUVABeadPalette Palette()
{
    ZUVABeadPalette palette;
    for (const QRgb c : kColors)
        palette.push_back({"C" + std::to_string(palette.size()), "", std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)),
                           std::uint8_t(qBlue(c))});
    return palette;
}

ZUVALab LabOf(QRgb c)
{
    // Built on the first call and shared by all later ones.
    static const CZUVALabConverter converter;
    return converter.ToLab(ZUVALinearOf(std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))));
}

QImage Picture(const QStringList &rows)
{
    QImage image(int(rows.first().size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const char c = rows[y][x].toLatin1();
            image.setPixel(x, y, c == '.' ? qRgba(0, 0, 0, 0) : ColorOf(c));
        }
    return image;
}

// A design as a cleaning step sees it: every bead wants its own color.
ZUVABeadGrid Grid(const QStringList &rows)
{
    ZUVABeadGrid grid;
    grid.width = int(rows.first().size());
    grid.height = int(rows.size());
    for (const QRgb c : kColors)
        grid.palette.push_back(LabOf(c));
    for (const QString &row : rows)
        for (const QChar c : row) {
            const char letter = c.toLatin1();
            // Both lists get one entry per cell, so an index means the same cell in each. An empty
            // cell's wanted color is only a filler. Rows given here can't use 'w', which has no
            // palette index.
            grid.beads.push_back(letter == '.' ? -1 : int(kLetters.find(letter)));
            grid.wanted.push_back(letter == '.' ? ZUVALab{} : LabOf(ColorOf(letter)));
        }
    return grid;
}

// The way back from indices to letters. The size of beads must be a multiple of width. Index 7
// prints as 'r', so a mix-up of the two equal reds shows in a comparison.
QStringList Rows(const std::vector<int> &beads, int width)
{
    QStringList rows;
    for (std::size_t i = 0; i < beads.size(); i += std::size_t(width)) {
        QString row;
        for (int x = 0; x < width; ++x) {
            const int b = beads[i + std::size_t(x)];
            row += b < 0 ? '.' : kLetters[std::size_t(b)];
        }
        rows.append(row);
    }
    return rows;
}

ZUVABackground Background(ZUVABackground::Mode mode, double tolerance = 10, QRgb color = 0)
{
    ZUVABackground background;
    background.mode = mode;
    background.tolerance = tolerance;
    background.color = ZUVALinearOf(std::uint8_t(qRed(color)), std::uint8_t(qGreen(color)), std::uint8_t(qBlue(color)));
    return background;
}

}  // namespace

// Lets the type be a column of test data. The macro specializes a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(ZUVABackground)

class TestImportCleanup : public QObject {
    Q_OBJECT

private slots:
    void background_data()
    {
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<ZUVABackground>("background");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("design");
        using Mode = ZUVABackground::Mode;
        const QStringList page = {"wwWww", "wKKKw", "wKWKw", "wKKKW", "WwWww"};
        QTest::newRow("auto: the page goes, the white the picture encloses stays")
            << page << Background(Mode::Auto) << true << QStringList{".....", ".KKK.", ".KWK.", ".KKK.", "....."};
        // White is further than 1 from the near white of the corners, so the Ws on the rim stay.
        // The 'w' in the middle matches but is enclosed by K, so it stays too and prints as W, its
        // nearest bead.
        QTest::newRow("auto, tolerance 1: only the corners' near white")
            << QStringList{"wwWww", "wKKKw", "wKwKw", "wKKKW", "wwWww"} << Background(Mode::Auto, 1) << true
            << QStringList{"..W..", ".KKK.", ".KWK.", ".KKKW", "..W.."};
        QTest::newRow("by color: red, the white stays")
            << QStringList{"RRRR", "RWWR", "RKKR", "WRRR"} << Background(Mode::Color, 10, qRgb(255, 0, 0)) << true
            << QStringList{"....", ".WW.", ".KK.", "W..."};
        // A given color is also cleared only from the rim inward: the middle W is exactly that
        // color, yet the ring of K keeps it. The other Ws in the result are near white cells,
        // shown as their nearest bead.
        QTest::newRow("by color, tolerance 0: exactly that color")
            << page << Background(Mode::Color, 0, qRgb(255, 255, 255)) << true
            << QStringList{"WW.WW", "WKKKW", "WKWKW", "WKKK.", ".W.WW"};
        // Two corners are white, one red and one green, which is too little agreement to name a
        // background.
        QTest::newRow("auto on a noisy edge: nothing goes")
            << QStringList{"WKKR", "KWWK", "KWWK", "GKKW"} << Background(Mode::Auto, 10) << false
            << QStringList{"WKKR", "KWWK", "KWWK", "GKKW"};
        // Three corners are already empty, so the one filled corner, bottom left, is enough to
        // name white as the background.
        QTest::newRow("auto from the filled corners")
            << QStringList{".WW.", "WKKW", "WWWW", "WWW."} << Background(Mode::Auto) << true
            << QStringList{"....", ".KK.", "....", "...."};
        QTest::newRow("none") << page << Background(Mode::None) << false
                              << QStringList{"WWWWW", "WKKKW", "WKWKW", "WKKKW", "WWWWW"};
    }
    void background()
    {
        QFETCH(QStringList, picture);
        QFETCH(ZUVABackground, background);
        QFETCH(bool, found);
        QFETCH(QStringList, design);
        ZUVACleanupOptions cleanup;
        cleanup.background = background;
        ZUVAPictureReport report;
        const QImage image = Picture(picture);
        // The design has the picture's size, so each pixel is one cell; 0 sets no color limit.
        // Despeckling is off unless asked for, or the single W inside the K ring would be lost.
        const std::vector<int> pins =
            ZUVARunImportPipeline(image, image.width(), image.height(), Palette(), 0, ZUVADither::None, cleanup,
                                  &report);
        QCOMPARE(Rows(pins, image.width()), design);
        QCOMPARE(report.background.found, found);
    }

    // The background takes no part in choosing colors: two colors of a
    // picture on a white page are the two kept.
    void backgroundSpendsNoColor()
    {
        // White fills 16 of the 24 cells, red and blue 4 each. If white counted toward the limit
        // of 2, red or blue would have to go.
        const QImage image = Picture({"WWWWWW", "WRRBBW", "WRRBBW", "WWWWWW"});
        ZUVACleanupOptions cleanup;
        cleanup.background = Background(ZUVABackground::Mode::Auto);
        const std::vector<int> pins =
            ZUVARunImportPipeline(image, image.width(), image.height(), Palette(), 2, ZUVADither::None, cleanup);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(Rows(pins, image.width()), (QStringList{"......", ".RRBB.", ".RRBB.", "......"}));
    }

    // Isolation looks at the four sides only, while the vote for a new color takes in the
    // diagonals too. The checkerboard shows both: its corners count as isolated despite the K
    // diagonal to them, and the middle K sees four W and four K.
    void isolatedBeads_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("isolated");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("changed");
        QTest::newRow("a single bead") << QStringList{"WWW", "WRW", "WWW"} << 1 << QStringList{"WWW", "WWW", "WWW"} << 1;
        // The middle's own color ties with the other on its diagonals and
        // is nearer to what it wants; the rest are outvoted, all at once.
        QTest::newRow("a checkerboard") << QStringList{"KWK", "WKW", "KWK"} << 9 << QStringList{"WKW", "KKK", "WKW"}
                                        << 8;
        // Four R and four G surround the O. Red is nearer to the orange it wants, so R wins.
        QTest::newRow("a tie goes to the nearer color") << QStringList{"RRR", "GOR", "GGG"} << 1
                                                        << QStringList{"RRR", "GRR", "GGG"} << 1;
        // R and r have four votes each and are the same color, so neither votes nor distance
        // decide: index 2 wins over 7.
        QTest::newRow("an equal tie goes to the earlier color")
            << QStringList{"RRR", "rKR", "rrr"} << 1 << QStringList{"RRR", "rRR", "rrr"} << 1;
        // The R has one colored neighbour, the diagonal G, and takes its color. That G is isolated
        // as well, but its vote is one R against one G, and its own color is the nearer, so only
        // one bead changes.
        QTest::newRow("empty neighbours do not vote, empty cells stay")
            << QStringList{"...", ".R.", "..G", "GG."} << 2 << QStringList{"...", ".G.", "..G", "GG."} << 1;
        QTest::newRow("only empty neighbours: it stays") << QStringList{"...", ".R.", "..."} << 1
                                                         << QStringList{"...", ".R.", "..."} << 0;
        QTest::newRow("a bead of one row") << QStringList{"WWBWWKWW"} << 2 << QStringList{"WWWWWWWW"} << 2;
    }
    void isolatedBeads()
    {
        QFETCH(QStringList, before);
        QFETCH(int, isolated);
        QFETCH(QStringList, after);
        QFETCH(int, changed);
        ZUVABeadGrid grid = Grid(before);
        // Counted first, because the removal changes the grid in place.
        QCOMPARE(int(ZUVACountIsolated(grid.beads, grid.width, grid.height)), isolated);
        QCOMPARE(int(ZUVARemoveIsolated(grid)), changed);
        QCOMPARE(Rows(grid.beads, grid.width), after);
    }

    void rareColors_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("minCount");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("changed");
        QTest::addColumn<int>("merged");
        // Five W, two K and one R are all under 100, but the last color is never dropped. The K
        // and R beads make the 3 changed, their two colors the 2 merged.
        QTest::newRow("more than every count: one color left")
            << QStringList{"WWWK", "WWRK"} << 100 << QStringList{"WWWW", "WWWW"} << 3 << 2;
        // Both have two beads; G comes after R in the palette, so G goes.
        QTest::newRow("a tie drops the later color") << QStringList{"RRGG"} << 3 << QStringList{"RRRR"} << 2 << 1;
        QTest::newRow("to the nearest color kept") << QStringList{"RRRGGGO."} << 2 << QStringList{"RRRGGGR."} << 1 << 1;
        // The count must be below the limit to merge: two beads with a limit of 2 stay.
        QTest::newRow("nothing under the count") << QStringList{"RRGG"} << 2 << QStringList{"RRGG"} << 0 << 0;
        QTest::newRow("a single color stays") << QStringList{"R..."} << 5 << QStringList{"R..."} << 0 << 0;
    }
    void rareColors()
    {
        QFETCH(QStringList, before);
        QFETCH(int, minCount);
        QFETCH(QStringList, after);
        QFETCH(int, changed);
        QFETCH(int, merged);
        ZUVABeadGrid grid = Grid(before);
        const ZUVAMergeResult result = ZUVAMergeRareColors(grid, minCount);
        QCOMPARE(Rows(grid.beads, grid.width), after);
        QCOMPARE(int(result.beadsChanged), changed);
        QCOMPARE(result.colorsMerged, merged);
    }

    // The whole way: the page goes, the speck inside the picture takes its
    // surroundings, and the report counts what is left.
    void stepsInOrderWithTheirReport()
    {
        const QImage image = Picture({"WWWWWW", "WRRRRW", "WRGRRW", "WRRRRW", "WWWWWB"});
        ZUVACleanupOptions cleanup;
        cleanup.background = Background(ZUVABackground::Mode::Color, 10, qRgb(255, 255, 255));
        ZUVAPictureReport report;
        std::vector<int> pins =
            ZUVARunImportPipeline(image, image.width(), image.height(), Palette(), 0, ZUVADither::None, cleanup,
                                  &report);
        QCOMPARE(Rows(pins, image.width()), (QStringList{"......", ".RRRR.", ".RGRR.", ".RRRR.", ".....B"}));
        // The G and the B. With every pixel exactly a palette color, nothing is lost in matching,
        // hence the difference near 0 below.
        QCOMPARE(report.quality.isolated, std::size_t(2));
        QVERIFY(report.quality.meanDifference < 0.01);
        // The background has to go before the vote: with the page still there, two W would outvote
        // the one R beside the corner bead, and it would turn white.
        cleanup.despeckle = true;
        pins = ZUVARunImportPipeline(image, image.width(), image.height(), Palette(), 0, ZUVADither::None, cleanup,
                                     &report);
        // The corner bead's one colored neighbour is diagonal: it takes
        // that color, and stays isolated after the one pass.
        QCOMPARE(Rows(pins, image.width()), (QStringList{"......", ".RRRR.", ".RRRR.", ".RRRR.", ".....R"}));
        QCOMPARE(report.quality.isolated, std::size_t(1));
        // The difference is taken against the picture's colors, so the two recolored beads among
        // 13 now raise the mean.
        QVERIFY(report.quality.meanDifference > 1);
    }
};

ZUVA_REGISTER_TEST(TestImportCleanup)
#include "TestImportCleanup.moc"
