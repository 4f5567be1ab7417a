#pragma once
// The drawing tools' shapes, as the cells each would set: a caller hands the
// list to CZUVAData::ApplyEdit, so each shape is one undo step. Cells outside
// the board are left out; cells that already hold the index may be listed.
#include <cstdint>
#include <vector>

#include "design/ZUVAChange.h"

class CZUVAData;

// The 4-connected region of cells holding the same index as (x, y), set to
// index. Nothing when (x, y) is off the board or already holds index.
std::vector<ZUVACellChange> ZUVAFloodFill(const CZUVAData &data, int x, int y, std::uint8_t index);
// The cells of a straight line from (x0, y0) to (x1, y1), both ends included.
std::vector<ZUVACellChange> ZUVALine(const CZUVAData &data, int x0, int y0, int x1, int y1, std::uint8_t index);
// The outline of the rectangle with corners (x0, y0) and (x1, y1).
std::vector<ZUVACellChange> ZUVARectangle(const CZUVAData &data, int x0, int y0, int x1, int y1,
                                          std::uint8_t index);
// Every cell holding from, set to to.
std::vector<ZUVACellChange> ZUVAReplaceColor(const CZUVAData &data, std::uint8_t from, std::uint8_t to);
// The whole board mirrored left to right (horizontal) or top to bottom.
std::vector<ZUVACellChange> ZUVAMirror(const CZUVAData &data, bool leftToRight);
