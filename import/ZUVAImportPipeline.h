#pragma once
// The whole way from a decoded picture to the palette color of every cell.
#include <QImage>
#include <vector>

#include "import/ZUVABeadCleanup.h"
#include "import/ZUVABeadPalette.h"
#include "import/ZUVAImportLimits.h"

// What the way found besides the pins.
struct ZUVAPictureReport {
    ZUVABackgroundResult background;
    ZUVADesignQuality quality;
};

// The palette index of every cell of a width x height design, row by row,
// -1 for an empty cell. At most maxColors colors are used (0: no limit), and
// never more than a design holds (253): a picture that would use more is
// treated as if that were its limit. The background goes before colors are
// chosen, the other cleaning steps after.
std::vector<int> ZUVAPictureToPins(const QImage &picture, int width, int height, const ZUVABeadPalette &palette,
                                   int maxColors, ZUVADither dither, const ZUVACleanupOptions &cleanup = {},
                                   ZUVAPictureReport *report = nullptr);
