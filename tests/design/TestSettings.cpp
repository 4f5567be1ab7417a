// The settings file: its name, values read like GetPrivateProfileInt, the
// in-place update, and the fallbacks for values the program cannot use.
#include <QTemporaryDir>
#include <QtTest>
#include <climits>

#include "DesignTestSupport.h"
#include "tests/ZUVATestMain.h"
#include "design/ZUVASettings.h"

// Checks the settings functions in layers, from parsing plain text up to reading and rewriting
// whole files. Qt Test runs each private slot as a test, and a slot with a partner ending in _data
// runs once per row of that partner's table. QFETCH and QTEST look columns up by name, so a column
// must be renamed in both slots together. No state is shared: a test that needs files makes them
// in its own QTemporaryDir, which is removed when the test ends.
class TestSettings : public QObject {
    Q_OBJECT

private slots:
    // The rows fix what counts as an extension: the part from the last dot of the file name on. A
    // dot in a folder name does not count, nor does the dot that begins a hidden name, so
    // "/x/.zuva" gains ".ini" instead of becoming "/x/.ini".
    void settingsPath_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("settings");
        QTest::newRow("plain") << "/usr/bin/zuva" << "/usr/bin/zuva.ini";
        QTest::newRow("extension") << "/x/zuva.bin" << "/x/zuva.ini";
        QTest::newRow("last dot only") << "/x/zuva.tar.gz" << "/x/zuva.tar.ini";
        QTest::newRow("dot in folder") << "/a.b/zuva" << "/a.b/zuva.ini";
        QTest::newRow("hidden name") << "/x/.zuva" << "/x/.zuva.ini";
        QTest::newRow("hidden name with extension") << "/x/.zuva.bin" << "/x/.zuva.ini";
        QTest::newRow("no folder") << "zuva.exe" << "zuva.ini";
    }

    // Works on the path as text; none of the executables in the table is created.
    void settingsPath()
    {
        QFETCH(QString, executable);
        QTEST(QString::fromStdString(ZUVASettingsPathFor(Std(executable))), "settings");
    }

    void defaultsWithoutFile()
    {
        QTemporaryDir dir;
        // A missing file and an empty path must behave alike: every value comes from its default
        // and nothing fails.
        for (const std::string &path : {Std(dir.filePath("missing.ini")), std::string()}) {
            const ZUVADesignSettings s = ZUVAReadDesignSettings(path);
            QCOMPARE(s.pinsAcross, 16);
            QCOMPARE(s.pinsDown, 16);
            QCOMPARE(s.pinSize, 12);
            QCOMPARE(s.gridWidth, 1);
            const ZUVAWindowRect r = ZUVAReadWindowRect(path);
            QCOMPARE(r.left, 240);
            QCOMPARE(r.top, 120);
            QCOMPARE(r.right, 500);
            QCOMPARE(r.bottom, 440);
            QVERIFY(r.valid);
            // The fallback comes back untouched, even a negative one, because range checks belong
            // to the readers of the design and window values.
            QCOMPARE(ZUVAReadProfileInt(path, "ZUVA", "PINX", -5), -5);
        }
        // Reading must leave no trace: looking up a missing file may not create it.
        QVERIFY(FolderEntries(dir.path()).isEmpty());
    }

    // One run from nothing: the main frame writes its rectangle, then the
    // design its size and zoom; the next run reads them back.
    void runFromNothing()
    {
        QTemporaryDir dir;
        const std::string path = Std(dir.filePath("zuva.ini"));
        // The order of the two writes sets the order of the keys compared below. The first write
        // creates the file and its section, and the second adds its keys after BOTTOM.
        ZUVAWriteWindowRect(path, 10, 20, 810, 620);
        ZUVAWriteDesignSettings(path, 64, 48, 15);
        QCOMPARE(ReadBytes(dir.filePath("zuva.ini")),
                 std::string("[ZUVA]\nLEFT=10\nTOP=20\nRIGHT=810\nBOTTOM=620\nPINX=64\nPINY=48\nPINWIDTH=15\n"));
        const ZUVAWindowRect r = ZUVAReadWindowRect(path);
        QCOMPARE(r.left, 10);
        QCOMPARE(r.top, 20);
        QCOMPARE(r.right, 810);
        QCOMPARE(r.bottom, 620);
        QVERIFY(r.valid);
        const ZUVADesignSettings s = ZUVAReadDesignSettings(path);
        QCOMPARE(s.pinsAcross, 64);
        QCOMPARE(s.pinsDown, 48);
        QCOMPARE(s.pinSize, 15);
        // The design write stores no GRIDWIDTH, as the bytes above show, so this 1 is the default
        // and not a value read back.
        QCOMPARE(s.gridWidth, 1);
    }

    // Existing keys change where they stand (any case, any spacing); a
    // missing key follows the section's last line, before the blank line
    // that separates it from the next section; everything else stays byte
    // for byte, CR LF line ends included.
    void updateInPlace()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("zuva.ini");
        // The text holds several traps: a PINX in another section ahead of the right one, a
        // lower-case section name, blanks around the value, a comment as the section's last line,
        // two blank lines after it and a final line without a line end.
        WriteBytes(ini,
                   "; settings\r\n"
                   "[Other]\r\n"
                   "PINX=1\r\n"
                   "\r\n"
                   "[zuva]\r\n"
                   "pinx = 5   \r\n"
                   "GRIDWIDTH=3\r\n"
                   "; hand-written note\r\n"
                   "\r\n"
                   "\r\n"
                   "[Last]\r\n"
                   "X=y");
        // PINX is found as "pinx = 5   ", and its value alone is replaced: the key's spelling and
        // the three trailing blanks stay. PINY and PINWIDTH are missing, so they go in after the
        // hand-written note.
        ZUVAWriteDesignSettings(Std(ini), 64, 48, 15);
        QCOMPARE(ReadBytes(ini), std::string("; settings\r\n"
                                             "[Other]\r\n"
                                             "PINX=1\r\n"
                                             "\r\n"
                                             "[zuva]\r\n"
                                             "pinx = 64   \r\n"
                                             "GRIDWIDTH=3\r\n"
                                             "; hand-written note\r\n"
                                             "PINY=48\r\n"
                                             "PINWIDTH=15\r\n"
                                             "\r\n"
                                             "\r\n"
                                             "[Last]\r\n"
                                             "X=y"));
        // Section and key are matched without regard to case, so the rewritten lower-case entry is
        // found. The last of the three lookups confirms that the PINX of [Other] kept its own
        // value.
        QCOMPARE(ZUVAReadProfileInt(Std(ini), "Zuva", "PINX", 0), 64);
        QCOMPARE(ZUVAReadProfileInt(Std(ini), "ZUVA", "GridWidth", 0), 3);
        QCOMPARE(ZUVAReadProfileInt(Std(ini), "Other", "PINX", 0), 1);
    }

    // Covers a section that does not exist yet, then a new key in a section that is no longer the
    // last one.
    void appendSection()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("zuva.ini");
        WriteBytes(ini, "[Other]\r\nA=1");
        // The file ends in "A=1" with no line end, so one must be added first, or the header would
        // run into that value. The new lines take the CR LF that the file already uses.
        QVERIFY(ZUVAWriteProfileString(Std(ini), "ZUVA", "LEFT", "7"));
        QCOMPARE(ReadBytes(ini), std::string("[Other]\r\nA=1\r\n[ZUVA]\r\nLEFT=7\r\n"));
        // The last line of a section without a line end gets one before the new key.
        QVERIFY(ZUVAWriteProfileString(Std(ini), "Other", "B", "2"));
        // B goes to the end of its own section, ahead of [ZUVA]; at the end of the file it would
        // belong to the wrong section.
        QCOMPARE(ReadBytes(ini), std::string("[Other]\r\nA=1\r\nB=2\r\n[ZUVA]\r\nLEFT=7\r\n"));
    }

    // Three paths that cannot be written: one in a folder that does not exist, one that is itself
    // a folder, and an empty one.
    void writeFailureReturnsFalse()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("folder");
        QVERIFY(!ZUVAWriteProfileString(Std(dir.filePath("nowhere/zuva.ini")), "ZUVA", "PINX", "1"));
        QVERIFY(!ZUVAWriteProfileString(Std(dir.filePath("folder")), "ZUVA", "PINX", "1"));
        QVERIFY(!ZUVAWriteProfileString(std::string(), "ZUVA", "PINX", "1"));
        // The failed writes must leave nothing behind, so the missing "nowhere" folder may not
        // have been created on the way.
        QCOMPARE(FolderEntries(dir.path()), QStringList{"folder"});
    }

    // Two results must be kept apart here: a key that is present but has no digits gives 0, while
    // a key that is not found gives the fallback, which profileInt() sets to -1.
    void profileInt_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "PINX=37" << 37;
        QTest::newRow("spaces") << "  PINX  =  37  " << 37;
        QTest::newRow("tab") << "PINX=\t37" << 37;
        QTest::newRow("negative") << "PINX=-7" << -7;
        QTest::newRow("plus") << "PINX=+7" << 7;
        QTest::newRow("stops at non-digit") << "PINX=12abc" << 12;
        // Hex digits count only after a 0x prefix, so the A ends the number.
        QTest::newRow("hex letter ends a decimal") << "PINX=42A9" << 42;
        QTest::newRow("no digits") << "PINX=abc" << 0;
        QTest::newRow("empty value is 0") << "PINX=" << 0;
        QTest::newRow("hex") << "PINX=0x10" << 16;
        QTest::newRow("hex, capital X and digits") << "PINX=0XfF" << 255;
        QTest::newRow("negative hex") << "PINX=-0x10" << -16;
        QTest::newRow("hex stops at non-digit") << "PINX=0x1g" << 1;
        QTest::newRow("hex without digits") << "PINX=0x" << 0;
        // A leading zero does not mean octal, which would give 8.
        QTest::newRow("leading zero stays decimal") << "PINX=010" << 10;
        // Beyond 32 bits the value wraps modulo 2^32.
        QTest::newRow("2^31 wraps to INT_MIN") << "PINX=2147483648" << INT_MIN;
        QTest::newRow("2^31 - 1") << "PINX=2147483647" << INT_MAX;
        // The sign is applied to the wrapped number: 2147483648 already wraps to INT_MIN, and
        // negating that modulo 2^32 gives INT_MIN again.
        QTest::newRow("-2^31") << "PINX=-2147483648" << INT_MIN;
        QTest::newRow("2^32 wraps to 0") << "PINX=4294967296" << 0;
        QTest::newRow("2^32 + 1 wraps to 1") << "PINX=4294967297" << 1;
        QTest::newRow("-(2^32 + 1) wraps to -1") << "PINX=-4294967297" << -1;
        QTest::newRow("all ones in hex") << "PINX=0xFFFFFFFF" << -1;
        // 10^20 modulo 2^32 is 1661992960, and this number is one less. The row shows that digits
        // beyond the range of 64 bits still wrap instead of stopping at a limit.
        QTest::newRow("twenty digits") << "PINX=99999999999999999999" << 1661992959;
        QTest::newRow("lower-case key") << "pinx=5" << 5;
        // The whole key name has to match; PINX as a mere beginning is not enough.
        QTest::newRow("missing key") << "PINXX=5" << -1;
        QTest::newRow("no equals sign") << "PINX" << -1;
        QTest::newRow("commented out") << ";PINX=5" << -1;
    }

    void profileInt()
    {
        QFETCH(QString, line);
        const std::string text = "[ZUVA]\n" + Std(line) + "\n";
        QTEST(ZUVAProfileIntFromText(text, "ZUVA", "PINX", -1), "value");
    }

    // A result of -1 is the fallback and means that PINX was not found under the rules for
    // sections.
    void sectionRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("key before any section") << "PINX=5\n[ZUVA]\n" << -1;
        QTest::newRow("other section") << "[ZUVAX]\nPINX=5\n" << -1;
        // The search ends with the first section of the right name, so a key in a second one of
        // that name is not seen.
        QTest::newRow("first section counts") << "[ZUVA]\nA=1\n[ZUVA]\nPINX=5\n" << -1;
        QTest::newRow("first key counts") << "[ZUVA]\nPINX=5\nPINX=6\n" << 5;
        // Blanks around the header and inside its brackets are ignored, as is the CR before each
        // LF.
        QTest::newRow("spaced header") << "  [ ZuVa ]  \r\nPINX=5\r\n" << 5;
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF[ZUVA]\nPINX=5\n" << 5;
        // Without its closing bracket the line opens no section, so the key below it belongs to
        // none.
        QTest::newRow("unclosed header") << "[ZUVA\nPINX=5\n" << -1;
    }

    void sectionRules()
    {
        QFETCH(QString, text);
        QTEST(ZUVAProfileIntFromText(Std(text), "ZUVA", "PINX", -1), "value");
    }

    // Each row lists the keys to write and the four values expected; a key left out of a row has
    // to come back as its default, 16, 16, 12 or 1.
    void fallbacks_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("pinSize");
        QTest::addColumn<int>("gridWidth");
        QTest::newRow("kept") << "PINX=64\nPINY=48\nPINWIDTH=15\nGRIDWIDTH=3" << 64 << 48 << 15 << 3;
        // 65552 is 65536 + 16, and its low 16 bits are 16. PINY staying at 40 proves that this 16
        // is not the default, since a reset would have changed both.
        QTest::newRow("PINX 65552 is 16") << "PINX=65552\nPINY=40" << 16 << 40 << 12 << 1;
        // 65600 is 65536 + 64, and 131120 is 2 * 65536 + 48.
        QTest::newRow("low 16 bits kept") << "PINX=65600\nPINY=131120" << 64 << 48 << 12 << 1;
        // The two dimensions stand or fall together: one outside 1..256 resets both, although 40
        // would be valid by itself.
        QTest::newRow("PINX 0 resets both") << "PINX=0\nPINY=40" << 16 << 16 << 12 << 1;
        QTest::newRow("PINY 257 resets both") << "PINX=40\nPINY=257" << 16 << 16 << 12 << 1;
        QTest::newRow("PINX -1 resets both") << "PINX=-1\nPINY=40" << 16 << 16 << 12 << 1;
        QTest::newRow("largest") << "PINX=256\nPINY=256" << 256 << 256 << 12 << 1;
        QTest::newRow("smallest") << "PINX=1\nPINY=1\nPINWIDTH=1\nGRIDWIDTH=0" << 1 << 1 << 1 << 0;
        QTest::newRow("PINWIDTH 25 kept") << "PINWIDTH=25" << 16 << 16 << 25 << 1;
        // The upper limits for the two widths, 64 and 16; the rows with 65 and 17 are one beyond
        // them. Each of these values falls back by itself.
        QTest::newRow("PINWIDTH 64 kept") << "PINWIDTH=64\nGRIDWIDTH=16" << 16 << 16 << 64 << 16;
        QTest::newRow("PINWIDTH 0") << "PINWIDTH=0" << 16 << 16 << 12 << 1;
        QTest::newRow("PINWIDTH 65") << "PINWIDTH=65" << 16 << 16 << 12 << 1;
        // An empty value reads as 0, which is below the smallest pin size, so the default is used.
        QTest::newRow("PINWIDTH empty") << "PINWIDTH=" << 16 << 16 << 12 << 1;
        QTest::newRow("GRIDWIDTH 17") << "GRIDWIDTH=17" << 16 << 16 << 12 << 1;
        QTest::newRow("GRIDWIDTH -1") << "GRIDWIDTH=-1" << 16 << 16 << 12 << 1;
        QTest::newRow("lower case") << "pinx=32\npiny=8\npinwidth=9\ngridwidth=2" << 32 << 8 << 9 << 2;
    }

    void fallbacks()
    {
        QFETCH(QString, keys);
        QTemporaryDir dir;
        const QString ini = dir.filePath("zuva.ini");
        WriteBytes(ini, "[ZUVA]\n" + Std(keys) + "\n");
        const ZUVADesignSettings s = ZUVAReadDesignSettings(Std(ini));
        QTEST(s.pinsAcross, "across");
        QTEST(s.pinsDown, "down");
        QTEST(s.pinSize, "pinSize");
        QTEST(s.gridWidth, "gridWidth");
    }

    // Just two of the four sides are compared. A side without a key keeps its default, which is
    // where 240 and 440 come from.
    void windowRect_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("bottom");
        QTest::newRow("all set") << "LEFT=0\nTOP=0\nRIGHT=10\nBOTTOM=20" << true << 0 << 20;
        // A negative side clears the valid flag but is still returned as it was read, so callers
        // have to look at the flag.
        QTest::newRow("negative left") << "LEFT=-8\nTOP=0\nRIGHT=10\nBOTTOM=20" << false << -8 << 20;
        QTest::newRow("negative bottom only") << "BOTTOM=-1" << false << 240 << -1;
        QTest::newRow("right below left is not tested") << "LEFT=500\nRIGHT=100" << true << 500 << 440;
    }

    void windowRect()
    {
        QFETCH(QString, keys);
        // The rectangle is parsed straight from text, so this test needs no file.
        const ZUVAWindowRect r = ZUVAWindowRectFromText("[ZUVA]\n" + Std(keys) + "\n");
        QTEST(r.valid, "valid");
        QTEST(r.left, "left");
        QTEST(r.bottom, "bottom");
    }
};

// Q_OBJECT in a .cpp file needs the moc output included after the class, as below; without it the
// class's meta-object functions are missing at link time.
ZUVA_REGISTER_TEST(TestSettings)
#include "TestSettings.moc"
