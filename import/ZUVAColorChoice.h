#pragma once
// Choosing which colors of a palette a design may use when it may use only
// some: the set whose nearest colors differ least from the picture over all
// its cells, not the colors that are most often nearest.
#include <memory>
#include <vector>

#include "import/ZUVANearestColor.h"

class QThreadPool;

// cells: the color of every cell that gets a pin. Returns at most maxColors
// palette indices, ascending. When the cells' nearest colors number no more
// than maxColors, those are the answer; otherwise the set is found by adding
// colors one by one, each the one that lowers the total CIEDE2000 difference
// most, then exchanging chosen for unchosen colors while that lowers it.
// Cells of nearly the same color are pooled for that search.
std::vector<int> ZUVAChooseColors(const std::vector<ZUVALab> &cells, const std::vector<ZUVALab> &palette,
                                  int maxColors);

// The distinct colors of the cells that get a pin, how many cells have
// each, and which each cell has: what choosing colors starts from, the same
// whatever the palette.
struct ZUVACellColors {
    struct Color {
        ZUVALab lab;
        double count = 0;
    };
    explicit ZUVACellColors(const std::vector<ZUVALab> &cells);

    std::vector<Color> colors;     // in the order of their first cell
    std::vector<int> colorOfCell;  // each cell's index in colors
    CZUVALabColumns columns;       // the colors laid out for rows of differences
};

// The same choice for one set of cells and palette at several limits: what
// does not hang on the limit (the pooled cells and their differences to
// every palette color) is worked out once, at the first Choose.
class CZUVAColorChooser {
public:
    // pool: whose free threads help work out the differences, the caller's
    // own (the answer is the same whatever it has free); null: this thread
    // alone. table: where to keep the differences, whose memory a chooser made
    // after this one can use again (it must outlive the chooser); null:
    // the chooser's own.
    CZUVAColorChooser(const std::vector<ZUVALab> &cells, const std::vector<ZUVALab> &palette,
                      QThreadPool *pool = nullptr, std::vector<float> *table = nullptr);
    // The cells' colors worked out already, for another palette.
    CZUVAColorChooser(std::shared_ptr<const ZUVACellColors> cellColors, const std::vector<ZUVALab> &palette,
                      QThreadPool *pool = nullptr, std::vector<float> *table = nullptr);
    ~CZUVAColorChooser();
    CZUVAColorChooser(const CZUVAColorChooser &) = delete;
    CZUVAColorChooser &operator=(const CZUVAColorChooser &) = delete;

    // ZUVAChooseColors(cells, palette, maxColors).
    std::vector<int> Choose(int maxColors);

    // After a Choose: the nearest of the allowed palette indices (ascending)
    // to every cell, as CZUVANearestColor finds it, read off the differences
    // already worked out. Empty when the cells had too many colors for them
    // to be kept one by one.
    std::vector<int> NearestOfEach(const std::vector<int> &allowed) const;

private:
    struct Prepared;
    std::vector<float> &Table();

    std::shared_ptr<const ZUVACellColors> m_pCellColors;
    const std::vector<ZUVALab> &m_Palette;
    QThreadPool *m_pPool = nullptr;
    std::vector<float> *m_pTable;
    std::unique_ptr<Prepared> m_pPrepared;
};
