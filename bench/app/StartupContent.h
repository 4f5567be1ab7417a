#pragma once
// What tells that a window shows its board: a screen grab of it holds enough
// pixels of both colors of an empty cell, ZUVA's (the dark checker block and
// the hole mark) and the tile that stands for it in the Tiled map.
#include <QRgb>
#include <cstddef>

constexpr QRgb kEmptyCellDark = 0xFF404040u;
constexpr QRgb kEmptyCellMark = 0xFFA0A0A0u;
// A few cells' worth of each color at the smallest pin size measured.
constexpr std::size_t kBoardPixelsNeeded = 300;

// rgb: width * height pixels of 3 bytes each, as ImageMagick writes "rgb:".
bool ShowsBoard(const unsigned char *rgb, std::size_t bytes);
