/*
 * Merges thinly used colors away, keeping a list of cells for each color so that dropping one
 * visits its own cells only. The beads are rewritten in place as the merge goes, while the palette
 * keeps its entries, so bead indices stay valid.
 */
#include "import/ZUVARareColors.h"

#include <algorithm>

#include "import/ZUVADeltaE2000.h"

ZUVAMergeResult ZUVAMergeRareColors(ZUVABeadGrid &grid, int minCount)
{
    ZUVAMergeResult result;
    const std::size_t colors = grid.palette.size();
    std::vector<std::vector<std::size_t>> cellsOf(colors);
    for (std::size_t i = 0; i < grid.beads.size(); ++i)
        if (grid.beads[i] >= 0)
            cellsOf[std::size_t(grid.beads[i])].push_back(i);
    // Compared with the grid at the end, so a cell moved twice counts once.
    const std::vector<int> before = grid.beads;
    std::vector<int> used;  // ascending
    for (std::size_t c = 0; c < colors; ++c)
        if (!cellsOf[c].empty())
            used.push_back(int(c));

    std::vector<double> row;
    while (used.size() > 1) {
        std::size_t fewest = 0;
        // With counts 3, 2, 2 the <= moves fewest on to the third.
        for (std::size_t k = 1; k < used.size(); ++k)
            if (cellsOf[std::size_t(used[k])].size() <= cellsOf[std::size_t(used[fewest])].size())
                fewest = k;
        const int dropped = used[fewest];
        // If the smallest count is enough, so are the others; a minCount of 0 or less merges
        // nothing.
        if (cellsOf[std::size_t(dropped)].size() >= std::size_t(std::max(minCount, 0)))
            break;
        used.erase(used.begin() + std::ptrdiff_t(fewest));
        ++result.colorsMerged;
        std::vector<ZUVALab> remaining;
        for (const int c : used)
            remaining.push_back(grid.palette[std::size_t(c)]);
        const CZUVALabColumns columns(remaining);
        row.resize(remaining.size());
        for (const std::size_t i : cellsOf[std::size_t(dropped)]) {
            ZUVADeltaE2000Row(grid.wanted[i], columns, row.data());
            std::size_t best = 0;
            for (std::size_t k = 1; k < row.size(); ++k)
                if (row[k] < row[best])
                    best = k;
            grid.beads[i] = used[best];
            // Later rounds count this cell under its new color and move it again if that one goes.
            cellsOf[std::size_t(used[best])].push_back(i);
        }
        cellsOf[std::size_t(dropped)].clear();
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        result.beadsChanged += before[i] != grid.beads[i] ? 1 : 0;
    return result;
}
