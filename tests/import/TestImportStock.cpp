// Designs within the beads owned: the assignment against an exhaustive
// search on small cases, the stock file, what to buy, and zuvaimport's
// --stock and --shopping run as a user would.
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <numeric>

#include "ImportTestPictures.h"
#include "design/ZUVAData.h"
#include "import/ZUVABeadStock.h"
#include "import/ZUVADeltaE2000.h"
#include "import/ZUVAShoppingPlan.h"
#include "import/ZUVAStockAssignment.h"
#include "tests/ZUVATestMain.h"

using namespace importtest;

namespace {

// chosen[i] is the index in beads of the bead for cell i. Each entry must be a real index: the -1
// that stands for no bead elsewhere would become a huge subscript here.
double Total(const std::vector<ZUVALab> &cells, const std::vector<ZUVALab> &beads, const std::vector<int> &chosen)
{
    double sum = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        sum += ZUVADeltaE2000(cells[i], beads[std::size_t(chosen[i])]);
    return sum;
}

// The least total over every assignment within the counts; -1 when none.
double Exhaustive(const std::vector<ZUVALab> &cells, const std::vector<ZUVALab> &beads,
                  const std::vector<std::int64_t> &counts)
{
    // chosen counts like an odometer with one digit per cell, starting with bead 0 everywhere. At
    // least one bead is needed, since digit 0 already names one.
    std::vector<int> chosen(cells.size(), 0);
    // Color differences are not negative, so -1 can mean both "nothing found yet" and, when
    // returned, "no assignment fits".
    double best = -1;
    for (;;) {
        std::vector<std::int64_t> used(beads.size(), 0);
        for (const int c : chosen)
            ++used[std::size_t(c)];
        bool fits = true;
        for (std::size_t k = 0; k < beads.size(); ++k)
            fits = fits && used[k] <= counts[k];
        if (fits) {
            const double total = Total(cells, beads, chosen);
            if (best < 0 || total < best)
                best = total;
        }
        // Advances to the next assignment: a digit that reaches the number of beads rolls over to
        // 0 and carries into the next. Two cells and two beads go 00, 10, 01, 11; then both digits
        // roll over, i reaches 2 and the search is complete.
        std::size_t i = 0;
        while (i < chosen.size() && ++chosen[i] == int(beads.size()))
            chosen[i++] = 0;
        if (i == chosen.size())
            return best;
    }
}

// L lies in 0 to 100, a and b in -80 to 80. The braces evaluate the three draws from left to
// right, so one seed gives the same colors with every compiler.
ZUVALab RandomLab(QRandomGenerator &random)
{
    return {random.bounded(100.0), random.bounded(160.0) - 80, random.bounded(160.0) - 80};
}

}  // namespace

// The tests share m_Dir: zuvaimport runs inside it, so plain file names in its arguments mean
// files there. initTestCase leaves two.png for the whole run, while stock.csv and design.csv are
// overwritten or removed by the tests that use them.
class TestImportStock : public QObject {
    Q_OBJECT

    QTemporaryDir m_Dir;

