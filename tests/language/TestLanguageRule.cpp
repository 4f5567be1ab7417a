// Which language each program speaks for each locale, and the English
// translation found beside the programs in the build tree.
#include <QProcess>
#include <QRegularExpression>

#include "language/ZUVALanguage.h"
#include "tests/ZUVATestMain.h"

namespace {

// The help texts are searched with this: "使" is U+4F7F and lies in the second range. Chinese text
// would match too, as it shares those characters.
const QRegularExpression kJapanese(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

// What one finished program left behind. Output and errors are kept apart because help is expected
// on the one and complaints on the other.
struct Run {
    // Stays -1 when the program did not start or did not end in time, which matches neither of the
    // codes the tests expect, 0 and 2.
    int exitCode = -1;
    QString out, err;
};

// program with arguments, in an environment whose locale variables are
// exactly locale ("NAME=value" each); nothing else of the locale leaks in.
Run RunIn(const QString &program, const QStringList &args, const QStringList &locale)
{
    // Starts from the test's own environment, so that the program keeps the search paths and other
    // settings it needs to run; just the language variables are replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed first, so that a variable a row does not mention is truly unset and not inherited
    // from whoever runs the tests.
    for (const char *name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    // Splits at the first equals sign only: "LANG=ja_JP.UTF-8" gives the name LANG and the value
    // ja_JP.UTF-8, and a value could itself contain an equals sign.
    for (const QString &setting : locale)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(env);
    // ZUVA_BIN_DIR must name the directory of the built programs; the search path is not used to
    // find them.
    process.start(qEnvironmentVariable("ZUVA_BIN_DIR") + QLatin1Char('/') + program, args);
    Run run;
    // Waits up to 30 seconds. The wait also fails when the program could not be started, and both
    // cases return the untouched Run with exit code -1.
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

class TestLanguageRule : public QObject {
    Q_OBJECT

private slots:
    // Feeds the rule directly with a locale name and the list of interface languages, so these
    // rows depend neither on the environment nor on the locales installed.
    void rule_data()
    {
        QTest::addColumn<QString>("messagesLocale");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<bool>("japanese");
        // An empty name stands for no locale set at all; like the C and POSIX locales it means
        // Japanese, the default language of the programs.
        QTest::newRow("unset") << "" << QStringList{"C"} << true;
        QTest::newRow("C.UTF-8") << "C.UTF-8" << QStringList{"C"} << true;
        QTest::newRow("C.utf8") << "C.utf8" << QStringList{"C"} << true;
        QTest::newRow("POSIX") << "POSIX" << QStringList{"C"} << true;
        // gettext ignores LANGUAGE under the C locale, and so does the program.
        QTest::newRow("C with LANGUAGE=en") << "C" << QStringList{"en"} << true;
        QTest::newRow("ja_JP.UTF-8") << "ja_JP.UTF-8" << QStringList{"ja-JP", "ja"} << true;
        QTest::newRow("ja") << "ja" << QStringList{"ja"} << true;
        QTest::newRow("en_US.UTF-8") << "en_US.UTF-8" << QStringList{"en-US", "en"} << false;
        QTest::newRow("de_DE.UTF-8") << "de_DE.UTF-8" << QStringList{"de-DE", "de"} << false;
        // The first language in the list decides, not the locale: "ja" leads here, so the answer
        // is Japanese although the locale is en_US.
        QTest::newRow("LANGUAGE=ja:en over en_US") << "en_US.UTF-8" << QStringList{"ja", "en"} << true;
        // The reverse case: "fr" leads, so the answer is not Japanese, even though "ja" comes
        // second and the locale itself is ja_JP.
        QTest::newRow("LANGUAGE=fr:ja over ja_JP") << "ja_JP.UTF-8" << QStringList{"fr", "ja"} << false;
        QTest::newRow("zh_CN: CJK is not Japanese") << "zh_CN.UTF-8" << QStringList{"zh-CN", "zh"} << false;
    }
    void rule()
    {
        QFETCH(QString, messagesLocale);
        QFETCH(QStringList, uiLanguages);
        QFETCH(bool, japanese);
        QCOMPARE(ZUVAChoosesJapanese(messagesLocale, uiLanguages), japanese);
    }

    // The real programs read the real environment: LC_ALL over LC_MESSAGES
    // over LANG, and LANGUAGE as Qt reads it.
    void helpFollowsTheLocale_data()
    {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<bool>("japanese");
        // Each row lists the only language variables the program will see, so the empty list tests
        // a bare environment.
        QTest::newRow("nothing set") << QStringList{} << true;
        QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << true;
        QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << true;
        QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8"} << true;
        QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << false;
        QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << false;
        QTest::newRow("LC_ALL=en_GB over LANG=ja_JP") << QStringList{"LANG=ja_JP.UTF-8", "LC_ALL=en_GB.UTF-8"} << false;
        QTest::newRow("LC_MESSAGES=ja_JP over LANG=en_US")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"} << true;
        // Being C, the winning LC_ALL brings back the Japanese default, although LC_MESSAGES asks
        // for English.
        QTest::newRow("LC_ALL=C over LC_MESSAGES=en_US")
            << QStringList{"LC_MESSAGES=en_US.UTF-8", "LC_ALL=C"} << true;
        QTest::newRow("LANGUAGE=ja over LANG=en_US") << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=ja"} << true;
        QTest::newRow("LANGUAGE=en_US over LANG=ja_JP") << QStringList{"LANG=ja_JP.UTF-8", "LANGUAGE=en_US"} << false;
        // Together with the two rows above it, shows that LANGUAGE overrides a real locale but has
        // no effect under C, the same as in rule_data().
        QTest::newRow("LANGUAGE=en under LANG=C") << QStringList{"LANG=C.UTF-8", "LANGUAGE=en"} << true;
    }
    void helpFollowsTheLocale()
    {
        QFETCH(QStringList, locale);
        QFETCH(bool, japanese);
        // The first lines prove which language was chosen. Only the English text has its end
        // checked too, since it is the translation.
        struct Program {
            const char *name;
            const char *japaneseFirstLine;
            const char *englishFirstLine;
            const char *englishLastLine;  // so a cut translation shows
        };
        const Program programs[] = {
            {"zuva", "使い方: zuva [ファイル]", "Usage: zuva [FILE]", "that is none of the switches above is a file name."},
            {"zuvaexport", "使い方: zuvaexport [--legend] [--pin-size N] [--grid-width N] デザイン.csv 出力.bmp|出力.png",
             "Usage: zuvaexport [--legend] [--pin-size N] [--grid-width N] DESIGN.csv OUT.bmp|OUT.png",
             "  --list-boards   print the board systems with their pegs and pitch"},
            {"zuvaimport", "使い方: zuvaimport [オプション] 画像 出力.csv", "Usage: zuvaimport [options] PICTURE OUT.csv",
             "Exit status: 0 done, 1 a file could not be read or written, 2 bad arguments."},
        };
        // Each row of the table starts five processes: three for the help texts here and two for
        // the wrong arguments below.
        for (const Program &p : programs) {
            const Run help = RunIn(QString::fromLatin1(p.name), {"--help"}, locale);
            // Checked before the text, so a program that did not start is reported as exit code -1
            // and not as a puzzling empty line.
            QCOMPARE(help.exitCode, 0);
            QCOMPARE(help.out.section(QLatin1Char('\n'), 0, 0),
                     QString::fromUtf8(japanese ? p.japaneseFirstLine : p.englishFirstLine));
            if (!japanese) {
                // On failure the whole help text is printed, to show which part was left
                // untranslated.
                QVERIFY2(!help.out.contains(kJapanese), qPrintable(help.out));
                // The text has to end with this line and one line break, so anything printed after
                // it fails as well. For zuva the string is the tail of a sentence begun on the
                // line before.
                QVERIFY2(help.out.endsWith(QLatin1String(p.englishLastLine) + QLatin1Char('\n')), qPrintable(help.out));
            }
        }
        // A wrong argument and the hint after it, in the same language.
        for (const char *tool : {"zuvaexport", "zuvaimport"}) {
            const Run wrong = RunIn(QString::fromLatin1(tool), {"--no-such-option"}, locale);
            // The same code that zuvaimport's help gives for bad arguments.
            QCOMPARE(wrong.exitCode, 2);
            // %1 stands for the tool's name; arg() fills in both places at once, as the number is
            // the same.
            const QString said = japanese ? QStringLiteral("%1: 不明なオプション '--no-such-option'\n"
                                                           "詳しくは '%1 --help' を実行してください。\n")
                                          : QStringLiteral("%1: unknown option '--no-such-option'\n"
                                                           "Try '%1 --help'.\n");
            // Compares all of the error output, so an additional warning from the program or its
            // libraries would fail the test too.
            QCOMPARE(wrong.err, said.arg(QLatin1String(tool)));
        }
    }

    // The English help of the editor says all the Japanese one says.
    void englishHelpOfTheEditor()
    {
        // One locale is enough here, since the choice of language is covered above. The comparison
        // is exact down to the column spacing, so a new switch in the help means changing this
        // text as well.
        const Run help = RunIn(QStringLiteral("zuva"), {"--help"}, {"LANG=en_US.UTF-8"});
        QCOMPARE(help.out, QStringLiteral("Usage: zuva [FILE]\n"
                                          "ZUVA, an editor for pin designs.\n"
                                          "\n"
                                          "  FILE                          open the design file FILE (*.csv)\n"
                                          "  /p FILE                       print FILE on the default printer\n"
                                          "  /pt FILE PRINTER DRIVER PORT  print FILE on the printer named\n"
                                          "  /Register, /Regserver         register nothing and end\n"
                                          "  /Unregister, /Unregserver     remove the per-user profile and end\n"
                                          "  /Embedding, /Automation, /dde start as without them\n"
                                          "  --help                        show this text and end\n"
                                          "  --version                     show the version and end\n"
                                          "\n"
                                          "Switches may begin with \"/\" or \"-\". An argument beginning with \"/\"\n"
                                          "that is none of the switches above is a file name.\n"));
    }
};

ZUVA_REGISTER_TEST(TestLanguageRule)
#include "TestLanguageRule.moc"
