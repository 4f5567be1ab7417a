/*
 * Turns the argument list of zuvaexport into a ZUVAExportOptions and holds the usage text that
 * main prints for --help. The parser scans the arguments once, from left to right, storing option
 * values as it meets them and collecting everything else as file names. Checks that depend on the
 * whole command line, such as how many files there are and whether the output type suits the
 * options, wait until the scan has ended. The first problem found stops the work with a translated
 * message, and options may then be partly filled, so a caller must use them only after an empty
 * result.
 */
#include "ZUVAExportOptions.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "design/ZUVATextMark.h"
#include "tools/ZUVAToolSupport.h"

// Shown translated in the context "zuvaexport".
const char kZUVAExportUsage[] = QT_TRANSLATE_NOOP(
    "zuvaexport",
    "使い方: zuvaexport [--legend] [--pin-size N] [--grid-width N] デザイン.csv 出力.bmp|出力.png\n"
    "        zuvaexport [--board 名前|列x行@ピッチ] [--paper a4|letter] [--palette 名前|ファイル]\n"
    "                   [--mirror] [--bw] デザイン.csv 出力.pdf\n"
    "        zuvaexport --counts デザイン.csv\n"
    "        zuvaexport --list-boards\n"
    "        zuvaexport --help\n"
    "        zuvaexport --version\n"
    "\n"
    "デザイン ファイルをエディターの画像ファイル出力と同じ画像にします。BMP と PNG の\n"
    "どちらになるかは出力ファイルの拡張子で決まります。\n"
    "  --legend        デザインの下にピン数情報を付加する\n"
    "  --pin-size N    ピンの大きさ (ピクセル)、1 から 64 (既定値 12)\n"
    "  --grid-width N  グリッド線の幅 (ピクセル)、0 から 16 (既定値 1)\n"
    "  --counts        画像の代わりに、色ごとの番号、色、ピン数を表示する\n"
    "                  (ピンを置かないセルの番号 0 は表示しない)\n"
    "\n"
    "出力.pdf はペグボードの実寸の図案です: ボードの配置図と色の一覧のあとに、\n"
    "ビーズのあるボードごとに 1 ページ。\n"
    "  --board B       ボードの種類 (--list-boards を参照) または 列x行@ピッチ、\n"
    "                  ペグ 1 から 256、ピッチ 1.0 から 20.0 mm (既定値: ブランドのボード)\n"
    "  --paper P       a4 または letter (既定値: 米国とカナダでは letter、ほかは a4)\n"
    "  --palette P     図案に品番と色名を示すブランド: hama、perler、artkal-s、\n"
    "                  nabbi またはパレット ファイル (既定値: デザインの色をいちばん\n"
    "                  多くそのまま持つブランド)\n"
    "  --mirror        左右を反転する (裏からアイロンをかけるとき)\n"
    "  --bw            ボードのページを色で塗らず、記号と輪郭だけにする\n"
    "  --list-boards   ボードの種類とペグ数、ピッチを表示する\n");

namespace {

// 0 for .bmp, 1 for .png (any case), -1 for anything else.
int FileTypeOf(const std::string &path)
{
    // Only the last path component is searched for a dot, so a folder name cannot supply the
    // extension: "out.png/picture" gives -1, while "v1.2/picture.PNG" gives 1.
    const std::string::size_type slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos)
        return -1;
    std::string ext = name.substr(dot + 1);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of a UTF-8 name can be where char is signed.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == "bmp")
        return 0;
    if (ext == "png")
        return 1;
    if (ext == "pdf")
        return kZUVAExportPdf;
    return -1;
}

}  // namespace

