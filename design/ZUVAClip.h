#pragma once
// Cells lifted from a design: what cut and copy put on the clipboard, what a
// paste floats over the board and what a move carries. A rectangle of
// palette indices with holes, and the colors of those indices, so the cells
// can land in a design with another palette.
#include <cstdint>
#include <string>
#include <vector>

#include "design/ZUVAChange.h"
#include "design/ZUVATypes.h"

class CZUVAData;
class ZUVASelection;

struct ZUVAClip {
    static constexpr int kHole = -1;  // no cell: what lies under it stays
    int width = 0;
    int height = 0;
    // Row-major; kHole or an index into colors. Index 0 is an empty pin,
    // which a paste or a move treats as a hole, as a picture's transparent
    // pixel is.
    std::vector<std::int16_t> cells;
    // colors[i]: the color of index i where the cells came from (0x00BBGGRR).
    std::vector<COLORREF> colors;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int At(int x, int y) const { return cells[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// The largest clip a paste takes, either way.
inline constexpr int kZUVAMaxClipSide = 256;

// The selected cells, in the rectangle around them, with the design's palette.
ZUVAClip ZUVACopyClip(const CZUVAData &data, const ZUVASelection &selection);
// Turned a quarter clockwise.
ZUVAClip ZUVARotateClip(const ZUVAClip &clip);
// Mirrored left to right (leftToRight) or top to bottom.
ZUVAClip ZUVAMirrorClip(const ZUVAClip &clip, bool leftToRight);
// The cells the clip sets with its top-left corner at (left, top): each
// index through indexMap (the clip's index to the design's), holes and
// empty pins left out, cells off the board left out.
std::vector<ZUVACellChange> ZUVAPlaceClip(const ZUVAClip &clip, int left, int top,
                                          const std::vector<std::uint8_t> &indexMap, int boardWidth,
                                          int boardHeight);
// The selected cells emptied.
std::vector<ZUVACellChange> ZUVAClearCells(const ZUVASelection &selection);
// A selection of the clip's cells (holes left out) placed at (left, top) on
// a board of the given size.
ZUVASelection ZUVAClipSelection(const ZUVAClip &clip, int left, int top, int boardWidth, int boardHeight);

// The selection moved by (dx, dy) as one edit: the cells it leaves become
// empty unless copy, and its cells land at their new places. Each cell that
// changes comes once, with its new index. Also what turning or mirroring the
// selection in place gives, with clip turned.
std::vector<ZUVACellChange> ZUVAMoveCells(const CZUVAData &data, const ZUVASelection &selection,
                                          const ZUVAClip &clip, int left, int top, bool copy);

// The clipboard's own form of a clip: "ZUVACLIP1", width and height, the
// number of colors and each color, then the cells, all little-endian.
std::string ZUVAClipToBytes(const ZUVAClip &clip);
// Reads what ZUVAClipToBytes wrote; false for anything else (too short, too
// large, an index beyond the colors), leaving clip alone.
bool ZUVAClipFromBytes(const char *data, std::size_t size, ZUVAClip *clip);
