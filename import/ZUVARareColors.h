#pragma once
// Colors used for only a few beads, each one more bag to buy: merged into
// the colors the design keeps.
#include <cstddef>

#include "import/ZUVAIsolatedBeads.h"

struct ZUVAMergeResult {
    std::size_t beadsChanged = 0;
    int colorsMerged = 0;
};

// While more than one color is used and some used color has fewer than
// minCount beads, the color with the fewest beads (a tie: the one later in
// the palette) goes, and each of its cells takes the remaining used color
// nearest by CIEDE2000 to the cell's wanted color (a tie: the earlier one).
ZUVAMergeResult ZUVAMergeRareColors(ZUVABeadGrid &grid, int minCount);
