#pragma once
// The sizes that the board on screen, the legend, the palette window, the
// exported picture and the printed page share. Cell pitch (a pin and a grid
// line) is CZUVAData::GetCellPitch; the board limit is CZUVAData::kMaxBoardSide.
#include <QSize>

// The legend strip under the design, in the design's units.
inline constexpr int kZUVALegendStripHeight = 180;

// A color's swatch (the pin figure's box) and the count box right of it, in
// the legend and in the palette window alike; entries stand 20 apart.
inline constexpr QSize kZUVASwatchSize(30, 15);
inline constexpr int kZUVACountWidth = 30;
inline constexpr int kZUVASwatchRowStep = 20;
