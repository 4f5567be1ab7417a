// zuvaimport end to end: the real program run as a user would, its design
// file read back by the design core, and every bad input it must refuse.
#include <sys/stat.h>

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "ImportTestPalettes.h"
#include "ImportTestPictures.h"
#include "import/ZUVABeadSelection.h"
#include "import/ZUVAImportPreview.h"
#include "import/ZUVABeadPalette.h"
#include "design/ZUVAData.h"
#include "tests/ZUVATestMain.h"

using namespace importtest;

namespace {

// The defaults are what a run that never started or never finished leaves behind: exit code -1
// matches none of the 0, 1 and 2 the tests ask for, so such a run fails its test.
struct Run {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// The hex text has no leading # and is lower case, the same form Hex() gives, so the two can be
// compared as strings.
struct ListLine {
    QString code, name, hex;
    int count;
};

// The shopping list: code, name, #rrggbb, count.
QList<ListLine> ParseList(const QString &out)
{
    // The code is one run without spaces, while the name may hold spaces inside. "H18  Black
    // #141315      2" gives H18, Black, 141315 and 2. An upper case color would not match.
    static const QRegularExpression line(R"(^(\S+)\s+(.*\S)\s+#([0-9a-f]{6})\s+(\d+)$)");
    QList<ListLine> lines;
    // Skipping empty parts drops the piece after the last newline. Empty output gives an empty
    // list, not an error.
    for (const QString &text : out.split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = line.match(text);
        // QVERIFY returns without a value and so cannot be used in a function that returns a list;
        // qFatal ends the whole test program instead.
        if (!m.hasMatch())
            qFatal("not a shopping list line: %s", qPrintable(text));
        lines.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4).toInt()});
    }
    return lines;
}

// What every run that writes a design says last on standard error.
bool IsQualityLine(const QString &err)
{
    // The pattern is anchored at both ends, so it takes this line as the whole of standard error.
    // A notice printed before it makes the check fail, which is why the runs that expect a notice
    // don't use it.
    static const QRegularExpression line(R"(^isolated beads: \d+, mean color difference: \d+\.\d\n$)");
    return line.match(err).hasMatch();
}

// Each channel is padded to two lower case digits: 20, 19, 21 gives 141315.
QString Hex(COLORREF c)
{
    return QString::asprintf("%02x%02x%02x", ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c));
}

}  // namespace

// All tests share one temporary folder that lives as long as the object. initTestCase fills it
// with the common inputs, and later tests add files of their own, so a new file name must not
// clash with one another test still reads.
class TestZuvaImport : public QObject {
    Q_OBJECT

    QTemporaryDir m_Dir;

    // The program is looked for beside the test executable, so both have to be built into the same
    // folder.
    QString Program() const { return QCoreApplication::applicationDirPath() + "/zuvaimport"; }
    QString Path(const QString &name) const { return m_Dir.filePath(name); }

