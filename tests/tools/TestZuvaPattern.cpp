// The bead pattern PDF end to end: zuvaexport run as a user would, the PDF
// read back with poppler's tools: pages and paper, the labels, codes and
// counts as text, and the pegs measured on a 600 dpi picture of the page.
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "tests/ZUVATestMain.h"

namespace {

struct Rgb {
    int r, g, b;
};
// Hama's own colors, so that the pattern names their beads exactly.
constexpr Rgb kRed{180, 6, 14};     // H05 Red
constexpr Rgb kBlue{2, 57, 163};    // H08 Blue
constexpr Rgb kBlack{20, 19, 21};   // H18 Black
constexpr Rgb kOdd{100, 50, 200};   // in no brand: shown as its hex color with the nearest bead

// Writes a design file: palette index 0 is the empty cell, colors from 1.
void WriteDesign(const QString &path, int width, int height, const QList<Rgb> &colors,
                 const std::function<int(int x, int y)> &cell)
{
    QByteArray text = QByteArray::number(width) + ',' + QByteArray::number(height) + ",1," +
                      QByteArray::number(colors.size() + 1) + "\r\r\n000000";
    for (const Rgb &c : colors)
        text += ',' + QString::asprintf("%02x%02x%02x", c.b, c.g, c.r).toLatin1();
    text += "\r\r\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            text += QString::asprintf(x ? ",%02x" : "%02x", cell(x, y)).toLatin1();
        text += "\r\r\n";
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;  // PDF points from the page's top left
    double centreX() const { return (xMin + xMax) / 2; }
};

constexpr double kMmPerPoint = 25.4 / 72;
constexpr int kDpi = 600;

}  // namespace

class TestZuvaPattern : public QObject {
    Q_OBJECT

    QTemporaryDir m_Dir;

    QString Path(const QString &name) const { return m_Dir.filePath(name); }

    // Runs the exporter; returns its exit status, standard error in err.
    int Export(const QStringList &args, QString *err = nullptr, const std::function<void()> &inChild = {},
               const QString &lang = "C.UTF-8") const
    {
        QProcess process;
        if (inChild)
            process.setChildProcessModifier(inChild);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", lang);
        env.remove("LC_ALL");
        env.remove("LC_MESSAGES");
        env.remove("LANGUAGE");
        env.remove("LC_PAPER");
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationDirPath() + "/zuvaexport", args);
        if (!process.waitForFinished(120000))
            return -1;
        if (err)
            *err = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    static QByteArray Tool(const QString &program, const QStringList &args)
    {
        QProcess process;
        process.start(program, args);
        process.waitForFinished(120000);
        return process.readAllStandardOutput();
    }

