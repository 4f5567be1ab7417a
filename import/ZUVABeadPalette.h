#pragma once
// Bead colors that can be bought: a brand's palette, a user's palette file,
// or the colors of a new design.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "import/ZUVABeadMaterial.h"

struct ZUVABead {
    std::string code;  // the brand's number for the color ("H18")
    std::string name;
    std::uint8_t r = 0, g = 0, b = 0;  // sRGB
    ZUVABeadMaterial material = ZUVABeadMaterial::Solid;
};
using ZUVABeadPalette = std::vector<ZUVABead>;

struct ZUVABundledPalette {
    const char *name;   // as given to --palette
    const char *file;   // in the palette folder
    const char *title;
};
extern const ZUVABundledPalette kZUVABundledPalettes[4];
// The name --list-palettes shows for the default colors.
inline constexpr char kZUVADefaultPaletteName[] = "default";

// Reads a palette file's text: one color a line as
// code,name,red,green,blue[,material] (0 to 255; a missing or empty
// material is solid, an unknown word is refused; surplus fields are
// ignored), empty lines and lines starting with '#' skipped. Returns an
// empty text on success, else what is wrong, naming the line.
std::string ZUVAParseBeadPalette(std::string_view text, ZUVABeadPalette &palette);

// The 16 colors of a new design, coded by their index in it.
ZUVABeadPalette ZUVADefaultBeadPalette();

// The palette named by --palette: the default for an empty name or
// "default", a bundled palette found in the first of folders that holds its
// file, else a palette file. Returns an empty text on success, else what
// is wrong.
std::string ZUVALoadBeadPalette(const std::string &nameOrPath, const std::vector<std::string> &folders,
                                ZUVABeadPalette &palette);
