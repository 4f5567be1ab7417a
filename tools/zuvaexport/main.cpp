// zuvaexport: renders a design file to BMP or PNG without a window, exactly
// as the editor's export does, or lists the design's pin counts.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <string>

#include "ZUVAExportOptions.h"
#include "design/ZUVAData.h"
#include "export/ZUVAExportPicture.h"
#include "export/ZUVAImageFileProc.h"

namespace {

constexpr int kExitFailure = 1;  // a file could not be read or written
constexpr int kExitUsage = 2;    // bad arguments

void Complain(const std::string &message)
{
    std::fprintf(stderr, "zuvaexport: %s\n", message.c_str());
}

bool ReadDesign(CZUVAData &data, const std::string &path)
{
    data.ResetToNewDesign(16, 16);
    try {
        if (data.ReadCsv(path))
            return true;
    } catch (const std::exception &e) {  // the file's failure, or no memory for a huge one
        Complain(std::string("cannot read design file: ") + e.what());
        return false;
    }
    Complain("cannot read design file '" + path + "'");
    return false;
}

// Index 0 is the empty cell: it has no color and, like in the legend, no line.
void PrintCounts(const CZUVAData &data)
{
    for (int i = 1; i < data.GetColorCount(); ++i) {
        const COLORREF color = data.GetColor(std::uint8_t(i));
        std::printf("%3d #%02x%02x%02x %d\n", i, ZUVAGetRValue(color), ZUVAGetGValue(color), ZUVAGetBValue(color),
                    int(data.GetPinCount(std::uint8_t(i))));
    }
}

// Qt's own chatter (a missing runtime folder and the like) is no business of
// a batch tool's user: only our messages reach the terminal.
void DropQtChatter(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "zuvaexport: %s\n", qPrintable(message));
}

int Export(const CZUVAData &data, const ZUVAExportOptions &options)
{
    qInstallMessageHandler(DropQtChatter);
    // Fonts need a GUI application; with no platform chosen, work without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name, so none of our arguments is taken for one of its own.
    int qtArgc = 1;
    char programName[] = "zuvaexport";
    char *qtArgv[] = {programName, nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    CZUVAImageFileProc writer;
    if (options.fileType == 1 && !writer.IsPngAvailable()) {
        Complain(std::string("PNG output needs the module ") + CZUVAImageFileProc::kModuleFileName +
                 ", which was found neither beside the program nor in the installed module folder");
        return kExitFailure;
    }
    const QImage picture = ZUVAMakeExportPicture(data, options.legend);
    if (picture.isNull()) {
        Complain("cannot make the picture (not enough memory)");
        return kExitFailure;
    }
    if (!writer.WriteImage(options.outputPath, options.fileType, picture)) {
        Complain("cannot write '" + options.outputPath + "' (missing folder, no permission or disk full)");
        return kExitFailure;
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    ZUVAExportOptions options;
    const std::string error = ZUVAParseExportOptions(argc, argv, options);
    if (!error.empty()) {
        Complain(error);
        std::fprintf(stderr, "Try 'zuvaexport --help'.\n");
        return kExitUsage;
    }
    if (options.mode == ZUVAExportOptions::Mode::Help) {
        std::fputs(kZUVAExportUsage, stdout);
        return 0;
    }

    CZUVAData data;  // no settings file: nothing is read from or written to one
    if (!ReadDesign(data, options.designPath))
        return kExitFailure;
    if (options.mode == ZUVAExportOptions::Mode::Counts) {
        PrintCounts(data);
        return std::fflush(stdout) == 0 ? 0 : kExitFailure;
    }
    data.SetViewSizes(options.pinSize, options.gridWidth);
    return Export(data, options);
}
