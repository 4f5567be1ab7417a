#include "import/ZUVAImportPipeline.h"

#include "import/ZUVACellAverage.h"
#include "import/ZUVAChoiceAndAssignment.h"
#include "import/ZUVAColorAssignment.h"

std::vector<int> ZUVAPictureToPins(const QImage &picture, int width, int height, const ZUVABeadPalette &palette,
                                   int maxColors, ZUVADither dither, const ZUVACleanupOptions &cleanup,
                                   ZUVAPictureReport *report)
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
    if (cleanup.background.mode != ZUVABackground::Mode::None)
        background = ZUVARemoveBackground(cells, grid.wanted, cleanup.background);
    // The cells' CIELAB values are worked out only if a color limit needs them.
    grid.beads = ZUVACellsToPins({converter, cells, colors, colorLabs, nullptr}, maxColors, dither);
    if (!needLabs)
        return std::move(grid.beads);
    ZUVACleanBeads(grid, cleanup);
    if (report != nullptr)
        *report = {background, ZUVAMeasureDesign(grid)};
    return std::move(grid.beads);
}
