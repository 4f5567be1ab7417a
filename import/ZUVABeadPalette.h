#pragma once
// Bead colors that can be bought: a brand's palette, a user's palette file,
// or the colors of a new design.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/ZUVABeadMaterial.h"
#include "import/ZUVAImportLimits.h"

struct ZUVABead {
    std::string code;  // the brand's number for the color ("H18")
    std::string name;
    std::uint8_t r = 0, g = 0, b = 0;  // sRGB
    ZUVABeadMaterial material = ZUVABeadMaterial::Solid;
};
using ZUVABeadPalette = std::vector<ZUVABead>;

// The bundled series and their files are listed in import/ZUVABeadSeries.h.
// A bundled table may hold more beads than a design has colors (MARD has
// 291): an import chooses among them.
inline constexpr int kZUVABundledMaxColors = 1024;
// The name --list-palettes shows for the default colors.
inline constexpr char kZUVADefaultPaletteName[] = "default";

// Reads a palette file's text: one color a line as
// code,name,red,green,blue[,material] (0 to 255; a missing or empty
// material is solid, an unknown word is refused; surplus fields are
// ignored), empty lines and lines starting with '#' skipped. Returns an
// empty text on success, else what is wrong, naming the line.
// maxColors: the most a file may hold (kZUVAImportMaxColors but for a
// bundled table).
std::string ZUVAParseBeadPalette(std::string_view text, ZUVABeadPalette &palette,
                                 int maxColors = kZUVAImportMaxColors);

// Reads a palette file as ZUVAParseBeadPalette reads its text; the error
// names the file.
std::string ZUVAReadBeadPaletteFile(const std::string &path, ZUVABeadPalette &palette);

// The 16 colors of a new design, coded by their index in it.
ZUVABeadPalette ZUVADefaultBeadPalette();

// The palette named by --palette: the default for an empty name or
// "default", a bundled palette found in the first of folders that holds its
// file, else a palette file, else the user's own table of that name
// (ZUVAUserPalettes.h). Returns an empty text on success, else what is
// wrong.
std::string ZUVALoadBeadPalette(const std::string &nameOrPath, const std::vector<std::string> &folders,
                                ZUVABeadPalette &palette);