    QString Path(const QString &name) const { return m_Dir.filePath(name); }
    void Write(const QString &name, const QByteArray &content) const
    {
        // qFatal ends the run, whereas a failed QVERIFY would return from this helper alone and
        // let the test go on without its file.
        if (!WriteAll(Path(name), content))
            qFatal("cannot write %s", qPrintable(name));
    }
    struct Run {
        // Stays -1 when the program could not start, ran past the time limit or crashed, so such a
        // run cannot pass for an exit code of 0 or 2.
        int exitCode = -1;
        QString out, err;
    };
    Run Import(const QStringList &args) const
    {
        QProcess process;
        process.setWorkingDirectory(m_Dir.path());
        // The program is looked for beside the test's own executable, so both must be built into
        // the same directory.
        process.start(QCoreApplication::applicationDirPath() + "/zuvaimport", args);
        Run run;
        // False after two minutes, and also when the program did not start; the Run then goes back
        // with its defaults and empty output.
        if (!process.waitForFinished(120000))
            return run;
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private slots:
    void initTestCase()
    {
        // Four Hama white cells over four Hama black ones.
        QImage picture(4, 2, QImage::Format_RGB32);
        for (int x = 0; x < 4; ++x) {
            // The same values that stockFileRoundTrip gives H01 White and H18 Black. PNG keeps
            // them exactly, so each cell has a bead of its own color.
            picture.setPixel(x, 0, qRgb(229, 236, 241));
            picture.setPixel(x, 1, qRgb(20, 19, 21));
        }
        Write("two.png", Encode(picture, "png"));
    }

    // Small problems, some cells of one color, counts tight and loose:
    // the solver's total is the least an exhaustive search finds, and no
    // bead is used past its count.
    void leastTotalAsExhaustiveSearch()
    {
        // The fixed seed draws the same 300 problems on each run, so the round number in a failure
        // message is enough to find the problem again.
        QRandomGenerator random(28);
        for (int round = 0; round < 300; ++round) {
            // One to seven cells and one to four beads keep Exhaustive to at most 4^7 = 16384
            // assignments a round. More of either makes it grow very fast.
            const int nCells = 1 + int(random.bounded(7));
            const int nBeads = 1 + int(random.bounded(4));
            std::vector<ZUVALab> beads, cells;
            for (int k = 0; k < nBeads; ++k)
                beads.push_back(RandomLab(random));
            // After the first cell, about one in three repeats the color of an earlier cell. The
            // test i > 0 comes first because there is nothing to copy for cell 0.
            for (int i = 0; i < nCells; ++i)
                cells.push_back(i > 0 && random.bounded(3) == 0 ? cells[std::size_t(random.bounded(i))]
                                                                 : RandomLab(random));
            std::vector<std::int64_t> counts;
            for (int k = 0; k < nBeads; ++k)
                counts.push_back(random.bounded(nCells + 1));
            const std::int64_t stock = std::accumulate(counts.begin(), counts.end(), std::int64_t(0));
            const std::vector<int> chosen = ZUVAAssignWithinStock(cells, beads, counts);
            const double best = Exhaustive(cells, beads, counts);
            // Any bead may go on any cell, so a solution exists exactly when the counts add up to
            // at least the number of cells. Below that the solver must return an empty vector, and
            // the search must keep its -1.
            if (stock < nCells) {
                QVERIFY(chosen.empty());
                QCOMPARE(best, -1.0);
                continue;
            }
            QCOMPARE(chosen.size(), cells.size());
            std::vector<std::int64_t> used(beads.size(), 0);
            for (const int c : chosen)
                ++used[std::size_t(c)];
            for (int k = 0; k < nBeads; ++k)
                QVERIFY(used[std::size_t(k)] <= counts[std::size_t(k)]);
            // Totals are compared, not the chosen beads: cells of equal color can trade beads
            // without changing the total, so several assignments can be the best one.
            QVERIFY2(std::abs(Total(cells, beads, chosen) - best) < 1e-4,
                     qPrintable(QString("round %1: %2 against %3").arg(round).arg(Total(cells, beads, chosen)).arg(best)));
        }
    }

    // Many cells, few beads of the nearest colors: the rounds of added
    // arcs end on the optimum, checked by its dual (no cheaper move of a
    // cell to another bead with beads left, nor a swap of two cells).
    void largeProblemHasNoCheaperSwap()
    {
        QRandomGenerator random(2028);
        std::vector<ZUVALab> beads, cells;
        for (int k = 0; k < 30; ++k)
            beads.push_back(RandomLab(random));
        // The cells crowd into a small part of the color space that the beads are spread over, so
        // many of them compete for the same near beads.
        for (int i = 0; i < 3000; ++i)
            cells.push_back({30 + random.bounded(20.0), random.bounded(20.0), random.bounded(20.0)});
        // 30 beads of 110 make 3300 for 3000 cells. The 300 left over mean that at least three
        // colors are not used up, so the check of single moves below has something to test.
        std::vector<std::int64_t> counts(beads.size(), 110);
        const std::vector<int> chosen = ZUVAAssignWithinStock(cells, beads, counts);
        QCOMPARE(chosen.size(), cells.size());
        std::vector<std::int64_t> used(beads.size(), 0);
        for (const int c : chosen)
            ++used[std::size_t(c)];
        for (std::size_t k = 0; k < beads.size(); ++k)
            QVERIFY(used[k] <= counts[k]);
        for (std::size_t i = 0; i < 200; ++i) {
            // A swap leaves the number used of each bead as it was, so it is allowed whatever the
            // counts. In an optimum it cannot lower the sum of the two differences.
            const std::size_t j = std::size_t(random.bounded(int(cells.size())));
            const int a = chosen[i], b = chosen[j];
            const double now = ZUVADeltaE2000(cells[i], beads[std::size_t(a)]) + ZUVADeltaE2000(cells[j], beads[std::size_t(b)]);
            const double swapped = ZUVADeltaE2000(cells[i], beads[std::size_t(b)]) + ZUVADeltaE2000(cells[j], beads[std::size_t(a)]);
            QVERIFY(swapped >= now - 1e-4);
            // A bead with some left could take cell i without moving any other cell, so it must
            // not be nearer than the bead the cell has.
            for (std::size_t k = 0; k < beads.size(); ++k)
                if (used[k] < counts[k])
                    QVERIFY(ZUVADeltaE2000(cells[i], beads[k]) >= ZUVADeltaE2000(cells[i], beads[std::size_t(a)]) - 1e-4);
        }
    }

    // A cleaning step that pushed a bead past its count: the cells that
    // lose least go to the nearest beads left; too few beads change nothing.
    void cleanedBeadsGoBackWithinStock()
    {
        const std::vector<ZUVALab> beads = {{90, 0, 0}, {10, 0, 0}, {50, 0, 0}};
        const std::vector<ZUVALab> wanted = {{90, 0, 0}, {80, 0, 0}, {60, 0, 0}, {10, 0, 0}};
        std::vector<int> cells = {0, 0, 0, 1};
        // Bead 0 is on three cells but only two are owned. The cell that wanted lightness 60 is
        // nearer to bead 2 at 50 than to bead 0 at 90, so it is the one that moves; the cells
        // wanting 90 and 80 stay.
        QVERIFY(ZUVAKeepWithinStock(cells, wanted, beads, {2, 1, 5}));
        QCOMPARE(cells, (std::vector<int>{0, 0, 2, 1}));
        // Three cells hold a bead and the counts allow two in all, so the call must fail and leave
        // the vector as it was, including the -1 of the cell without a bead.
        std::vector<int> tooMany = {0, 0, 0, -1};
        QVERIFY(!ZUVAKeepWithinStock(tooMany, wanted, beads, {1, 0, 1}));
        QCOMPARE(tooMany, (std::vector<int>{0, 0, 0, -1}));
    }

    void stockFileLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");  // empty: read
        QTest::addColumn<int>("codes");
        // The literal is split after the byte order mark because the c of "code" is a hex digit
        // and would be read as part of the \xBF escape. H18 with a count of 0 still counts as a
        // code, hence 2.
        QTest::newRow("heading, comment, spaces, CRLF") << QByteArray("\xEF\xBB\xBF" "code,count\n# mine\n H01 , 30 \r\nH18,0\n") << "" << 2;
        QTest::newRow("spreadsheet's columns") << QByteArray("H01,30,white\n") << "" << 1;
        QTest::newRow("negative") << QByteArray("H01,-1\n") << "line 1: the count of H01 is not a whole number" << 0;
        QTest::newRow("not a number") << QByteArray("H01,30\nH02,lots\n") << "line 2: the count of H02" << 0;
        QTest::newRow("too many") << QByteArray("H01,100000001\n") << "line 1:" << 0;
        QTest::newRow("no comma") << QByteArray("H01 30\n") << "line 1: no comma" << 0;
        QTest::newRow("twice") << QByteArray("H01,3\nH01,4\n") << "line 2: H01 is named twice" << 0;
        // The length is given because QByteArray would otherwise end at the NUL. An octal escape
        // takes at most three digits, so \000 is the NUL and the 2 after it is text: 13 bytes in
        // all.
        QTest::newRow("NUL") << QByteArray("H01,3\nH0\0002,4\n", 13) << "line 2: a NUL byte" << 0;
    }
    void stockFileLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QFETCH(int, codes);
        ZUVABeadStock stock;
        const QString got = QString::fromStdString(ZUVAParseStock(std::string_view(text.data(), std::size_t(text.size())), stock));
        if (error.isEmpty()) {
            QVERIFY2(got.isEmpty(), qPrintable(got));
            QCOMPARE(int(stock.size()), codes);
            // Holds for each row without an error, so a new row that is to be read must give H01 a
            // count of 30.
            QCOMPARE(stock.at("H01"), std::int64_t(30));
        } else {
            // The rows give just the start of the message, so its wording may go on after that.
            QVERIFY2(got.startsWith(error), qPrintable(got));
        }
    }

    // Written whole where the person's data lives, read back the same;
    // a file far too large is refused without being read whole.
    void stockFileRoundTrip()
    {
        // Must come before ZUVAStockPath is asked, or the path would lie in the real data
        // directory. The variable stays set for the tests after this one and for the programs they
        // start.
        qputenv("XDG_DATA_HOME", Path("data").toUtf8());
        const std::string path = ZUVAStockPath("hama");
        QCOMPARE(QString::fromStdString(path), Path("data") + "/zuva/stock/hama.csv");
        ZUVABeadPalette palette = {{"H01", "White", 229, 236, 241}, {"H18", "Black", 20, 19, 21}};
        const ZUVABeadStock stock = {{"H18", 7}, {"H01", 12}, {"H02", 0}};
        QCOMPARE(ZUVAWriteStockFile(path, stock, palette), std::string());
        ZUVABeadStock back;
        QCOMPARE(ZUVAReadStockFile(path, back), std::string());
        // H02 has a count of zero and is not in the palette; it does not come back from the file.
        QCOMPARE(back, (ZUVABeadStock{{"H01", 12}, {"H18", 7}}));
        // Three MiB of # would otherwise read as one long comment, so it is the size that gets the
        // file refused.
        Write("huge.csv", QByteArray(3 << 20, '#'));
        QVERIFY(QString::fromStdString(ZUVAReadStockFile(Path("huge.csv").toStdString(), back)).contains("too large"));
        // The counts follow the order of the palette, one for each of its beads. H02 has no place
        // there, and ZUVAUnknownStockCode names it even though its count is 0.
        QCOMPARE(ZUVAStockCounts(stock, palette), (std::vector<std::int64_t>{12, 7}));
        QCOMPARE(ZUVAUnknownStockCode(stock, palette), std::string("H02"));
    }

    void purchasesInBags()
    {
        const ZUVABead a{"A", "Red", 255, 0, 0}, b{"B", "Blue", 0, 0, 255}, c{"C", "Green", 0, 255, 0};
        // Red lacks 1500 - 200 = 1300, which takes two bags of 1000. Blue has more than it needs,
        // which gives 0 and not a negative number. Green lacks exactly 1000, which is one bag and
        // not two. Together that is three bags.
        const std::vector<ZUVAPurchase> plan = ZUVAPlanPurchases({&a, &b, &c}, {1500, 300, 1000}, {200, 500, 0}, 1000);
        QCOMPARE(plan[0].toBuy, std::int64_t(1300));
        QCOMPARE(plan[0].bags, std::int64_t(2));
        QCOMPARE(plan[1].toBuy, std::int64_t(0));
        QCOMPARE(plan[1].bags, std::int64_t(0));
        QCOMPARE(plan[2].bags, std::int64_t(1));
        QVERIFY(ZUVAFormatPurchases(plan).ends_with("bags to buy: 3\n"));
        QCOMPARE(ZUVASeriesBagSize("hama").beads, std::int64_t(1000));
        // Mini beads come in larger bags; a table of one's own in the common one.
        QCOMPARE(ZUVASeriesBagSize("hama-mini").beads, std::int64_t(2000));
        QCOMPARE(ZUVASeriesBagSize("my-own-table").beads, std::int64_t(1000));
    }

    // zuvaimport --stock on four white cells over four black ones.
    void counts_data()
    {
        QTest::addColumn<QByteArray>("stock");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("result");  // the shopping list's code count left, or the message
        QTest::newRow("exactly enough") << QByteArray("H01,4\nH18,4\n") << 0 << "H01 4 0|H18 4 0";
        // The fourth white cell goes to the one H02, though nine H03 are there too. The expected
        // lines begin with the largest count.
        QTest::newRow("one white short, a cream") << QByteArray("H01,3\nH18,4\nH02,1\nH03,9\n") << 0
                                                  << "H18 4 0|H01 3 0|H02 1 0";
        // The stock holds 3 + 4 = 7 beads for 8 cells, so no design is written.
        QTest::newRow("one short") << QByteArray("H01,3\nH18,4\n") << 2
                                   << "not enough beads in stock: the design needs 8, and 7 can be used";
        QTest::newRow("a stock of zero") << QByteArray("# nothing yet\nH01,0\n") << 2
                                         << "the design needs 8, and 0 can be used";
        QTest::newRow("a code the series lacks") << QByteArray("H01,4\nS13,4\n") << 2
                                                 << "the code 'S13' of the stock file 'stock.csv' is not in this palette";
    }
    void counts()
    {
        QFETCH(QByteArray, stock);
        QFETCH(int, exitCode);
        QFETCH(QString, result);
        Write("stock.csv", stock);
        // An earlier row may have left a design behind; without this the checks for the file below
        // would say nothing about this run.
        QFile::remove(Path("design.csv"));
        const Run run = Import({"--palette", "hama", "--stock", "stock.csv", "two.png", "design.csv"});
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode != 0) {
            QVERIFY2(run.err.contains(result), qPrintable(run.err));
            QVERIFY(run.out.isEmpty());
            QVERIFY(!QFile::exists(Path("design.csv")));
            return;
        }
        QStringList lines;
        for (const QString &line : run.out.split('\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split(' ', Qt::SkipEmptyParts);
            // Takes the code from the front and the count and what is left from the back, so a
            // bead name of several words in between does no harm. A line needs at least two words
            // for this.
            lines << f.first() + " " + f[f.size() - 2] + " " + f.last();
        }
        QCOMPARE(lines.join('|'), result);
        QVERIFY(QFile::exists(Path("design.csv")));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("dithering") << QStringList{"--dither", "floyd-steinberg", "--stock", "stock.csv"}
                                   << "--stock cannot be used with --dither floyd-steinberg";
        QTest::newRow("no stock file") << QStringList{"--stock", "missing.csv"} << "cannot read stock file";
    }
    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // This stock would be enough for the picture, so the dithering row can fail only because
        // of its options.
        Write("stock.csv", "H01,4\nH18,4\n");
        QFile::remove(Path("design.csv"));
        const Run run = Import(QStringList{"--palette", "hama"} + args + QStringList{"two.png", "design.csv"});
        // A program that did not start or crashed also gives a code other than 0; the message
        // checked next is what shows a real refusal.
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(Path("design.csv")));
    }

    // What to buy for the design just made: need, in stock, to buy, bags,
    // and where each figure comes from.
    void shopping()
    {
        Write("stock.csv", "H01,8\nH18,4\n");
        QCOMPARE(Import({"--palette", "hama", "two.png", "design.csv"}).exitCode, 0);
        // The stock changes after the design is made, so the figures below must come from this
        // file: 4 - 1 = 3 white beads to buy, which takes one bag, and no black ones, as 4000 are
        // in stock for 4.
        Write("stock.csv", "H01,1\nH18,4000\n");
        const Run run = Import({"--shopping", "design.csv", "--palette", "hama", "--stock", "stock.csv"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines[0].split(' ', Qt::SkipEmptyParts), (QStringList{"code", "name", "need", "in-stock", "to-buy", "bags"}));
        QCOMPARE(lines[1].split(' ', Qt::SkipEmptyParts), (QStringList{"H01", "White", "4", "1", "3", "1"}));
        QCOMPARE(lines[2].split(' ', Qt::SkipEmptyParts), (QStringList{"H18", "Black", "4", "4000", "0", "0"}));
        QCOMPARE(lines[3], QString("bags to buy: 1"));
        QVERIFY(run.out.contains("in stock: stock.csv"));
        QVERIFY(run.out.contains("bag: 1000 beads"));
        QVERIFY(Import({"--shopping", "design.csv"}).exitCode == 2);
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so the .moc file must be included after
// it for its meta-object code to be compiled.
ZUVA_REGISTER_TEST(TestImportStock)
#include "TestImportStock.moc"
