#pragma once
// The inputs of the export benchmark, made afresh and deterministically: a
// 256 x 256 design with most cells painted in 16 colors, and the same grid as
// a Tiled map of 21-pixel tiles (a pin of 20 plus a grid line of 1).
#include <string>

struct ExportBenchInputs {
    static constexpr int kPins = 256;
    static constexpr int kPinSize = 20;
    static constexpr int kGridWidth = 1;
    static constexpr int kTileSize = kPinSize + kGridWidth;

    std::string designPath;  // design file
    std::string mapPath;     // .tmx with a CSV-encoded layer
    double emptyShare = 0;   // share of cells left empty
};

ExportBenchInputs MakeExportBenchInputs(const std::string &folder);
