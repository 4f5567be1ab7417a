/*
 * Scores a bead grid against the colors wanted for it and, on request, tidies its beads in place;
 * scoring changes nothing.
 */
#include "import/ZUVABeadCleanup.h"

#include "import/ZUVADeltaE2000.h"

ZUVADesignQuality ZUVAMeasureDesign(const ZUVABeadGrid &grid)
{
    ZUVADesignQuality quality;
    quality.isolated = ZUVACountIsolated(grid.beads, grid.width, grid.height);
    double sum = 0;
    std::size_t filled = 0;
    for (std::size_t i = 0; i < grid.beads.size(); ++i) {
        // A negative entry is a cell without a bead, not a palette index.
        if (grid.beads[i] < 0)
            continue;
        sum += ZUVADeltaE2000(grid.wanted[i], grid.palette[std::size_t(grid.beads[i])]);
        ++filled;
    }
    quality.meanDifference = filled > 0 ? sum / double(filled) : 0;
    return quality;
}

void ZUVACleanBeads(ZUVABeadGrid &grid, const ZUVACleanupOptions &options)
{
    if (options.despeckle)
        ZUVARemoveIsolated(grid);
    // Runs last because despeckling can change how many beads a color has.
    if (options.minCount > 1)
        ZUVAMergeRareColors(grid, options.minCount);
}
