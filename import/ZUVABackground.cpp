/*
 * Works in two stages: first one background color is settled, given by the caller or derived from
 * the corner cells, then a flood fill spreads inward from the border and empties the cells close
 * to it. Colors are averaged as linear RGB from the grid, but closeness is judged on labs, so labs
 * must have an entry for each cell in the same order. Mode None, a grid without cells or
 * disagreeing corners end the work before the grid is touched.
 */
#include "import/ZUVABackground.h"

#include <array>

#include "import/ZUVANearestColor.h"

namespace {

// The color the corners agree on, or false.
bool CornerColor(const ZUVACellGrid &cells, const std::vector<ZUVALab> &labs, double tolerance,
                 const CZUVALabConverter &converter, ZUVALab &color)
{
    const int w = cells.width, h = cells.height;
    // In a grid one cell wide or high corners coincide, but each then counts equally often, so the
    // mean stays right.
    const std::array<std::size_t, 4> corners = {cells.Index(0, 0), cells.Index(w - 1, 0), cells.Index(0, h - 1),
                                                cells.Index(w - 1, h - 1)};
    ZUVALinearRgb sum;
    int filled = 0;
    for (const std::size_t i : corners) {
        if (cells.empty[i])
            continue;
        sum.r += cells.color[i].r;
        sum.g += cells.color[i].g;
        sum.b += cells.color[i].b;
        ++filled;
    }
    if (filled == 0)
        return false;
    color = converter.ToLab({sum.r / float(filled), sum.g / float(filled), sum.b / float(filled)});
    for (const std::size_t i : corners)
        if (!cells.empty[i] && ZUVADeltaE2000(labs[i], color) > tolerance)
            return false;
    return true;
}

}  // namespace

ZUVABackgroundResult ZUVARemoveBackground(ZUVACellGrid &cells, const std::vector<ZUVALab> &labs,
                                          const ZUVABackground &background)
{
    ZUVABackgroundResult result;
    if (background.mode == ZUVABackground::Mode::None || cells.width <= 0 || cells.height <= 0)
        return result;
    const CZUVALabConverter converter;
    ZUVALab color;
    if (background.mode == ZUVABackground::Mode::Auto) {
        if (!CornerColor(cells, labs, background.tolerance, converter, color))
            return result;
    } else {
        color = converter.ToLab(background.color);
    }
    result.found = true;

    const int w = cells.width, h = cells.height;
    // 0: not looked at, 1: background, 2: not background.
    std::vector<std::uint8_t> seen(cells.color.size(), 0);
    std::vector<std::size_t> stack;
    // Marks a cell before it is pushed, so no cell enters the stack twice and removed counts each
    // once. An already empty cell gets 2: the fill does not pass through it.
    const auto visit = [&](int x, int y) {
        const std::size_t i = cells.Index(x, y);
        if (seen[i] != 0)
            return;
        const bool near = !cells.empty[i] && ZUVADeltaE2000(labs[i], color) <= background.tolerance;
        seen[i] = near ? 1 : 2;
        if (near)
            stack.push_back(i);
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        cells.empty[i] = 1;
        ++result.removed;
        // Undoes a row by row index: with w = 10, i = 23 is x = 3, y = 2.
        const int x = int(i % std::size_t(w)), y = int(i / std::size_t(w));
        if (x > 0)
            visit(x - 1, y);
        if (x + 1 < w)
            visit(x + 1, y);
        if (y > 0)
            visit(x, y - 1);
        if (y + 1 < h)
            visit(x, y + 1);
    }
    return result;
}
