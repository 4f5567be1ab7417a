#pragma once
// The design made from the matched cells, and the beads to buy for it.
#include <string>
#include <vector>

#include "import/ZUVABeadPalette.h"
#include "design/ZUVAData.h"

// The most colors a design holds besides the empty cell (index 0).
constexpr int kZUVADesignMaxColors = CZUVAData::kMaxPaletteCount - 1;

// Makes design a width x height design of the cells (palette indices, -1
// for an empty cell). Its palette holds only the colors used, the most used
// first (equals in palette order), after entry 0, the empty cell; the
// current color is the first of them. Returns the bead of each design color
// index from 1 on. At most kZUVADesignMaxColors colors may be used.
std::vector<const ZUVABead *> ZUVAFillDesign(CZUVAData &design, int width, int height, const std::vector<int> &cells,
                                             const ZUVABeadPalette &palette);

// Makes design an empty width x height design whose palette is the beads of
// palette in their order, as many as a design holds (kZUVADesignMaxColors;
// the rest are left out); the current color is the first bead. Returns the
// bead of each design color index from 1 on.
std::vector<const ZUVABead *> ZUVAEmptyBeadDesign(CZUVAData &design, int width, int height,
                                                  const ZUVABeadPalette &palette);

struct ZUVAShoppingItem {
    const ZUVABead *bead;
    std::int32_t count;
    std::int64_t left = -1;  // what the stock keeps after the design; -1: no stock given
};

// The beads to buy, from the design's own pin counts (what its palette
// window shows): every color index from 1, the most used first.
std::vector<ZUVAShoppingItem> ZUVAShoppingList(const CZUVAData &design, const std::vector<const ZUVABead *> &beads);

// One line per item: code, name (with the material of a bead that is not
// solid), #rrggbb and count, in aligned columns; and where a stock was
// given, what is left of it.
std::string ZUVAFormatShoppingList(const std::vector<ZUVAShoppingItem> &items);
