/*
 * Takes averaged cells to palette indices in two steps: choose which colors may be used, then
 * assign one of them to each filled cell. Assignment goes one of three ways: within bead counts
 * when a stock is given, from differences the chooser already holds, or through a color assigner
 * that can dither. Choices, chooser and cell colors live in one object, the caller's or a local
 * one, so later calls can reuse them.
 */
#include "import/ZUVAChoiceAndAssignment.h"

#include <algorithm>
#include <set>

#include "import/ZUVAColorChoice.h"
#include "import/ZUVAImportDesign.h"
#include "import/ZUVAColorAssignment.h"
#include "import/ZUVAStockAssignment.h"

namespace {

// Assigns the cells only the given palette colors; returns palette indices.
std::vector<int> AssignWith(const CZUVALabConverter &converter, const std::vector<ZUVALinearRgb> &colors,
                            const std::vector<int> &allowed, const ZUVACellGrid &cells, ZUVADither dither)
{
    std::vector<ZUVALinearRgb> subset;
    for (const int i : allowed)
        subset.push_back(colors[std::size_t(i)]);
    std::vector<int> pins = CZUVAColorAssigner(converter, subset).Assign(cells, dither);
    // The assigner answers with places in the subset, which are turned back into palette indices
    // here.
    for (int &p : pins)
        if (p >= 0)
            p = allowed[std::size_t(p)];
    return pins;
}

// The cells within the counts of the allowed colors, as palette indices.
std::vector<int> WithinStock(const ZUVAPinSource &source, const std::vector<int> &allowed, ZUVAStockLimit &stock)
{
    std::vector<ZUVALab> labs;
    std::vector<std::int64_t> counts;
    // The caller's object may come from an earlier call, so the sum starts anew.
    stock.available = 0;
    for (const int i : allowed) {
        labs.push_back(source.colorLabs[std::size_t(i)]);
        // A negative count is taken as 0, so it cannot eat into the sum of the other colors.
        counts.push_back(std::max<std::int64_t>(stock.counts[std::size_t(i)], 0));
        stock.available += counts.back();
    }
    stock.needed = std::int64_t(std::count(source.cells.empty.begin(), source.cells.empty.end(), std::uint8_t(0)));
    // Both totals are set by now, so the caller can tell how many beads are short: colors holding
    // 40 and 25 against 70 filled cells give 65 of 70. A grid without cells also yields an empty
    // result, so Enough() is what tells the two apart.
    if (!stock.Enough())
        return {};
    const std::vector<ZUVALab> cellLabs =
        source.cellLabs != nullptr ? *source.cellLabs : ZUVASolidCellLabs(source.converter, source.cells);
    const std::vector<int> assigned = ZUVAAssignWithinStock(cellLabs, labs, counts);
    std::vector<int> pins(source.cells.color.size(), -1);
    // The assignment has entries for filled cells alone, so solid moves on only at those. With the
    // middle of three cells empty, 4, 9 and 20 allowed and 2, 0 assigned, the pins are 20, -1, 4.
    std::size_t solid = 0;
    for (std::size_t i = 0; i < pins.size(); ++i)
        if (!source.cells.empty[i])
            pins[i] = allowed[std::size_t(assigned[solid++])];
    return pins;
}

std::size_t ColorsUsed(const std::vector<int> &pins)
{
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

std::vector<int> ZUVAChooseAndAssign(const ZUVAPinSource &source, int maxColors, ZUVADither dither,
                                     ZUVAChosenColors *kept, ZUVAStockLimit *stock)
{
    ZUVAChosenColors own;
    ZUVAChosenColors &chosen = kept != nullptr ? *kept : own;
    const auto choose = [&](int count) {
        // The limit is the sole key, so a caller who changes the cells or the palette must reset
        // it along with the chooser.
        if (chosen.limit == count)
            return chosen.indices;
        if (!chosen.chooser) {
            // Cell colors already kept win over source.cellLabs. After a change of palette they
            // can stay while the chooser goes; after a change of cells they must go too.
            if (!chosen.cellColors && source.cellLabs != nullptr)
                chosen.cellColors = std::make_shared<const ZUVACellColors>(*source.cellLabs);
            else if (!chosen.cellColors)
                chosen.cellColors =
                    std::make_shared<const ZUVACellColors>(ZUVASolidCellLabs(source.converter, source.cells));
            chosen.chooser = std::make_shared<CZUVAColorChooser>(chosen.cellColors, source.colorLabs, chosen.pool,
                                                                 chosen.table);
        }
        chosen.limit = count;
        chosen.indices = chosen.chooser->Choose(count);
        return chosen.indices;
    };
    const auto assign = [&](const std::vector<int> &allowed) {
        // Without dithering, each cell's nearest allowed color can be read
        // off the differences the choice worked out, when it kept them.
        if (dither == ZUVADither::None && chosen.chooser) {
            // The chooser may stem from an earlier call even when this one chose nothing. Its
            // answers are used as palette indices directly, without the step back from a subset,
            // and an empty answer leads to the assigner below.
            const std::vector<int> nearest = chosen.chooser->NearestOfEach(allowed);
            if (!nearest.empty()) {
                std::vector<int> pins(source.cells.color.size(), -1);
                std::size_t solid = 0;
                for (std::size_t i = 0; i < pins.size(); ++i)
                    if (!source.cells.empty[i])
                        pins[i] = nearest[solid++];
                return pins;
            }
        }
        return AssignWith(source.converter, source.colors, allowed, source.cells, dither);
    };

    const std::size_t paletteSize = source.colors.size();
    std::vector<int> allowed(paletteSize);
    for (std::size_t i = 0; i < allowed.size(); ++i)
        allowed[i] = int(i);
    const int limit = maxColors > 0 ? std::min(maxColors, kZUVADesignMaxColors) : kZUVADesignMaxColors;
    // With a stock the limit applies from the start, even when maxColors is 0, because that path
    // returns without counting the colors used. Without one, the whole palette is tried first, as
    // the picture may need few of its colors.
    if ((maxColors > 0 || stock != nullptr) && std::size_t(limit) < paletteSize)
        allowed = choose(limit);
    // The stock path takes no account of dither.
    if (stock != nullptr)
        return WithinStock(source, allowed, *stock);
    std::vector<int> pins = assign(allowed);
    // Only a palette of 254 colors can get here, and only with dithering or
    // a picture that needs every one of them.
    if (ColorsUsed(pins) > std::size_t(limit)) {
        // The cells are assigned afresh from the smaller set, so those that had a dropped color
        // get the best of what remains.
        allowed = choose(limit);
        pins = assign(allowed);
    }
    return pins;
}