    static QString PageText(const QString &pdf, int page)
    {
        return QString::fromUtf8(
            Tool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"}));
    }

    static QList<Word> Words(const QString &pdf, int page)
    {
        const QString html = QString::fromUtf8(
            Tool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-bbox", pdf, "-"}));
        static const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        QList<Word> words;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                             m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
        return words;
    }

    // The page as a picture, its top heightMm only (the whole page at 600
    // dpi is more than Qt reads at once).
    QImage Picture(const QString &pdf, int page, int dpi, double heightMm = 297) const
    {
        const QString stem = Path(QString("page%1-%2").arg(page).arg(dpi));
        Tool("pdftoppm", {"-f", QString::number(page), "-l", QString::number(page), "-r", QString::number(dpi),
                          "-x", "0", "-y", "0", "-W", QString::number(int(210 / 25.4 * dpi)), "-H",
                          QString::number(int(heightMm / 25.4 * dpi)), "-singlefile", "-png", pdf, stem});
        return QImage(stem + ".png").convertToFormat(QImage::Format_RGB888);
    }

    static QString PdfInfo(const QString &pdf, const QString &field)
    {
        const QString info = QString::fromUtf8(Tool("pdfinfo", {pdf}));
        const QRegularExpression line("^" + field + R"(:\s*(.*)$)", QRegularExpression::MultilineOption);
        return line.match(info).captured(1).trimmed();
    }

private slots:
    void initTestCase() { QVERIFY(m_Dir.isValid()); }

    // A 64 x 48 design on hama-midi: the overview and six board pages, every
    // board's label and covered cells, the legend's codes and totals, and each
    // board's counts, which add up to the legend's. Board B1 holds no bead:
    // the map marks it empty and it gets no page.
    void overviewAndBoards()
    {
        const QString design = Path("d64.csv"), pdf = Path("d64.pdf");
        // Red everywhere left of column 30, blue right of it, black in the
        // bottom rows, one odd color; B1 (columns 30-58, rows 1-29) empty.
        WriteDesign(design, 64, 48, {kRed, kBlue, kBlack, kOdd}, [](int x, int y) {
            if (y < 29 && x >= 29 && x < 58)
                return 0;
            if (x == 63 && y == 0)
                return 4;
            return y >= 40 ? 3 : x < 29 ? 1 : 2;
        });
        QString err;
        QCOMPARE(Export({design, pdf, "--paper", "a4"}, &err), 0);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QCOMPARE(PdfInfo(pdf, "Pages"), QString("6"));
        QVERIFY(PdfInfo(pdf, "Page size").startsWith("595 x 842"));

        const QString overview = PageText(pdf, 1);
        QVERIFY(overview.contains("B1 空"));
        // Totals: red 29*40, blue (35*40 less B1's 29*29 and the odd cell), black 64*8.
        const int red = 29 * 40, blue = 35 * 40 - 29 * 29 - 1, black = 64 * 8;
        QVERIFY2(QRegularExpression(QString(R"(H05 Red\s+%1\s+2\b)").arg(red)).match(overview).hasMatch(),
                 qPrintable(overview));
        QVERIFY(QRegularExpression(QString(R"(H08 Blue\s+%1\s+1\b)").arg(blue)).match(overview).hasMatch());
        QVERIFY(QRegularExpression(QString(R"(H18 Black\s+%1\s+1\b)").arg(black)).match(overview).hasMatch());
        QVERIFY(QRegularExpression(R"(#6432C8 ≈ H\d+ \(ΔE \d+\.\d\) .*\s1\s+1\b)").match(overview).hasMatch());
        for (const char *symbol : {"■", "▲", "▼", "◆"})
            QVERIFY(overview.contains(QString::fromUtf8(symbol)));

        const QStringList labels{"A1", "C1", "A2", "B2", "C2"};
        const QStringList covers{"列 1–29、行 1–29", "列 59–64、行 1–29", "列 1–29、行 30–48",
                                 "列 30–58、行 30–48", "列 59–64、行 30–48"};
        QMap<QString, int> sums;
        for (int i = 0; i < labels.size(); ++i) {
            const QString text = PageText(pdf, i + 2);
            QVERIFY2(text.contains("ボード " + labels[i]), qPrintable(labels[i]));
            QVERIFY2(text.contains(covers[i]), qPrintable(text.left(300)));
            QVERIFY(text.contains("100 mm"));
            static const QRegularExpression count(R"((H\d+) [A-Za-z ]+?\s+(\d+)\s*$)",
                                                  QRegularExpression::MultilineOption);
            for (auto it = count.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                sums[m.captured(1)] += m.captured(2).toInt();
            }
        }
        QCOMPARE(sums.value("H05"), red);
        QCOMPARE(sums.value("H08"), blue);
        QCOMPARE(sums.value("H18"), black);
    }

    // The first and last peg of a full row lie (pegs - 1) pitches apart on
    // paper, measured both in the PDF's coordinates (the symbols' boxes) and
    // on a 600 dpi picture (the beads' ink); the calibration line is 100 mm.
    void trueScale_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("pegs");
        QTest::addColumn<double>("span");  // millimetres, first to last peg centre
        QTest::newRow("hama-midi") << "hama-midi" << 29 << 140.0;
        QTest::newRow("hama-mini") << "hama-mini" << 57 << 140.0;
        QTest::newRow("perler") << "perler" << 29 << 139.72;
    }

    void trueScale()
    {
        QFETCH(QString, board);
        QFETCH(int, pegs);
        QFETCH(double, span);
        const QString design = Path(board + ".csv"), pdf = Path(board + ".pdf");
        WriteDesign(design, pegs, 2, {kRed}, [](int, int y) { return y == 0 ? 1 : 0; });
        QCOMPARE(Export({design, pdf, "--paper", "a4", "--board", board}), 0);

        // The board's top row (the counts under the board show the symbol once more).
        QList<Word> symbols;
        for (const Word &w : Words(pdf, 2))
            if (w.text == QString::fromUtf8("■") && (symbols.isEmpty() || qAbs(w.yMin - symbols[0].yMin) < 0.5))
                symbols << w;
        QCOMPARE(symbols.size(), pegs);
        const double pdfSpan = (symbols.last().centreX() - symbols.first().centreX()) * kMmPerPoint;
        QVERIFY2(qAbs(pdfSpan - span) <= 0.05, qPrintable(QString::number(pdfSpan, 'f', 4)));

        // The board and the line under it lie in the top 200 mm.
        const QImage page = Picture(pdf, 2, kDpi, 200);
        QVERIFY(!page.isNull());
        auto isRed = [&](int x, int y) {
            const uchar *p = page.constScanLine(y) + 3 * x;
            return p[0] > 120 && p[1] < 80 && p[2] < 80;
        };
        // The top row of red ink is the beads' top. Seen from above, every
        // column of pixels through a bead meets its red ring, whatever the
        // symbol inside: each bead is one run of columns, centred on its peg.
        int top = -1;
        for (int y = 0; y < page.height() && top < 0; ++y)
            for (int x = 0; x < page.width() && top < 0; ++x)
                if (isRed(x, y))
                    top = y;
        QVERIFY(top >= 0);
        const int bottom = top + int(0.8 * span / (pegs - 1) / 25.4 * kDpi);
        QList<QPair<int, int>> runs;
        for (int x = 0; x < page.width(); ++x) {
            bool red = false;
            for (int y = top; y < bottom && !red; ++y)
                red = isRed(x, y);
            if (!red)
                continue;
            // An edge pixel may miss the threshold; beads stand 0.3 mm or more apart.
            if (!runs.isEmpty() && runs.last().second >= x - 3)
                runs.last().second = x;
            else
                runs.push_back({x, x});
        }
        QCOMPARE(runs.size(), pegs);
        const double inkSpan = ((runs.last().first + runs.last().second) - (runs.first().first + runs.first().second)) /
                               2.0 * 25.4 / kDpi;
        QVERIFY2(qAbs(inkSpan - span) <= 0.1, qPrintable(QString::number(inkSpan, 'f', 3)));

        // The longest run of black ink on any line is the calibration line.
        int longest = 0;
        for (int y = 0; y < page.height(); ++y) {
            int run = 0;
            for (int x = 0; x < page.width(); ++x) {
                const uchar *p = page.constScanLine(y) + 3 * x;
                run = p[0] < 128 && p[1] < 128 && p[2] < 128 ? run + 1 : 0;
                longest = qMax(longest, run);
            }
        }
        QVERIFY2(qAbs(longest * 25.4 / kDpi - 100.0) <= 0.1, qPrintable(QString::number(longest * 25.4 / kDpi)));
    }

    // Mirrored, design column 1 is on the board's right: its bead and its
    // column number. In black and white the board pages hold no color.
    void mirrorAndBlackAndWhite()
    {
        const QString design = Path("corner.csv");
        WriteDesign(design, 29, 29, {kRed, kBlue}, [](int x, int y) {
            return y == 0 && x == 0 ? 1 : y == 0 && x == 28 ? 2 : y == 28 ? 2 : 0;
        });
        for (const bool mirror : {false, true}) {
            const QString pdf = Path(mirror ? "mirrored.pdf" : "plain.pdf");
            QCOMPARE(Export(mirror ? QStringList{design, pdf, "--mirror"} : QStringList{design, pdf}), 0);
            const QList<Word> words = Words(pdf, 2);
            const Word *first = nullptr, *last = nullptr, *one = nullptr, *five = nullptr;
            for (const Word &w : words) {
                if (w.text == QString::fromUtf8("■") && !first)
                    first = &w;  // column 1's bead (red, the first color)
                if (w.text == QString::fromUtf8("▲") && !last)
                    last = &w;  // column 29's, in the top row
                if (w.text == "1" && (!one || w.yMin < one->yMin))
                    one = &w;  // the column number above the board
                if (w.text == "5" && (!five || w.yMin < five->yMin))
                    five = &w;
            }
            QVERIFY(first && last && one && five);
            QCOMPARE(first->centreX() > last->centreX(), mirror);
            QCOMPARE(one->centreX() > five->centreX(), mirror);
        }

        const QString pdf = Path("bw.pdf");
        QCOMPARE(Export({design, pdf, "--bw"}), 0);
        auto colored = [](const QImage &page) {
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x) {
                    const uchar *p = page.constScanLine(y) + 3 * x;
                    if (qMax(qMax(p[0], p[1]), p[2]) - qMin(qMin(p[0], p[1]), p[2]) > 16)
                        return true;
                }
            return false;
        };
        const QImage bw = Picture(pdf, 2, 100), plain = Picture(Path("plain.pdf"), 2, 100);
        QVERIFY(!bw.isNull() && !plain.isNull());
        QVERIFY(!colored(bw));
        QVERIFY(colored(plain));
    }

