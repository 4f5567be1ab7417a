// Edits as undo steps: a click, a pick, or a whole fill, replace or mirror,
// and taking them back and bringing them back whole.
#include "design/ZUVAData.h"

#include <algorithm>

ZUVAChange CZUVAData::PaintCell(int x, int y, std::uint8_t index)
{
    ZUVAChange change;
    // SetPin answers 255 both for "nothing changed" and for an old index of
    // 255, so the cell is asked first.
    if (!InBoard(x, y) || GetPin(x, y) == index)
        return change;
    const std::uint8_t old = SetPin(x, y, index, 1);
    change.AddCell(x, y, old, index);
    return change;
}

ZUVAChange CZUVAData::PickColor(std::uint8_t index)
{
    ZUVAChange change;
    if (index == m_nCurrentColor)
        return change;
    SetCurrentColor(index, 1);
    change.currentColor = true;
    return change;
}

ZUVAChange CZUVAData::ApplyEdit(const std::vector<ZUVACellChange> &cells, int currentColor)
{
    std::vector<HistoryRecord> records;
    ZUVAChange change;
    // A large edit (a move, a paste) would otherwise grow both lists a
    // doubling at a time.
    records.reserve(cells.size() + 1);
    change.cells.reserve(cells.size());
    for (const ZUVACellChange &cell : cells) {
        if (!InBoard(cell.x, cell.y) || GetPin(cell.x, cell.y) == cell.index)
            continue;
        HistoryRecord rec;
        rec.kind = HR_PIN;
        rec.before = SetPin(cell.x, cell.y, cell.index, 0);
        rec.after = cell.index;
        rec.x = cell.x;
        rec.y = cell.y;
        records.push_back(rec);
        change.AddCell(cell.x, cell.y, rec.before, rec.after);
    }
    if (currentColor >= 0 && currentColor <= 255 && currentColor != m_nCurrentColor) {
        HistoryRecord rec;
        rec.kind = HR_CURCOLOR;
        rec.before = m_nCurrentColor;
        rec.after = std::uint8_t(currentColor);
        records.push_back(rec);
        m_nCurrentColor = rec.after;
        change.currentColor = true;
    }
    if (records.empty())
        return change;
    PushStep(records);
    if (change.HasCells())
        SetModified(1);
    return change;
}

void CZUVAData::ApplyRecord(const HistoryRecord &record, bool undo, ZUVAChange &change)
{
    const std::uint8_t value = undo ? record.before : record.after;
    if (record.kind == HR_PIN) {
        // Every record names a cell of the grid (a refit empties the history);
        // the check keeps a hand-made record from reaching outside it.
        if (!InBoard(record.x, record.y) || GetPin(record.x, record.y) == value)
            return;
        const std::uint8_t old = SetPin(record.x, record.y, value, 0);
        change.AddCell(record.x, record.y, old, value);
    } else if (record.kind == HR_CURCOLOR) {
        SetCurrentColor(value, 0);
        change.currentColor = true;
    } else if (record.kind == HR_PALCOLOR) {
        m_crColors[record.before] = COLORREF(undo ? record.x : record.y) & 0xFFFFFF;
        change.palette = true;
    } else if (record.kind == HR_PALCOUNT) {
        m_nColorCount = std::min<std::uint8_t>(value, kMaxPaletteCount);
        change.palette = true;
    } else if (record.kind == HR_SIZE) {
        // The cells are all empty here (the group empties them first).
        const std::uint32_t size = std::uint32_t(undo ? record.x : record.y);
        const int width = std::clamp(int(size & 0xFFFF), 1, int(kMaxBoardSide));
        const int height = std::clamp(int(size >> 16), 1, int(kMaxBoardSide));
        m_nPinsAcross = std::uint16_t(width);
        m_nPinsDown = std::uint16_t(height);
        m_Grid.assign(std::size_t(width) * std::size_t(height), 0);
        change.reshaped = true;
    }
}

ZUVAChange CZUVAData::Undo()
{
    return TakeStep(true);
}

ZUVAChange CZUVAData::Redo()
{
    return TakeStep(false);
}

