// The design file: exact bytes written, the forgiving reader, and reads that
// fail without touching the design.
#include <QTemporaryDir>
#include <QtTest>
#include <random>
#include <sys/stat.h>

#include "DesignTestSupport.h"
#include "tests/PeakMemory.h"
#include "tests/ZUVATestMain.h"
#include "design/ZUVAFileException.h"

namespace {

// 3 across, 2 down, current color 2, palette 000000, ffffff, 0000ff.
const std::string kWorkedExample =
    "3,2,2,3\r\r\n"
    "000000,ffffff,0000ff\r\r\n"
    "00,01,02\r\r\n"
    "02,00,01\r\r\n";

// Replaces each line feed with eol and copies everything else, so the text must come in with bare
// line feeds: a carriage return already there would be kept and doubled by an eol of CR LF.
std::string WithLineEnds(std::string text, const std::string &eol)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += eol;
        else
            out += c;
    }
    return out;
}

// The design every reader case starts from: 4 x 3 with painted cells and history.
void MakePrior(CZUVAData &d)
{
    // The last argument of 1 makes each SetPin leave an undo record, so the prior design has a
    // history of depth 3. The cases that keep the grid check for exactly that depth.
    d.ResetToNewDesign(4, 3);
    d.SetPin(0, 0, 1, 1);
    d.SetPin(1, 0, 2, 1);
    d.SetPin(3, 2, 2, 1);
}

// Must match what MakePrior paints: 1 at (0,0), 2 at (1,0) and 2 at (3,2) on a grid of 4 by 3.
const QString kPriorGrid = "01,02,00,00|00,00,00,00|00,00,00,02";

}  // namespace

class TestDesignFile : public QObject {
    Q_OBJECT

private slots:
    void workedExample()
    {
        // With three bytes for each line end, the header takes 10 bytes, the palette 23 and the
        // two rows 11 each, 55 in all.
        QCOMPARE(kWorkedExample.size(), std::size_t(55));
        CZUVAData d;
        Parse(d, kWorkedExample);
        QCOMPARE(d.GetWidth(), 3);
        QCOMPARE(d.GetHeight(), 2);
        QCOMPARE(int(d.GetCurrentColor()), 2);
        QCOMPARE(int(d.GetColorCount()), 3);
        QCOMPARE(d.GetColor(0), COLORREF(0x000000));
        QCOMPARE(d.GetColor(1), COLORREF(0xFFFFFF));
        // The hex text is the COLORREF value itself, with no swapping of bytes: 0000ff reads as
        // 0x0000FF, which is red in a COLORREF.
        QCOMPARE(d.GetColor(2), COLORREF(0x0000FF));
        QCOMPARE(GridText(d), QString("00,01,02|02,00,01"));
        // Index 1 lies at (1,0) and (2,1), index 2 at (2,0) and (0,1). Parsing has to build these
        // counts along with the cells.
        QCOMPARE(d.GetPinCount(1), 2);
        QCOMPARE(d.GetPinCount(2), 2);

        QTemporaryDir dir;
        const QString path = dir.filePath("example.csv");
        QCOMPARE(d.WriteCsv(Std(path)), 1);
        QCOMPARE(ReadBytes(path), kWorkedExample);
        // Spells out the header's ten bytes in hex, so the doubled carriage return is checked even
        // if the example text above were changed.
        QCOMPARE(ReadBytes(path).substr(0, 10), std::string("\x33\x2C\x32\x2C\x32\x2C\x33\x0D\x0D\x0A"));

        CZUVAData back;
        QCOMPARE(back.ReadCsv(Std(path)), 1);
        QCOMPARE(back.FormatCsv(), kWorkedExample);
        QCOMPARE(back.GetPinCount(1), 2);
        QCOMPARE(back.GetPinCount(2), 2);
    }

    void emptyPaletteWritesEmptyLine()
    {
        CZUVAData d;
        Parse(d, "2,1,0,0\r\n");
        // The empty line must be written although the palette has no colors, because the reader
        // takes the second line as the palette and the rows from the third on.
        QCOMPARE(d.FormatCsv(), std::string("2,1,0,0\r\r\n\r\r\n00,00\r\r\n"));
    }