    // On an English desktop the pages speak English, with no Japanese left.
    void englishPages()
    {
        const QString design = Path("english.csv"), pdf = Path("english.pdf");
        WriteDesign(design, 40, 3, {kRed, kOdd}, [](int x, int) { return x == 39 ? 2 : 1; });
        QString err;
        QCOMPARE(Export({design, pdf, "--paper", "a4"}, &err, {}, "en_US.UTF-8"), 0);
        QVERIFY2(err.isEmpty(), qPrintable(err));
        QCOMPARE(PdfInfo(pdf, "Pages"), QString("3"));
        const QString overview = PageText(pdf, 1), board = PageText(pdf, 3);
        QVERIFY2(overview.contains("english — bead pattern") && overview.contains("Page 1 of 3"), qPrintable(overview));
        QVERIFY2(board.contains("Board B1") && board.contains("Design columns 30–40, rows 1–3"), qPrintable(board));
        static const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
        for (int page = 1; page <= 3; ++page)
            QVERIFY2(!PageText(pdf, page).contains(japanese), qPrintable(PageText(pdf, page)));
        // A board refused is said in English too.
        QCOMPARE(Export({"--board", "hama-huge", design, Path("refused.pdf")}, &err, {}, "en_US.UTF-8"), 2);
        QVERIFY2(err.contains("the board 'hama-huge' is neither a board system"), qPrintable(err));
    }

