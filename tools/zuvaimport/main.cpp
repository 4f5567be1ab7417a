// zuvaimport: turns a picture into a design file in the colors of a bead
// brand and prints the beads to buy for it.
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "import/ZUVABeadSelection.h"
#include "import/ZUVABeadStock.h"
#include "import/ZUVAShoppingPlan.h"
#include "import/ZUVABeadPalette.h"
#include "import/ZUVABeadSeries.h"
#include "import/ZUVAUserPalettes.h"
#include "import/ZUVADesignSize.h"
#include "import/ZUVAImportDesign.h"
#include "import/ZUVAImportPreview.h"
#include "ZUVAImportOptions.h"
#include "import/ZUVAPictureReader.h"
#include "import/ZUVAImportPipeline.h"
#include "design/ZUVAData.h"
#include "design/ZUVAFileException.h"
#include "design/ZUVASafeFile.h"
#include "design/ZUVATerminalText.h"
#include "language/ZUVALanguage.h"
#include "language/ZUVAIdentity.h"
#include "tools/ZUVAToolSupport.h"
#include "import/ZUVAPaletteFolders.h"

namespace {

constexpr int kExitFailure = 1;  // a file could not be read or written
constexpr int kExitUsage = 2;    // bad arguments

// Messages quote palette and code files, which may hold what a terminal obeys.
void Complain(const std::string &message)
{
    std::fprintf(stderr, "zuvaimport: %s\n", ZUVATerminalText(message).c_str());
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

// " 53 solid, 1 pearl, 10 translucent": the materials a palette has.
std::string MaterialCounts(const ZUVABeadPalette &palette)
{
    std::string counts;
    for (const ZUVABeadMaterial material : kZUVABeadMaterials) {
        const auto count = std::count_if(palette.begin(), palette.end(),
                                         [&](const ZUVABead &bead) { return bead.material == material; });
        if (count > 0)
            counts += (counts.empty() ? " " : ", ") + std::to_string(count) + " " + ZUVABeadMaterialWord(material);
    }
    return counts;
}

// "isolated beads: 41, mean color difference: 3.2", the decimal point a
// point whatever the locale.
std::string QualityLine(const ZUVADesignQuality &quality)
{
    char mean[32];
    const auto end = std::to_chars(mean, mean + sizeof mean, quality.meanDifference, std::chars_format::fixed, 1).ptr;
    return zuvatool::Message("zuvaimport", "孤立ビーズ: %1、平均の色の差: %2")
        .With({std::to_string(quality.isolated), std::string_view(mean, std::size_t(end - mean))});
}

int ListPalettes(const std::vector<std::string> &folders)
{
    for (const ZUVABeadSeries &series : ZUVABeadSeriesCatalog()) {
        ZUVABeadPalette palette;
        const std::string error = ZUVALoadBeadPalette(series.name, folders, palette);
        if (!error.empty()) {
            Complain(error);
            return kExitFailure;
        }
        std::printf("%-11s %-20s %-6s %3zu colors:%s\n", series.name, series.title,
                    ZUVABeadSizeText(series.beadMm).c_str(), palette.size(), MaterialCounts(palette).c_str());
    }
    const ZUVABeadPalette defaultPalette = ZUVADefaultBeadPalette();
    std::printf("%-11s %-20s %-6s %3zu colors:%s\n", kZUVADefaultPaletteName, "a new design's", "", defaultPalette.size(),
                MaterialCounts(defaultPalette).c_str());
    // The person's own tables, marked as theirs; one that no longer reads
    // is named with what is wrong, and the others are still listed.
    for (const std::string &name : ZUVAUserPaletteNames()) {
        ZUVABeadPalette palette;
        if (const std::string error = ZUVAReadBeadPaletteFile(ZUVAUserPalettePath(name), palette); !error.empty()) {
            Complain(error);
            continue;
        }
        std::printf("%-11s %-20s %-6s %3zu colors:%s\n", ZUVATerminalText(name).c_str(), "(your own table)", "",
                    palette.size(), MaterialCounts(palette).c_str());
    }
    return FinishStandardOutput();
}

int AddPalette(const ZUVAImportOptions &options)
{
    if (const std::string error = ZUVAAddUserPalette(options.tableFile, options.tableName); !error.empty()) {
        Complain(error);
        return kExitFailure;
    }
    return FinishStandardOutput();
}

int RemovePalette(const ZUVAImportOptions &options)
{
    if (const std::string error = ZUVARemoveUserPalette(options.tableName); !error.empty()) {
        Complain(error);
        return kExitFailure;
    }
    return FinishStandardOutput();
}

// The --stock file, checked against the palette; 0, or the exit status.
int ReadOwnedBeads(const ZUVAImportOptions &options, const ZUVABeadPalette &palette, ZUVABeadStock &owned)
{
    if (options.stockPath.empty())
        return 0;
    if (const std::string error = ZUVAReadStockFile(options.stockPath, owned); !error.empty()) {
        Complain(error);
        return kExitFailure;
    }
    // A code of another series, or mistyped, would silently count as none.
    if (const std::string code = ZUVAUnknownStockCode(owned, palette); !code.empty()) {
        Complain(zuvatool::Message("zuvaimport", "手持ちのビーズのファイル '%1' のコード '%2' はこのパレットにありません")
                     .With({options.stockPath, code}));
        return kExitUsage;
    }
    return 0;
}

int Import(const ZUVAImportOptions &options, const std::vector<std::string> &folders)
{
    ZUVABeadPalette palette;
    if (const std::string error = ZUVALoadBeadPalette(options.palette, folders, palette); !error.empty()) {
        Complain(error);
        return kExitFailure;
    }
    // The matcher sees only the beads that may be used.
    ZUVABeadSelection selection = options.selection;
    if (!options.onlyPath.empty()) {
        selection.onlyListed = true;
        if (const std::string error = ZUVAReadCodeFile(options.onlyPath, selection.listed); !error.empty()) {
            Complain(error);
            return kExitFailure;
        }
    }
    ZUVABeadStock owned;
    if (const int status = ReadOwnedBeads(options, palette, owned); status != 0)
        return status;
    if (const std::string error = ZUVASelectBeads(palette, selection); !error.empty()) {
        Complain(error);
        return kExitUsage;
    }
    std::optional<ZUVAStockLimit> stock;
    if (!options.stockPath.empty()) {
        ZUVABeadPalette ownedPalette = palette;
        ZUVAKeepOwnedBeads(ownedPalette, owned);
        // With no bead owned, one bead of count 0 stands in, so that the
        // cells are still counted for the message.
        if (ownedPalette.empty())
            ownedPalette.push_back(palette.front());
        palette = std::move(ownedPalette);
        stock = ZUVAStockLimit{ZUVAStockCounts(owned, palette)};
    }

    CZUVAPictureReader reader(options.picturePath);
    if (!reader.Open()) {
        Complain(reader.GetError());
        return kExitFailure;
    }
    QSize size;
    QImage picture;
    if (reader.GetSize().isValid()) {
        if (const std::string error = ZUVADesignSize(reader.GetSize(), options.width, options.height, size);
            !error.empty()) {
            Complain(error);
            return kExitUsage;
        }
    }
    // Decoded as the picture dialog decodes it, whatever the design's size:
    // a JPEG decoded at another reduction would give other cells.
    if (!reader.Read(ZUVAImportDecodeSize(reader.GetSize()), picture)) {
        Complain(reader.GetError());
        return kExitFailure;
    }
    if (!size.isValid()) {  // a format that tells its size only by decoding
        if (const std::string error = ZUVADesignSize(picture.size(), options.width, options.height, size);
            !error.empty()) {
            Complain(error);
            return kExitUsage;
        }
    }

    ZUVAPictureReport report;
    const std::vector<int> pins =
        ZUVARunImportPipeline(picture, size.width(), size.height(), palette, options.maxColors, options.dither,
                              options.cleanup, &report, stock ? &*stock : nullptr);
    picture = QImage();
    if (stock && !stock->Enough()) {
        Complain(zuvatool::Message("zuvaimport",
                                   "手持ちのビーズが足りません: デザインには %1 個要りますが、使える手持ちは %2 個です。"
                                   "デザインは書き込みませんでした")
                     .With({std::to_string(stock->needed), std::to_string(stock->available)}));
        return kExitUsage;
    }
    if (options.cleanup.background.mode == ZUVABackground::Mode::Auto && !report.background.found)
        Complain(zuvatool::Message("zuvaimport", "四隅の色がそろっていないので、背景は空にしません"));

    CZUVAData design;  // no settings file: nothing is read from or written to one
    const std::vector<const ZUVABead *> beads = ZUVAFillDesign(design, size.width(), size.height(), pins, palette);
    try {
        design.WriteCsv(options.outputPath);
    } catch (const CZUVAFileException &e) {
        // The exception's text ends with the path, which the message names first.
        std::string_view cause = e.what();
        if (cause.ends_with(": " + e.GetPath()))
            cause.remove_suffix(e.GetPath().size() + 2);
        Complain(zuvatool::Message("zuvaimport", "デザイン ファイル '%1' に書き込めません: %2")
                     .With({options.outputPath, cause}));
        return kExitFailure;
    }
    std::vector<ZUVAShoppingItem> items = ZUVAShoppingList(design, beads);
    if (stock)
        for (ZUVAShoppingItem &item : items)
            item.left = owned.at(item.bead->code) - item.count;
    std::fputs(ZUVAFormatShoppingList(items).c_str(), stdout);
    const int status = FinishStandardOutput();
    std::fputs((QualityLine(report.quality) + "\n").c_str(), stderr);
    return status;
}

// What to buy for a design: its beads in the series, the stock given, the
// series' bag size, and where each figure comes from.
int Shopping(const ZUVAImportOptions &options, const std::vector<std::string> &folders)
{
    ZUVABeadPalette palette;
    if (const std::string error = ZUVALoadBeadPalette(options.palette, folders, palette); !error.empty()) {
        Complain(error);
        return kExitFailure;
    }
    ZUVABeadStock owned;
    if (const int status = ReadOwnedBeads(options, palette, owned); status != 0)
        return status;
    CZUVAData design;
    design.ResetToNewDesign(16, 16);
    std::string cause;
    try {
        if (!design.ReadCsv(options.shoppingPath))
            cause = "not a design file";
    } catch (const CZUVAFileException &e) {
        cause = e.what();
    }
    if (!cause.empty()) {
        Complain(zuvatool::Message("zuvaimport", "デザイン ファイル '%1' を読み込めません: %2")
                     .With({options.shoppingPath, cause}));
        return kExitFailure;
    }
    int approximated = 0;
    const std::vector<const ZUVABead *> designBeads = ZUVABeadsOfDesign(design, palette, &approximated);
    // Two colors of the design near one bead are one bead to buy.
    std::vector<const ZUVABead *> beads;
    std::vector<std::int64_t> need;
    for (std::size_t i = 0; i < designBeads.size(); ++i) {
        const std::int64_t count = design.GetPinCount(std::uint8_t(i + 1));
        if (count <= 0)
            continue;
        const auto at = std::find(beads.begin(), beads.end(), designBeads[i]);
        if (at == beads.end()) {
            beads.push_back(designBeads[i]);
            need.push_back(count);
        } else {
            need[std::size_t(at - beads.begin())] += count;
        }
    }
    std::vector<std::size_t> order(beads.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return need[x] > need[y]; });
    std::vector<const ZUVABead *> sortedBeads;
    std::vector<std::int64_t> sortedNeed, inStock;
    for (const std::size_t i : order) {
        sortedBeads.push_back(beads[i]);
        sortedNeed.push_back(need[i]);
        const auto it = owned.find(beads[i]->code);
        inStock.push_back(it == owned.end() ? 0 : it->second);
    }
    const ZUVABagSize bag = ZUVASeriesBagSize(options.palette);
    std::fputs(ZUVAFormatPurchases(ZUVAPlanPurchases(sortedBeads, sortedNeed, inStock, bag.beads)).c_str(), stdout);
    std::string sources = "need: the pins of " + ZUVATerminalText(options.shoppingPath);
    if (approximated > 0)
        sources += " (" + std::to_string(approximated) + " of its colors not in the series, counted as the nearest bead)";
    sources += "\nin stock: " + (options.stockPath.empty() ? std::string("none given (--stock)") : ZUVATerminalText(options.stockPath));
    sources += "\nbag: " + std::to_string(bag.beads) + " beads (" + bag.source + ")\n";
    std::fputs(sources.c_str(), stdout);
    return FinishStandardOutput();
}

// Qt's own chatter is no business of a batch tool's user.
void DropQtChatter(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "zuvaimport: %s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char **argv)
{
    ZUVAInstallWriteSignalGuards();
    ZUVAImportOptions options;
    if (const std::string error = ZUVAParseImportOptions(argc, argv, options); !error.empty()) {
        Complain(error);
        std::fputs(ZUVATranslated("zuvaimport", QT_TRANSLATE_NOOP("zuvaimport", "詳しくは 'zuvaimport --help' を実行してください。\n"))
                       .c_str(),
                   stderr);
        return kExitUsage;
    }
    if (options.mode == ZUVAImportOptions::Mode::Help) {
        std::fputs(ZUVATranslated("zuvaimport", kZUVAImportUsage).c_str(), stdout);
        return FinishStandardOutput();
    }
    if (options.mode == ZUVAImportOptions::Mode::Version) {
        std::puts(ZUVAVersionLine("zuvaimport").c_str());
        return FinishStandardOutput();
    }
    // The design replaces its file: never the picture it is made from.
    if (options.mode == ZUVAImportOptions::Mode::Import &&
        zuvatool::IsSameFile(options.picturePath, options.outputPath)) {
        Complain("the design file '" + options.outputPath + "' is the picture itself");
        return kExitUsage;
    }

    qInstallMessageHandler(DropQtChatter);
    // Qt sees only the program name, so none of our arguments is taken for one of its own.
    int qtArgc = 1;
    char programName[] = "zuvaimport";
    char *qtArgv[] = {programName, nullptr};
    QCoreApplication app(qtArgc, qtArgv);
    const std::vector<std::string> folders = ZUVABundledPaletteFolders();
    try {
        if (options.mode == ZUVAImportOptions::Mode::ListPalettes)
            return ListPalettes(folders);
        if (options.mode == ZUVAImportOptions::Mode::AddPalette)
            return AddPalette(options);
        if (options.mode == ZUVAImportOptions::Mode::RemovePalette)
            return RemovePalette(options);
        if (options.mode == ZUVAImportOptions::Mode::Shopping)
            return Shopping(options, folders);
        return Import(options, folders);
    } catch (const std::bad_alloc &) {
        Complain("not enough memory");
    } catch (const std::exception &e) {
        Complain(e.what());
    }
    return kExitFailure;
}
