#pragma once
// How a design is split over pegboards for a pattern: which boards there are,
// which design columns and rows each one holds, which hold no bead at all,
// and the order their pages come in.
#include <cstdint>
#include <string>
#include <vector>

class CZUVAData;

struct ZUVABoardArea {
    std::string label;        // "A1": column letters left to right, row numbers top to bottom
    int boardColumn = 0;      // 0 for the boards labelled A, 1 for B, ...
    int boardRow = 0;         // 0 for the boards labelled ...1
    // The design cells this board holds, counted from 0, first to last
    // inclusive. Mirrored, firstColumn is the one on the board's left peg, so
    // it is the larger number.
    int firstColumn = 0, lastColumn = 0;
    int firstRow = 0, lastRow = 0;
    int usedColumns = 0, usedRows = 0;  // pegs in use from the board's top-left peg
    bool empty = true;        // no painted cell on this board
    int page = 0;             // 1-based among the boards with beads; 0 when empty
    std::vector<std::int32_t> counts;  // beads of each palette index on this board (index 0: empty pegs)
};

struct ZUVABoardPlan {
    int across = 0, down = 0;           // boards
    std::vector<ZUVABoardArea> boards;  // in reading order: A1, B1, ..., A2, ...
    int pages = 0;                      // boards that hold at least one bead
};

// Splits a design of width x height cells over boards of boardColumns x
// boardRows pegs. A design smaller than one board lies on its top-left
// pegs. Mirrored (left to right, for ironing from the back) board A holds
// the design's rightmost columns. Every board starts empty with no counts.
ZUVABoardPlan ZUVAPlanBoards(int width, int height, int boardColumns, int boardRows, bool mirror);

// The design column shown at a board's peg column, mirrored or not.
inline int ZUVABoardDesignColumn(const ZUVABoardArea &board, int peg)
{
    return board.firstColumn <= board.lastColumn ? board.firstColumn + peg : board.firstColumn - peg;
}

// Counts each board's beads by palette index and marks the empty boards and
// the page of every other one.
void ZUVACountBoards(const CZUVAData &data, ZUVABoardPlan &plan);
