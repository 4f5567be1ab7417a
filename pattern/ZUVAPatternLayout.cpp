/*
 * Decides which pages there are and what each one lists before anything is drawn. LayOut checks
 * that a board fits at full size, plans the boards and counts their beads, lists the colors, and
 * then cuts the legend and every board's counts into pages. EntriesThatFit gives the capacities
 * and Split does the cutting. The plan and the colors must both be ready before boardEntries,
 * which takes its counts from the one and its positions from the other.
 */
#include "pattern/ZUVAPatternLayout.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "design/ZUVAData.h"
#include "pattern/ZUVAPatternText.h"

namespace zuvapattern {

namespace {

// Splits count lines into pages: first the ones that fit the first box,
// then as many as fit each further box. At least one page.
std::vector<std::pair<int, int>> Split(int count, int firstFits, int laterFits)
{
    std::vector<std::pair<int, int>> parts;
    // The first part may hold no entries; its page is still needed for the map or the board
    // itself.
    int first = std::min(count, std::max(firstFits, 0));
    parts.emplace_back(0, first);
    // Steps by the part just added, which is at least 1, so the loop ends even when nothing fits.
    // For 30 lines with 12 and then 10 fitting, the parts are (0, 12), (12, 10) and (22, 8).
    for (int done = first; done < count; done += parts.back().second)
        parts.emplace_back(done, std::min(count - done, std::max(laterFits, 1)));
    return parts;
}

}  // namespace

int EntriesThatFit(const QSizeF &box, double columnWidth)
{
    if (box.width() <= 0 || box.height() <= 0)
        return 0;
    const int columns = std::max(1, int(box.width() / columnWidth));
    // The first line of every page is the column heads.
    const int lines = int(box.height() / kEntryHeight) - 1;
    // A box lower than one line would give -1 lines, hence the floor at zero.
    return std::max(0, lines) * columns;
}

bool LayOut(const CZUVAData &data, const ZUVAPatternOptions &options, const QSizeF &printable, Book &book,
            QString *error)
{
    const ZUVAPegboard &board = options.board;
    const double boardWidth = board.columns * board.pitch;
    const double boardHeight = board.rows * board.pitch;
    const double needWidth = kRowNumbers + boardWidth;
    const double needHeight = kHeadHeight + kColumnNumbers + boardHeight + kCalibrationBand;
    // The tiny tolerance lets a board that fits exactly pass despite rounding. A 29 × 29 board
    // with a 5 mm pitch needs 153 × 172 mm.
    if (needWidth > printable.width() + 1e-9 || needHeight > printable.height() + 1e-9) {
        if (error)
            *error = ZUVAPatternText::tr("ボード %1 (%2 × %3 mm) は用紙の印刷できる範囲 (%4 × %5 mm) に収まりません。"
                         "縮小はしません。大きな用紙か小さなボードを選んでください。")
                         .arg(QString::fromStdString(board.name.empty() ? ZUVAPegboardText(board) : board.name))
                         .arg(boardWidth, 0, 'f', 1)
                         .arg(boardHeight, 0, 'f', 1)
                         .arg(printable.width(), 0, 'f', 1)
                         .arg(printable.height(), 0, 'f', 1);
        return false;
    }

    // Cleared only after the size check, so a failure leaves the caller's book as it was, and a
    // reused book does not add to its old pages and total.
    book = Book();
    book.printable = printable;
    book.plan = ZUVAPlanBoards(data.GetWidth(), data.GetHeight(), board.columns, board.rows, options.mirror);
    ZUVACountBoards(data, book.plan);
    book.colors = ZUVAPatternColors(data, options.palette, options.beadsPerBag);
    // Every index a cell may hold: one past the palette shows as an empty peg.
    book.colorOfIndex.assign(std::size_t(CZUVAData::kTableSize), -1);
    for (std::size_t c = 0; c < book.colors.size(); ++c) {
        book.colorOfIndex[std::size_t(book.colors[c].index)] = int(c);
        book.totalBeads += book.colors[c].count;
    }
    book.boardEntries.resize(book.plan.boards.size());
    for (std::size_t b = 0; b < book.plan.boards.size(); ++b)
        for (std::size_t c = 0; c < book.colors.size(); ++c)
            if (const int n = book.plan.boards[b].counts[std::size_t(book.colors[c].index)]; n > 0)
                book.boardEntries[b].push_back({int(c), n});

    // The overview: the design as large as half the page allows, the legend under it.
    const double mapRoom = (printable.height() - kHeadHeight) * kMapShare;
    // The smaller scale wins, which keeps cells square and the map inside both limits. On 190 ×
    // 277 mm, a design of 100 × 50 cells gets min(1.9, 2.64) = 1.9 mm a cell and a map 95 mm high.
    const double cell = std::min(printable.width() / data.GetWidth(), mapRoom / data.GetHeight());
    book.mapHeight = cell * data.GetHeight();
    // The kEntryHeight taken off is the gap between map and legend; DrawOverviewPage adds the same
    // gap.
    const QSizeF firstLegend(printable.width(), printable.height() - kHeadHeight - book.mapHeight - kEntryHeight);
    const QSizeF laterLegend(printable.width(), printable.height() - kHeadHeight);
    for (const auto &[first, count] : Split(int(book.colors.size()), EntriesThatFit(firstLegend, kLegendColumnWidth),
                                            EntriesThatFit(laterLegend, kLegendColumnWidth)))
        book.pages.push_back({Page::Kind::Overview, -1, first, count, first > 0});

    // On a tight sheet this can be next to nothing; the board's page then lists no counts and they
    // all move to continued pages.
    const QSizeF underBoard(printable.width(), printable.height() - needHeight);
    for (std::size_t b = 0; b < book.plan.boards.size(); ++b) {
        if (book.plan.boards[b].empty)
            continue;
        for (const auto &[first, count] :
             Split(int(book.boardEntries[b].size()), EntriesThatFit(underBoard, kCountsColumnWidth),
                   EntriesThatFit(laterLegend, kCountsColumnWidth)))
            book.pages.push_back({Page::Kind::Board, int(b), first, count, first > 0});
    }
    return true;
}

}  // namespace zuvapattern
