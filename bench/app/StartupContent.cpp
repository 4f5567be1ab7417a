/*
 * Counts a grab's pixels in each empty-cell color and accepts only enough of both; a trailing
 * partial pixel is ignored.
 */
#include "StartupContent.h"

bool ShowsBoard(const unsigned char *rgb, std::size_t bytes)
{
    std::size_t dark = 0, mark = 0;
    for (std::size_t i = 0; i + 2 < bytes; i += 3) {
        const QRgb pixel = qRgb(rgb[i], rgb[i + 1], rgb[i + 2]);
        dark += pixel == kEmptyCellDark;
        mark += pixel == kEmptyCellMark;
    }
    return dark >= kBoardPixelsNeeded && mark >= kBoardPixelsNeeded;
}
