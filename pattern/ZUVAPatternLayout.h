#pragma once
// Where everything goes on the pattern's pages, in millimetres from the top
// left of the printable area, and which pages there are: the overview (more
// than one when the legend is long), then each board with beads (with more
// pages of its own only when its counts do not fit under it).
#include <QSizeF>
#include <QString>
#include <vector>

#include "design/ZUVABoardPlan.h"
#include "pattern/ZUVAPattern.h"
#include "pattern/ZUVAPatternColors.h"

namespace zuvapattern {

// Page furniture, in millimetres.
inline constexpr double kHeadHeight = 13;         // the page's heading lines
inline constexpr double kColumnNumbers = 4;       // the band of column numbers above a board
inline constexpr double kRowNumbers = 8;          // the band of row numbers left of a board
inline constexpr double kCalibrationBand = 10;    // the 100 mm line under a board, with its gap
inline constexpr double kCalibrationLength = 100;
inline constexpr double kEntryHeight = 5;         // one line of a legend or a board's counts
inline constexpr double kLegendColumnWidth = 95;  // a legend column: symbol, swatch, bead, count, bags
inline constexpr double kCountsColumnWidth = 63;  // a board's counts column: symbol, bead, count
inline constexpr double kMapShare = 0.5;          // at most this much of the first overview page for the map

struct Page {
    enum class Kind { Overview, Board };
    Kind kind = Kind::Overview;
    int board = -1;        // into plan.boards
    int firstEntry = 0;    // the legend's or the board's counts' lines on this page
    int entryCount = 0;
    bool continued = false;  // a later page of the overview or of one board
};

struct BoardEntry {
    int color = 0;  // into Book::colors
    int count = 0;
};

struct Book {
    ZUVABoardPlan plan;
    std::vector<ZUVAPatternColor> colors;
    std::vector<std::vector<BoardEntry>> boardEntries;  // per board, in legend order
    std::vector<int> colorOfIndex;                      // palette index -> into colors, or -1
    std::vector<Page> pages;
    QSizeF printable;  // millimetres
    double mapHeight = 0;  // the overview's design picture
    int totalBeads = 0;
};

// Fills book for the design on paper with this printable area; false with
// the reason when the board does not fit it.
bool LayOut(const CZUVAData &data, const ZUVAPatternOptions &options, const QSizeF &printable, Book &book,
            QString *error);

// Lines of entries that fit a box of this size with columns this wide.
int EntriesThatFit(const QSizeF &box, double columnWidth);

}  // namespace zuvapattern