ZUVAChange CZUVAData::TakeStep(bool undo)
{
    // Undo moves records from the undo stack to the redo stack, redo back.
    const auto canPop = [this, undo] { return undo ? CanUndo() != 0 : CanRedo() != 0; };
    const auto pop = [this, undo](HistoryRecord *record) { undo ? PopUndo(record) : PopRedo(record); };
    ZUVAChange change;
    if (!canPop())
        return change;
    HistoryRecord record;
    pop(&record);
    if (record.kind != HR_GROUP) {
        ApplyRecord(record, undo, change);
        return change;
    }
    // The records of a group come off either stack in the order in which
    // they are applied; then the bracket at its other end.
    for (std::int32_t i = 0; i < record.x && canPop(); ++i) {
        HistoryRecord inner;
        pop(&inner);
        ApplyRecord(inner, undo, change);
    }
    if (canPop())
        pop(&record);
    return change;
}

ZUVAChange CZUVAData::ApplyEditWithColors(const std::vector<ZUVACellChange> &cells, const std::vector<COLORREF> &added)
{
    if (added.empty())
        return ApplyEdit(cells);
    ZUVAChange change;
    if (std::size_t(m_nColorCount) + added.size() > std::size_t(kMaxPaletteCount))
        return change;
    // The colors first: undone last, once the cells that use them are gone.
    std::vector<HistoryRecord> records;
    for (std::size_t i = 0; i < added.size(); ++i) {
        const std::uint8_t index = std::uint8_t(m_nColorCount + i);
        const COLORREF color = added[i] & 0xFFFFFF;
        records.push_back({HR_PALCOLOR, index, index, std::int32_t(m_crColors[index]), std::int32_t(color)});
        m_crColors[index] = color;
    }
    const std::uint8_t count = std::uint8_t(m_nColorCount + added.size());
    records.push_back({HR_PALCOUNT, m_nColorCount, count, 0, 0});
    m_nColorCount = count;
    change.palette = true;
    for (const ZUVACellChange &cell : cells) {
        if (!InBoard(cell.x, cell.y) || GetPin(cell.x, cell.y) == cell.index)
            continue;
        const std::uint8_t before = SetPin(cell.x, cell.y, cell.index, 0);
        records.push_back({HR_PIN, before, cell.index, cell.x, cell.y});
        change.AddCell(cell.x, cell.y, before, cell.index);
    }
    PushStep(records);
    SetModified(1);
    return change;
}

ZUVAChange CZUVAData::ResizeCanvas(int width, int height, int anchorX, int anchorY)
{
    ZUVAChange change;
    width = std::clamp(width, 1, int(kMaxBoardSide));
    height = std::clamp(height, 1, int(kMaxBoardSide));
    const int oldWidth = GetWidth(), oldHeight = GetHeight();
    if (width == oldWidth && height == oldHeight)
        return change;
    // Where the old board's top-left cell lands on the new one.
    const int dx = (width - oldWidth) * std::clamp(anchorX, 0, 2) / 2;
    const int dy = (height - oldHeight) * std::clamp(anchorY, 0, 2) / 2;
    std::vector<ZUVACellChange> kept;
    std::vector<HistoryRecord> records;
    for (int y = 0; y < oldHeight; ++y)
        for (int x = 0; x < oldWidth; ++x) {
            const std::uint8_t index = GetPin(x, y);
            if (index == 0)
                continue;
            SetPin(x, y, 0, 0);
            records.push_back({HR_PIN, index, 0, x, y});
            if (index != 0)
                change.counts.set(index);
            if (x + dx >= 0 && x + dx < width && y + dy >= 0 && y + dy < height)
                kept.push_back({x + dx, y + dy, index});
        }
    records.push_back({HR_SIZE, 0, 0, std::int32_t(oldWidth | (oldHeight << 16)), std::int32_t(width | (height << 16))});
    m_nPinsAcross = std::uint16_t(width);
    m_nPinsDown = std::uint16_t(height);
    m_Grid.assign(std::size_t(width) * std::size_t(height), 0);
    for (const ZUVACellChange &cell : kept) {
        SetPin(cell.x, cell.y, cell.index, 0);
        records.push_back({HR_PIN, 0, cell.index, cell.x, cell.y});
    }
    change.reshaped = true;
    PushStep(records);
    SetModified(1);
    return change;
}
