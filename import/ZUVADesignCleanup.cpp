/*
 * Turns a design into a bead grid for the cleaning steps and the cleaned grid back into an edit.
 * ZUVABeadGridOf shifts color indices down by one, so that the empty cell becomes -1, and
 * ZUVACellChangesTo shifts them up again before comparing.
 */
#include "import/ZUVADesignCleanup.h"

#include "import/ZUVANearestColor.h"

ZUVABeadGrid ZUVABeadGridOf(const CZUVAData &design)
{
    ZUVABeadGrid grid;
    grid.width = design.GetWidth();
    grid.height = design.GetHeight();
    std::vector<ZUVALinearRgb> colors;
    for (int i = 1; i < design.GetColorCount(); ++i) {
        const COLORREF c = design.GetColor(std::uint8_t(i));
        colors.push_back(ZUVALinearOf(ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c)));
    }
    const CZUVALabConverter converter;
    grid.palette.resize(colors.size());
    converter.ToLab(colors.data(), grid.palette.data(), colors.size());
    grid.beads.reserve(std::size_t(grid.width) * std::size_t(grid.height));
    grid.wanted.reserve(grid.beads.capacity());
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const int pin = design.GetPin(x, y);
            // A cell may hold an index past the palette (a file may): it is
            // left alone as if empty.
            const bool bead = pin > 0 && std::size_t(pin) <= colors.size();
            grid.beads.push_back(bead ? pin - 1 : -1);
            // Beads and wanted colors stay parallel, row by row: with 5 colors, pin 3 becomes bead
            // 2 and wants palette[2], while pin 9 becomes -1 with a placeholder.
            grid.wanted.push_back(bead ? grid.palette[std::size_t(pin - 1)] : ZUVALab{});
        }
    return grid;
}

std::vector<ZUVACellChange> ZUVACellChangesTo(const CZUVAData &design, const ZUVABeadGrid &grid)
{
    std::vector<ZUVACellChange> changes;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const int bead = grid.beads[std::size_t(y) * std::size_t(grid.width) + std::size_t(x)];
            // A cell of -1 makes no change, so an index past the palette keeps its pin.
            if (bead >= 0 && bead + 1 != design.GetPin(x, y))
                changes.push_back({x, y, std::uint8_t(bead + 1)});
        }
    return changes;
}
