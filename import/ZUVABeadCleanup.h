#pragma once
// The steps that spare a bead maker cleaning a design by hand, as options
// of a picture import, and what a finished design is reported with.
#include <cstddef>

#include "import/ZUVABackground.h"
#include "import/ZUVAIsolatedBeads.h"
#include "import/ZUVARareColors.h"

struct ZUVACleanupOptions {
    ZUVABackground background;  // before colors are chosen
    bool despeckle = false;     // after: isolated beads take their neighbours' color
    int minCount = 0;           // then: colors of fewer beads are merged (0, 1: none)
    bool operator==(const ZUVACleanupOptions &) const = default;
};

// The isolated beads left and the mean CIEDE2000 between each filled cell's
// wanted color and its bead (0 with no bead).
struct ZUVADesignQuality {
    std::size_t isolated = 0;
    double meanDifference = 0;
};
ZUVADesignQuality ZUVAMeasureDesign(const ZUVABeadGrid &grid);

// The steps after colors are chosen, in their order.
void ZUVACleanBeads(ZUVABeadGrid &grid, const ZUVACleanupOptions &options);
