#include "ZUVAImportOptions.h"

#include <string_view>
#include <vector>

#include "tools/ZUVAToolSupport.h"

const char kZUVAImportUsage[] =
    "Usage: zuvaimport [options] PICTURE OUT.csv\n"
    "       zuvaimport --list-palettes\n"
    "       zuvaimport --help\n"
    "\n"
    "Turns a picture (PNG, JPEG, BMP, GIF, WebP, TIFF) into a design file in the\n"
    "colors of a bead brand, and prints the beads to buy: code, name, color and\n"
    "count of each color used, the most used first.\n"
    "  --width N        design width in pins, 1 to 256\n"
    "  --height N       design height in pins, 1 to 256; with only one of the\n"
    "                   two given, the other follows the picture's shape; with\n"
    "                   neither, the picture's size, scaled to fit 256 x 256\n"
    "  --palette P      a bundled palette (see --list-palettes) or a palette\n"
    "                   file: one color a line, code,name,red,green,blue\n"
    "                   (./hama for a file that has a bundled palette's name);\n"
    "                   default: the 16 colors of a new design\n"
    "  --max-colors N   use at most N colors of the palette, 1 to 254, chosen\n"
    "                   for the smallest color error over the whole picture\n"
    "  --dither M       none (default) or floyd-steinberg\n"
    "  --materials L    the bead materials to use, a comma list of solid, pearl,\n"
    "                   translucent, neon, glitter, metallic and glow;\n"
    "                   default: solid,pearl\n"
    "  --exclude CODES  a comma list of codes never to use (e.g. H19,H24)\n"
    "  --only FILE      use only the codes in FILE, one a line: the beads you own\n"
    "  --list-palettes  list the bundled palettes, their colors by material\n"
    "\n"
    "Each cell takes the average color of the picture area it covers (in linear\n"
    "light) and becomes the nearest palette color by CIEDE2000. Fully transparent\n"
    "parts leave cells empty; half transparent ones count as laid over white. A\n"
    "design holds at most 253 colors; a picture that would use more is reduced\n"
    "as --max-colors 253 would. The colors left out by --materials, --exclude\n"
    "and --only are never chosen; the list of beads names the material of each\n"
    "bead that is not solid.\n"
    "Exit status: 0 done, 1 a file could not be read or written, 2 bad arguments.\n";

namespace {

// Options that take a value, as "--name value" or "--name=value".
constexpr std::string_view kValueOptions[] = {"--width", "--height", "--palette", "--max-colors", "--dither",
                                             "--materials", "--exclude", "--only"};

}  // namespace

std::string ZUVAParseImportOptions(int argc, const char *const *argv, ZUVAImportOptions &options)
{
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            options.mode = ZUVAImportOptions::Mode::Help;
            return {};
        }
        if (arg == "--list-palettes") {
            options.mode = ZUVAImportOptions::Mode::ListPalettes;
            continue;
        }
        std::string_view name;
        std::string_view value;
        for (const std::string_view option : kValueOptions) {
            if (arg == option) {
                if (i + 1 >= argc)
                    return std::string(option) + " needs a value";
                name = option;
                value = argv[++i];
            } else if (arg.size() > option.size() && arg.starts_with(option) && arg[option.size()] == '=') {
                name = option;
                value = arg.substr(option.size() + 1);
            }
        }
        std::string error;
        if (name == "--width") {
            error = zuvatool::ParseRange(name, value, 1, kZUVAImportMaxSide, options.width);
        } else if (name == "--height") {
            error = zuvatool::ParseRange(name, value, 1, kZUVAImportMaxSide, options.height);
        } else if (name == "--max-colors") {
            error = zuvatool::ParseRange(name, value, 1, kZUVAImportMaxColors, options.maxColors);
        } else if (name == "--palette") {
            if (value.empty())
                error = "--palette needs a palette name or file";
            options.palette = value;
        } else if (name == "--dither") {
            if (value == "none")
                options.dither = ZUVADither::None;
            else if (value == "floyd-steinberg")
                options.dither = ZUVADither::FloydSteinberg;
            else
                error = "--dither must be none or floyd-steinberg, not '" + std::string(value) + "'";
        } else if (name == "--materials") {
            error = ZUVAParseMaterialList(value, options.choice.materials);
            if (!error.empty())
                error = "--materials: " + error;
        } else if (name == "--exclude") {
            options.choice.excluded = ZUVASplitCodeList(value);
            if (options.choice.excluded.empty())
                error = "--exclude needs a comma list of codes";
        } else if (name == "--only") {
            if (value.empty())
                error = "--only needs a file of codes";
            options.onlyPath = value;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
        }
        if (!error.empty())
            return error;
    }

    if (options.mode == ZUVAImportOptions::Mode::ListPalettes) {
        if (!files.empty())
            return "--list-palettes takes no files";
        return {};
    }
    if (files.size() != 2)
        return files.empty() ? "no picture and design file given" : "expected a picture and a design file to write";
    options.picturePath = files[0];
    options.outputPath = files[1];
    return {};
}
