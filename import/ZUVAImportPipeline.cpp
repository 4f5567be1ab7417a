/*
 * Averages the picture into cells, clears the background, assigns palette colors, then cleans and
 * measures the result. One ZUVABeadGrid carries the beads, the wanted CIELAB values and the
 * palette's values through the later steps. A call with neither a report nor cleanup options stops
 * after the assignment.
 */
#include "import/ZUVAImportPipeline.h"

#include "import/ZUVACellAverage.h"
#include "import/ZUVAChoiceAndAssignment.h"
#include "import/ZUVAColorAssignment.h"
#include "import/ZUVAStockAssignment.h"

void ZUVAKeepCleanedWithinStock(ZUVABeadGrid &grid, const ZUVAStockLimit &stock)
{
    // Only a step that moved beads can have pushed one past its count.
    std::vector<std::int64_t> used(stock.counts.size(), 0);
    // Each bead value indexes stock.counts, so the counts need an entry for every palette bead.
    for (const int b : grid.beads)
        if (b >= 0)
            ++used[std::size_t(b)];
    for (std::size_t k = 0; k < used.size(); ++k)
        if (used[k] > stock.counts[k]) {
            // One call takes the whole grid and all counts, so the first bead over its count, say
            // 12 used of 10, ends the loop.
            ZUVAKeepWithinStock(grid.beads, grid.wanted, grid.palette, stock.counts);
            return;
        }
}

std::vector<int> ZUVARunImportPipeline(const QImage &picture, int width, int height, const ZUVABeadPalette &palette,
                                       int maxColors, ZUVADither dither, const ZUVACleanupOptions &cleanup,
                                       ZUVAPictureReport *report, ZUVAStockLimit *stock)
{
    ZUVACellGrid cells = ZUVAAverageCells(picture, width, height);
    const CZUVALabConverter converter;
    std::vector<ZUVALinearRgb> colors;
    for (const ZUVABead &bead : palette)
        colors.push_back(ZUVALinearOf(bead.r, bead.g, bead.b));
    const std::vector<ZUVALab> colorLabs = ZUVALabsOf(converter, colors);
    const bool needLabs = report != nullptr || cleanup != ZUVACleanupOptions{};
    ZUVABeadGrid grid{width, height, {}, needLabs ? ZUVALabsOf(converter, cells.color) : std::vector<ZUVALab>{},
                      colorLabs};
    ZUVABackgroundResult background;
    // Must come before the assignment, which has to see the cells this step empties.
    if (cleanup.background.mode != ZUVABackground::Mode::None)
        background = ZUVARemoveBackground(cells, grid.wanted, cleanup.background);
    // The cells' CIELAB values are worked out only if a color limit needs them.
    grid.beads = ZUVAChooseAndAssign({converter, cells, colors, colorLabs, nullptr}, maxColors, dither, nullptr, stock);
    // With too small a stock the beads are empty, and report is left as it was. beads is a member,
    // so without std::move the return would copy it.
    if (!needLabs || grid.beads.empty())
        return std::move(grid.beads);
    ZUVACleanBeads(grid, cleanup);
    if (stock != nullptr)
        ZUVAKeepCleanedWithinStock(grid, *stock);
    // Measured last, so that the quality describes the beads after cleaning and the stock
    // correction.
    if (report != nullptr)
        *report = {background, ZUVAMeasureDesign(grid)};
    return std::move(grid.beads);
}
