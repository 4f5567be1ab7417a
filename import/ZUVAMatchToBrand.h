#pragma once
// A design's colors and a bead brand: each color moved to the brand's
// nearest bead, and the beads a design's colors already are.
#include <cstdint>
#include <vector>

#include "design/ZUVATypes.h"
#include "import/ZUVABeadPalette.h"

struct ZUVABrandMapping {
    // The new palette from entry 1 on: indices into the brand's palette,
    // each bead once, in the order of the first color that became it.
    std::vector<int> beads;
    // Old design index to new one, for every old index (0 stays 0).
    std::vector<std::uint8_t> indexMap;
};

// colors: a design's palette from entry 1 on. Each goes to the bead nearest
// by CIEDE2000 (the lowest index among equals); colors that go to the same
// bead share one index. beads must not be empty.
ZUVABrandMapping ZUVAMatchToBrand(const std::vector<COLORREF> &colors, const ZUVABeadPalette &beads);

// The bead each color is exactly (the first of equal beads), when every one
// is a color of beads; empty otherwise, and for no colors at all.
std::vector<const ZUVABead *> ZUVAExactBeads(const std::vector<COLORREF> &colors, const ZUVABeadPalette &beads);
