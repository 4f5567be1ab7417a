// The shapes of the drawing tools on a design's grid.
#include "design/ZUVADrawing.h"

#include <algorithm>
#include <cstdlib>

#include "design/ZUVAData.h"

namespace {

bool OnBoard(const CZUVAData &data, int x, int y)
{
    return x >= 0 && y >= 0 && x < data.GetWidth() && y < data.GetHeight();
}

void AddIfOnBoard(const CZUVAData &data, std::vector<ZUVACellChange> &cells, int x, int y, std::uint8_t index)
{
    if (OnBoard(data, x, y))
        cells.push_back({x, y, index});
}

}  // namespace

// Walks the region with a stack of its own, so a large area does not deepen the call stack. The
// design is only read: filled cells still hold the old index, and the seen marks alone keep the
// walk from returning to them.
std::vector<ZUVACellChange> ZUVAFloodFill(const CZUVAData &data, int x, int y, std::uint8_t index)
{
    std::vector<ZUVACellChange> cells;
    if (!OnBoard(data, x, y))
        return cells;
    const std::uint8_t from = data.GetPin(x, y);
    if (from == index)
        return cells;
    const int width = data.GetWidth(), height = data.GetHeight();
    std::vector<std::uint8_t> seen(std::size_t(width) * std::size_t(height), 0);
    std::vector<ZUVACell> pending{{x, y}};
    seen[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 1;
    while (!pending.empty()) {
        const ZUVACell cell = pending.back();
        pending.pop_back();
        cells.push_back({cell.x, cell.y, index});
        const ZUVACell neighbours[4] = {
            {cell.x - 1, cell.y}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x, cell.y + 1}};
        for (const ZUVACell &n : neighbours) {
            // This test must come before seen is indexed: x = -1 would otherwise land on the last
            // cell of the row above.
            if (!OnBoard(data, n.x, n.y))
                continue;
            std::uint8_t &mark = seen[std::size_t(n.y) * std::size_t(width) + std::size_t(n.x)];
            if (mark == 0 && data.GetPin(n.x, n.y) == from) {
                // Marked when pushed, not when popped, so a cell reached from several neighbours
                // is listed once.
                mark = 1;
                pending.push_back(n);
            }
        }
    }
    return cells;
}

std::vector<ZUVACellChange> ZUVALine(const CZUVAData &data, int x0, int y0, int x1, int y1, std::uint8_t index)
{
    // Bresenham's line: every step moves one cell along the longer axis, so
    // the line has no gaps and no doubled corners.
    std::vector<ZUVACellChange> cells;
    // dy is kept negative, so err balances both axes in one sum. From (0, 0) to (3, 1), err starts
    // at 3 - 1 = 2 and the cells are (0, 0), (1, 0), (2, 1) and (3, 1).
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        AddIfOnBoard(data, cells, x0, y0, index);
        if (x0 == x1 && y0 == y1)
            break;
        // Taken before either step, so both tests judge the same error and one pass can move x and
        // y together.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    return cells;
}

std::vector<ZUVACellChange> ZUVARectangle(const CZUVAData &data, int x0, int y0, int x1, int y1,
                                          std::uint8_t index)
{
    std::vector<ZUVACellChange> cells;
    const int left = std::min(x0, x1), right = std::max(x0, x1);
    const int top = std::min(y0, y1), bottom = std::max(y0, y1);
    for (int x = left; x <= right; ++x) {
        AddIfOnBoard(data, cells, x, top, index);
        if (bottom != top)
            AddIfOnBoard(data, cells, x, bottom, index);
    }
    // The corners came with the rows, so the sides start below the top and stop above the bottom:
    // a 3 by 3 outline has 6 + 2 = 8 cells.
    for (int y = top + 1; y < bottom; ++y) {
        AddIfOnBoard(data, cells, left, y, index);
        if (right != left)
            AddIfOnBoard(data, cells, right, y, index);
    }
    return cells;
}

std::vector<ZUVACellChange> ZUVAReplaceColor(const CZUVAData &data, std::uint8_t from, std::uint8_t to)
{
    std::vector<ZUVACellChange> cells;
    if (from == to)
        return cells;
    for (int y = 0; y < data.GetHeight(); ++y)
        for (int x = 0; x < data.GetWidth(); ++x)
            if (data.GetPin(x, y) == from)
                cells.push_back({x, y, to});
    return cells;
}

std::vector<ZUVACellChange> ZUVAMirror(const CZUVAData &data, bool leftToRight)
{
    std::vector<ZUVACellChange> cells;
    const int width = data.GetWidth(), height = data.GetHeight();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Reads come from the unchanged design, so the two halves swap instead of one
            // overwriting the other. A row 1 2 3 lists 3 for x = 0 and 1 for x = 2; the middle
            // cell mirrors onto itself and is left out.
            const std::uint8_t mirrored = leftToRight ? data.GetPin(width - 1 - x, y) : data.GetPin(x, height - 1 - y);
            if (mirrored != data.GetPin(x, y))
                cells.push_back({x, y, mirrored});
        }
    }
    return cells;
}
