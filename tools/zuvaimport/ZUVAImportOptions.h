#pragma once
// The command line of zuvaimport.
#include <string>

#include "import/ZUVABeadSelection.h"
#include "import/ZUVABeadCleanup.h"
#include "import/ZUVAImportLimits.h"

struct ZUVAImportOptions {
    enum class Mode { Import, ListPalettes, Help, Version, AddPalette, RemovePalette, Shopping };
    Mode mode = Mode::Import;
    int width = 0;   // 0: not given
    int height = 0;  // 0: not given
    std::string palette;  // a bundled palette's name or a palette file; empty: a new design's colors
    int maxColors = 0;    // 0: not given
    ZUVADither dither = ZUVADither::None;
    ZUVABeadSelection selection;  // materials and excluded codes; the --only file is read later
    std::string onlyPath;     // --only: a file of the codes the user owns
    ZUVACleanupOptions cleanup;  // --background, --background-tolerance, --despeckle, --min-count
    std::string stockPath;       // --stock: the beads owned, "code,count" lines
    std::string shoppingPath;    // --shopping: the design whose beads to buy
    std::string picturePath;
    std::string outputPath;
    std::string tableFile;  // --add-palette FILE NAME
    std::string tableName;  // --add-palette, --remove-palette NAME
};

extern const char kZUVAImportUsage[];

// Fills options from the arguments; returns an empty text on success, else
// what is wrong with them.
std::string ZUVAParseImportOptions(int argc, const char *const *argv, ZUVAImportOptions &options);
