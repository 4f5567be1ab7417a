#pragma once
// What the start-up benchmark starts: a copy of zuva in a folder of its own
// with the settings file that sets the board, and a Tiled map of the same
// board drawn with one tile that looks like ZUVA's empty cell.
#include <string>

// Copies zuva into folder and writes the settings beside it for a pins x pins
// board at pinSize (pins 0: no settings file, the default design). Returns
// the copy's path, or "" when the copy failed.
std::string MakeZuvaCopy(const std::string &zuva, const std::string &folder, int pins, int pinSize);

// Writes folder/board.tmx, pins x pins tiles of tileSize pixels, and its
// tileset. Returns the map's path.
std::string MakeTiledMap(const std::string &folder, int pins, int tileSize);
