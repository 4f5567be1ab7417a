#pragma once
// From the colors of a design's cells to the palette color of every cell:
// the part of a picture import after the cells are averaged, with the
// inputs that stay the same while other options change handed in ready.
#include <cstdint>
#include <memory>
#include <vector>

#include "import/ZUVACellAverage.h"
#include "import/ZUVAColorChoice.h"
#include "import/ZUVANearestColor.h"
#include "import/ZUVAImportLimits.h"

struct ZUVAPinSource {
    const CZUVALabConverter &converter;
    const ZUVACellGrid &cells;
    const std::vector<ZUVALinearRgb> &colors;  // the palette in linear light
    const std::vector<ZUVALab> &colorLabs;     // the same in CIELAB
    // The cells that get a pin, in CIELAB, in cell order; null: worked out
    // here when a color limit needs them.
    const std::vector<ZUVALab> *cellLabs;
};

// What choosing colors found, kept for the next call with the same cells
// and palette: a change of dithering alone chooses nothing anew, a change of
// the limit reuses the cells' differences to the palette.
struct ZUVAChosenColors {
    int limit = -1;  // -1: nothing kept
    std::vector<int> indices;
    std::shared_ptr<CZUVAColorChooser> chooser;
    std::shared_ptr<const ZUVACellColors> cellColors;  // the cells' own, kept while only the palette changes
    QThreadPool *pool = nullptr;          // whose free threads help work out the differences
    std::vector<float> *table = nullptr;  // memory for them, kept from one chooser to the next
};

// A design within the beads owned: the count of every palette bead (the
// palette then holds only beads owned), and afterwards how many beads the
// filled cells need and how many the colors allowed hold.
struct ZUVAStockLimit {
    std::vector<std::int64_t> counts;
    std::int64_t needed = 0;
    std::int64_t available = 0;
    bool Enough() const { return available >= needed; }
};

// The palette index of every cell, row by row, -1 for an empty cell; at
// most maxColors colors (0: no limit), never more than a design holds.
// With a stock (no dithering), the colors are chosen as without one, and
// the cells then get the beads of those colors within their counts with
// the least total difference; empty when the stock holds too few beads.
std::vector<int> ZUVAChooseAndAssign(const ZUVAPinSource &source, int maxColors, ZUVADither dither,
                                     ZUVAChosenColors *kept = nullptr, ZUVAStockLimit *stock = nullptr);

// The CIELAB values of the cells that get a pin, in cell order.
std::vector<ZUVALab> ZUVASolidCellLabs(const CZUVALabConverter &converter, const ZUVACellGrid &cells);