    // The file's length follows from its sizes alone, and a full board of
    // many colors comes back exactly.
    void largeDesignRoundTrip()
    {
        CZUVAData d;
        d.ResetToNewDesign(256, 256);
        // A fixed seed gives the same sequence on every run, so a failure can be repeated. The
        // remainder by 17 covers the indexes 0 to 16 of the 17 colors named in the header.
        std::mt19937 random(7);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                d.SetPin(x, y, std::uint8_t(random() % 17), 0);
        d.SetCurrentColor(16, 0);
        QTemporaryDir dir;
        const QString path = dir.filePath("big.csv");
        d.WriteCsv(Std(path));
        const std::size_t header = std::string("256,256,16,17").size() + 3;
        // In numbers: 16 bytes of header, 7 * 17 - 1 + 3 = 121 of palette and 256 rows of 770
        // bytes, 197,257 together. Each item has a fixed width and a comma between it and the
        // next, so the last item saves one byte.
        QCOMPARE(ReadBytes(path).size(), header + (7 * 17 - 1 + 3) + 256 * (3 * 256 - 1 + 3));
        CZUVAData back;
        back.ReadCsv(Std(path));
        QCOMPARE(back.FormatCsv(), d.FormatCsv());
        QCOMPARE(GridText(back), GridText(d));
        for (int i = 0; i < CZUVAData::kTableSize; ++i)
            QCOMPARE(back.GetPinCount(std::uint8_t(i)), d.GetPinCount(std::uint8_t(i)));
    }

    // Every rule of the reader, on top of a prior design (kPriorGrid with
    // three history records). grid "keep" means the grid, its counts and the
    // history are those of the prior design.
    void reader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("currentColor");
        QTest::addColumn<int>("paletteCount");
        QTest::addColumn<QString>("colors");  // the first paletteCount entries
        QTest::addColumn<QString>("grid");

        const std::string example = kWorkedExample;
        const QString exColors = "000000,ffffff,0000ff";
        const QString exGrid = "00,01,02|02,00,01";
        const auto bytes = [](const std::string &s) { return QByteArray(s.data(), qsizetype(s.size())); };
        std::string pal17;
        QStringList pal17List;
        // Makes 17 greys from 000000 to 101010, once as file text and once as the list of expected
        // colors.
        for (int i = 0; i < 17; ++i) {
            pal17 += (i ? "," : "") + QString::asprintf("%06x", i * 0x10101).toStdString();
            pal17List << QString::asprintf("%06x", i * 0x10101);
        }
        const QString colors17 = pal17List.join(',');
        const QString zeros17 = QStringList(17, "000000").join(',');

        QTest::newRow("CR CR LF") << bytes(example) << 2 << 3 << exColors << exGrid;
        QTest::newRow("CR LF") << bytes(WithLineEnds("3,2,2,3\n000000,ffffff,0000ff\n00,01,02\n02,00,01\n", "\r\n"))
                               << 2 << 3 << exColors << exGrid;
        QTest::newRow("LF") << bytes("3,2,2,3\n000000,ffffff,0000ff\n00,01,02\n02,00,01\n") << 2 << 3 << exColors
                            << exGrid;
        QTest::newRow("no final line end") << bytes("3,2,2,3\n000000,ffffff,0000ff\n00,01,02\n02,00,01") << 2 << 3
                                           << exColors << exGrid;
        // Each part has one item too many: a fifth header field, a fourth color, a fourth cell and
        // a third row. The sizes in the header decide what is used.
        QTest::newRow("surplus fields and lines ignored")
            << bytes("3,2,2,3,99\n000000,ffffff,0000ff,123456\n00,01,02,01\n02,00,01\n01,01,01\n") << 2 << 3
            << exColors << exGrid;
        QTest::newRow("blanks around numbers") << bytes(" 3 , 2 ,\t2,3\n000000, ffffff,0000ff\n00, 01,02\n02,00,01\n")
                                               << 2 << 3 << exColors << exGrid;
        QTest::newRow("stray CR inside a line") << bytes("3,2,2,3\r\r\n000000,ffffff\r,0000ff\n00,01\r,02\n02,00,01\n")
                                                << 2 << 3 << exColors << exGrid;

