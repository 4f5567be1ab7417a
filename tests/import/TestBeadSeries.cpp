// The catalog of bead series: every bundled series reads, has a size, a
// board and a material on every line of its file; a mini series lies on its
// mini board; a design's colors are taken for the series that holds most of
// them. A person's own tables: checked whole, kept by name, never in place
// of a bundled one, and removed again.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "import/ZUVABeadPalette.h"
#include "import/ZUVABeadSeries.h"
#include "import/ZUVAPaletteFolders.h"
#include "import/ZUVAUserPalettes.h"
#include "tests/ZUVATestMain.h"

class TestBeadSeries : public QObject {
    Q_OBJECT

    QTemporaryDir m_Data;
    QByteArray m_OldData;

    QString Write(const QString &name, const QByteArray &text) const
    {
        QFile file(m_Data.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        file.write(text);
        return file.fileName();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Data.isValid());
        m_OldData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_Data.filePath("data").toUtf8());
    }
    void cleanupTestCase() { qputenv("XDG_DATA_HOME", m_OldData); }

    void everySeriesLoadsWithSizeBoardAndMaterials()
    {
        const std::vector<ZUVABeadPalette> &beads = ZUVABundledSeriesBeads();
        const auto catalog = ZUVABeadSeriesCatalog();
        QCOMPARE(beads.size(), catalog.size());
        std::set<std::string> names;
        for (std::size_t i = 0; i < catalog.size(); ++i) {
            const ZUVABeadSeries &series = catalog[i];
            QVERIFY2(names.insert(series.name).second, series.name);
            QVERIFY2(!beads[i].empty(), series.name);
            QVERIFY2(series.beadMm >= 2.5 && series.beadMm <= 10, series.name);
            QVERIFY2(series.beadsPerBag > 0, series.name);
            QVERIFY2(ZUVASeriesBoard(series).columns > 0, series.board);
            QVERIFY(QByteArray(series.source).contains("raw/"));
            // The material is written on every line, not left to the reader's default.
            QFile file(QFINDTESTDATA(QString("../../import/palettes/") + series.file));
            QVERIFY2(file.open(QIODevice::ReadOnly), series.file);
            int lines = 0;
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (line.isEmpty())
                    continue;
                ++lines;
                QVERIFY2(line.count(',') == 5, line.constData());
            }
            QCOMPARE(std::size_t(lines), beads[i].size());
        }
        // The first four keep the names zuvaimport always took.
        for (const char *name : {"hama", "perler", "artkal-s", "nabbi", "HAMA-Mini", "artkal-c", "mard", "yant"})
            QVERIFY2(ZUVAFindBeadSeries(name), name);
        QCOMPARE(std::string(catalog[0].name), std::string("hama"));
        QCOMPARE(std::string(catalog[3].name), std::string("nabbi"));
    }

    void seriesBoards_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("pegs");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<QString>("size");
        QTest::newRow("hama midi") << "hama" << 29 << 5.00 << "5 mm";
        QTest::newRow("hama mini") << "hama-mini" << 57 << 2.50 << "2.5 mm";
        QTest::newRow("hama maxi") << "hama-maxi" << 16 << 10.00 << "10 mm";
        QTest::newRow("perler mini") << "perler-mini" << 56 << 2.69 << "2.6 mm";
        QTest::newRow("artkal c") << "artkal-c" << 50 << 2.81 << "2.6 mm";
        QTest::newRow("artkal s") << "artkal-s" << 29 << 5.00 << "5 mm";
    }
    void seriesBoards()
    {
        QFETCH(QString, series);
        QFETCH(int, pegs);
        QFETCH(double, pitch);
        QFETCH(QString, size);
        const ZUVABeadSeries *found = ZUVAFindBeadSeries(series.toStdString());
        QVERIFY(found);
        const ZUVAPegboard board = ZUVASeriesBoard(*found);
        QCOMPARE(board.columns, pegs);
        QCOMPARE(board.rows, pegs);
        QCOMPARE(board.pitch, pitch);
        QCOMPARE(QString::fromStdString(ZUVABeadSizeText(found->beadMm)), size);
    }

    // Series share colors (Hama midi and mini, Artkal A and C): a series that
    // holds every color wins, the preferred one first, then the catalog's
    // order. A design that is no series' beads is taken for the series of
    // the first releases with most of its colors, never for a later one
    // because its white happens to be pure white.
    void guessesTheSeries_data()
    {
        QTest::addColumn<QList<COLORREF>>("colors");
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("matches");
        QTest::addColumn<bool>("whole");
        const COLORREF hamaRed = ZUVARgb(180, 6, 14), pastelGreen = ZUVARgb(139, 178, 58) /* S21, A13, C13, R21 */,
                       cOnly = ZUVARgb(195, 206, 214) /* CE01 */, white = ZUVARgb(255, 255, 255) /* MARD, Yant */,
                       odd = ZUVARgb(1, 2, 3);
        QTest::newRow("shared, first in the catalog") << QList<COLORREF>{hamaRed} << "" << "hama" << 1 << true;
        QTest::newRow("shared, preferred") << QList<COLORREF>{hamaRed} << "hama-mini" << "hama-mini" << 1 << true;
        QTest::newRow("wholly one later series") << QList<COLORREF>{pastelGreen, cOnly} << "artkal-a" << "artkal-c"
                                                 << 2 << true;
        QTest::newRow("partly: a first-release series") << QList<COLORREF>{pastelGreen, cOnly, odd} << ""
                                                        << "artkal-s" << 1 << false;
        QTest::newRow("partly a later series only") << QList<COLORREF>{white, odd} << "" << "" << 0 << false;
        QTest::newRow("none") << QList<COLORREF>{odd} << "" << "" << 0 << false;
    }
    void guessesTheSeries()
    {
        QFETCH(QList<COLORREF>, colors);
        QFETCH(QString, preferred);
        QFETCH(QString, series);
        QFETCH(int, matches);
        QFETCH(bool, whole);
        const ZUVASeriesGuess guess = ZUVAGuessSeries(std::vector<COLORREF>(colors.begin(), colors.end()),
                                                      preferred.toStdString(), ZUVABundledSeriesBeads());
        QCOMPARE(QString(guess.series ? guess.series->name : ""), series);
        QCOMPARE(guess.matches, matches);
        QCOMPARE(guess.whole, whole);
    }

    void userTables_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");  // empty: kept
        QTest::addColumn<int>("colors");
        QTest::newRow("good") << QByteArray("X1,Sun,250,200,0\nX2,Sea,0,90,200,translucent\n") << "sea" << "" << 2;
        QTest::newRow("header line") << QByteArray("\xEF\xBB\xBF" "code,name,r,g,b,material\r\nX1,Sun,250,200,0\r\n")
                                     << "with-header" << "" << 1;
        QTest::newRow("bad line refused whole")
            << QByteArray("X1,Sun,250,200,0\nX2,Sea,0,90,200\nX3,Sky,0,300,0\nX4,Leaf,0,120,0\n") << "bad"
            << "line 3: red, green and blue" << 0;
        QTest::newRow("bundled name") << QByteArray("X1,Sun,250,200,0\n") << "Hama" << "name of a bundled palette"
                                      << 0;
        QTest::newRow("default") << QByteArray("X1,Sun,250,200,0\n") << "default" << "name of a bundled palette"
                                 << 0;
        QTest::newRow("path as name") << QByteArray("X1,Sun,250,200,0\n") << "../x" << "cannot name a palette" << 0;
    }
    void userTables()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(QString, error);
        QFETCH(int, colors);
        const QString file = Write(QString(QTest::currentDataTag()).replace(' ', '_') + ".csv", text);
        const std::string why = ZUVAAddUserPalette(file.toStdString(), name.toStdString());
        QVERIFY2(error.isEmpty() ? why.empty() : QString::fromStdString(why).contains(error), why.c_str());
        const std::vector<std::string> kept = ZUVAUserPaletteNames();
        const bool isKept = std::find(kept.begin(), kept.end(), name.toStdString()) != kept.end();
        QCOMPARE(isKept, error.isEmpty());
        if (!error.isEmpty()) {
            QVERIFY(!QFile::exists(QString::fromStdString(ZUVAUserPalettePath(name.toStdString()))) ||
                    ZUVAFindBeadSeries(name.toStdString()));
            return;
        }
        // Found by its name as --palette finds it, from any folder.
        ZUVABeadPalette palette;
        QVERIFY(ZUVALoadBeadPalette(name.toStdString(), ZUVABundledPaletteFolders(), palette).empty());
        QCOMPARE(int(palette.size()), colors);
        // Kept once: adding it again is refused, removing it lets it go.
        QVERIFY(!ZUVAAddUserPalette(file.toStdString(), name.toStdString()).empty());
        QVERIFY(ZUVARemoveUserPalette(name.toStdString()).empty());
        QVERIFY(!ZUVALoadBeadPalette(name.toStdString(), ZUVABundledPaletteFolders(), palette).empty());
        QVERIFY(!ZUVARemoveUserPalette(name.toStdString()).empty());
    }

    // A table kept in the folder under a bundled name is never read for it.
    void bundledNameCannotBeShadowed()
    {
        QDir().mkpath(QString::fromStdString(ZUVAUserPaletteFolder()));
        QFile file(QString::fromStdString(ZUVAUserPalettePath("perler")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("X1,Sun,250,200,0\n");
        file.close();
        const std::vector<std::string> kept = ZUVAUserPaletteNames();
        QVERIFY(std::find(kept.begin(), kept.end(), "perler") == kept.end());
        ZUVABeadPalette palette;
        QVERIFY(ZUVALoadBeadPalette("perler", ZUVABundledPaletteFolders(), palette).empty());
        QCOMPARE(palette.size(), std::size_t(102));
        QVERIFY(!ZUVARemoveUserPalette("perler").empty());
        file.remove();
    }
};

ZUVA_REGISTER_TEST(TestBeadSeries)
#include "TestBeadSeries.moc"
