/*
 * Builds sets of board cells as a byte mask with a running count and bounding rectangle. Cells are
 * marked only in Add, which AddRect, AddAll and the flood fill call, so mask, count and bounds
 * stay in step. The select functions size the mask from the board before filling it.
 */
#include "design/ZUVASelection.h"

#include <algorithm>

#include "design/ZUVAData.h"

ZUVASelection::ZUVASelection(int boardWidth, int boardHeight)
    : m_nWidth(std::max(0, boardWidth)), m_nHeight(std::max(0, boardHeight)),
      m_Mask(std::size_t(m_nWidth) * std::size_t(m_nHeight), 0)
{
}

void ZUVASelection::Add(int x, int y)
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return;
    std::uint8_t &cell = m_Mask[std::size_t(y) * m_nWidth + x];
    // A repeated cell must not raise the count, which is of distinct cells.
    if (cell != 0)
        return;
    cell = 1;
    // The first cell sets the bounds outright: with (5, 7), min against the initial 0 would leave
    // left and top at 0.
    if (m_nCount++ == 0) {
        m_nLeft = m_nRight = x;
        m_nTop = m_nBottom = y;
        return;
    }
    m_nLeft = std::min(m_nLeft, x);
    m_nRight = std::max(m_nRight, x);
    m_nTop = std::min(m_nTop, y);
    m_nBottom = std::max(m_nBottom, y);
}

void ZUVASelection::AddRect(int x0, int y0, int x1, int y1)
{
    // A rectangle wholly off the board adds nothing: columns 12 to 15 at width 10 give left 12,
    // right 9.
    const int left = std::max(0, std::min(x0, x1)), right = std::min(m_nWidth - 1, std::max(x0, x1));
    const int top = std::max(0, std::min(y0, y1)), bottom = std::min(m_nHeight - 1, std::max(y0, y1));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            Add(x, y);
}

void ZUVASelection::AddAll(const ZUVASelection &other)
{
    if (other.IsEmpty())
        return;
    // The other board may be larger; Add drops cells that don't fit here.
    for (int y = other.Top(); y <= other.Bottom(); ++y)
        for (int x = other.Left(); x <= other.Right(); ++x)
            if (other.Contains(x, y))
                Add(x, y);
}

ZUVASelection ZUVASelectSameColor(const CZUVAData &data, int x, int y)
{
    ZUVASelection selection(data.GetWidth(), data.GetHeight());
    if (x < 0 || y < 0 || x >= data.GetWidth() || y >= data.GetHeight())
        return selection;
    const std::uint8_t index = data.GetPin(x, y);
    std::vector<ZUVACell> stack{{x, y}};
    // Marked when pushed, not when popped, so no cell is stacked twice and the loop ends.
    selection.Add(x, y);
    while (!stack.empty()) {
        const ZUVACell cell = stack.back();
        stack.pop_back();
        const ZUVACell next[4] = {{cell.x - 1, cell.y}, {cell.x + 1, cell.y}, {cell.x, cell.y - 1}, {cell.x, cell.y + 1}};
        for (const ZUVACell &n : next) {
            if (n.x < 0 || n.y < 0 || n.x >= data.GetWidth() || n.y >= data.GetHeight())
                continue;
            if (selection.Contains(n.x, n.y) || data.GetPin(n.x, n.y) != index)
                continue;
            selection.Add(n.x, n.y);
            stack.push_back(n);
        }
    }
    return selection;
}

ZUVASelection ZUVASelectAll(const CZUVAData &data)
{
    ZUVASelection selection(data.GetWidth(), data.GetHeight());
    selection.AddRect(0, 0, data.GetWidth() - 1, data.GetHeight() - 1);
    return selection;
}
