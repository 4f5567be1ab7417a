#pragma once
// Isolated beads ("confetti"): single beads of a color none of their four
// neighbours has, each one more bead to hunt for in the tray. The same rule
// cleans a design made from a picture and one drawn by hand.
#include <cstddef>
#include <vector>

#include "import/ZUVALab.h"

// A design's beads as a cleaning step sees them: the palette index of every
// cell (-1: empty), row by row; the color each cell should show (the
// picture's average over it, or its bead's own color where no picture is
// known) and the palette, both in CIELAB.
struct ZUVABeadGrid {
    int width = 0;
    int height = 0;
    std::vector<int> beads;
    std::vector<ZUVALab> wanted;   // one per cell; unused where empty
    std::vector<ZUVALab> palette;  // in the palette file's order
};

// Whether the bead at cell i has no 4-neighbour of its color (empty cells
// count as other colors). An empty cell is never isolated.
bool ZUVAIsIsolated(const std::vector<int> &beads, int width, int height, std::size_t i);
std::size_t ZUVACountIsolated(const std::vector<int> &beads, int width, int height);

// One pass, decided on the beads as they are before it: each isolated bead
// takes the color most of its 8 neighbours hold (empty ones do not vote); a
// tie goes to the candidate nearest by CIEDE2000 to the cell's wanted
// color, then to the one earlier in the palette. A bead with no colored
// neighbour stays; empty cells never change. Returns how many beads changed.
std::size_t ZUVARemoveIsolated(ZUVABeadGrid &grid);
