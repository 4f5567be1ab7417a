#pragma once
// From picture pixels to design cells: each cell takes the average color of
// the picture area it covers, averaged in linear light.
#include <QImage>
#include <cstdint>
#include <vector>

#include "import/ZUVALinearLight.h"

struct ZUVACellGrid {
    int width = 0;
    int height = 0;
    std::vector<ZUVALinearRgb> color;  // row by row; meaningless where empty
    std::vector<std::uint8_t> empty;   // 1: the cell gets no pin
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(width) + std::size_t(x); }
};

// Fully transparent pixels are holes; every other pixel counts as laid over
// white. A cell stays empty when holes make up at least half of its area;
// otherwise it takes the average of the rest. Pixels are cut by the cell
// borders, so a cell of 1.5 x 1.5 pixels weighs its partial pixels by their
// share; a picture smaller than the design is spread out the same way.
ZUVACellGrid ZUVAAverageCells(const QImage &picture, int width, int height);