    // Runs the program and waits for it. It works inside the temporary folder, so arguments can be
    // bare file names and the messages quote them just as the tests spell them.
    Run Import(const QStringList &args, const QString &standardOutput = {}) const
    {
        QProcess process;
        process.setWorkingDirectory(m_Dir.path());
        // With a file set here the output goes there and run.out stays empty.
        if (!standardOutput.isEmpty())
            process.setStandardOutputFile(standardOutput);
        process.start(Program(), args);
        Run run;
        // A run that hangs ends here after two minutes with the default Run, and the QProcess
        // destructor kills the process still running.
        if (!process.waitForStarted(60000) || !process.waitForFinished(120000))
            return run;
        // The exit code means something only after a normal exit, so a crash is kept apart from
        // it.
        run.crashed = process.exitStatus() == QProcess::CrashExit;
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    void Write(const QString &name, const QByteArray &content) const
    {
        // Stopping at once keeps a missing input from showing up later as a puzzling failure of
        // the program under test.
        if (!WriteAll(Path(name), content))
            qFatal("cannot write %s", qPrintable(name));
    }

private slots:
    // Qt Test calls this once before the other slots. The names written here are used in the data
    // tables below, and many of the files are wrong in just one way, so that each row meets the
    // refusal it is about.
    void initTestCase()
    {
        // Checked first, since without the program every run would only report exit code -1.
        QVERIFY(QFileInfo(Program()).isExecutable());
        // The scene is 4 to 3, and the sizes expected of it (64 x 48, 40 x 30, 160 x 120) follow
        // from that when only one side is given.
        const QImage scene = PaintedScene(1600, 1200);
        Write("scene.jpg", Encode(scene, "jpeg", 90));
        Write("scene.png", Encode(scene.scaled(160, 120), "png"));
        // One to four: a width of 100 pins asks for a height of 400, past the limit of 256.
        Write("tall.png", Encode(PaintedScene(10, 40), "png"));
        const QByteArray png = Encode(PaintedScene(64, 48), "png");
        // The first half keeps the start of the file, so it still looks like a PNG and the failure
        // comes while its data is read.
        Write("cut.png", png.left(png.size() / 2));
        const QByteArray jpeg = Encode(PaintedScene(640, 480), "jpeg", 90);
        Write("cut.jpg", jpeg.left(jpeg.size() / 2));
        const QByteArray bmp = Encode(PaintedScene(64, 48), "bmp");
        // Only the end is missing: the header still promises all 48 rows.
        Write("cut.bmp", bmp.left(bmp.size() - 100));
        const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ffffff0000002c00000000010001000002024401003b");
        Write("dot.gif", gif);
        // The same bytes as dot.gif, broken off early, so the good and the bad GIF differ only in
        // being complete.
        Write("cut.gif", gif.left(30));
        Write("zero.png", WithPngSize(png, 0, 48));
        // 30000 x 30000 is 900 million pixels, well over the 120 million the message names, though
        // the file itself stays small.
        Write("huge.png", WithPngSize(png, 30000, 30000));
        Write("huge.jpg", WithJpegSize(jpeg, 30000, 30000));
        // The name says PNG but the content is text, so the refusal has to come from the content.
        Write("text.png", "this is not a picture\n");
        Write("empty.png", "");
        QVERIFY(QDir(m_Dir.path()).mkdir("folder.png"));
        // Opening a FIFO for reading normally blocks until someone writes to it, and nobody does
        // here. A program that opened it without looking at its type first could hang until the
        // timeout in Import.
        QCOMPARE(::mkfifo(qPrintable(Path("fifo.png")), 0600), 0);
        // 256 is the first value past the range, and it stands on the second line so that the line
        // number in the message is tested too.
        Write("bad-rgb.csv", "A1,Red,255,0,0\nA2,Green,0,256,0\n");
        Write("short-line.csv", "# code,name,red,green,blue\nA1,Red,255\n");
        Write("same-code.csv", "A1,Red,255,0,0\nA2,Green,0,255,0\nA1,Blue,0,0,255\n");
        Write("comments.csv", "# nothing but this\n\n");
        // The literals are split because a hex escape takes every hex digit that follows: written
        // together, the A1 would become part of the \xBF. The second mark sits in mid-file, and
        // the code after it must still be seen as a repeated A1.
        Write("joined.csv", "\xEF\xBB\xBF" "A1,Red,255,0,0\n" "\xEF\xBB\xBF" "A1,Blue,0,0,255\n");
        // The length is given because the constructor would otherwise stop at the NUL: 15 + 18 +
        // 16 = 49 bytes. Change the text and the number must change with it.
        Write("nul.csv", QByteArray("A1,Red,255,0,0\nA2,Gr\0een,0,255,0\nA3,Blue,0,0,255\n", 49));
        // The picture is small, so its size cannot be what gets it refused; only the number of
        // scans can.
        Write("bomb.jpg", WithLastScanRepeated(EncodeProgressiveJpeg(PaintedScene(320, 240), 90), 10000));
        QByteArray many;
        // Codes and red values run from 0 to 254, so no code and no color repeats and the count
        // alone, one over the limit of 254, is wrong.
        for (int i = 0; i < 255; ++i)
            many += QByteArray::number(i) + ",gray," + QByteArray::number(i) + ",0,0\n";
        Write("255.csv", many);
        // A comment, leading and trailing spaces, a carriage return and a blank line in one file:
        // the codes must be found all the same. The row named "owned" expects H01 and H18 from it.
        Write("owned.txt", "# the beads in my box\nH01\n  H18 \r\n\nH24\n");
        Write("owned-elsewhere.txt", "S01\nS13\n");
        // Both are real Hama codes, but neither bead is solid or pearl, so the default materials
        // leave nothing of this list.
        Write("owned-translucent.txt", "H19\nH24\n");
        // An octal escape ends at the 8, which is no octal digit, so this is H1, a NUL, then 8.
        // The length of 9 keeps what follows the NUL.
        Write("owned-nul.txt", QByteArray("H01\nH1\08\n", 9));
        Write("owned-nothing.txt", "# nothing yet\n");
        Write("material-word.csv", "A1,Red,255,0,0\nA2,Green,0,255,0,plastic\n");
    }

    // The painted scene as a photo becomes a design in Hama colors; the
    // design file reads back with exactly the counts printed, which are
    // the counts the editor's palette window shows for it.
    void designReadsBackWithTheCountsPrinted_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("64 x 48 in Hama colors") << QStringList{"--palette", "hama", "--width", "64"} << "scene.jpg"
                                                << QSize(64, 48);
        // The height alone is given: 30 rows of a 4 to 3 picture make 40 columns. The row also
        // covers options written with an equals sign.
        QTest::newRow("dithered, Perler, by height") << QStringList{"--palette=perler", "--height=30", "--dither",
                                                                    "floyd-steinberg"}
                                                     << "scene.jpg" << QSize(40, 30);
        // Without a width or height the design takes one pin for each pixel.
        QTest::newRow("8 of Artkal S") << QStringList{"--palette", "artkal-s", "--max-colors", "8"} << "scene.png"
                                       << QSize(160, 120);
        QTest::newRow("a new design's colors") << QStringList{} << "scene.png" << QSize(160, 120);
        QTest::newRow("a GIF") << QStringList{"--palette", "nabbi"} << "dot.gif" << QSize(1, 1);
    }
    void designReadsBackWithTheCountsPrinted()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        const Run run = Import(options + QStringList{picture, "design.csv"});
        // Checked before the exit code so that a failed run shows its own message.
        QVERIFY2(IsQualityLine(run.err), qPrintable(run.err));
        QCOMPARE(run.exitCode, 0);

