#include "app/ZUVAPrintCommand.h"

#include <QFile>
#include <QFileInfo>

#include "app/ZUVACommandLine.h"
#include "app/ZUVAMainFrame.h"
#include "commands/ZUVACommandIds.h"
#include "view/ZUVAView.h"

int ZUVARunPrintCommand(CMainFrame &frame, const ZUVACommandLine &commandLine)
{
    CZUVAView *view = frame.GetView();
    view->OnInitialUpdate();
    // No name reads as a file that cannot be read: the person is told and nothing is printed.
    const std::string path = commandLine.fileName.isEmpty()
                                 ? std::string()
                                 : QFile::encodeName(QFileInfo(commandLine.fileName).absoluteFilePath()).toStdString();
    if (view->OpenDesignFile(path) == 0)
        return 1;
    if (commandLine.command == ZUVAShellCommand::PrintTo)
        view->Printer().SetDirectPrinter(commandLine.printerName);  // the driver and port name nothing here
    else
        view->Printer().SetDirectPrinterToDefault();
    frame.OnCommand(ID_FILE_PRINT_DIRECT);
    return view->Printer().GetLastPrintResult() != 0 ? 0 : 1;
}
