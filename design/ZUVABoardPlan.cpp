#include "design/ZUVABoardPlan.h"

#include <algorithm>

#include "design/ZUVAData.h"

namespace {

// A, B, ..., Z, AA, AB, ...: a 256-column design on 1-peg boards needs 256.
std::string ColumnLetters(int index)
{
    std::string letters;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters;
}

}  // namespace

ZUVABoardPlan ZUVAPlanBoards(int width, int height, int boardColumns, int boardRows, bool mirror)
{
    ZUVABoardPlan plan;
    if (width < 1 || height < 1 || boardColumns < 1 || boardRows < 1)
        return plan;
    plan.across = (width + boardColumns - 1) / boardColumns;
    plan.down = (height + boardRows - 1) / boardRows;
    plan.boards.reserve(std::size_t(plan.across) * std::size_t(plan.down));
    for (int row = 0; row < plan.down; ++row) {
        for (int column = 0; column < plan.across; ++column) {
            ZUVABoardArea board;
            board.label = ColumnLetters(column) + std::to_string(row + 1);
            board.boardColumn = column;
            board.boardRow = row;
            // On paper the columns run left to right; mirrored, paper column p shows design column width-1-p.
            const int paperFirst = column * boardColumns;
            const int paperLast = std::min(width, paperFirst + boardColumns) - 1;
            board.usedColumns = paperLast - paperFirst + 1;
            board.firstColumn = mirror ? width - 1 - paperFirst : paperFirst;
            board.lastColumn = mirror ? width - 1 - paperLast : paperLast;
            board.firstRow = row * boardRows;
            board.lastRow = std::min(height, board.firstRow + boardRows) - 1;
            board.usedRows = board.lastRow - board.firstRow + 1;
            plan.boards.push_back(std::move(board));
        }
    }
    return plan;
}

void ZUVACountBoards(const CZUVAData &data, ZUVABoardPlan &plan)
{
    plan.pages = 0;
    for (ZUVABoardArea &board : plan.boards) {
        // A cell whose index is past the palette (a file may hold one) has
        // no bead to show and counts as empty, as index 0 does.
        board.counts.assign(std::size_t(std::max(1, int(data.GetColorCount()))), 0);
        std::int32_t painted = 0;
        for (int y = board.firstRow; y <= board.lastRow; ++y)
            for (int peg = 0; peg < board.usedColumns; ++peg) {
                const std::uint8_t index = data.GetPin(ZUVABoardDesignColumn(board, peg), y);
                if (index < board.counts.size()) {
                    ++board.counts[index];
                    painted += index != 0;
                }
            }
        board.empty = painted == 0;
        board.page = board.empty ? 0 : ++plan.pages;
    }
}
