#pragma once
// What an empty cell looks like at one pin size and grid width: its checker
// color and, from pin size 10 up, the light hole mark in its middle.
#include <QRgb>
#include <vector>

struct CZUVAEmptyCellLook {
    static constexpr QRgb kDarkChecker = 0xFF404040u;   // blocks with an even (x/16 + y/16)
    static constexpr QRgb kLightChecker = 0xFF606060u;  // and with an odd one
    static constexpr QRgb kHoleMark = 0xFFA0A0A0u;

    // One horizontal run of the hole mark, in cell coordinates.
    struct Run {
        int row;
        int left;
        int right;  // exclusive
    };

    int m_nPinSize = 0;
    int m_nGridWidth = 0;
    std::vector<Run> m_Runs;  // empty when the pin size is 9 or less
    // Whole cells (pin size squared pixels) ready to copy, one per checker
    // color; left empty for pin sizes beyond kMaxCopiedPinSize.
    static constexpr int kMaxCopiedPinSize = 64;
    std::vector<QRgb> m_DarkPixels;
    std::vector<QRgb> m_LightPixels;
    // For each pixel row of a cell, the first row with the same pixels: the
    // mark is round, so its lower half repeats its upper one.
    std::vector<int> m_RowLike;

    CZUVAEmptyCellLook(int pinSize, int gridWidth);
    bool HasHoleMark() const { return !m_Runs.empty(); }
    bool HasPixels() const { return !m_DarkPixels.empty(); }

    // The board is a checker of 16 x 16-cell blocks, the top-left one dark:
    // whether cell (x, y) lies in a light block, its checker color, and its
    // whole cell ready to copy (when HasPixels).
    static bool IsLight(int x, int y) { return ((x / 16 + y / 16) & 1) != 0; }
    static QRgb CheckerAt(int x, int y) { return IsLight(x, y) ? kLightChecker : kDarkChecker; }
    const QRgb *PixelsAt(int x, int y) const { return IsLight(x, y) ? m_LightPixels.data() : m_DarkPixels.data(); }
};
