#pragma once
// What to buy for a design: each bead it needs, how many are owned, how
// many more to buy, and in how many of the series' bags.
#include <cstdint>
#include <string>
#include <vector>

#include "import/ZUVABeadPalette.h"

class CZUVAData;

// How many beads a bag of a series holds, and where that figure comes from
// (said beside the list, so the person knows what to trust).
struct ZUVABagSize {
    std::int64_t beads = 0;
    std::string source;
};
// The one place a series' bag size is looked up: every caller asks here.
ZUVABagSize ZUVASeriesBagSize(const std::string &series);

struct ZUVAPurchase {
    const ZUVABead *bead = nullptr;
    std::int64_t need = 0;
    std::int64_t inStock = 0;
    std::int64_t toBuy = 0;  // need beyond what is owned
    std::int64_t bags = 0;   // of bagSize, enough for toBuy
};

// One purchase per bead needed, in the order given.
std::vector<ZUVAPurchase> ZUVAPlanPurchases(const std::vector<const ZUVABead *> &beads,
                                            const std::vector<std::int64_t> &need,
                                            const std::vector<std::int64_t> &inStock, std::int64_t bagSize);

// Aligned columns: code, name, need, in stock, to buy, bags; a heading line
// first, and last "bags to buy: N", the bags in all.
std::string ZUVAFormatPurchases(const std::vector<ZUVAPurchase> &purchases);

// The bead of each color of a design (index 1 on), in the palette: the bead
// of exactly that color, else the nearest by CIEDE2000 (counted in
// *approximated). Null where the palette is empty.
std::vector<const ZUVABead *> ZUVABeadsOfDesign(const CZUVAData &design, const ZUVABeadPalette &palette,
                                                int *approximated = nullptr);
