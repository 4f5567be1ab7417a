/*
 * Averages the picture into width by height cells and matches them to the palette's beads through
 * linear RGB and CIELAB, under the color limit and dithering asked for.
 */
#include "import/ZUVAPictureToPins.h"

#include "import/ZUVACellAverage.h"
#include "import/ZUVACellsToPins.h"
#include "import/ZUVAPinMapping.h"

std::vector<int> ZUVAPictureToPins(const QImage &picture, int width, int height, const ZUVABeadPalette &palette,
                                   int maxColors, ZUVADither dither)
{
    const ZUVACellGrid cells = ZUVAAverageCells(picture, width, height);
    const CZUVALabConverter converter;
    // Filled in palette order, so an index into this list is the palette index.
    std::vector<ZUVALinearRgb> colors;
    for (const ZUVABead &bead : palette)
        colors.push_back(ZUVALinearOf(bead.r, bead.g, bead.b));
    const std::vector<ZUVALab> colorLabs = ZUVALabsOf(converter, colors);
    // The cells' CIELAB values are worked out only if a color limit needs them.
    return ZUVACellsToPins({converter, cells, colors, colorLabs, nullptr}, maxColors, dither);
}
