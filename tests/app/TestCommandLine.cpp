// The command line: argument lists and the command and names each gives.
#include <QtTest>

#include "tests/ZUVATestMain.h"
#include "app/ZUVACommandLine.h"

// Checks ZUVAParseCommandLine against a table of argument lists. Qt Test calls parse_data once to
// fill the table, then parse once for each row; parse hands the row's arguments to the parser and
// compares the command, the file name, the printer names and the flags with the row's other
// columns. FlagWords folds the four flags into one string, so they need only one column. The macro
// makes the command enum known to QVariant, which a table column of that type and its lookup by
// QTEST rely on.
Q_DECLARE_METATYPE(ZUVAShellCommand)

namespace {

// The flags that are set, as words, so a table row shows them at a glance.
QString FlagWords(const ZUVACommandLine &line)
{
    // The words come out in this fixed order with one space between them, so a row that expects
    // two flags must name them in the same order. No flag set gives the empty string.
    QStringList words;
    if (line.embedding)
        words << "embedding";
    if (line.automation)
        words << "automation";
    if (line.help)
        words << "help";
    if (line.version)
        words << "version";
    return words.join(' ');
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        using C = ZUVAShellCommand;
        // The quoted names are the keys that QFETCH and QTEST in parse look up at run time, so a
        // renamed column must be renamed there too. Each row must stream its values in this order
        // and with these types.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<ZUVAShellCommand>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("printer");  // printer, driver, port
        QTest::addColumn<QString>("flags");
        // Three empty strings rather than an empty list, because parse always builds a list of
        // three from the parsed names.
        const QStringList none{"", "", ""};

        QTest::newRow("nothing") << QStringList{} << C::New << "" << none << "";
        QTest::newRow("a name opens it") << QStringList{"heart.csv"} << C::Open << "heart.csv" << none << "";
        QTest::newRow("/p name") << QStringList{"/p", "a.csv"} << C::Print << "a.csv" << none << "";
        QTest::newRow("-p name") << QStringList{"-p", "a.csv"} << C::Print << "a.csv" << none << "";
        QTest::newRow("name before /p") << QStringList{"a.csv", "/p"} << C::Print << "a.csv" << none << "";
        // "p" is matched with case, so "/P" is no switch but a path.
        QTest::newRow("/P is a file name") << QStringList{"/P", "a.csv"} << C::Open << "/P" << none << "";
        // An unknown word after a dash is dropped, while after a slash it is taken as a path. So
        // here a.csv becomes the file, and in the row above it was only an extra name.
        QTest::newRow("-P is ignored") << QStringList{"-P", "a.csv"} << C::Open << "a.csv" << none << "";
        QTest::newRow("/pt name printer driver port")
            << QStringList{"/pt", "a.csv", "Office", "cups", "ipp"} << C::PrintTo << "a.csv"
            << QStringList{"Office", "cups", "ipp"} << "";
        // The switch may stand anywhere: the first name is the file, the next three are printer,
        // driver and port, and a fifth name is dropped.
        QTest::newRow("/pt names after the file")
            << QStringList{"a.csv", "/pt", "Office", "cups", "ipp", "more"} << C::PrintTo << "a.csv"
            << QStringList{"Office", "cups", "ipp"} << "";
        QTest::newRow("/pt with two names") << QStringList{"/pt", "a.csv", "Office"} << C::PrintTo << "a.csv"
                                            << QStringList{"Office", "", ""} << "";
        QTest::newRow("/pt alone") << QStringList{"/pt"} << C::PrintTo << "" << none << "";
        QTest::newRow("/PT is a file name") << QStringList{"/PT", "a.csv"} << C::Open << "/PT" << none << "";
        QTest::newRow("printer names need /pt") << QStringList{"/p", "a.csv", "Office"} << C::Print << "a.csv"
                                                << none << "";
        // The register and unregister words match in any case and with either a slash or a dash,
        // unlike p, pt and dde.
        QTest::newRow("/Register") << QStringList{"/Register"} << C::Register << "" << none << "";
        QTest::newRow("/REGSERVER") << QStringList{"/REGSERVER"} << C::Register << "" << none << "";
        QTest::newRow("/unregister") << QStringList{"/unregister"} << C::Unregister << "" << none << "";
        QTest::newRow("-Unregserver") << QStringList{"-Unregserver"} << C::Unregister << "" << none << "";
        QTest::newRow("/dde") << QStringList{"/dde"} << C::Dde << "" << none << "";
        QTest::newRow("/DDE is a file name") << QStringList{"/DDE"} << C::Open << "/DDE" << none << "";
        // Embedding and automation only set a flag. The command still follows from the rest: Open
        // with a name, New without one.
        QTest::newRow("/Embedding name") << QStringList{"/Embedding", "a.csv"} << C::Open << "a.csv" << none
                                         << "embedding";
        QTest::newRow("-automation") << QStringList{"-automation"} << C::New << "" << none << "automation";
        QTest::newRow("/Unregister /Embedding") << QStringList{"/Unregister", "/embedding"} << C::Unregister << ""
                                                << none << "embedding";
        // A later switch replaces the command but not the file name already found.
        QTest::newRow("last switch wins") << QStringList{"/p", "a.csv", "/Register"} << C::Register << "a.csv"
                                          << none << "";
        QTest::newRow("last switch wins again")
            << QStringList{"/Register", "/pt", "a.csv", "P", "D", "O"} << C::PrintTo << "a.csv"
            << QStringList{"P", "D", "O"} << "";
        QTest::newRow("absolute path") << QStringList{"/home/me/heart.csv"} << C::Open << "/home/me/heart.csv"
                                       << none << "";
        QTest::newRow("root folder") << QStringList{"/"} << C::Open << "/" << none << "";
        QTest::newRow("-x ignored") << QStringList{"-x", "a.csv"} << C::Open << "a.csv" << none << "";
        QTest::newRow("bare - ignored") << QStringList{"-"} << C::New << "" << none << "";
        QTest::newRow("extra names ignored") << QStringList{"a.csv", "b.csv", "/tmp/c.csv"} << C::Open << "a.csv"
                                             << none << "";
        // The empty string must not use up the place of the file name.
        QTest::newRow("empty argument skipped") << QStringList{"", "a.csv"} << C::Open << "a.csv" << none << "";
        QTest::newRow("--help") << QStringList{"--help"} << C::New << "" << none << "help";
        QTest::newRow("--version with a name") << QStringList{"--version", "a.csv"} << C::Open << "a.csv" << none
                                               << "version";
        // The long options need two dashes and lower case; both of these arguments are dropped and
        // no flag is set.
        QTest::newRow("--HELP ignored") << QStringList{"--HELP", "-help"} << C::New << "" << none << "";
    }

    void parse()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, printer);
        const ZUVACommandLine line = ZUVAParseCommandLine(args);
        // QTEST fetches the expected value from the named column itself, which is why only args
        // and printer are fetched above.
        QTEST(line.command, "command");
        QTEST(line.fileName, "file");
        // The outer parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        QCOMPARE((QStringList{line.printerName, line.driverName, line.portName}), printer);
        QTEST(FlagWords(line), "flags");
    }
};

ZUVA_REGISTER_TEST(TestCommandLine)
#include "TestCommandLine.moc"
