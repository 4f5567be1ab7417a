// A new palette as one undo step: the cells move to their new indices, then
// the colors and their number change, all taken back together.
#include "design/ZUVAData.h"

// Several records go in between two equal HR_GROUP records whose x holds the number enclosed, so
// the step can be recognised from either end: three records take five entries. A lone record needs
// no bracket.
void CZUVAData::PushStep(const std::vector<HistoryRecord> &records)
{
    if (records.empty())
        return;
    if (records.size() == 1) {
        PushHistory(records.front());
        return;
    }
    HistoryRecord bracket;
    bracket.kind = HR_GROUP;
    bracket.x = std::int32_t(records.size());
    PushHistory(bracket);
    m_Undo.insert(m_Undo.end(), records.begin(), records.end());
    m_Undo.push_back(bracket);
}

ZUVAChange CZUVAData::ReplacePalette(const std::vector<COLORREF> &colors, const std::vector<std::uint8_t> &indexMap)
{
    ZUVAChange change;
    // The colors fill the indexes from 1 up, hence the extra one in the count. Too many are
    // refused before anything is changed.
    if (colors.size() + 1 > std::size_t(kMaxPaletteCount))
        return change;
    const auto mapped = [&indexMap](std::uint8_t index) {
        // An index past the end of the map keeps its value.
        return index < indexMap.size() ? indexMap[index] : index;
    };
    std::vector<HistoryRecord> records;
    // Cells first: undone last, so they come back once the old palette has.
    for (int y = 0; y < GetHeight(); ++y) {
        for (int x = 0; x < GetWidth(); ++x) {
            const std::uint8_t before = GetPin(x, y), after = mapped(before);
            if (before == after)
                continue;
            SetPin(x, y, after, 0);
            records.push_back({HR_PIN, before, after, x, y});
            change.AddCell(x, y, before, after);
        }
    }
    if (const std::uint8_t current = mapped(m_nCurrentColor); current != m_nCurrentColor) {
        records.push_back({HR_CURCOLOR, m_nCurrentColor, current, 0, 0});
        m_nCurrentColor = current;
        change.currentColor = true;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const std::uint8_t index = std::uint8_t(i + 1);
        const COLORREF color = colors[i] & 0xFFFFFF;
        // Only an index the old palette already had can be skipped. With an old count of 3 and
        // four colors, 1 and 2 are compared, while 3 and 4 are recorded even if the stored color
        // matches.
        if (index < m_nColorCount && m_crColors[index] == color)
            continue;
        // For this kind, x and y carry the old and new color instead of a position.
        records.push_back({HR_PALCOLOR, index, index, std::int32_t(m_crColors[index]), std::int32_t(color)});
        m_crColors[index] = color;
        change.palette = true;
    }
    const std::uint8_t count = std::uint8_t(colors.size() + 1);
    if (count != m_nColorCount) {
        records.push_back({HR_PALCOUNT, m_nColorCount, count, 0, 0});
        m_nColorCount = count;
        change.palette = true;
    }
    PushStep(records);
    if (!records.empty())
        SetModified(1);
    return change;
}
