// Shows one of the file commands' dialogs on its own, for looking at it:
//   host_dialogs size [across down [caption]]   the size dialog
//   host_dialogs open|save [folder [name]]      the design file dialogs
//   host_dialogs question|error                 a question / an error box
// Prints what the person answered.
#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "app/ZUVAQtPrompts.h"
#include "app/ZUVATranslation.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ZUVAInstallJapaneseTranslation(app);
    const QStringList args = QApplication::arguments().mid(1);
    const QString what = args.value(0, QStringLiteral("size"));
    CZUVAQtPrompts prompts;

    if (what == QLatin1String("size")) {
        std::uint16_t across = std::uint16_t(args.value(1, QStringLiteral("64")).toInt());
        std::uint16_t down = std::uint16_t(args.value(2, QStringLiteral("48")).toInt());
        const bool ok = prompts.RunSizeDialog(args.value(3, QStringLiteral("新規作成")).toStdString(), across, down);
        std::printf("%s %d %d\n", ok ? "OK" : "Cancel", across, down);
    } else if (what == QLatin1String("open") || what == QLatin1String("save")) {
        const std::string folder = args.size() > 1 ? args.at(1).toStdString() : prompts.DocumentsFolder();
        std::string chosen;
        const bool ok = prompts.RunFileDialog(what == QLatin1String("open") ? CZUVAUserPrompts::FileDialogKind::Open
                                                                            : CZUVAUserPrompts::FileDialogKind::Save,
                                              folder, args.value(2).toStdString(), chosen);
        std::printf("%s %s\n", ok ? "OK" : "Cancel", chosen.c_str());
    } else if (what == QLatin1String("question")) {
        std::printf("%s\n", prompts.AskYesNo("デザインが変更されています。保存しますか？") ? "Yes" : "No");
    } else if (what == QLatin1String("error")) {
        prompts.ShowError("ファイルの読み込みに失敗しました。");
        std::printf("OK\n");
    } else {
        std::fprintf(stderr, "usage: host_dialogs size|open|save|question|error [...]\n");
        return 2;
    }
    return 0;
}
