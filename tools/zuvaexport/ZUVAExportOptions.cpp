#include "ZUVAExportOptions.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "tools/ZUVAToolSupport.h"

const char kZUVAExportUsage[] =
    "Usage: zuvaexport [--legend] [--pin-size N] [--grid-width N] DESIGN.csv OUT.bmp|OUT.png\n"
    "       zuvaexport [--board NAME|COLSxROWS@PITCH] [--paper a4|letter] [--palette NAME|FILE]\n"
    "                  [--mirror] [--bw] DESIGN.csv OUT.pdf\n"
    "       zuvaexport --counts DESIGN.csv\n"
    "       zuvaexport --list-boards\n"
    "       zuvaexport --help\n"
    "\n"
    "Renders a design file as the editor exports it: a BMP or PNG file, chosen by\n"
    "the output's extension.\n"
    "  --legend        add the pin-count legend under the design\n"
    "  --pin-size N    pin size in pixels, 1 to 64 (default 12)\n"
    "  --grid-width N  grid line width in pixels, 0 to 16 (default 1)\n"
    "  --counts        print each color's index, color and pin count instead\n"
    "                  (index 0, the empty cell, is not listed)\n"
    "\n"
    "OUT.pdf is the bead pattern at the pegboard's true size: an overview with the\n"
    "board map and the legend, then one page for every board that holds a bead.\n"
    "  --board B       a board system (see --list-boards) or COLSxROWS@PITCH with\n"
    "                  1 to 256 pegs and a pitch of 1.0 to 20.0 mm (default hama-midi)\n"
    "  --paper P       a4 or letter (default: letter in the US and Canada, else a4)\n"
    "  --palette P     the brand whose codes and names the pattern shows: hama,\n"
    "                  perler, artkal-s, nabbi or a palette file (default: the\n"
    "                  brand that holds the most of the design's colors exactly)\n"
    "  --mirror        mirrored left to right, for ironing from the back\n"
    "  --bw            board pages without color fills: symbols and outlines only\n"
    "  --list-boards   print the board systems with their pegs and pitch\n";

namespace {

// 0 for .bmp, 1 for .png (any case), -1 for anything else.
int FileTypeOf(const std::string &path)
{
    const std::string::size_type slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos)
        return -1;
    std::string ext = name.substr(dot + 1);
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

std::string ZUVAParseExportOptions(int argc, const char *const *argv, ZUVAExportOptions &options)
{
    std::vector<std::string> files;
    std::string patternOption;  // the last option that only a pattern takes
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            options.mode = ZUVAExportOptions::Mode::Help;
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
            const std::string_view name = arg.starts_with("--board") ? "--board" : arg.substr(0, arg.find('='));
            std::string_view value;
            if (arg.size() > name.size() && arg[name.size()] == '=') {
                value = arg.substr(name.size() + 1);
            } else if (arg == "--board" || arg == "--paper" || arg == "--palette") {
                if (i + 1 >= argc)
                    return std::string(arg) + " needs a value";
                value = argv[++i];
            } else {
                return "unknown option '" + std::string(arg) + "'";
            }
            patternOption = std::string(name);
            if (name == "--board") {
                if (std::string error = ZUVAParsePegboard(value, options.board); !error.empty())
                    return error;
            } else if (name == "--paper") {
                std::string paper(value);
                std::transform(paper.begin(), paper.end(), paper.begin(),
                               [](unsigned char c) { return char(std::tolower(c)); });
                if (paper != "a4" && paper != "letter")
                    return "--paper must be a4 or letter, not '" + std::string(value) + "'";
                options.paper = paper;
            } else if (name == "--palette") {
                if (value.empty())
                    return "--palette needs a brand or a palette file";
                options.palette = std::string(value);
            } else {
                return "unknown option '" + std::string(arg) + "'";
            }
        } else if (arg.starts_with("--pin-size") || arg.starts_with("--grid-width")) {
            const bool pin = arg.starts_with("--pin-size");
            const std::string_view name = pin ? "--pin-size" : "--grid-width";
            std::string_view value;
            if (arg.size() > name.size() && arg[name.size()] == '=') {
                value = arg.substr(name.size() + 1);
            } else if (arg.size() == name.size()) {
                if (i + 1 >= argc)
                    return std::string(name) + " needs a number";
                value = argv[++i];
            } else {
                return "unknown option '" + std::string(arg) + "'";
            }
            const std::string error =
                pin ? zuvatool::ParseRange(name, value, kZUVAExportMinPinSize, kZUVAExportMaxPinSize, options.pinSize)
                    : zuvatool::ParseRange(name, value, kZUVAExportMinGridWidth, kZUVAExportMaxGridWidth, options.gridWidth);
            if (!error.empty())
                return error;
        } else {
            return "unknown option '" + std::string(arg) + "'";
        }
    }

    if (options.mode == ZUVAExportOptions::Mode::Counts) {
        if (files.size() != 1)
            return "--counts takes exactly one design file";
        options.designPath = files[0];
        return {};
    }
    if (files.size() != 2)
        return files.empty() ? "no design file and output file given" : "expected a design file and an output file";
    options.designPath = files[0];
    options.outputPath = files[1];
    options.fileType = FileTypeOf(options.outputPath);
    if (options.fileType < 0)
        return "the output file must end in .bmp or .png (a picture) or .pdf (a bead pattern): '" + options.outputPath + "'";
    if (options.fileType != kZUVAExportPdf && !patternOption.empty())
        return patternOption + " is for a pattern: the output file must end in .pdf";
    return {};
}
