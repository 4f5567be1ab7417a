/*
 * Holds one mark byte per cell beside a copy of the cells the marks were made on, and keeps
 * m_nMarked in step so the count needs no scan. Single edits go through Set, which logs the cell's
 * offset and new state into the open step, or as a step of its own. Record puts a step on the undo
 * list; Undo and Redo replay it through Apply and move it to the other list. Reset, Rebase and
 * SetMarkBytes replace the marks wholesale and clear both lists, whose steps fit only the marks
 * they were logged on.
 */
#include "design/ZUVABuildMarks.h"

#include <algorithm>
#include <utility>

std::uint64_t ZUVAMarkCells::ColorAt(std::size_t cell) const
{
    const std::uint8_t i = index[cell];
    if (i == 0)
        return ~std::uint64_t(0);
    // An index past the palette gets bit 40 set, above any 32-bit palette value, so it equals no
    // real color and matches only the same index.
    return i < palette.size() ? palette[i] : std::uint64_t(1) << 40 | i;
}

namespace {

// The area clipped to the cells, first <= last; empty (first > last) when
// nothing of it lies on them.
ZUVAMarkArea Clip(ZUVAMarkArea a, int width, int height)
{
    if (a.firstColumn > a.lastColumn)
        std::swap(a.firstColumn, a.lastColumn);
    if (a.firstRow > a.lastRow)
        std::swap(a.firstRow, a.lastRow);
    // After the clamp an area wholly outside has first > last, so the callers' loops do not run:
    // columns 12 to 15 on a width of 10 become 12 to 9.
    a.firstColumn = std::max(a.firstColumn, 0);
    a.firstRow = std::max(a.firstRow, 0);
    a.lastColumn = std::min(a.lastColumn, width - 1);
    a.lastRow = std::min(a.lastRow, height - 1);
    return a;
}

}  // namespace

void CZUVABuildMarks::Reset(ZUVAMarkCells cells)
{
    // An index vector that does not fit width x height would be read out of bounds by At, so such
    // cells are replaced by an empty 0 x 0 design.
    if (cells.width < 0 || cells.height < 0 ||
        cells.index.size() != std::size_t(cells.width) * std::size_t(cells.height))
        cells = {};
    m_Cells = std::move(cells);
    m_Marks.assign(m_Cells.index.size(), 0);
    m_nMarked = 0;
    m_Undo.clear();
    m_Redo.clear();
    m_bInStep = false;
    m_Open = {};
}

bool CZUVABuildMarks::IsMarked(int x, int y) const
{
    return InCells(x, y) && m_Marks[std::size_t(y) * std::size_t(m_Cells.width) + std::size_t(x)] != 0;
}

void CZUVABuildMarks::BeginStep()
{
    m_bInStep = true;
    m_Open = {};
}

bool CZUVABuildMarks::Set(int x, int y, bool placed)
{
    if (!InCells(x, y) || m_Cells.At(x, y) == 0)
        return false;
    const std::size_t cell = std::size_t(y) * std::size_t(m_Cells.width) + std::size_t(x);
    // A cell already in the wanted state is not logged. Apply depends on this: the state before a
    // logged change is the opposite of the one stored.
    if ((m_Marks[cell] != 0) == placed)
        return false;
    m_Marks[cell] = placed ? 1 : 0;
    m_nMarked += placed ? 1 : -1;
    if (m_bInStep) {
        m_Open.cells.push_back(std::uint32_t(cell));
        m_Open.placed.push_back(placed ? 1 : 0);
    } else {
        Record(Step{{std::uint32_t(cell)}, {std::uint8_t(placed ? 1 : 0)}});
    }
    return true;
}

void CZUVABuildMarks::EndStep()
{
    // With no step open this does nothing, so Undo, Redo and MarkAllOfColor can call it first
    // without asking.
    if (!m_bInStep)
        return;
    m_bInStep = false;
    if (!m_Open.cells.empty())
        Record(std::move(m_Open));
    m_Open = {};
}

void CZUVABuildMarks::Record(Step step)
{
    // A new change makes the undone steps unusable, since they were to be replayed on the marks as
    // they stood before it.
    m_Redo.clear();
    m_Undo.push_back(std::move(step));
    if (m_Undo.size() > kMaxSteps)
        m_Undo.erase(m_Undo.begin());
}

std::vector<ZUVAMarkedCell> CZUVABuildMarks::MarkAllOfColor(const ZUVAMarkArea &area, std::uint8_t index)
{
    std::vector<ZUVAMarkedCell> changed;
    if (index == 0)
        return changed;
    // Closes a drag still in progress, so its changes stay a separate undo step from this one.
    EndStep();
    const ZUVAMarkArea a = Clip(area, m_Cells.width, m_Cells.height);
    BeginStep();
    for (int y = a.firstRow; y <= a.lastRow; ++y)
        for (int x = a.firstColumn; x <= a.lastColumn; ++x)
            if (m_Cells.At(x, y) == index && Set(x, y, true))
                changed.push_back({x, y});
    EndStep();
    return changed;
}

