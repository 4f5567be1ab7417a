#pragma once
// The beads a person has placed on their pegboards while building a design:
// one mark per cell, with its own undo and redo (apart from the design's
// history), and the placed/total sums per color of a board and of the whole
// design. The marks keep a picture of the cells they were made on (each
// cell's palette index and the palette's colors), so that after the design
// changes the marks of cells whose color stayed the same are kept and the
// others dropped, in this run or in a later one.
#include <cstdint>
#include <vector>

// A rectangle of cells, first to last inclusive, in either order.
struct ZUVAMarkArea {
    int firstColumn = 0, lastColumn = 0;
    int firstRow = 0, lastRow = 0;
};

// The cells marks are made on: palette index per cell (row by row, 0 for an
// empty peg) and the palette's colors (any 32-bit value per index).
struct ZUVAMarkCells {
    int width = 0, height = 0;
    std::vector<std::uint8_t> index;
    std::vector<std::uint32_t> palette;
    std::uint8_t At(int x, int y) const { return index[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    // The color a cell shows; index 0 (no bead) is told apart from every color.
    std::uint64_t ColorAt(std::size_t cell) const;
};

struct ZUVAMarkedCell {
    int x = 0, y = 0;
};

class CZUVABuildMarks {
public:
    // Undo steps kept; the oldest goes first.
    static constexpr std::size_t kMaxSteps = 1000;

    // New cells, no marks and no history.
    void Reset(ZUVAMarkCells cells);
    const ZUVAMarkCells &Cells() const { return m_Cells; }
    int Width() const { return m_Cells.width; }
    int Height() const { return m_Cells.height; }

    bool IsMarked(int x, int y) const;
    // Cells marked in the whole design.
    int MarkedCount() const { return m_nMarked; }

    // A drag is one step: Begin, any number of Set, End. Set changes a cell
    // holding a bead (never an empty peg); true when it changed.
    void BeginStep();
    bool Set(int x, int y, bool placed);
    // Ends the step; it goes into the history when any cell changed.
    void EndStep();
    // Marks every bead of index in area as placed: one step. The cells
    // that changed.
    std::vector<ZUVAMarkedCell> MarkAllOfColor(const ZUVAMarkArea &area, std::uint8_t index);

    bool CanUndo() const { return !m_Undo.empty(); }
    bool CanRedo() const { return !m_Redo.empty(); }
    // The cells that changed (none when there was nothing to do).
    std::vector<ZUVAMarkedCell> Undo();
    std::vector<ZUVAMarkedCell> Redo();

    // Beads per palette index in area (index 0 always 0): all of them, and
    // the ones marked. Both are 256 long.
    std::vector<int> TotalByIndex(const ZUVAMarkArea &area) const;
    std::vector<int> PlacedByIndex(const ZUVAMarkArea &area) const;
    ZUVAMarkArea Whole() const { return {0, m_Cells.width - 1, 0, m_Cells.height - 1}; }

    // The design changed: cells moves the marks onto the new cells. A mark
    // stays where the cell (by column and row) still holds a bead of the
    // same color; the others go. Returns how many went. The history goes
    // too: its steps were made on other cells.
    int Rebase(ZUVAMarkCells cells);

    // Every mark as one byte per cell (0 or 1), row by row; and back (false
    // when the length does not fit the cells; nothing changes then).
    std::vector<std::uint8_t> MarkBytes() const { return m_Marks; }
    bool SetMarkBytes(const std::vector<std::uint8_t> &marks);

private:
    struct Step {
        std::vector<std::uint32_t> cells;  // offsets that changed
        std::vector<std::uint8_t> placed;  // their new state
    };
    std::vector<ZUVAMarkedCell> Apply(const Step &step, bool undo);
    void Record(Step step);
    bool InCells(int x, int y) const { return x >= 0 && y >= 0 && x < m_Cells.width && y < m_Cells.height; }

    ZUVAMarkCells m_Cells;
    std::vector<std::uint8_t> m_Marks;
    int m_nMarked = 0;
    std::vector<Step> m_Undo, m_Redo;
    bool m_bInStep = false;
    Step m_Open;
};
