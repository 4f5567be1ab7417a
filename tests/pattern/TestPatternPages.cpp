// The pattern's symbols and its pages without a PDF reader: every color of
// the largest palette gets its own symbol from the installed font, and a
// legend too long for one page goes on to more overview pages.
#include <QBuffer>
#include <QPdfWriter>
#include <QRawFont>
#include <QSet>
#include <QtTest>

#include "design/ZUVAData.h"
#include "pattern/ZUVAPattern.h"
#include "pattern/ZUVAPatternFonts.h"
#include "pattern/ZUVAPatternSymbols.h"
#include "tests/ZUVATestMain.h"

class TestPatternPages : public QObject {
    Q_OBJECT

private slots:
    void symbolsAreDistinctAndInTheFont()
    {
        QFont font = ZUVAPatternSymbolFont(10);
        const QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName(), QString("DejaVu Sans"));
        QSet<QString> seen;
        for (int n = 0; n < CZUVAData::kMaxPaletteCount - 1; ++n) {
            const QString symbol = ZUVAPatternSymbol(n);
            QVERIFY2(!seen.contains(symbol), qPrintable(symbol));
            seen.insert(symbol);
            for (const QChar c : symbol) {
                QVERIFY2(raw.supportsCharacter(c), qPrintable(symbol));
            }
        }
        // Of each group of look-alikes at 2.5 mm, one at most is a symbol of its own.
        const QStringList lookAlikes{"0OoQ", "1lI|", "5S$§", "2Z", "8B", "6Gb", "Xx×✗", "+t", "9q",
                                     "Δ△", "ΓF", "ΛA", "Ππ", "hn", "◆♦", "Cc", "Kk", "Ss", "Uu", "Vv", "Ww",
                                     "Zz", "Pp", "Yy"};
        for (const QString &group : lookAlikes) {
            int inUse = 0;
            for (const QChar c : group)
                inUse += seen.contains(QString(c)) ? 1 : 0;
            QVERIFY2(inUse <= 1, qPrintable(group));
        }
    }

    // 253 colors with one bead each, all on one board: the legend fills the first
    // overview page under the map and goes on; the board's counts go on too.
    void longLegendsTakeMorePages()
    {
        CZUVAData data;
        const std::string rows = [] {
            std::string csv = "23,11,1,254\r\r\n000000";
            for (int i = 1; i < 254; ++i) {
                char color[8];
                std::snprintf(color, sizeof color, ",%06x", i * 65793);
                csv += color;
            }
            for (int i = 0; i < 253; ++i) {
                char cell[8];
                std::snprintf(cell, sizeof cell, i % 23 == 0 ? "\r\r\n%02x" : ",%02x", i + 1);
                csv += cell;
            }
            return csv + "\r\r\n";
        }();
        data.ParseCsv(rows.data(), rows.size());
        QCOMPARE(data.GetPinCount(253), 1);
        ZUVAPatternOptions options;
        options.board = {"", 29, 29, 1.0};
        QString error;
        const int oneBoard = ZUVAPatternPageCount(data, options, ZUVAPatternPdfPrintable(QPageSize::A4), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        options.board = {"", 1, 1, 1.0};
        const int boardPerBead = ZUVAPatternPageCount(data, options, ZUVAPatternPdfPrintable(QPageSize::A4), &error);
        // A board a bead: 253 board pages after the overview's.
        const int overviewPages = boardPerBead - 253;
        QVERIFY2(overviewPages >= 2, qPrintable(QString::number(overviewPages)));
        QVERIFY2(oneBoard - overviewPages >= 2, qPrintable(QString::number(oneBoard)));
    }

    // Pages asked for past the pattern's end (other paper chosen in the
    // print dialog) are refused with the real page count, nothing drawn.
    void pagesPastTheEndAreRefused()
    {
        CZUVAData data;
        const std::string csv = "2,2,1,2\r\r\n000000,0000ff\r\r\n01,01\r\r\n01,00\r\r\n";
        data.ParseCsv(csv.data(), csv.size());
        ZUVAPatternOptions options;
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QString error;
        QVERIFY(!ZUVADrawPattern(data, options, writer, &error, 5, 6));
        QVERIFY2(error.contains(QStringLiteral("図案は 2 ページです")), qPrintable(error));
        QVERIFY(ZUVADrawPattern(data, options, writer, &error, 2, 9));
    }
};

ZUVA_REGISTER_TEST(TestPatternPages)
#include "TestPatternPages.moc"
