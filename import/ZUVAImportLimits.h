#pragma once
// What a picture import may ask for: how cells are mapped to colors, and the
// limits of a design and of a palette.
#include "design/ZUVAData.h"

enum class ZUVADither { None, FloydSteinberg };

constexpr int kZUVAImportMaxSide = CZUVAData::kMaxBoardSide;  // the largest design
constexpr int kZUVAImportMaxColors = 254;                      // the most colors a palette file may hold