// Options and files may be mixed in any order, and a repeated value option keeps its last value.
// Values are accepted both as "--name=value" and as "--name value". The arguments start at index
// 1, after the program name.
std::string ZUVAParseExportOptions(int argc, const char *const *argv, ZUVAExportOptions &options)
{
    std::vector<std::string> files;
    std::string patternOption;  // the last option that only a pattern takes
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" and an empty argument count as file names, as does everything after the first
        // "--", so "-- -a.csv out.png" can name a file that starts with a dash.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            // Returns at once, so no files are required and later arguments go unchecked; a
            // mistake in an earlier argument is still reported first.
            options.mode = ZUVAExportOptions::Mode::Help;
            return {};
        } else if (arg == "--version") {
            options.mode = ZUVAExportOptions::Mode::Version;
            return {};
        } else if (arg == "--legend") {
            options.legend = true;
        } else if (arg == "--counts") {
            options.mode = ZUVAExportOptions::Mode::Counts;
        } else if (arg == "--list-boards") {
            options.mode = ZUVAExportOptions::Mode::ListBoards;
            return {};
        } else if (arg == "--mirror") {
            options.mirror = true;
            patternOption = "--mirror";
        } else if (arg == "--bw") {
            options.bw = true;
            patternOption = "--bw";
        } else if (arg.starts_with("--board") || arg.starts_with("--paper") || arg.starts_with("--palette")) {
            // For --paper and --palette the name is whatever stands before '=', so a longer word
            // such as "--paperx=a4" keeps its full name, matches none of the branches below and is
            // refused as unknown.
            const std::string_view name = arg.starts_with("--board") ? "--board" : arg.substr(0, arg.find('='));
            std::string_view value;
            if (arg.size() > name.size() && arg[name.size()] == '=') {
                value = arg.substr(name.size() + 1);
            } else if (arg == "--board" || arg == "--paper" || arg == "--palette") {
                if (i + 1 >= argc)
                    return zuvatool::Message("zuvaexport", "%1 には値が必要です").With({arg});
                // The next argument is taken as the value even when it starts with a dash, and
                // advancing i keeps the loop from reading it again as an option or a file.
                value = argv[++i];
            } else {
                return zuvatool::Message("zuvaexport", "不明なオプション '%1'").With({arg});
            }
            patternOption = std::string(name);
            if (name == "--board") {
                // A fault with a null message means the board was accepted. Fault messages are
                // translated in the context "ZUVADesign", not in this tool's own.
                if (const ZUVAPegboardFault fault = ZUVACheckPegboard(value, options.board); fault.message)
                    return ZUVAPegboardFaultText(fault, ZUVATranslated("ZUVADesign", fault.message));
                // Tells a board that was asked for from the default in options.board, which main
                // may replace with the board of the palette's series.
                options.boardGiven = true;
            } else if (name == "--paper") {
                std::string paper(value);
                std::transform(paper.begin(), paper.end(), paper.begin(),
                               [](unsigned char c) { return char(std::tolower(c)); });
                if (paper != "a4" && paper != "letter")
                    return zuvatool::Message("zuvaexport", "--paper は a4 か letter です ('%1' ではなく)").With({value});
                // Stored in lower case, since main compares it with "letter" exactly: "Letter" and
                // "LETTER" both select that size.
                options.paper = paper;
            } else if (name == "--palette") {
                // An empty palette in the options means that the brand is chosen from the design's
                // colors, so "--palette=" is refused rather than read as that default.
                if (value.empty())
                    return zuvatool::Message("zuvaexport", "--palette にはブランドかパレット ファイルが必要です");
                options.palette = std::string(value);
            } else {
                return zuvatool::Message("zuvaexport", "不明なオプション '%1'").With({arg});
            }
        } else if (arg.starts_with("--pin-size") || arg.starts_with("--grid-width")) {
            const bool pin = arg.starts_with("--pin-size");
            const std::string_view name = pin ? "--pin-size" : "--grid-width";
            std::string_view value;
            if (arg.size() > name.size() && arg[name.size()] == '=') {
                value = arg.substr(name.size() + 1);
            } else if (arg.size() == name.size()) {
                if (i + 1 >= argc)
                    return zuvatool::Message("zuvaexport", "%1 には数値が必要です").With({name});
                value = argv[++i];
            } else {
                return zuvatool::Message("zuvaexport", "不明なオプション '%1'").With({arg});
            }
            // ParseRange stores the parsed number before it checks the range: "--pin-size 65"
            // returns an error but leaves 65 in options.pinSize.
            const std::string error =
                pin ? zuvatool::ParseRange(name, value, kZUVAExportMinPinSize, kZUVAExportMaxPinSize, options.pinSize)
                    : zuvatool::ParseRange(name, value, kZUVAExportMinGridWidth, kZUVAExportMaxGridWidth, options.gridWidth);
            if (!error.empty())
                return error;
        } else {
            return zuvatool::Message("zuvaexport", "不明なオプション '%1'").With({arg});
        }
    }

    // Counting writes no file, so this returns before the output checks, leaving outputPath empty
    // and fileType at its default.
    if (options.mode == ZUVAExportOptions::Mode::Counts) {
        if (files.size() != 1)
            return zuvatool::Message("zuvaexport", "--counts にはデザイン ファイルを 1 つだけ指定してください");
        options.designPath = files[0];
        return {};
    }
    // Position alone decides the roles: the first file is the design, the second the output.
    if (files.size() != 2)
        return files.empty() ? zuvatool::Message("zuvaexport", "デザイン ファイルと出力ファイルが指定されていません")
                             : zuvatool::Message("zuvaexport", "デザイン ファイルと出力ファイルを 1 つずつ指定してください");
    options.designPath = files[0];
    options.outputPath = files[1];
    options.fileType = FileTypeOf(options.outputPath);
    if (options.fileType < 0)
        return zuvatool::Message("zuvaexport",
                                 "出力ファイルの名前は .bmp か .png (画像) または .pdf (図案) で終わる必要があります: '%1'")
            .With({options.outputPath});
    // This has to wait for the end of the scan because the output name may follow the options.
    // Only the last pattern option is named: "--mirror --bw a.csv b.png" complains about --bw.
    if (options.fileType != kZUVAExportPdf && !patternOption.empty())
        return zuvatool::Message("zuvaexport", "%1 は図案のためのオプションです: 出力ファイルの名前は .pdf で終わる必要があります")
            .With({patternOption});
    return {};
}
