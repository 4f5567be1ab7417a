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