    // Files the reader takes whose cells name colors past the palette: such
    // a cell has no bead and shows as an empty peg.
    void cellsPastThePalette_data()
    {
        QTest::addColumn<QByteArray>("design");
        QTest::addColumn<QString>("pages");
        QTest::newRow("no palette at all") << QByteArray("3,2,1,0\r\r\n\r\r\n01,01,01\r\r\n00,00,00\r\r\n") << "1";
        QTest::newRow("one bead among strays")
            << QByteArray("3,2,20,2\r\r\n000000,0000ff\r\r\n14,01,01\r\r\n14,14,14\r\r\n") << "2";
    }
    void cellsPastThePalette()
    {
        QFETCH(QByteArray, design);
        QFETCH(QString, pages);
        const QString path = Path("strays.csv"), pdf = Path("strays.pdf");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(design);
        file.close();
        QString err;
        QCOMPARE(Export({path, pdf}, &err), 0);
        QCOMPARE(PdfInfo(pdf, "Pages"), pages);
    }

    // What is refused, with its status and message; a refused or failed
    // write leaves no file behind and an old file as it was.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown board") << QStringList{"--board", "hama-huge"} << "x.pdf" << 2
                                       << "ボードの種類";
        QTest::newRow("pitch too large") << QStringList{"--board", "29x29@25"} << "x.pdf" << 2
                                         << "のピッチは 1.0 から 20.0 mm です";
        QTest::newRow("too many pegs") << QStringList{"--board", "300x29@5"} << "x.pdf" << 2
                                       << "のペグ数は横、縦とも 1 から 256 です";
        QTest::newRow("board larger than A4") << QStringList{"--board", "40x40@5"} << "x.pdf" << 2
                                              << "用紙の印刷できる範囲 (190.0 × 277.0 mm) に収まりません";
        QTest::newRow("unknown paper") << QStringList{"--paper", "a3"} << "x.pdf" << 2 << "--paper は a4 か letter です";
        QTest::newRow("pattern option for a picture") << QStringList{"--bw"} << "x.png" << 2
                                                      << "--bw は図案のためのオプションです";
        QTest::newRow("unknown palette") << QStringList{"--palette", "nosuchbrand"} << "x.pdf" << 2
                                         << "nosuchbrand";
        QTest::newRow("no such folder") << QStringList{} << "missing/x.pdf" << 1 << "に書き込めません";
    }

    void refusals()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, output);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString design = Path("small.csv");
        WriteDesign(design, 3, 3, {kRed}, [](int, int) { return 1; });
        QString err;
        QCOMPARE(Export(options + QStringList{design, Path(output)}, &err), status);
        QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY(!QFileInfo::exists(Path(output)));
    }

    // A write that fails on the way (the file size limit, which binds root
    // too) keeps the PDF it would replace and leaves nothing beside it.
    void failedWriteKeepsTheOldFile()
    {
        const QString folder = Path("kept");
        QVERIFY(QDir().mkpath(folder));
        const QString design = Path("small.csv"), pdf = folder + "/old.pdf";
        WriteDesign(design, 3, 3, {kRed}, [](int, int) { return 1; });
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QString err;
        QCOMPARE(Export({design, pdf}, &err,
                        [] {
                            const rlimit limit{4096, 4096};
                            ::setrlimit(RLIMIT_FSIZE, &limit);
                        }),
                 1);
        QVERIFY2(err.contains("に書き込めません"), qPrintable(err));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"old.pdf"});
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }

    // A design in Artkal C beads printed with no board named: Artkal's mini
    // board at 2.81 mm, its beads counted in its bags; a board named wins.
    void seriesBoardWhenNoneIsNamed()
    {
        const QString design = Path("artkalc.csv"), pdf = Path("artkalc.pdf");
        // C13 Pastel Green (also Artkal A's A13) and CE01 Columbia Blue (Artkal C's alone).
        WriteDesign(design, 60, 10, {{139, 178, 58}, {195, 206, 214}}, [](int x, int) { return x < 30 ? 1 : 2; });
        QString err;
        QCOMPARE(Export({design, pdf, "--paper", "a4"}, &err), 0);
        QString overview = PageText(pdf, 1);
        QVERIFY2(overview.contains("artkal-mini (50 × 50 ピン、ピッチ 2.81 mm)"), qPrintable(overview.left(600)));
        QVERIFY(overview.contains("1 袋 2000 個"));
        QVERIFY(overview.contains("Artkal C (2.6 mm)"));
        QVERIFY(overview.contains("CE01 Columbia Blue"));
        QCOMPARE(Export({design, pdf, "--paper", "a4", "--board", "hama-midi"}, &err), 0);
        overview = PageText(pdf, 1);
        QVERIFY(overview.contains("hama-midi (29 × 29 ピン、ピッチ 5.00 mm)"));
    }
};

ZUVA_REGISTER_TEST(TestZuvaPattern)
#include "TestZuvaPattern.moc"
