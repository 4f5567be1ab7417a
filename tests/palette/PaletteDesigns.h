#pragma once
// Designs for the palette tests, read from design file text so that any
// palette size can be had.
#include <memory>
#include <string>

#include "design/ZUVAData.h"

namespace palettetest {

// A distinct color for every index, so a wrong swatch shows.
inline COLORREF TestColor(int index)
{
    return ZUVARgb(std::uint8_t(index * 6), std::uint8_t(255 - index * 5), std::uint8_t(index * 37));
}

// A design of across x down empty cells with `count` palette entries and the
// given current color.
inline std::unique_ptr<CZUVAData> MakeDesign(int count, int current = 1, int across = 4, int down = 4)
{
    std::string text = std::to_string(across) + "," + std::to_string(down) + "," + std::to_string(current) + "," +
                       std::to_string(count) + "\r\r\n";
    char item[16];
    for (int i = 0; i < count; ++i) {
        std::snprintf(item, sizeof item, i == 0 ? "%06x" : ",%06x", unsigned(TestColor(i)));
        text += item;
    }
    text += "\r\r\n";
    std::string row;
    for (int x = 0; x < across; ++x)
        row += x == 0 ? "00" : ",00";
    for (int y = 0; y < down; ++y)
        text += row + "\r\r\n";
    auto data = std::make_unique<CZUVAData>();
    data->ParseCsv(text.data(), text.size());
    return data;
}

}  // namespace palettetest
