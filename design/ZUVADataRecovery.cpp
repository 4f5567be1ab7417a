// Taking a design back from a recovery copy, or one made elsewhere.
#include "design/ZUVAData.h"

#include <algorithm>

void CZUVAData::RestoreDesign(const std::string &content, const std::string &originalPath)
{
    ParseCsv(content.data(), content.size());
    m_strPath = originalPath;
    // Not saved anywhere yet: the title shows it, and closing asks.
    SetModified(1);
}

void CZUVAData::TakeDesign(const CZUVAData &made)
{
    m_nCurrentColor = made.m_nCurrentColor;
    m_nColorCount = made.m_nColorCount;
    std::copy_n(made.m_crColors.begin(), m_nColorCount, m_crColors.begin());
    Reshape(made.m_nPinsAcross, made.m_nPinsDown, 1);
    m_Grid = made.m_Grid;
    m_nPinCounts = made.m_nPinCounts;
    m_nPinCounts[0] = 0;  // empty cells are not counted
    m_strPath.clear();
    SetModified(1);
}
