/*
 * Matches a design's colors to palette beads, sets the beads needed against those owned, rounds
 * the rest up to whole bags and lays the result out as text. The steps share no state; what links
 * them is bead pointers into the caller's palette, which therefore has to outlive the purchases
 * and must not be resized meanwhile.
 */
#include "import/ZUVAShoppingPlan.h"

#include <algorithm>
#include <cstdio>

#include "design/ZUVAData.h"
#include "design/ZUVATerminalText.h"
#include "import/ZUVABeadSeries.h"
#include "import/ZUVAColorAssignment.h"
#include "import/ZUVANearestColor.h"

ZUVABagSize ZUVASeriesBagSize(const std::string &series)
{
    // The catalog's figure is the maker's usual single-color bag; a table of
    // one's own has none, and is counted in the common bag of 1,000 beads.
    if (const ZUVABeadSeries *known = ZUVAFindBeadSeries(series); known != nullptr && known->beadsPerBag > 0)
        return {known->beadsPerBag, std::string("the usual single-color bag of ") + known->title +
                                        " (import/palettes/README.md)"};
    return {1000, "no bag size known for this series; the common bag of 1000 beads"};
}

// beads and need run in parallel, so need must be at least as long as beads. inStock may be
// shorter: a bead past its end counts as not owned.
std::vector<ZUVAPurchase> ZUVAPlanPurchases(const std::vector<const ZUVABead *> &beads,
                                            const std::vector<std::int64_t> &need,
                                            const std::vector<std::int64_t> &inStock, std::int64_t bagSize)
{
    std::vector<ZUVAPurchase> purchases;
    for (std::size_t i = 0; i < beads.size(); ++i) {
        ZUVAPurchase p;
        p.bead = beads[i];
        p.need = need[i];
        p.inStock = i < inStock.size() ? inStock[i] : 0;
        p.toBuy = std::max<std::int64_t>(0, p.need - p.inStock);
        // Rounded up: 1001 to buy in bags of 1000 is (1001 + 999) / 1000 = 2 bags, and 0 to buy is
        // 0 bags. The check keeps a bagSize of 0 from dividing by zero.
        p.bags = bagSize > 0 ? (p.toBuy + bagSize - 1) / bagSize : 0;
        purchases.push_back(p);
    }
    return purchases;
}

std::string ZUVAFormatPurchases(const std::vector<ZUVAPurchase> &purchases)
{
    // Four columns is the width of the headings themselves. The widths are measured on the same
    // converted text that is printed below, or the columns would not line up. Every purchase must
    // have a bead, as code and name are read through its pointer.
    std::size_t codeWidth = 4, nameWidth = 4;
    for (const ZUVAPurchase &p : purchases) {
        codeWidth = std::max(codeWidth, ZUVATerminalColumns(ZUVATerminalText(p.bead->code)));
        nameWidth = std::max(nameWidth, ZUVATerminalColumns(ZUVATerminalText(p.bead->name)));
    }
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, "%8s %8s %8s %6s\n", "need", "in-stock", "to-buy", "bags");
    std::string out = ZUVAPadToColumns("code", codeWidth) + "  " + ZUVAPadToColumns("name", nameWidth) + " " + numbers;
    std::int64_t bags = 0;
    for (const ZUVAPurchase &p : purchases) {
        std::snprintf(numbers, sizeof numbers, "%8lld %8lld %8lld %6lld\n", (long long)p.need, (long long)p.inStock,
                      (long long)p.toBuy, (long long)p.bags);
        out += ZUVAPadToColumns(ZUVATerminalText(p.bead->code), codeWidth) + "  " +
               ZUVAPadToColumns(ZUVATerminalText(p.bead->name), nameWidth) + " " + numbers;
        bags += p.bags;
    }
    return out + "bags to buy: " + std::to_string(bags) + "\n";
}

std::vector<const ZUVABead *> ZUVABeadsOfDesign(const CZUVAData &design, const ZUVABeadPalette &palette,
                                                int *approximated)
{
    if (approximated != nullptr)
        *approximated = 0;
    std::vector<const ZUVABead *> beads;
    // Still one entry for each color from index 1 on, so color i is at position i - 1 as it is
    // below; approximated stays 0.
    if (palette.empty())
        return std::vector<const ZUVABead *>(design.GetColorCount() > 0 ? design.GetColorCount() - 1 : 0, nullptr);
    const CZUVALabConverter converter;
    std::vector<ZUVALinearRgb> colors;
    for (const ZUVABead &bead : palette)
        colors.push_back(ZUVALinearOf(bead.r, bead.g, bead.b));
    const CZUVANearestColor nearest(ZUVALabsOf(converter, colors));
    for (int i = 1; i < design.GetColorCount(); ++i) {
        const COLORREF c = design.GetColor(std::uint8_t(i));
        // Where several beads have exactly this color, the first in the palette is taken.
        const auto exact = std::find_if(palette.begin(), palette.end(), [&](const ZUVABead &bead) {
            return bead.r == ZUVAGetRValue(c) && bead.g == ZUVAGetGValue(c) && bead.b == ZUVAGetBValue(c);
        });
        if (exact != palette.end()) {
            beads.push_back(&*exact);
            continue;
        }
        // Counts colors of the design, not cells.
        if (approximated != nullptr)
            ++*approximated;
        const ZUVALab lab = converter.ToLab(ZUVALinearOf(ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c)));
        beads.push_back(&palette[std::size_t(nearest.Nearest(lab))]);
    }
    return beads;
}
