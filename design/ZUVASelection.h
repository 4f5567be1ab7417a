#pragma once
// A set of cells of the board: what the selection tools pick and what cut,
// copy, delete, move, turn and mirror work on. Kept as a mask the board's
// size, so a region of any shape is as cheap as a rectangle.
#include <cstdint>
#include <vector>

#include "design/ZUVAChange.h"

class CZUVAData;

class ZUVASelection {
public:
    ZUVASelection() = default;
    ZUVASelection(int boardWidth, int boardHeight);

    bool IsEmpty() const { return m_nCount == 0; }
    int Count() const { return m_nCount; }
    int BoardWidth() const { return m_nWidth; }
    int BoardHeight() const { return m_nHeight; }
    bool Contains(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight && m_Mask[std::size_t(y) * m_nWidth + x] != 0;
    }
    void Add(int x, int y);
    // Corners in any order; the part on the board.
    void AddRect(int x0, int y0, int x1, int y1);
    void AddAll(const ZUVASelection &other);
    // The rectangle around the cells, edges included (meaningless when empty).
    int Left() const { return m_nLeft; }
    int Top() const { return m_nTop; }
    int Right() const { return m_nRight; }
    int Bottom() const { return m_nBottom; }
    int BoundsWidth() const { return IsEmpty() ? 0 : m_nRight - m_nLeft + 1; }
    int BoundsHeight() const { return IsEmpty() ? 0 : m_nBottom - m_nTop + 1; }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nCount = 0;
    int m_nLeft = 0, m_nTop = 0, m_nRight = -1, m_nBottom = -1;
    std::vector<std::uint8_t> m_Mask;
};

// The 4-connected region of cells holding the same index as (x, y); empty
// when (x, y) is off the board.
ZUVASelection ZUVASelectSameColor(const CZUVAData &data, int x, int y);
// Every cell of the board.
ZUVASelection ZUVASelectAll(const CZUVAData &data);
