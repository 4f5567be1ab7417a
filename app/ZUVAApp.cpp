// The start-up, in order: the command line's own answers (help, version,
// the register switches), the profile, the main window with a design sized
// from the settings file and the palette window beside it, the file named on
// the command line, the message loop, and at the end the profile.
#include "app/ZUVAApp.h"
#include "app/ZUVAScreenFit.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSessionManager>
#include <cstdio>
#include <memory>

#include "app/ZUVAAppIcon.h"
#include "app/ZUVACommandLine.h"
#include "app/ZUVAEndSignals.h"
#include "app/ZUVAMainFrame.h"
#include "app/ZUVAPrintCommand.h"
#include "app/ZUVAProfile.h"
#include "app/ZUVAQtPrompts.h"
#include "app/ZUVARecovery.h"
#include "design/ZUVABuildProgressFile.h"
#include "app/ZUVATranslation.h"
#include "design/ZUVASafeFile.h"
#include "document/ZUVADocument.h"
#include "design/ZUVASettingsLocation.h"
#include "language/ZUVAAppTitleText.h"
#include "language/ZUVAIdentity.h"
#include "language/ZUVALanguage.h"
#include "res/ZUVACommandTable.h"
#include "view/ZUVAView.h"

namespace {

QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QFile::decodeName(argv[i]);
    return args;
}

// Prints text on stdout; 0, or 1 when it could not be written (a full disk, a closed pipe).
int PrintToStdout(const QString &text)
{
    QByteArray bytes = text.toLocal8Bit();
    if (!bytes.endsWith('\n'))
        bytes += '\n';
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) == std::size_t(bytes.size());
    if (std::fflush(stdout) != 0 || !written) {
        std::fprintf(stderr, "zuva: cannot write to standard output\n");
        return 1;
    }
    return 0;
}

}  // namespace

std::string CZUVAApp::SettingsPath(const QString &executablePath)
{
    const QString configFolder = CZUVAProfile::ConfigFolder();
    return ZUVAChooseSettingsPath(QFile::encodeName(executablePath).toStdString(),
                                  QFile::encodeName(configFolder).toStdString());
}

int CZUVAApp::Run(int argc, char **argv)
{
    const ZUVACommandLine commandLine = ZUVAParseCommandLine(ArgumentsOf(argc, argv));
    // Answered without a window, before anything needs a display.
    if (commandLine.help) {
        QCoreApplication core(argc, argv);
        ZUVAInstallProgramTranslation(core);
        return PrintToStdout(ZUVAUsageText());
    }
    if (commandLine.version)
        return PrintToStdout(ZUVAVersionText());

    // A signal that ends the program mid-save takes its half-written temporary file with it.
    ZUVAInstallWriteSignalGuards();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QLatin1String(ZUVADesktopId()));
    QApplication::setWindowIcon(ZUVAAppIcon());
    ZUVAInstallTranslations(app);

    // Nothing is registered, and neither switch writes the profile.
    if (commandLine.command == ZUVAShellCommand::Register)
        return 0;
    if (commandLine.command == ZUVAShellCommand::Unregister) {
        CZUVAProfile::Remove();
        if (!commandLine.embedding)
            QMessageBox::information(nullptr, ZUVAAppTitleText(),
                                     QCoreApplication::translate("CZUVAApp", "ユーザー設定を削除しました。"));
        return 0;
    }

    CZUVAProfile profile;
    profile.Load();
    // Every window and dialog from here on opens whole on its screen.
    ZUVAWatchWindowsOnScreen(*qApp);

    auto frame = std::make_unique<CMainFrame>(SettingsPath(QCoreApplication::applicationFilePath()));
    frame->SetProfilePath(CZUVAProfile::FilePath());
    frame->SetProgressFolder(ZUVAProgressFolder());
    CZUVAView *view = frame->GetView();
    // Printing from the command line never shows the main window; the
    // program ends after the print.
    if (commandLine.command == ZUVAShellCommand::Print || commandLine.command == ZUVAShellCommand::PrintTo) {
        const int status = ZUVARunPrintCommand(*frame, commandLine);
        frame.reset();
        profile.Save();
        return status;
    }
    // Shown before the palette window is placed beside it: where a window
    // and its frame are is known only once it is shown. Nothing is painted
    // before the message loop runs, so the design appears with the window.
    frame->show();
    view->OnInitialUpdate();
    if (commandLine.command == ZUVAShellCommand::Open)
        view->OpenDesignFile(QFile::encodeName(QFileInfo(commandLine.fileName).absoluteFilePath()).toStdString());

    // Unsaved work is kept in a recovery copy, written on the event loop; a
    // signal that ends the program comes there too, and the work and the
    // settings are kept before it ends.
    CZUVAQtPrompts recoveryPrompts(frame.get());
    CZUVARecovery recovery(frame->GetDocument(), &recoveryPrompts, ZUVARecoveryFolder());
    CZUVAEndSignals endSignals;
    QObject::connect(&endSignals, &CZUVAEndSignals::EndRequested, [&](int sig) {
        recovery.Finish();
        frame->SaveBuildProgress();
        frame->StoreWindowRect();
        view->GetDocument().WriteSettings();
        profile.Save();
        ZUVARemoveTemporariesAndDie(sig);
    });
    recovery.OfferLeftCopies();
    recovery.Start();

    // Logging out with unsaved changes asks as a close does, where the
    // session manager lets the program ask.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, frame.get(), [&frame](QSessionManager &manager) {
        if (!frame->AgreeToEndSession(manager.allowsInteraction()))
            manager.cancel();
        manager.release();
    });

    const int status = app.exec();
    recovery.Finish();
    frame.reset();  // the design writes its settings as it goes
    profile.Save();
    return status;
}
