/*
 * Finds beads whose side neighbors all have another color or none, and recolors them by a vote of
 * the up to eight beads around them. ZUVAIsIsolated is the one test behind both the count and the
 * removal. ZUVARemoveIsolated makes a single pass, so some beads may still be isolated afterwards.
 */
#include "import/ZUVAIsolatedBeads.h"

#include <array>

#include "import/ZUVADeltaE2000.h"

bool ZUVAIsIsolated(const std::vector<int> &beads, int width, int height, std::size_t i)
{
    const int color = beads[i];
    if (color < 0)
        return false;
    const int x = int(i % std::size_t(width)), y = int(i / std::size_t(width));
    // The edge tests also keep rows apart: at x = 0, beads[i - 1] would be the end of the row
    // above. A bead matched only diagonally still counts as isolated.
    return !((x > 0 && beads[i - 1] == color) || (x + 1 < width && beads[i + 1] == color) ||
             (y > 0 && beads[i - std::size_t(width)] == color) ||
             (y + 1 < height && beads[i + std::size_t(width)] == color));
}

std::size_t ZUVACountIsolated(const std::vector<int> &beads, int width, int height)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < beads.size(); ++i)
        count += ZUVAIsIsolated(beads, width, height, i) ? 1 : 0;
    return count;
}

std::size_t ZUVARemoveIsolated(ZUVABeadGrid &grid)
{
    const int w = grid.width, h = grid.height;
    // Tests and votes read this copy, so the result does not depend on the order in which cells
    // are recolored.
    const std::vector<int> before = grid.beads;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!ZUVAIsIsolated(before, w, h, i))
            continue;
        const int x = int(i % std::size_t(w)), y = int(i / std::size_t(w));
        // At most 8 different colors vote.
        std::array<int, 8> color{}, votes{};
        int candidates = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                const int c = before[std::size_t(ny) * std::size_t(w) + std::size_t(nx)];
                if (c < 0)
                    continue;
                int k = 0;
                while (k < candidates && color[std::size_t(k)] != c)
                    ++k;
                if (k == candidates)
                    color[std::size_t(candidates++)] = c;
                ++votes[std::size_t(k)];
            }
        }
        // Without a filled neighbor there is no color to take, so the bead stays.
        if (candidates == 0)
            continue;
        int best = -1, bestVotes = 0;
        double bestDifference = 0;
        for (int k = 0; k < candidates; ++k) {
            const int c = color[std::size_t(k)], v = votes[std::size_t(k)];
            if (v < bestVotes)
                continue;
            const double difference = ZUVADeltaE2000(grid.wanted[i], grid.palette[std::size_t(c)]);
            // More votes win, then the smaller difference to the wanted color, then the lower
            // palette index: at 3 votes each, differences of 2.0 and 5.0 pick the first. bestVotes
            // starts at 0, so the first candidate is taken before bestDifference is ever compared.
            if (v > bestVotes || difference < bestDifference || (difference == bestDifference && c < best)) {
                best = c;
                bestVotes = v;
                bestDifference = difference;
            }
        }
        // The bead's own color can win through diagonal neighbors, which is no change.
        if (best != before[i]) {
            grid.beads[i] = best;
            ++changed;
        }
    }
    return changed;
}