        // A width above 256 keeps the old grid, its counts and its history, yet the current color
        // and the palette from the file still replace the old ones.
        QTest::newRow("across 300: palette only") << bytes("300,16,1,17\r\n" + pal17 + "\r\n01,01\r\n") << 1 << 17
                                                  << colors17 << "keep";
        QTest::newRow("across 257") << bytes("257,1,1,17\r\n" + pal17 + "\r\n") << 1 << 17 << colors17 << "keep";
        QTest::newRow("down empty field") << bytes("16,,1,17\r\n" + pal17 + "\r\n") << 1 << 17 << colors17 << "keep";
        QTest::newRow("empty file") << QByteArray() << 0 << 0 << "" << "keep";
        // Missing header fields read as 0, which leaves no palette and current color 0. Both sizes
        // are valid, so unlike the empty file this one does replace the grid.
        QTest::newRow("header only") << bytes("2,2") << 0 << 0 << "" << "00,00|00,00";
        QTest::newRow("sizes only: every cell 0") << bytes("2,2\r\n\r\n01,01\r\n01,01\r\n") << 0 << 0 << ""
                                                  << "00,00|00,00";
        // 254 is the largest palette count accepted; 255 reads as 0, not as 254. With no colors
        // left, the cells 01 become 0 as well.
        QTest::newRow("palette count 255 reads 0") << bytes("2,1,1,255\r\n000000,ffffff\r\n01,01\r\n") << 1 << 0 << ""
                                                   << "00,00";
        QTest::newRow("palette count 254 kept") << bytes("1,1,1,254\r\n000000,ffffff\r\n01\r\n") << 1 << 254
                                                << "000000,ffffff," + QStringList(252, "000000").join(',') << "01";
        // The current color is limited to one byte and not to the palette, so 200 stays with 17
        // colors. The cell 10 is hex for 16, the last valid index.
        QTest::newRow("current color 200 kept") << bytes("1,1,200,17\r\n\r\n10\r\n") << 200 << 17 << zeros17 << "10";
        QTest::newRow("current color 256 reads 0") << bytes("1,1,256,17\r\n\r\n10\r\n") << 0 << 17 << zeros17 << "10";
        QTest::newRow("current color -1 reads 0") << bytes("1,1,-1,17\r\n\r\n10\r\n") << 0 << 17 << zeros17 << "10";
        QTest::newRow("current color 99999999999") << bytes("1,1,99999999999,17\r\n\r\n01\r\n") << 0 << 17 << zeros17
                                                   << "01";
        // 4294967298 would be 2 if cut to 32 bits; it saturates instead.
        QTest::newRow("across 2^32+2 saturates") << bytes("4294967298,1,1,3\r\n\r\n01\r\n") << 1 << 3
                                                 << "000000,000000,000000" << "keep";
        QTest::newRow("down -99999999999") << bytes("1,-99999999999,1,3\r\n\r\n01\r\n") << 1 << 3
                                           << "000000,000000,000000" << "keep";

        // Cells are hex with an optional sign and 0x prefix. ff is 255 and 11 is 17, both past the
        // last index 16, so they read 0 like -1 and zz, while 0X0b reads as 11 and +4 as 4.
        QTest::newRow("cell fields")
            << bytes("10,1,1,17\r\n\r\nff,-1,zz,0x0a,0A,0X0b, 3,11,+4,-0\r\n") << 1 << 17 << zeros17
            << "00,00,00,0a,0a,0b,03,00,04,00";
        // 100000001 hex would be 1 if cut to 32 bits; -ffffffff likewise.
        QTest::newRow("huge cells saturate") << bytes("3,1,1,17\r\n\r\n100000001,-ffffffff,0000000000002\r\n") << 1
                                             << 17 << zeros17 << "00,00,02";
        QTest::newRow("cells need a palette") << bytes("2,1,1,0\r\n\r\n01,00\r\n") << 1 << 0 << "" << "00,00";
        // Indexes run from 0 to one below the palette count: with three colors 02 stays, and 03
        // and 04 turn to 0.
        QTest::newRow("cells at the palette count") << bytes("3,1,1,3\r\n\r\n02,03,04\r\n") << 1 << 3
                                                    << "000000,000000,000000" << "02,00,00";
        // A color above ffffff, a negative one and one that is no number all read as 000000. 0FF
        // is short but valid and becomes 0000ff.
        QTest::newRow("colors")
            << bytes("1,1,0,6\r\nffffff,1000000,-1,0x00ff00,0FF,zz\r\n00\r\n") << 0 << 6
            << "ffffff,000000,000000,00ff00,0000ff,000000" << "00";
        // Colors missing from the line read as 000000 but still count, so the palette keeps its
        // three entries and cell 02 stays valid.
        QTest::newRow("short palette line") << bytes("1,1,1,3\r\n0000ff\r\n02\r\n") << 1 << 3
                                            << "0000ff,000000,000000" << "02";
        QTest::newRow("empty color fields") << bytes("1,1,1,3\r\n,0000ff,\r\n02\r\n") << 1 << 3
                                            << "000000,0000ff,000000" << "02";
        QTest::newRow("short and missing rows") << bytes("3,3,1,17\r\n\r\n01\r\n02,03\r\n") << 1 << 17 << zeros17
                                                << "01,00,00|02,03,00|00,00,00";
        QTest::newRow("trailing comma reads 0") << bytes("3,1,1,17\r\n\r\n01,02,\r\n") << 1 << 17 << zeros17
                                                << "01,02,00";

