// The board argument of a pattern: the board systems by name, a board of
// the user's own as COLSxROWS@PITCH, and what is refused with its message.
#include <QtTest>

#include "design/ZUVAPegboard.h"
#include "tests/ZUVATestMain.h"

// Checks ZUVAParsePegboard against a table with one row per board text. parse_data fills the table
// through two helpers, one for accepted and one for refused texts, and Qt Test calls parse once
// for each row. The column count decides which checks parse runs. An accepted board is also
// written out with ZUVAPegboardText and parsed again, so the two functions are held to each other.
class TestPegboard : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");  // 0: refused
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<QString>("message");  // part of the refusal
        auto ok = [](const char *text, int columns, int rows, double pitch) {
            QTest::newRow(text) << text << columns << rows << pitch << QString();
        };
        // 0 columns can mark a refusal because a board of 0 columns is itself refused, as a row
        // below checks.
        auto refused = [](const char *name, const char *text, const char *message) {
            QTest::newRow(name) << text << 0 << 0 << 0.0 << message;
        };
        ok("hama-midi", 29, 29, 5.00);
        ok("hama-mini", 57, 57, 2.50);
        ok("hama-maxi", 16, 16, 10.00);
        ok("perler", 29, 29, 4.99);
        ok("perler-mini", 56, 56, 2.69);
        ok("artkal-midi", 29, 29, 5.00);
        ok("artkal-mini", 50, 50, 2.81);
        ok("Hama-Midi", 29, 29, 5.00);
        ok("32x32@5.1", 32, 32, 5.1);
        ok("29X30@5", 29, 30, 5.0);
        // This row and the next are the ends of both ranges, and both ends are accepted. The
        // refused rows step just outside them: 0, 257, 0.99 and 20.01.
        ok("1x1@1.0", 1, 1, 1.0);
        ok("256x256@20", 256, 256, 20.0);
        // Leading zeros do not make a number octal: 08 is 8.
        ok("007x08@04.990", 7, 8, 4.99);
        const char *neither = "は、ボードの種類 (hama-midi, hama-mini, hama-maxi, perler, perler-mini, "
                              "artkal-midi, artkal-mini) でも 32x32@5.1 のような 列x行@ピッチ でもありません";
        refused("empty", "", neither);
        refused("unknown name", "hama", neither);
        refused("no pitch", "32x32", neither);
        refused("no rows", "32@5", neither);
        // Both separators are there, but the part before @ is only "32", without an x.
        refused("@ before x", "32@5x5", neither);
        refused("custom is no name", "custom", neither);
        refused("0 columns", "0x29@5", "のペグ数は横、縦とも 1 から 256 です");
        refused("257 rows", "29x257@5", "のペグ数は横、縦とも 1 から 256 です");
        // A number too long for an int must still get the range message, not the one about whole
        // numbers.
        refused("beyond an int", "29x99999999999999999999@5", "のペグ数は横、縦とも 1 から 256 です");
        refused("negative", "-29x29@5", "の列と行は 32x32@5.1 のように整数で指定してください");
        refused("space", "29 x29@5", "の列と行は 32x32@5.1 のように整数で指定してください");
        refused("rows empty", "29x@5", "の列と行は 32x32@5.1 のように整数で指定してください");
        refused("pitch empty", "29x29@", "のピッチは @ のあとに 5 や 4.99 のような数値 (mm) で指定してください");
        refused("pitch comma", "29x29@5,1", "のピッチは @ のあとに 5 や 4.99 のような数値 (mm) で指定してください");
        refused("pitch point only", "29x29@5.", "のピッチは @ のあとに 5 や 4.99 のような数値 (mm) で指定してください");
        // strtod would take 5e0, +5 and nan, so these rows hold the pitch to plain digits and a
        // point.
        refused("pitch exponent", "29x29@5e0", "のピッチは @ のあとに 5 や 4.99 のような数値 (mm) で指定してください");
        refused("pitch sign", "29x29@+5", "のピッチは @ のあとに 5 や 4.99 のような数値 (mm) で指定してください");
        refused("pitch nan", "29x29@nan", "のピッチは @ のあとに 5 や 4.99 のような数値 (mm) で指定してください");
        refused("pitch unit", "29x29@5mm", "のピッチは @ のあとに 5 や 4.99 のような数値 (mm) で指定してください");
        refused("pitch 0.99", "29x29@0.99", "のピッチは 1.0 から 20.0 mm です");
        refused("pitch 20.01", "29x29@20.01", "のピッチは 1.0 から 20.0 mm です");
        // The escape byte must show as ? in the message, so that printing it sends no control
        // sequence to a terminal.
        refused("control bytes", "x\x1b[2J@", "ボード 'x?[2J@' の列と行は");
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(double, pitch);
        QFETCH(QString, message);
        ZUVAPegboard board;
        // No accepted board has -1 columns, so a -1 still there after a refusal shows that columns
        // was not written.
        board.columns = -1;
        const std::string error = ZUVAParsePegboard(text.toStdString(), board);
        if (columns == 0) {
            QVERIFY2(QString::fromStdString(error).contains(message), error.c_str());
            QCOMPARE(board.columns, -1);  // a refused board changes nothing
            return;
        }
        QVERIFY2(error.empty(), error.c_str());
        QCOMPARE(board.columns, columns);
        QCOMPARE(board.rows, rows);
        QCOMPARE(board.pitch, pitch);
        // Written out, the board reads back as the same board.
        ZUVAPegboard back;
        QCOMPARE(ZUVAParsePegboard(ZUVAPegboardText(board), back), std::string());
        QCOMPARE(back.columns, columns);
        QCOMPARE(back.rows, rows);
        QCOMPARE(back.pitch, pitch);
    }
};

ZUVA_REGISTER_TEST(TestPegboard)
#include "TestPegboard.moc"
