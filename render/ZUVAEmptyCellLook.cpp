#include "render/ZUVAEmptyCellLook.h"

#include <algorithm>
#include <utility>

// The hole mark is the circle inscribed in the cell square inset by
// k = p / 3.5 (truncated) on every side, filled and outlined in one color
// with a pen of the grid width centred on the circle, so a pen wider than
// one pixel makes the mark (g - 1) / 2 pixels larger all round. A pixel
// belongs to the mark when its centre lies inside that circle. The test is
// done in half-pixel units with integers, so the mark is exactly symmetric
// left to right, top to bottom and across the diagonal. It never leaves its
// cell square.
CZUVAEmptyCellLook::CZUVAEmptyCellLook(int pinSize, int gridWidth) : m_nPinSize(pinSize), m_nGridWidth(gridWidth)
{
    const int p = std::max(pinSize, 0);
    if (p > 9) {
        const int k = static_cast<int>(p / 3.5);
        const long long n = p - 2 * k;                                // side of the inscribed box
        const long long radius = n + std::max(gridWidth, 1) - 1;      // in half pixels
        for (int row = 0; row < p; ++row) {
            const long long dy = 2LL * (row - k) + 1 - n;
            int left = -1, right = -1;
            for (int col = 0; col < p; ++col) {
                const long long dx = 2LL * (col - k) + 1 - n;
                if (dx * dx + dy * dy <= radius * radius) {
                    if (left < 0)
                        left = col;
                    right = col + 1;
                }
            }
            if (left >= 0)
                m_Runs.push_back({row, left, right});
        }
    }
    // Rows without a run of the mark are plain checker, all alike.
    std::vector<std::pair<int, int>> marks(std::size_t(p), {-1, -1});
    for (const Run &run : m_Runs)
        marks[std::size_t(run.row)] = {run.left, run.right};
    m_RowLike.resize(std::size_t(p));
    for (int row = 0; row < p; ++row)
        m_RowLike[std::size_t(row)] =
            int(std::find(marks.begin(), marks.end(), marks[std::size_t(row)]) - marks.begin());
    if (!HasHoleMark() || p > kMaxCopiedPinSize)
        return;
    const std::size_t area = std::size_t(p) * std::size_t(p);
    m_DarkPixels.assign(area, kDarkChecker);
    m_LightPixels.assign(area, kLightChecker);
    for (const Run &run : m_Runs) {
        std::fill(m_DarkPixels.begin() + run.row * p + run.left, m_DarkPixels.begin() + run.row * p + run.right, kHoleMark);
        std::fill(m_LightPixels.begin() + run.row * p + run.left, m_LightPixels.begin() + run.row * p + run.right, kHoleMark);
    }
}
