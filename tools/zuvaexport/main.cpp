// zuvaexport: renders a design file to BMP or PNG without a window, exactly
// as the editor's export does, writes its bead pattern as a PDF, or lists
// the design's pin counts.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <unistd.h>

#include "ZUVAExportOptions.h"
#include "design/ZUVAData.h"
#include "design/ZUVAFileException.h"
#include "design/ZUVASafeFile.h"
#include "language/ZUVALanguage.h"
#include "language/ZUVAIdentity.h"
#include "tools/ZUVAToolSupport.h"
#include "export/ZUVAExportPicture.h"
#include "export/ZUVAImageFileProc.h"
#include "pattern/ZUVAPattern.h"
#include "import/ZUVAPaletteFolders.h"

namespace {

constexpr int kExitFailure = 1;  // a file could not be read or written
constexpr int kExitUsage = 2;    // bad arguments

void Complain(const std::string &message)
{
    std::fprintf(stderr, "zuvaexport: %s\n", message.c_str());
}

// What a file exception says without the path its text ends with.
std::string CauseOf(const CZUVAFileException &e)
{
    std::string_view text = e.what();
    const std::string tail = ": " + e.GetPath();
    if (text.ends_with(tail))
        text.remove_suffix(tail.size());
    return std::string(text);
}

bool ReadDesign(CZUVAData &data, const std::string &path)
{
    data.ResetToNewDesign(16, 16);
    std::string cause;
    try {
        if (data.ReadCsv(path))
            return true;
        cause = zuvatool::Message("zuvaexport", "内容を読み取れません");
    } catch (const CZUVAFileException &e) {
        cause = CauseOf(e);
    } catch (const std::bad_alloc &) {
        cause = ZUVAFileErrorText(ENOMEM);
    } catch (const std::exception &e) {
        cause = e.what();
    }
    Complain(zuvatool::Message("zuvaexport", "デザイン ファイル '%1' を読み込めません: %2").With({path, cause}));
    return false;
}

// Standard output may be a full disk: a batch tool must say so, not only fail.
int FinishStandardOutput()
{
    const std::string error = zuvatool::StandardOutputError();
    if (error.empty())
        return 0;
    Complain(error);
    return kExitFailure;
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

int ListBoards()
{
    for (const ZUVANamedBoard &board : kZUVANamedBoards)
        std::printf("%-12s %3d x %-3d %5.2f mm\n", board.name, board.columns, board.rows, board.pitch);
    return FinishStandardOutput();
}

// A pattern of fewer pages is written before anyone would wait for it.
constexpr int kProgressFromPages = 200;

int ExportPattern(const CZUVAData &data, const ZUVAExportOptions &options)
{
    ZUVAPatternOptions pattern;
    pattern.board = options.board;
    pattern.paper = options.paper.empty() ? ZUVADefaultPatternPaper()
                    : options.paper == "letter" ? QPageSize::Letter
                                                : QPageSize::A4;
    pattern.mirror = options.mirror;
    pattern.bw = options.bw;
    pattern.title = QFileInfo(QString::fromStdString(options.designPath)).completeBaseName();
    if (const std::string error = ZUVASetPatternBrand(data, options.palette, ZUVABundledPaletteFolders(), pattern);
        !error.empty()) {
        Complain(error);
        return kExitUsage;
    }
    // No board named: the one the beads are made for (Artkal C on Artkal's mini board).
    if (!options.boardGiven && pattern.series && pattern.seriesBoard)
        pattern.board = ZUVASeriesBoard(*pattern.series);

    // The board must fit the paper: refused before anything is written.
    QString why;
    if (ZUVAPatternPageCount(data, pattern, ZUVAPatternPdfPrintable(pattern.paper), &why) == 0) {
        Complain(why.toStdString());
        return kExitUsage;
    }
    // Thousands of pages take a while: a terminal is told how far it got;
    // a file or a pipe is not filled with it.
    bool told = false;
    if (::isatty(STDERR_FILENO) == 1) {
        const zuvatool::Text format = zuvatool::Message("zuvaexport", "図案のページ %1 / %2");
        pattern.progress = [&told, format, percent = -1](int done, int total) mutable {
            // Once a percent: a terminal far away is not flooded either.
            if (total < kProgressFromPages || int(qint64(done) * 100 / total) == percent)
                return true;
            percent = int(qint64(done) * 100 / total);
            std::fprintf(stderr, "\r%s", format.With({std::to_string(done), std::to_string(total)}).c_str());
            told = true;
            return true;
        };
    }
    const bool written = ZUVAWritePatternPdf(data, pattern, options.outputPath, &why);
    if (told)
        std::fputs("\r\x1b[K", stderr);  // the line goes: what stays is the result
    if (!written) {
        Complain(why.toStdString());
        return kExitFailure;
    }
    return 0;
}

int Export(const CZUVAData &data, const ZUVAExportOptions &options)
{
    qInstallMessageHandler(DropQtChatter);
    // Fonts need a GUI application, but nothing here is shown: always
    // offscreen, whatever the environment names (xcb with no display, as
    // under ssh or cron, would abort).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program name, so none of our arguments is taken for one of its own.
    int qtArgc = 1;
    char programName[] = "zuvaexport";
    char *qtArgv[] = {programName, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    // The pattern's pages speak the person's language.
    ZUVAInstallProgramTranslation(app);
    if (options.fileType == kZUVAExportPdf)
        return ExportPattern(data, options);

    CZUVAImageFileProc writer;
    if (options.fileType == 1 && !writer.IsPngAvailable()) {
        if (writer.GetModuleProblem().empty())
            Complain(zuvatool::Message("zuvaexport", "PNG の出力にはモジュール %1 が必要ですが、プログラムの隣にも"
                                                     "インストール先のモジュール フォルダーにも見つかりません")
                         .With({CZUVAImageFileProc::kModuleFileName}));
        else
            Complain(zuvatool::Message("zuvaexport", "PNG の出力にはモジュールが必要ですが、%1")
                         .With({writer.GetModuleProblem()}));
        return kExitFailure;
    }
    // Drawn strip by strip into the file's rows: the 24-bit picture is the only full-size buffer.
    const CZUVAExportPicture picture(data, options.legend);
    if (!writer.WriteImage(options.outputPath, options.fileType, picture.Rows())) {
        Complain(zuvatool::Message("zuvaexport", "'%1' に書き込めません: %2")
                     .With({options.outputPath, writer.GetWriteError()}));
        return kExitFailure;
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    ZUVAInstallWriteSignalGuards();
    ZUVAExportOptions options;
    const std::string error = ZUVAParseExportOptions(argc, argv, options);
    if (!error.empty()) {
        Complain(error);
        std::fputs(ZUVATranslated("zuvaexport", QT_TRANSLATE_NOOP("zuvaexport", "詳しくは 'zuvaexport --help' を実行してください。\n"))
                       .c_str(),
                   stderr);
        return kExitUsage;
    }
    if (options.mode == ZUVAExportOptions::Mode::Help) {
        std::fputs(ZUVATranslated("zuvaexport", kZUVAExportUsage).c_str(), stdout);
        return FinishStandardOutput();
    }
    if (options.mode == ZUVAExportOptions::Mode::Version) {
        std::puts(ZUVAVersionLine("zuvaexport").c_str());
        return FinishStandardOutput();
    }
    if (options.mode == ZUVAExportOptions::Mode::ListBoards)
        return ListBoards();
    // The output replaces its file: never the design it is made from.
    if (options.mode == ZUVAExportOptions::Mode::Export &&
        zuvatool::IsSameFile(options.designPath, options.outputPath)) {
        Complain(zuvatool::Message("zuvaexport", "出力先 '%1' はデザイン ファイルそのものです").With({options.outputPath}));
        return kExitUsage;
    }

    CZUVAData data;  // no settings file: nothing is read from or written to one
    if (!ReadDesign(data, options.designPath))
        return kExitFailure;
    if (options.mode == ZUVAExportOptions::Mode::Counts) {
        PrintCounts(data);
        return FinishStandardOutput();
    }
    data.SetViewSizes(options.pinSize, options.gridWidth);
    return Export(data, options);
}
