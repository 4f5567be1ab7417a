#pragma once
// From cell colors to palette colors: each cell the nearest by CIEDE2000,
// or with Floyd-Steinberg error diffusion, which spreads what a cell's
// color misses onto its neighbors so that an area keeps its average color.
#include <vector>

#include "import/ZUVACellAverage.h"
#include "import/ZUVANearestColor.h"
#include "import/ZUVAImportLimits.h"

class CZUVAColorAssigner {
public:
    // colors: the palette in linear light; matching is by their CIELAB values.
    CZUVAColorAssigner(const CZUVALabConverter &converter, const std::vector<ZUVALinearRgb> &colors);

    // The palette index of every cell, row by row; -1 for an empty cell.
    std::vector<int> Assign(const ZUVACellGrid &cells, ZUVADither dither) const;

private:
    std::vector<int> AssignNearest(const ZUVACellGrid &cells) const;
    std::vector<int> AssignDiffused(const ZUVACellGrid &cells) const;

    const CZUVALabConverter &m_Converter;
    std::vector<ZUVALinearRgb> m_Colors;
    CZUVANearestColor m_Nearest;
};

// The CIELAB values of colors, in one call.
std::vector<ZUVALab> ZUVALabsOf(const CZUVALabConverter &converter, const std::vector<ZUVALinearRgb> &colors);
