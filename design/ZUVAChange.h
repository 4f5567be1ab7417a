#pragma once
// What one edit, undo or redo did to a design: the cells it changed (and the
// rectangle around them), the colors whose pin counts moved, and whether the
// current color changed. Whoever shows the design repaints exactly that.
#include <algorithm>
#include <bitset>
#include <climits>
#include <cstdint>
#include <vector>

// One cell to set to a color index.
struct ZUVACellChange {
    int x = 0;
    int y = 0;
    std::uint8_t index = 0;
};

struct ZUVACell {
    int x = 0;
    int y = 0;
};

struct ZUVAChange {
    std::vector<ZUVACell> cells;
    // The rectangle around the changed cells, edges included; left > right
    // while no cell changed.
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    std::bitset<256> counts;  // the indices whose pin count changed
    bool currentColor = false;
    bool palette = false;  // palette colors or their number changed
    bool reshaped = false;  // the board's width or height changed

    bool HasCells() const { return !cells.empty(); }
    bool IsEmpty() const { return cells.empty() && counts.none() && !currentColor && !palette && !reshaped; }

    void AddCell(int x, int y, std::uint8_t before, std::uint8_t after)
    {
        cells.push_back({x, y});
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        // Index 0 is no pin: it has no count.
        if (before != 0)
            counts.set(before);
        if (after != 0)
            counts.set(after);
    }
};