std::vector<ZUVAMarkedCell> CZUVABuildMarks::Apply(const Step &step, bool undo)
{
    std::vector<ZUVAMarkedCell> changed;
    changed.reserve(step.cells.size());
    // Undone last change first, so a cell changed twice in a step ends as it began.
    for (std::size_t n = 0; n < step.cells.size(); ++n) {
        const std::size_t i = undo ? step.cells.size() - 1 - n : n;
        const std::uint32_t cell = step.cells[i];
        // A cell marked and then unmarked in one step is stored as 1, 0; undoing visits the 0
        // first and sets 1, then visits the 1 and sets 0.
        const std::uint8_t placed = undo ? std::uint8_t(step.placed[i] ^ 1) : step.placed[i];
        if (m_Marks[cell] != placed) {
            m_nMarked += placed ? 1 : -1;
            m_Marks[cell] = placed;
        }
        // Turns the offset back into column and row: with a width of 10, cell 23 is column 3, row
        // 2.
        changed.push_back({int(cell % std::uint32_t(m_Cells.width)), int(cell / std::uint32_t(m_Cells.width))});
    }
    return changed;
}

std::vector<ZUVAMarkedCell> CZUVABuildMarks::Undo()
{
    // A drag still open becomes the newest step here, and so is the one taken back.
    EndStep();
    if (m_Undo.empty())
        return {};
    Step step = std::move(m_Undo.back());
    m_Undo.pop_back();
    auto changed = Apply(step, true);
    m_Redo.push_back(std::move(step));
    return changed;
}

std::vector<ZUVAMarkedCell> CZUVABuildMarks::Redo()
{
    EndStep();
    if (m_Redo.empty())
        return {};
    Step step = std::move(m_Redo.back());
    m_Redo.pop_back();
    auto changed = Apply(step, false);
    m_Undo.push_back(std::move(step));
    return changed;
}

std::vector<int> CZUVABuildMarks::TotalByIndex(const ZUVAMarkArea &area) const
{
    // 256 sums cover every value a byte index can take, even one past the palette.
    std::vector<int> sums(256, 0);
    const ZUVAMarkArea a = Clip(area, m_Cells.width, m_Cells.height);
    for (int y = a.firstRow; y <= a.lastRow; ++y)
        for (int x = a.firstColumn; x <= a.lastColumn; ++x)
            ++sums[m_Cells.At(x, y)];
    sums[0] = 0;
    return sums;
}

std::vector<int> CZUVABuildMarks::PlacedByIndex(const ZUVAMarkArea &area) const
{
    std::vector<int> sums(256, 0);
    const ZUVAMarkArea a = Clip(area, m_Cells.width, m_Cells.height);
    for (int y = a.firstRow; y <= a.lastRow; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(m_Cells.width);
        for (int x = a.firstColumn; x <= a.lastColumn; ++x)
            if (m_Marks[row + std::size_t(x)] != 0)
                ++sums[m_Cells.index[row + std::size_t(x)]];
    }
    sums[0] = 0;
    return sums;
}

int CZUVABuildMarks::Rebase(ZUVAMarkCells cells)
{
    if (cells.width < 0 || cells.height < 0 ||
        cells.index.size() != std::size_t(cells.width) * std::size_t(cells.height))
        cells = {};
    std::vector<std::uint8_t> marks(cells.index.size(), 0);
    int kept = 0;
    for (int y = 0; y < std::min(cells.height, m_Cells.height); ++y)
        for (int x = 0; x < std::min(cells.width, m_Cells.width); ++x) {
            const std::size_t was = std::size_t(y) * std::size_t(m_Cells.width) + std::size_t(x);
            const std::size_t now = std::size_t(y) * std::size_t(cells.width) + std::size_t(x);
            // Colors are compared, not indexes, so a bead whose color moved from index 3 to 5 in
            // the palette keeps its mark.
            if (m_Marks[was] != 0 && cells.index[now] != 0 && cells.ColorAt(now) == m_Cells.ColorAt(was)) {
                marks[now] = 1;
                ++kept;
            }
        }
    const int dropped = m_nMarked - kept;
    m_Cells = std::move(cells);
    m_Marks = std::move(marks);
    m_nMarked = kept;
    m_Undo.clear();
    m_Redo.clear();
    m_bInStep = false;
    m_Open = {};
    return dropped;
}

bool CZUVABuildMarks::SetMarkBytes(const std::vector<std::uint8_t> &marks)
{
    if (marks.size() != m_Cells.index.size())
        return false;
    m_nMarked = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // Any nonzero byte becomes 1, and a mark on an empty peg is dropped, which keeps the rule
        // Set enforces.
        m_Marks[i] = marks[i] != 0 && m_Cells.index[i] != 0 ? 1 : 0;
        m_nMarked += m_Marks[i];
    }
    m_Undo.clear();
    m_Redo.clear();
    return true;
}
