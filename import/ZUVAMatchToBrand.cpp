/*
 * Matches a design's colors to a brand's beads, by nearest color or by exact equality. The nearest
 * match takes both sides through linear light to CIELAB, then numbers the chosen beads from 1 in
 * order of first use.
 */
#include "import/ZUVAMatchToBrand.h"

#include <map>

#include "import/ZUVANearestColor.h"
#include "import/ZUVAColorAssignment.h"

namespace {

ZUVALinearRgb LinearOf(COLORREF color)
{
    return ZUVALinearOf(ZUVAGetRValue(color), ZUVAGetGValue(color), ZUVAGetBValue(color));
}

}  // namespace

ZUVABrandMapping ZUVAMatchToBrand(const std::vector<COLORREF> &colors, const ZUVABeadPalette &beads)
{
    const CZUVALabConverter converter;
    std::vector<ZUVALinearRgb> beadColors;
    for (const ZUVABead &bead : beads)
        beadColors.push_back(ZUVALinearOf(bead.r, bead.g, bead.b));
    const CZUVANearestColor nearest(ZUVALabsOf(converter, beadColors));

    ZUVABrandMapping mapping;
    mapping.indexMap.assign(colors.size() + 1, 0);
    std::map<int, std::uint8_t> indexOfBead;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const int bead = nearest.Nearest(converter.ToLab(LinearOf(colors[i])));
        // emplace leaves an existing entry alone, so a repeated bead keeps its first index:
        // nearest beads 7, 3, 7 give beads {7, 3} and indexMap {0, 1, 2, 1}.
        const auto [it, added] = indexOfBead.emplace(bead, std::uint8_t(mapping.beads.size() + 1));
        if (added)
            mapping.beads.push_back(bead);
        mapping.indexMap[i + 1] = it->second;
    }
    return mapping;
}

std::vector<const ZUVABead *> ZUVAExactBeads(const std::vector<COLORREF> &colors, const ZUVABeadPalette &beads)
{
    // The pointers go into the caller's palette, which must outlive the result.
    std::map<COLORREF, const ZUVABead *> beadOfColor;
    for (const ZUVABead &bead : beads)
        beadOfColor.emplace(ZUVARgb(bead.r, bead.g, bead.b), &bead);
    std::vector<const ZUVABead *> found;
    for (const COLORREF color : colors) {
        const auto it = beadOfColor.find(color & 0xFFFFFF);
        // One color without a bead discards the matches found so far.
        if (it == beadOfColor.end())
            return {};
        found.push_back(it->second);
    }
    return found;
}
