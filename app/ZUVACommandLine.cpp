/*
 * Turns the argument list into one ZUVACommandLine value and supplies the texts for --help and
 * --version. The parser makes a single pass: Classify names each switch, a small lambda hands out
 * the file names in order, and two local flags remember whether a command was given and whether
 * /pt has come by. Open is decided after the pass, since a command switch may follow the file
 * name.
 */
#include "app/ZUVACommandLine.h"

#include <QCoreApplication>

#include "language/ZUVAIdentity.h"

namespace {

// What a switch name means; Unknown for names the program does not know.
enum class SwitchKind { Unknown, Command, Embedding, Automation };

// Looks name up, without its leading "/" or "-", in the table below. It writes command on a match
// only, so the caller must set it beforehand; the New in the Embedding and Automation rows is a
// filler that the caller does not use.
SwitchKind Classify(const QString &name, ZUVAShellCommand &command)
{
    struct Known {
        const char *name;
        Qt::CaseSensitivity cs;
        SwitchKind kind;
        ZUVAShellCommand command;
    };
    static constexpr Known kKnown[] = {
        {"p", Qt::CaseSensitive, SwitchKind::Command, ZUVAShellCommand::Print},
        {"pt", Qt::CaseSensitive, SwitchKind::Command, ZUVAShellCommand::PrintTo},
        {"dde", Qt::CaseSensitive, SwitchKind::Command, ZUVAShellCommand::Dde},
        {"Register", Qt::CaseInsensitive, SwitchKind::Command, ZUVAShellCommand::Register},
        {"Regserver", Qt::CaseInsensitive, SwitchKind::Command, ZUVAShellCommand::Register},
        {"Unregister", Qt::CaseInsensitive, SwitchKind::Command, ZUVAShellCommand::Unregister},
        {"Unregserver", Qt::CaseInsensitive, SwitchKind::Command, ZUVAShellCommand::Unregister},
        {"Embedding", Qt::CaseInsensitive, SwitchKind::Embedding, ZUVAShellCommand::New},
        {"Automation", Qt::CaseInsensitive, SwitchKind::Automation, ZUVAShellCommand::New},
    };
    for (const Known &k : kKnown) {
        // The whole name is compared, so "pt" cannot match "p" and the order of the rows does not
        // matter.
        if (name.compare(QLatin1String(k.name), k.cs) == 0) {
            command = k.command;
            return k.kind;
        }
    }
    return SwitchKind::Unknown;
}

}  // namespace

ZUVACommandLine ZUVAParseCommandLine(const QStringList &args)
{
    ZUVACommandLine line;
    bool commandChosen = false;
    bool printToSeen = false;
    // An empty field means not taken yet, which holds because empty arguments are skipped before
    // this. With "/pt a.csv P D L" the names land in file, printer, driver and port; a fifth is
    // dropped.
    auto takeName = [&](const QString &name) {
        if (line.fileName.isEmpty())
            line.fileName = name;
        else if (!printToSeen)
            return;
        else if (line.printerName.isEmpty())
            line.printerName = name;
        else if (line.driverName.isEmpty())
            line.driverName = name;
        else if (line.portName.isEmpty())
            line.portName = name;
    };

    for (const QString &arg : args) {
        if (arg.isEmpty())
            continue;
        if (arg == QLatin1String("--help")) {
            line.help = true;
            continue;
        }
        if (arg == QLatin1String("--version")) {
            line.version = true;
            continue;
        }
        // front() needs at least one character, which the empty check above ensures.
        const QChar lead = arg.front();
        if (lead != u'/' && lead != u'-') {
            takeName(arg);
            continue;
        }
        ZUVAShellCommand command = ZUVAShellCommand::New;
        switch (Classify(arg.mid(1), command)) {
        case SwitchKind::Command:
            line.command = command;
            commandChosen = true;
            // Stays set once seen: after "/pt a.csv /p P" the command is Print, yet P is still
            // taken as the printer.
            printToSeen = printToSeen || command == ZUVAShellCommand::PrintTo;
            break;
        case SwitchKind::Embedding:
            line.embedding = true;
            break;
        case SwitchKind::Automation:
            line.automation = true;
            break;
        case SwitchKind::Unknown:
            if (lead == u'/')
                takeName(arg);  // an absolute path
            break;
        }
    }
    // An explicit command is kept: "/p a.csv" stays Print. "/Embedding a.csv" chooses no command
    // and so becomes Open.
    if (!commandChosen && !line.fileName.isEmpty())
        line.command = ZUVAShellCommand::Open;
    return line;
}

QString ZUVAUsageText()
{
    return QCoreApplication::translate(
        "ZUVACommandLine",
        "使い方: zuva [ファイル]\n"
        "ヌラモ (ZUVA): ピンのデザインを編集します。\n"
        "\n"
        "  ファイル                          デザイン ファイル (*.csv) を開く\n"
        "  /p ファイル                       ファイルを通常使うプリンターで印刷する\n"
        "  /pt ファイル プリンター ドライバー ポート  ファイルを指定のプリンターで印刷する\n"
        "  /Register, /Regserver             何も登録せずに終了する\n"
        "  /Unregister, /Unregserver         ユーザー設定を削除して終了する\n"
        "  /Embedding, /Automation, /dde     指定しないときと同じに起動する\n"
        "  --help                            この説明を表示して終了する\n"
        "  --version                         バージョンを表示して終了する\n"
        "\n"
        "スイッチは \"/\" でも \"-\" でも始められます。\"/\" で始まる引数のうち\n"
        "上のスイッチのどれでもないものはファイル名です。\n");
}

QString ZUVAVersionText()
{
    return QString::fromStdString(ZUVAVersionLine("zuva"));
}
