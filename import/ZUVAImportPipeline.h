#pragma once
// The whole way from a decoded picture to the palette color of every cell.
#include <QImage>
#include <vector>

#include "import/ZUVABeadCleanup.h"
#include "import/ZUVABeadPalette.h"
#include "import/ZUVAChoiceAndAssignment.h"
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
// chosen, the other cleaning steps after. With a stock (the count of every
// palette bead; no dithering) no bead is used more often than its count,
// the cleaning steps included; empty when the stock holds too few beads
// (stock then says how many are needed and how many there are).
std::vector<int> ZUVARunImportPipeline(const QImage &picture, int width, int height, const ZUVABeadPalette &palette,
                                       int maxColors, ZUVADither dither, const ZUVACleanupOptions &cleanup = {},
                                       ZUVAPictureReport *report = nullptr, ZUVAStockLimit *stock = nullptr);

// After the cleaning steps of a design within a stock: the beads a step
// moved past their counts go back within them (see ZUVAKeepWithinStock).
void ZUVAKeepCleanedWithinStock(ZUVABeadGrid &grid, const ZUVAStockLimit &stock);