        // A line has no length limit: what a field reads as may come after
        // any amount of white space or zeros, at any place in the line.
        const std::string spaces(200000, ' '), zeros(200000, '0');
        QTest::newRow("a cell after 200,000 spaces") << bytes("2,1,1,17\r\n\r\n01," + spaces + "02\r\n") << 1 << 17
                                                     << zeros17 << "01,02";
        QTest::newRow("a cell after 200,000 zeros") << bytes("2,1,1,17\r\n\r\n" + zeros + "3," + zeros + "\r\n") << 1
                                                    << 17 << zeros17 << "03,00";
        QTest::newRow("a color after 200,000 spaces")
            << bytes("3,1,0,3\r\n000000," + spaces + "ffffff,0000ff\r\n00,01,02\r\n") << 0 << 3 << exColors
            << "00,01,02";
        // The second field is spaces and an x and reads 0; 05 and 06 lie beyond the width of 2.
        // The next row must still start at its own beginning and give 04.
        QTest::newRow("a row after a long one") << bytes("2,2,1,17\r\n\r\n01," + spaces + "x,05,06\r\n" + spaces + "04\r\n")
                                                << 1 << 17 << zeros17 << "01,00|04,00";
        // The 255 commas make 255 empty fields that read 0, so 10 lands in the last column and 01
        // is surplus.
        QTest::newRow("the 256th cell of a long row")
            << bytes("256,1,1,17\r\n\r\n" + std::string(255, ',') + spaces + "10,01\r\n") << 1 << 17 << zeros17
            << QString(QStringList(255, "00").join(',') + ",10");
        // A number ends at the first character that does not fit: 00x5 and "0 x2" stop after their
        // zeros and give 0. A sign parted from its digits, as in "- 4", gives 0 too, and +00010 is
        // hex 10.
        QTest::newRow("prefixes, signs and zeros")
            << bytes("8,1,1,17\r\n\r\n00x5,0x0005,-0x1,+00010, -3,0 x2,- 4,000000000000000000000000000010\r\n") << 1 << 17
            << zeros17 << "00,05,00,10,00,00,00,10";
    }

    // Each case read from memory and, as the editor reads it, from a file.
    void reader()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, grid);
        CZUVAData d;
        MakePrior(d);
        d.ParseCsv(content.constData(), std::size_t(content.size()));
        QTemporaryDir dir;
        const QString path = dir.filePath("case.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        // Closing flushes the buffered bytes to disk, so ReadCsv, which opens the path by itself,
        // sees the whole case.
        file.close();
        CZUVAData fromFile;
        MakePrior(fromFile);
        QCOMPARE(fromFile.ReadCsv(Std(path)), 1);
        // The text covers sizes, current color, palette and cells but not the history, so the undo
        // depth is compared separately.
        QCOMPARE(fromFile.FormatCsv(), d.FormatCsv());
        QCOMPARE(fromFile.GetUndoDepth(), d.GetUndoDepth());

        QTEST(int(d.GetCurrentColor()), "currentColor");
        QTEST(int(d.GetColorCount()), "paletteCount");
        QFETCH(QString, colors);
        QStringList actualColors;
        for (int i = 0; i < d.GetColorCount(); ++i)
            actualColors << QString::asprintf("%06x", d.GetColor(std::uint8_t(i)));
        QCOMPARE(actualColors.join(','), colors);

        if (grid == "keep") {
            QCOMPARE(GridText(d), kPriorGrid);
            QCOMPARE(d.GetUndoDepth(), std::size_t(3));
        } else {
            QCOMPARE(GridText(d), grid);
            // A replaced grid must drop the history, since the old records describe cells of the 4
            // by 3 design.
            QCOMPARE(d.GetUndoDepth(), std::size_t(0));
        }
        // The counts describe the cells that are there, never the prior design's.
        QVERIFY(CountsMatchCells(d));
        QCOMPARE(d.IsModified(), 1);  // reading leaves the flag to the caller
    }

    // A current color above the palette paints cells that are written as
    // they are and read back as empty.
    void colorAbovePaletteReadsBackEmpty()
    {
        CZUVAData d;
        Parse(d, "2,1,200,17\r\n\r\n01,01\r\n");
        d.SetPin(1, 0, d.GetCurrentColor(), 1);
        QCOMPARE(d.GetPinCount(200), 1);
        // 200 is c8 in hex, and the last row takes eight bytes: five of text and three of line
        // end. Writing applies no palette limit; reading does, and turns c8 into 0 with 17 colors.
        QCOMPARE(d.FormatCsv().substr(d.FormatCsv().size() - 8), std::string("01,c8\r\r\n"));
        CZUVAData back;
        Parse(back, d.FormatCsv());
        QCOMPARE(GridText(back), QString("01,00"));
        QCOMPARE(back.GetPinCount(200), 0);
    }

    void failedReadChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cause");
        QTest::newRow("missing file") << "missing.csv" << "No such file or directory";
        QTest::newRow("missing folder") << "nowhere/x.csv" << "No such file or directory";
        QTest::newRow("a folder") << "folder" << "is a folder";
        // Opening a FIFO for reading normally blocks until something opens it for writing, and
        // nothing here does. The reader has to find out what the path is without waiting on it.
        QTest::newRow("a FIFO (must not hang)") << "fifo" << "not a regular file";
    }

    void failedReadChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("folder");
        QCOMPARE(::mkfifo(Std(dir.filePath("fifo")).c_str(), 0600), 0);
        CZUVAData d;
        MakePrior(d);
        const std::string before = d.FormatCsv();
        bool thrown = false;
        try {
            d.ReadCsv(Std(dir.filePath(name)));
        } catch (const CZUVAFileException &e) {
            thrown = true;
            QCOMPARE(e.GetPath(), Std(dir.filePath(name)));
            QVERIFY2(QString(e.what()).contains(cause), e.what());
        }
        QVERIFY(thrown);
        // The text holds everything but the history and the pin counts, so those two are checked
        // on their own below.
        QCOMPARE(d.FormatCsv(), before);
        QCOMPARE(d.GetUndoDepth(), std::size_t(3));
        QCOMPARE(d.GetPinCount(2), 2);
    }

    // The reader reads no further than the last line it uses, so the rest of
    // the file costs nothing: here 64 GB (sparse) follow it. Lines longer than
    // any read buffer before that point still count whole.
    void readStopsAfterLastUsedLine_data()
    {
        QTest::addColumn<QByteArray>("used");
        QTest::addColumn<QString>("grid");
        const QByteArray longPalette = "000000," + QByteArray(300000, ' ') + "ffffff,0000ff\r\r\n";
        QTest::newRow("rows") << QByteArray(kWorkedExample.c_str()) << "00,01,02|02,00,01";
        // A height of 5 with a width of 0 needs no rows, so reading must stop after the palette
        // line, and the prior grid stays.
        QTest::newRow("a zero size: header and palette only") << QByteArray("0,5,2,3\n000000,ffffff,0000ff\n")
                                                              << kPriorGrid;
        QTest::newRow("a line longer than a read") << "3,2,2,3\r\r\n" + longPalette + "00,01,02\n02,00,01\n"
                                                   << "00,01,02|02,00,01";
    }

    void readStopsAfterLastUsedLine()
    {
        QFETCH(QByteArray, used);
        QFETCH(QString, grid);
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.csv");
        {
            // The inner block closes the file before it is read, so the written bytes are on disk
            // by then.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(used), used.size());
            QVERIFY(file.resize(qint64(64) << 30));  // zero bytes: one endless line, if it were read
        }
        CZUVAData d, expected;
        MakePrior(d);
        MakePrior(expected);
        // The expected design is parsed from the used lines alone, so whatever the tail added to
        // the result would show as a difference.
        Parse(expected, used.toStdString());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(d.ReadCsv(Std(path)), 1);
        // The bound is generous for a few hundred kilobytes but far too short for reading 64 GB.
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(GridText(d), grid);
        QCOMPARE(d.FormatCsv(), expected.FormatCsv());
    }

    // Only what a line's fields read as is kept as it is read: a file
    // without line ends, or with one endless line, costs a few megabytes,
    // not its size, and the lines after it read as before.
    void overlongLineIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<char>("filler");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("palette");
        // The whole file is one line that begins with a zero byte, so the header has no number in
        // it. It reads like an empty file: no colors, and the prior grid stays.
        QTest::newRow("zero bytes, no line end") << QByteArray() << '\0' << QByteArray() << kPriorGrid
                                                 << "";
        // The filler becomes a fourth color after the three that count. It must be passed over up
        // to its line end, so that the rows after it are still read as rows.
        QTest::newRow("an endless palette line")
            << QByteArray("3,2,2,3\r\r\n000000,ffffff,0000ff,") << 'x' << QByteArray("\r\r\n00,01,02\r\r\n02,00,01\r\r\n")
            << "00,01,02|02,00,01" << "000000,ffffff,0000ff";
    }
    void overlongLineIsSkipped()
    {
        QFETCH(QByteArray, before);
        QFETCH(char, filler);
        QFETCH(QByteArray, after);
        QFETCH(QString, grid);
        QFETCH(QString, palette);
        constexpr qint64 kLineBytes = qint64(32) << 20;
        QTemporaryDir dir;
        const QString path = dir.filePath("long.csv");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(before), before.size());
            if (filler == '\0') {
                QVERIFY(file.resize(before.size() + kLineBytes));  // sparse
                // Resizing does not move the write position, so it is set to the new end by hand;
                // what follows would otherwise overwrite the beginning.
                QVERIFY(file.seek(before.size() + kLineBytes));
            } else {
                const QByteArray block(1 << 20, filler);
                for (qint64 n = 0; n < kLineBytes; n += block.size())
                    QCOMPARE(file.write(block), block.size());
            }
            QCOMPARE(file.write(after), after.size());
        }
        CZUVAData d;
        MakePrior(d);
        // Measuring starts after the prior design is built and right before the read, so the
        // growth is what reading the file costs.
        const PeakMemory peak;
        QCOMPARE(d.ReadCsv(Std(path)), 1);
        // The limit is half of the line's 32 MiB, so a reader that held the whole line in memory
        // would fail here.
        QVERIFY2(peak.GrowthMiB() < 16, qPrintable(QString("%1 MiB").arg(peak.GrowthMiB())));
        QCOMPARE(GridText(d), grid);
        QStringList colors;
        for (int i = 0; i < d.GetColorCount(); ++i)
            colors << QString::asprintf("%06x", unsigned(d.GetColor(std::uint8_t(i))));
        QCOMPARE(colors.join(','), palette);
    }

    // A write that cannot happen throws and leaves the old file alone.
    void failedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("folder");
        CZUVAData d;
        MakePrior(d);
        QVERIFY_THROWS_EXCEPTION(CZUVAFileException, d.WriteCsv(Std(dir.filePath("nowhere/x.csv"))));
        // The target is an existing folder, which must not be replaced by a file; the next check
        // makes sure it is still a folder.
        QVERIFY_THROWS_EXCEPTION(CZUVAFileException, d.WriteCsv(Std(dir.filePath("folder"))));
        QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
        // The listing includes hidden entries, so a temporary file left by either failed write
        // would show up here or inside the folder.
        QCOMPARE(FolderEntries(dir.path()), QStringList{"folder"});
        QVERIFY(FolderEntries(dir.filePath("folder")).isEmpty());
    }
};

ZUVA_REGISTER_TEST(TestDesignFile)
#include "TestDesignFile.moc"
