/*
 * Gives each cell of a grid a palette index while keeping the number of different colors within a
 * limit. If the caller's limit is below the palette size, colors are chosen first and the mapper
 * sees just those; otherwise the whole palette is mapped, and a choice follows only when the
 * result uses too many. The kept object carries the chosen colors and their chooser from call to
 * call.
 */
#include "import/ZUVACellsToPins.h"

#include <algorithm>
#include <set>

#include "import/ZUVAColorChoice.h"
#include "import/ZUVAImportDesign.h"
#include "import/ZUVAPinMapping.h"

namespace {

// Maps the cells with only the given palette colors; returns palette indices.
std::vector<int> MapWith(const CZUVALabConverter &converter, const std::vector<ZUVALinearRgb> &colors,
                         const std::vector<int> &allowed, const ZUVACellGrid &cells, ZUVADither dither)
{
    std::vector<ZUVALinearRgb> subset;
    for (const int i : allowed)
        subset.push_back(colors[std::size_t(i)]);
    std::vector<int> pins = CZUVAPinMapper(converter, subset).Map(cells, dither);
    // The mapper numbers colors by their place in the subset: with 4, 9 and 20 allowed, its 1
    // becomes palette index 9. Negative entries stay as they are.
    for (int &p : pins)
        if (p >= 0)
            p = allowed[std::size_t(p)];
    return pins;
}

std::size_t ColorsUsed(const std::vector<int> &pins)
{
    // The set counts -1 as a value, so it is taken off again: -1, 3, 3, 7 makes a set of three and
    // two colors.
    return std::set<int>(pins.begin(), pins.end()).size() - (std::count(pins.begin(), pins.end(), -1) ? 1 : 0);
}

}  // namespace

std::vector<ZUVALab> ZUVASolidCellLabs(const CZUVALabConverter &converter, const ZUVACellGrid &cells)
{
    std::vector<ZUVALinearRgb> solid;
    for (std::size_t i = 0; i < cells.color.size(); ++i)
        if (!cells.empty[i])
            solid.push_back(cells.color[i]);
    return ZUVALabsOf(converter, solid);
}

std::vector<int> ZUVACellsToPins(const ZUVAPinSource &source, int maxColors, ZUVADither dither,
                                 ZUVAChosenColors *kept)
{
    std::vector<ZUVALab> ownCellLabs;
    const auto cellLabs = [&]() -> const std::vector<ZUVALab> & {
        if (source.cellLabs != nullptr)
            return *source.cellLabs;
        // Worked out on first use, so a call that chooses no colors never pays for it.
        if (ownCellLabs.empty())
            ownCellLabs = ZUVASolidCellLabs(source.converter, source.cells);
        return ownCellLabs;
    };
    const auto choose = [&](int count) {
        if (kept != nullptr && kept->limit == count)
            return kept->indices;
        if (kept == nullptr)
            return ZUVAChooseColors(cellLabs(), source.colorLabs, count);
        // The chooser keeps the cells' values by reference: they must outlive it.
        if (source.cellLabs == nullptr)
            return ZUVAChooseColors(cellLabs(), source.colorLabs, count);
        // A kept chooser is used again without a look at the source, so the caller must start with
        // a fresh kept object once the cells or the palette change.
        if (!kept->chooser)
            kept->chooser = std::make_shared<CZUVAColorChooser>(*source.cellLabs, source.colorLabs, kept->threads);
        kept->limit = count;
        kept->indices = kept->chooser->Choose(count);
        return kept->indices;
    };

    const std::size_t paletteSize = source.colors.size();
    std::vector<int> allowed(paletteSize);
    for (std::size_t i = 0; i < allowed.size(); ++i)
        allowed[i] = int(i);
    // A maxColors of 0 or less means the most a design can hold, and a larger wish is cut down to
    // that.
    const int limit = maxColors > 0 ? std::min(maxColors, kZUVADesignMaxColors) : kZUVADesignMaxColors;
    if (maxColors > 0 && std::size_t(limit) < paletteSize)
        allowed = choose(limit);
    std::vector<int> pins = MapWith(source.converter, source.colors, allowed, source.cells, dither);
    // Only a palette of 254 colors can get here, and only with dithering or
    // a picture that needs every one of them.
    if (ColorsUsed(pins) > std::size_t(limit)) {
        allowed = choose(limit);
        pins = MapWith(source.converter, source.colors, allowed, source.cells, dither);
    }
    return pins;
}
