#pragma once
// The cleaning steps on a design already made (drawn by hand, or made from
// a picture no longer known): each bead wants its own color.
#include <vector>

#include "design/ZUVAChange.h"
#include "design/ZUVAData.h"
#include "import/ZUVAIsolatedBeads.h"

// The design's beads: palette entry n is design color n + 1.
ZUVABeadGrid ZUVABeadGridOf(const CZUVAData &design);

// The cells whose bead grid differs from the design, as one edit.
std::vector<ZUVACellChange> ZUVACellChangesTo(const CZUVAData &design, const ZUVABeadGrid &grid);