        CZUVAData design;
        QVERIFY(design.ReadCsv(Path("design.csv").toStdString()));
        QCOMPARE(QSize(design.GetWidth(), design.GetHeight()), size);
        const QList<ListLine> list = ParseList(run.out);
        // Color 0 belongs to the empty cells and is not listed. Equal sizes also mean the design
        // carries no color that the list leaves out.
        QCOMPARE(list.size(), design.GetColorCount() - 1);
        int total = 0;
        for (int i = 1; i < design.GetColorCount(); ++i) {
            // The list is ordered by count, so a place in it says nothing about the color index,
            // and the lines are found by color instead.
            const auto it = std::find_if(list.begin(), list.end(),
                                         [&](const ListLine &l) { return l.hex == Hex(design.GetColor(std::uint8_t(i))); });
            QVERIFY2(it != list.end(), qPrintable(Hex(design.GetColor(std::uint8_t(i)))));
            QCOMPARE(it->count, design.GetPinCount(std::uint8_t(i)));
            total += it->count;
        }
        // Every cell holds a bead, so for 64 x 48 the counts must add up to 3072.
        QCOMPARE(total, size.width() * size.height());  // no transparency in these pictures
        // Most used first; equal counts may stand in either order.
        for (int i = 1; i < list.size(); ++i)
            QVERIFY(list[i - 1].count >= list[i].count);
        // This finds the option only as an argument of its own with the value after it. A row
        // using --max-colors=8 would pass without this check.
        const int limit = options.indexOf("--max-colors");
        if (limit >= 0)
            QVERIFY(list.size() <= options[limit + 1].toInt());
    }

    // The picture dialog (the preview) and zuvaimport make the same design
    // of the same picture with the same options, a JPEG decoded reduced too.
    void dialogAndToolMakeTheSameDesign_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("JPEG, 64 x 48") << "scene.jpg" << QSize(64, 48);
        // The widths of 20, 64 and 256 shrink the 1600 pixel photo by 80, 25 and 6.25 times, so
        // the reduced decoding is tried at very different scales.
        QTest::newRow("JPEG, 20 x 15") << "scene.jpg" << QSize(20, 15);
        QTest::newRow("JPEG, 256 x 192") << "scene.jpg" << QSize(256, 192);
        QTest::newRow("PNG, 80 x 60") << "scene.png" << QSize(80, 60);
    }
    void dialogAndToolMakeTheSameDesign()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        // Only the width is passed; the height the tool works out must equal the one handed to the
        // preview below.
        const Run run = Import({"--palette", "hama", "--width", QString::number(size.width()), picture, "same.csv"});
        QCOMPARE(run.exitCode, 0);
        CZUVAData design;
        QVERIFY(design.ReadCsv(Path("same.csv").toStdString()));
        QCOMPARE(QSize(design.GetWidth(), design.GetHeight()), size);

        ZUVABeadPalette palette = BundledPalette("hama");
        // A default selection stands for a run without --materials, --exclude or --only. Without
        // this step the preview could choose special beads that the tool leaves out.
        QCOMPARE(ZUVASelectBeads(palette, ZUVABeadSelection{}), std::string());
        CZUVAImportPreview preview;
        QCOMPARE(preview.ReadPicture(Path(picture).toStdString()), std::string());
        preview.SetSize(size);
        preview.SetPalette(palette);
        const std::vector<int> &pins = preview.Pins();
        QCOMPARE(pins.size(), std::size_t(size.width() * size.height()));
        int differ = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // The preview's pins lie row by row and index the palette directly: with a width
                // of 64, column 3 of row 2 is entry 131. The design file has its own color
                // numbers, so the colors are compared and not the indices.
                const ZUVABead &bead = palette[std::size_t(pins[std::size_t(y * size.width() + x)])];
                const COLORREF made = design.GetColor(design.GetPin(x, y));
                // Adding the comparison as 0 or 1 counts all cells that differ, so a failure tells
                // one stray cell from a wholly different design.
                differ += Hex(made) != QString::asprintf("%02x%02x%02x", bead.r, bead.g, bead.b);
            }
        QCOMPARE(differ, 0);
    }

    // The brand's own codes and names, as the shop lists them.
    void listNamesTheBrandsBeads()
    {
        // The pixels have exactly the colors of the two beads, so the nearest bead is beyond doubt
        // and the whole output can be compared, column spacing included.
        Write("pure.png", Encode([] {
            QImage image(3, 1, QImage::Format_RGB32);
            image.setPixel(0, 0, qRgb(20, 19, 21));    // H18 Black
            image.setPixel(1, 0, qRgb(20, 19, 21));
            image.setPixel(2, 0, qRgb(229, 236, 241));  // H01 White
            return image;
        }(), "png"));
        const Run run = Import({"--palette", "hama", "pure.png", "pure.csv"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QString("H18  Black  #141315      2\nH01  White  #e5ecf1      1\n"));
    }

    // A palette's texts reach the terminal with the controls it would obey
    // (retitle the window, clear the screen) written out, never as they are:
    // in the bead list and in the messages alike.
    void paletteTextsReachTheTerminalEscaped()
    {
        Write("one.png", Encode([] {
            QImage image(1, 1, QImage::Format_RGB32);
            image.fill(qRgb(255, 0, 0));
            return image;
        }(), "png"));
        Write("hostile.csv", "\x1b]0;owned\x07,\x1b[2JRed\xC2\x9B,255,0,0\n");
        const Run listed = Import({"--palette", "hostile.csv", "one.png", "one.csv"});
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.out, QString("\\x1b]0;owned\\x07  \\x1b[2JRed\\u009b  #ff0000      1\n"));
        // The same code twice makes the program quote it in an error message, which is a different
        // path to the terminal from the bead list.
        Write("hostile-twice.csv", "\x1b[2J,Red,255,0,0\n\x1b[2J,Red,255,0,0\n");
        const Run refused = Import({"--palette", "hostile-twice.csv", "one.png", "one.csv"});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("the code '\\x1b[2J' is already on line 1") && !refused.err.contains('\x1b'),
                 qPrintable(refused.err));
    }

    // Fully transparent parts stay empty and are not counted.
    void transparencyLeavesCellsEmpty()
    {
        // No size is passed below, so each pixel becomes one cell: 16 opaque red ones, one half
        // transparent, the rest clear.
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x)
                image.setPixel(x, y, qRgba(255, 0, 0, 255));
        image.setPixel(0, 0, qRgba(0, 0, 0, 128));  // half transparent black: gray over white
        Write("sprite.png", Encode(image, "png"));
        const Run run = Import({"sprite.png", "sprite.csv"});
        QCOMPARE(run.exitCode, 0);
        CZUVAData design;
        QVERIFY(design.ReadCsv(Path("sprite.csv").toStdString()));
        int empty = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                empty += design.GetPin(x, y) == 0;
        // 47 cells: partial transparency still gets a bead, only the fully clear pixels stay
        // empty.
        QCOMPARE(empty, 64 - 16 - 1);
        // The list starts with the largest count, so the 16 red beads come before the single gray
        // one.
        QCOMPARE(ParseList(run.out).first().count, 16);
    }

    // Every bad input: a clear message, status 1 (a file) or 2 (the
    // arguments), no crash, and the design file that was there untouched,
    // with nothing left beside it.
    void badInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString out = "existing.csv";
        // The message only has to occur somewhere in standard error, so a row can give just the
        // part that matters.
        auto row = [&](const char *name, const QStringList &args, int status, const char *message) {
            QTest::newRow(name) << args << status << QString(message);
        };
        row("not a picture", {"text.png", out}, 1, "not a picture in a format that can be read");
        row("empty file", {"empty.png", out}, 1, "the file is empty");
        row("PNG cut short", {"cut.png", out}, 1, "damaged or cut short");
        row("JPEG cut short", {"cut.jpg", out}, 1, "damaged or cut short");
        row("BMP cut short", {"cut.bmp", out}, 1, "cut short");
        row("GIF cut short", {"cut.gif", out}, 1, "cut short");
        // The words in parentheses are libpng's own, so this row depends on how the library
        // phrases them.
        row("zero width", {"zero.png", out}, 1,
            "cannot read picture 'zero.png': the picture is damaged or cut short: Unable to read image data "
            "(libpng warning: Image width is zero in IHDR; libpng error: Invalid IHDR data)");
        row("30000 x 30000 PNG", {"huge.png", out}, 1, "30000 x 30000 pixels, more than the 120 million");
        row("30000 x 30000 JPEG", {"huge.jpg", out}, 1, "30000 x 30000 pixels, more than the 120 million");
        row("no such picture", {"none.png", out}, 1, "No such file");
        row("picture is a folder", {"folder.png", out}, 1, "is a folder");
        row("picture is a FIFO", {"fifo.png", out}, 1, "not a regular file");
        row("palette color out of range", {"--palette", "bad-rgb.csv", "scene.png", out}, 1,
            "bad-rgb.csv': line 2: red, green and blue must be whole numbers from 0 to 255, not '0,256,0'");
        row("palette line too short", {"--palette", "short-line.csv", "scene.png", out}, 1,
            "line 2: expected code,name,red,green,blue but found 3 fields");
        row("palette code twice", {"--palette", "same-code.csv", "scene.png", out}, 1,
            "line 3: the code 'A1' is already on line 1");
        // 254 colors are allowed, so the complaint comes at the 255th line.
        row("palette of 255 colors", {"--palette", "255.csv", "scene.png", out}, 1, "line 255: more than 254 colors");
        row("palette without colors", {"--palette", "comments.csv", "scene.png", out}, 1, "no colors in it");
        row("palette files joined, each with its mark", {"--palette", "joined.csv", "scene.png", out}, 1,
            "joined.csv': line 2: the code 'A1' is already on line 1");
        row("palette with a NUL byte", {"--palette", "nul.csv", "scene.png", out}, 1,
            "nul.csv': line 2: a NUL byte, which a palette file of text never holds");
        row("unknown material in a palette", {"--palette", "material-word.csv", "scene.png", out}, 1,
            "material-word.csv': line 2: unknown material 'plastic'");
        row("unknown material", {"--materials", "solid,plastic", "scene.png", out}, 2,
            "--materials: unknown material 'plastic'; the materials are solid, pearl");
        // An empty value is still a value, so this message differs from that of an option with
        // nothing after it, as in the row "value missing".
        row("no material", {"--materials=", "scene.png", out}, 2, "--materials: no material given");
        row("no code to exclude", {"--exclude", ",", "scene.png", out}, 2, "--exclude needs a comma list of codes");
        // S01 is not a Hama code and h01 is H01 in lower case: codes are compared with regard to
        // case.
        row("every excluded code unknown", {"--palette", "hama", "--exclude", "S01,h01", "scene.png", out}, 2,
            "none of the codes given to --exclude is a color of this palette");
        row("every owned code unknown", {"--palette", "hama", "--only", "owned-elsewhere.txt", "scene.png", out}, 2,
            "none of the codes in the --only file is a color of this palette");
        // These codes are known to the palette, unlike those of the row before; it is the default
        // materials that reject them, hence the other message.
        row("owned beads all left out by material", {"--palette", "hama", "--only", "owned-translucent.txt",
                                                     "scene.png", out},
            2, "no color of the palette is left by --materials, --exclude and --only");
        // Hama has three glow beads, and these are their codes, so the two options together leave
        // nothing.
        row("every color excluded", {"--palette", "hama", "--materials", "glow", "--exclude", "H55,H56,H57",
                                     "scene.png", out},
            2, "no color of the palette is left");
        row("owned codes with a NUL byte", {"--palette", "hama", "--only", "owned-nul.txt", "scene.png", out}, 1,
            "code file 'owned-nul.txt': line 2: a NUL byte");
        row("no owned codes", {"--palette", "hama", "--only", "owned-nothing.txt", "scene.png", out}, 1,
            "code file 'owned-nothing.txt' holds no codes");
        row("no such code file", {"--only", "none.txt", "scene.png", out}, 1, "cannot read code file 'none.txt'");
        row("code file is a folder", {"--only", "folder.png", "scene.png", out}, 1, "cannot read code file");
        // The limit is 100 scans, and the file repeats its last one 10000 times.
        row("JPEG repeating a scan", {"bomb.jpg", out}, 1,
            "cannot read picture 'bomb.jpg': the picture is a JPEG of more than 100 scans");
        row("no such palette file", {"--palette", "none.csv", "scene.png", out}, 1, "No such file");
        // The name is neither a file nor a brand, and a slip in a brand's name is answered with
        // the names that exist.
        row("no such brand", {"--palette", "hamma", "scene.png", out}, 1,
            "the bundled palettes are hama, perler, artkal-s, nabbi, hama-mini,");
        // All inputs are good here, so the failure can only come from writing the design.
        row("design folder missing", {"scene.png", "nowhere/x.csv"}, 1, "cannot write design file");
        // The two spellings differ as text, so comparing the arguments as strings would miss this
        // and the picture would be overwritten.
        row("design is the picture", {"scene.png", "./scene.png"}, 2, "is the picture itself");
        row("width 0", {"--width", "0", "scene.png", out}, 2, "--width must be a whole number from 1 to 256, not '0'");
        row("width 257", {"--width=257", "scene.png", out}, 2, "--width must be a whole number from 1 to 256");
        row("height not a number", {"--height", "64px", "scene.png", out}, 2, "--height must be a whole number");
        // 40 / 10 x 100 = 400: the width is allowed, the height that follows from it is not.
        row("height follows beyond 256", {"--width", "100", "tall.png", out}, 2,
            "makes the design 100 x 400 pins for this 10 x 40 picture");
        row("max colors 0", {"--max-colors", "0", "scene.png", out}, 2, "--max-colors must be a whole number from 1 to 254");
        row("max colors 255", {"--max-colors", "255", "scene.png", out}, 2, "from 1 to 254");
        row("unknown dithering", {"--dither", "ordered", "scene.png", out}, 2,
            "--dither must be none or floyd-steinberg, not 'ordered'");
        row("background tolerance -1", {"--background-tolerance", "-1", "scene.png", out}, 2,
            "--background-tolerance must be a number from 0 to 100, not '-1'");
        row("background tolerance past 100", {"--background-tolerance=100.5", "scene.png", out}, 2,
            "--background-tolerance must be a number from 0 to 100");
        row("background color of five digits", {"--background", "#12345", "scene.png", out}, 2,
            "--background must be none, auto or #rrggbb, not '#12345'");
        row("background color not hex", {"--background", "#12345g", "scene.png", out}, 2,
            "--background must be none, auto or #rrggbb");
        // The upper limit is the number of pins of the largest design, 256 x 256 = 65536.
        row("min count not a number", {"--min-count", "x", "scene.png", out}, 2,
            "--min-count must be a whole number from 1 to 65536, not 'x'");
        row("min count 0", {"--min-count=0", "scene.png", out}, 2, "--min-count must be a whole number from 1");
        row("value missing", {"scene.png", out, "--palette"}, 2, "--palette needs a value");
        row("unknown option", {"--colours", "8", "scene.png", out}, 2, "unknown option '--colours'");
        row("no files", {}, 2, "no picture and design file given");
        row("one file", {"scene.png"}, 2, "expected a picture and a design file to write");
        row("three files", {"scene.png", out, "more.csv"}, 2, "expected a picture and a design file to write");
    }
    void badInput()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Never parsed, only compared byte for byte. It is written again for each row, so a row
        // that harmed it cannot affect the next.
        const QByteArray before = "16,16,1,17\r\r\n";
        Write("existing.csv", before);
        // Hidden entries are included so that a temporary file with a leading dot is noticed. The
        // listing has to be taken after existing.csv is written, or that file itself would count
        // as new.
        const QStringList entries = QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const Run run = Import(args);
        // Asked first, because the exit code of a crashed run has no meaning.
        QVERIFY(!run.crashed);
        QCOMPARE(run.exitCode, status);
        QVERIFY2(run.err.startsWith("zuvaimport: ") && run.err.contains(message), qPrintable(run.err));
        // Complaints belong on standard error alone; a script reading the list must get nothing.
        QCOMPARE(run.out, QString());
        QCOMPARE(ReadAll(Path("existing.csv")), before);
        QCOMPARE(QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
    }

    void helpAndPalettes()
    {
        const Run help = Import({"--help"});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("Usage: zuvaimport [options] PICTURE OUT.csv"));
        const Run list = Import({"--list-palettes"});
        QCOMPARE(list.exitCode, 0);
        // The dot does not match a newline, so name and count must stand on the same line. The
        // space after "hama" keeps the hama-mini line from matching in its place.
        for (const char *brand : {"hama .* 80 colors", "perler .* 102 colors", "artkal-s .* 199 colors",
                                  "nabbi .* 30 colors", "default .* 16 colors"})
            QVERIFY2(list.out.contains(QRegularExpression(brand)), brand);
    }

    // Each brand's colors by material, as the palette files give them.
    void listPalettesCountsMaterials()
    {
        const Run list = Import({"--list-palettes"});
        QCOMPARE(list.exitCode, 0);
        // The numbers of each row add up to its total, as in 53 + 1 + 10 + 10 + 3 + 3 = 80. A
        // material without beads is not mentioned: Hama has no glitter. The closing newline makes
        // sure nothing follows the last one.
        for (const char *line :
             {"hama .* 80 colors: 53 solid, 1 pearl, 10 translucent, 10 neon, 3 metallic, 3 glow\n",
              "perler .* 102 colors: 101 solid, 1 neon\n",
              "artkal-s .* 199 colors: 173 solid, 8 pearl, 6 translucent, 4 neon, 4 glitter, 1 metallic, 3 glow\n",
              "nabbi .* 30 colors: 30 solid\n", "default .* 16 colors: 16 solid\n"})
            QVERIFY2(list.out.contains(QRegularExpression(line)), qPrintable(list.out));
    }

    // A picture made of Hama's special beads' own colors: by default only
    // solid and pearl beads stand in for them, and the list names the
    // material of a bead that is not solid; asked for, the special beads
    // are used as they are.
    void specialBeadsOnlyWhenAskedFor_data()
    {
        QTest::addColumn<QStringList>("options");
        // An upper bound: every listed bead must be of one of these, but not each of them has to
        // occur.
        QTest::addColumn<QStringList>("materials");  // allowed in the list
        QTest::addColumn<QStringList>("codes");      // in the list
        QTest::addColumn<QStringList>("absent");     // not in the list
        QTest::newRow("default") << QStringList{} << QStringList{"solid", "pearl"} << QStringList{"H64"}
                                 << QStringList{"H19", "H24", "H34", "H39", "H61", "H55"};
        QTest::newRow("solid only") << QStringList{"--materials", "solid"} << QStringList{"solid"} << QStringList{}
                                    << QStringList{"H64", "H24"};
        QTest::newRow("every material")
            << QStringList{"--materials", "solid,pearl,translucent,neon,glitter,metallic,glow"}
            << QStringList{"solid", "pearl", "translucent", "neon", "metallic", "glow"}
            << QStringList{"H19", "H24", "H34", "H61", "H64", "H55"} << QStringList{};
        QTest::newRow("every material, some excluded")
            << QStringList{"--materials=solid,pearl,translucent,neon,glitter,metallic,glow", "--exclude", "H24,H61"}
            << QStringList{"solid", "pearl", "translucent", "neon", "metallic", "glow"}
            << QStringList{"H19", "H34", "H64"} << QStringList{"H24", "H61"};
        // H24 is in the file but is translucent, so owning it does not let it past the default
        // materials. H64 passes the materials but is not owned.
        QTest::newRow("owned") << QStringList{"--only", "owned.txt"} << QStringList{"solid"}
                               << QStringList{"H01", "H18"} << QStringList{"H24", "H64"};
    }
    void specialBeadsOnlyWhenAskedFor()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, materials);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, absent);
        ZUVABeadPalette hama;
        // The whole palette is loaded from the source tree with no selection applied, so the
        // colors of the special beads can be looked up even when the run itself may not use them.
        QCOMPARE(ZUVALoadBeadPalette("hama", {QFINDTESTDATA("../../import/palettes").toStdString()}, hama),
                 std::string());
        const QStringList special{"H01", "H18", "H19", "H24", "H34", "H39", "H61", "H64", "H55"};
        QImage image(int(special.size()), 1, QImage::Format_RGB32);
        // One pixel for each bead in its exact color, so a bead that is allowed has a perfect
        // match in itself and one that is not must be replaced.
        for (int x = 0; x < special.size(); ++x) {
            const auto bead = std::find_if(hama.begin(), hama.end(),
                                           [&](const ZUVABead &b) { return b.code == special[x].toStdString(); });
            // A code gone from the palette file must stop the test here, before the iterator is
            // used.
            QVERIFY(bead != hama.end());
            image.setPixel(x, 0, qRgb(bead->r, bead->g, bead->b));
        }
        Write("special.png", Encode(image, "png"));
        const Run run = Import(QStringList{"--palette", "hama"} + options + QStringList{"special.png", "special.csv"});
        QVERIFY2(IsQualityLine(run.err), qPrintable(run.err));
        QCOMPARE(run.exitCode, 0);
        QStringList listed;
        for (const ListLine &line : ParseList(run.out)) {
            listed.append(line.code);
            const auto bead = std::find_if(hama.begin(), hama.end(),
                                           [&](const ZUVABead &b) { return b.code == line.code.toStdString(); });
            QVERIFY2(bead != hama.end(), qPrintable(line.code));
            const QString material = ZUVABeadMaterialWord(bead->material);
            QVERIFY2(materials.contains(material), qPrintable(line.code + " " + material));
            const QString name = QString::fromStdString(bead->name);
            // A solid bead is listed by its plain name, any other with its material added, as in
            // "name (pearl)".
            QCOMPARE(line.name, material == "solid" ? name : name + " (" + material + ")");
        }
        for (const QString &code : codes)
            QVERIFY2(listed.contains(code), qPrintable(run.out));
        for (const QString &code : absent)
            QVERIFY2(!listed.contains(code), qPrintable(run.out));
    }

    // A cartoon on a white page: the page costs no bead, the white the
    // drawing encloses stays, and specks on it take their surroundings'
    // color, but one with no colored neighbour has none to take; the
    // report says what is left.
    void cleanedCartoon()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is changed pixel by pixel and
            // encoded. Without antialiasing, which is off by default, the drawing has flat colors
            // and no mixed edges.
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 2));
            painter.setBrush(QColor(250, 200, 0));
            painter.drawEllipse(QRect(8, 5, 24, 20));
            painter.setBrush(Qt::white);
            painter.drawEllipse(QRect(12, 9, 8, 8));  // an eye
        }
        // All its neighbours are page, which the background option turns into empty cells.
        image.setPixel(2, 27, qRgb(0, 0, 255));  // a speck on the page
        // This point lies in the yellow of the body, below the eye; its right neighbour (21, 20)
        // serves as the reference for that yellow.
        image.setPixel(20, 20, qRgb(0, 0, 255));  // a speck inside
        Write("cartoon.png", Encode(image, "png"));
        const Run plain = Import({"--palette", "hama", "cartoon.png", "plain.csv"});
        QCOMPARE(plain.exitCode, 0);
        const Run cleaned =
            Import({"--palette", "hama", "--background", "auto", "--despeckle", "cartoon.png", "cleaned.csv"});
        QCOMPARE(cleaned.exitCode, 0);
        QVERIFY2(IsQualityLine(cleaned.err), qPrintable(cleaned.err));
        CZUVAData before, after;
        QVERIFY(before.ReadCsv(Path("plain.csv").toStdString()));
        QVERIFY(after.ReadCsv(Path("cleaned.csv").toStdString()));
        // The color of the page is taken from the plain design's corner, so the test does not need
        // to know which bead stands for white.
        const COLORREF page = before.GetColor(before.GetPin(0, 0));
        int empty = 0, white = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const std::uint8_t pin = after.GetPin(x, y);
                empty += pin == 0;
                // White cells that still hold a bead were not reached from the page.
                white += pin != 0 && after.GetColor(pin) == page;
            }
        // The drawing with its outline covers roughly 450 of the 1200 cells, so well over the 600
        // asked for should be empty.
        QVERIFY2(empty > 40 * 30 / 2, qPrintable(QString::number(empty)));
        QVERIFY2(white >= 4, qPrintable(QString::number(white)));  // the eye
        QVERIFY(after.GetPin(2, 27) != 0);  // the speck alone on the page: no color around to take
        QCOMPARE(after.GetPin(20, 20), after.GetPin(21, 20));  // the speck inside takes its surroundings'
        // In the plain run the speck must still differ from its neighbour; otherwise the equality
        // above would prove nothing about the cleaning.
        QVERIFY(before.GetPin(20, 20) != before.GetPin(21, 20));
        // The report: isolated beads counted after the cleaning, in the
        // plain run too, where the specks are.
        static const QRegularExpression count(R"(isolated beads: (\d+))");
        // If the line is missing, captured(1) is empty and becomes 0, which the comparison below
        // rejects.
        const int plainIsolated = count.match(plain.err).captured(1).toInt();
        const int cleanedIsolated = count.match(cleaned.err).captured(1).toInt();
        // At least one is left because the speck on the page stays, and there are fewer than
        // before because the one inside was recolored.
        QVERIFY2(cleanedIsolated >= 1 && cleanedIsolated < plainIsolated, qPrintable(plain.err + cleaned.err));

        // Corners that do not agree: the design is written as without the option.
        image.setPixel(39, 29, qRgb(255, 0, 0));
        // The red fills a 2 x 2 block in the bottom right corner while the other three corners
        // remain white.
        image.setPixel(38, 29, qRgb(255, 0, 0));
        image.setPixel(39, 28, qRgb(255, 0, 0));
        image.setPixel(38, 28, qRgb(255, 0, 0));
        Write("corner.png", Encode(image, "png"));
        const Run noisy = Import({"--palette", "hama", "--background=auto", "corner.png", "noisy.csv"});
        QCOMPARE(noisy.exitCode, 0);
        // This is a notice, not a failure: the run still exits with 0 and writes its design.
        QVERIFY2(noisy.err.startsWith("zuvaimport: the corners do not share one color"), qPrintable(noisy.err));
        const Run without = Import({"--palette", "hama", "corner.png", "without.csv"});
        QCOMPARE(ReadAll(Path("noisy.csv")), ReadAll(Path("without.csv")));
        QCOMPARE(noisy.out, without.out);

        // Rare colors merged: no color of the list under the count.
        const Run merged = Import({"--palette", "hama", "--min-count", "20", "cartoon.png", "merged.csv"});
        QCOMPARE(merged.exitCode, 0);
        // The blue of the two specks covers only two cells, so it is among the colors that must be
        // gone from this list.
        for (const ListLine &line : ParseList(merged.out))
            QVERIFY2(line.count >= 20, qPrintable(merged.out));
    }

    // A full disk behind standard output is reported, not passed over.
    void fullStandardOutput()
    {
        // On Linux every write to /dev/full fails as on a full disk. Buffered output may meet that
        // error only when it is flushed, so the program has to check then as well. The inputs are
        // good, so status 1 can only come from the output.
        const Run run = Import({"scene.png", "full.csv"}, "/dev/full");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("cannot write to standard output"), qPrintable(run.err));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// class, for the slots to be found and linked.
ZUVA_REGISTER_TEST(TestZuvaImport)
#include "TestZuvaImport.moc"
