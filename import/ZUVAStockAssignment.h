#pragma once
// Cells given beads when each bead can be used only as often as it is owned:
// of all the ways to fill the cells within the counts, the one with the
// least total CIEDE2000 between each cell's color and its bead. Distinct
// cell colors (with how many cells have each) on one side, beads (with
// their counts) on the other: a transportation problem, solved exactly as a
// min-cost flow by LEMON's network simplex.
#include <cstdint>
#include <vector>

#include "import/ZUVALab.h"

// The bead of every cell (an index into beadLabs), in cell order, such that
// bead k is used at most counts[k] times and the sum of the cells'
// differences to their beads is least. Empty when the counts add up to
// fewer than the cells.
std::vector<int> ZUVAAssignWithinStock(const std::vector<ZUVALab> &cellLabs, const std::vector<ZUVALab> &beadLabs,
                                       const std::vector<std::int64_t> &counts);

// After a cleaning step moved beads about: while a bead is used more often
// than its count, the cells of it that lose least by a change take the
// nearest bead with some left. beads: the bead of every cell, -1 empty;
// wanted: every cell's color. False when the counts hold fewer beads than
// the filled cells (nothing is changed then).
bool ZUVAKeepWithinStock(std::vector<int> &beads, const std::vector<ZUVALab> &wanted,
                         const std::vector<ZUVALab> &beadLabs, const std::vector<std::int64_t> &counts);
