/*
 * Turns selected board cells into a movable clip and back into lists of cell changes. The design
 * is only read here: placing, clearing and moving return ZUVACellChange lists of the kind
 * CZUVAData::ApplyEdit takes, so the caller makes the actual edit. Turning and mirroring build a
 * new clip and leave the one passed in untouched. A byte form with a strict reader carries a clip
 * outside the program's own structures.
 */
#include "design/ZUVAClip.h"

#include <algorithm>

#include "design/ZUVAData.h"
#include "design/ZUVASelection.h"

ZUVAClip ZUVACopyClip(const CZUVAData &data, const ZUVASelection &selection)
{
    ZUVAClip clip;
    if (selection.IsEmpty())
        return clip;
    clip.width = selection.BoundsWidth();
    clip.height = selection.BoundsHeight();
    // Starting from holes means cells inside the bounds that are unselected, or past the board's
    // right or bottom edge, need no further handling.
    clip.cells.assign(std::size_t(clip.width) * std::size_t(clip.height), ZUVAClip::kHole);
    for (int y = 0; y < clip.height; ++y)
        for (int x = 0; x < clip.width; ++x) {
            const int bx = selection.Left() + x, by = selection.Top() + y;
            if (selection.Contains(bx, by) && bx < data.GetWidth() && by < data.GetHeight())
                clip.cells[std::size_t(y) * clip.width + x] = data.GetPin(bx, by);
        }
    // The whole table is copied, not just the colors in use, so any index a cell can hold has an
    // entry in colors.
    clip.colors.resize(CZUVAData::kTableSize);
    for (int i = 0; i < CZUVAData::kTableSize; ++i)
        clip.colors[std::size_t(i)] = data.GetColor(std::uint8_t(i));
    return clip;
}

ZUVAClip ZUVARotateClip(const ZUVAClip &clip)
{
    // Clockwise: the new row y is the old column y read from the bottom up.
    ZUVAClip turned = clip;
    turned.width = clip.height;
    turned.height = clip.width;
    // A clip 3 wide and 2 high becomes 2 wide and 3 high: new (0, 0) takes old (0, 1), the
    // bottom-left cell, and new (1, 0) takes old (0, 0).
    for (int y = 0; y < turned.height; ++y)
        for (int x = 0; x < turned.width; ++x)
            turned.cells[std::size_t(y) * turned.width + x] = std::int16_t(clip.At(y, clip.height - 1 - x));
    return turned;
}

ZUVAClip ZUVAMirrorClip(const ZUVAClip &clip, bool leftToRight)
{
    ZUVAClip mirrored = clip;
    for (int y = 0; y < clip.height; ++y)
        for (int x = 0; x < clip.width; ++x)
            mirrored.cells[std::size_t(y) * clip.width + x] = std::int16_t(
                leftToRight ? clip.At(clip.width - 1 - x, y) : clip.At(x, clip.height - 1 - y));
    return mirrored;
}

std::vector<ZUVACellChange> ZUVAPlaceClip(const ZUVAClip &clip, int left, int top,
                                          const std::vector<std::uint8_t> &indexMap, int boardWidth,
                                          int boardHeight)
{
    std::vector<ZUVACellChange> cells;
    for (int y = 0; y < clip.height; ++y) {
        const int by = top + y;
        if (by < 0 || by >= boardHeight)
            continue;
        for (int x = 0; x < clip.width; ++x) {
            const int bx = left + x, index = clip.At(x, y);
            if (bx < 0 || bx >= boardWidth || index <= 0)
                continue;
            // An index past the end of the map stays as it is, so an empty map keeps the clip's
            // own indices.
            const std::uint8_t mapped =
                std::size_t(index) < indexMap.size() ? indexMap[std::size_t(index)] : std::uint8_t(index);
            cells.push_back({bx, by, mapped});
        }
    }
    return cells;
}

// Cells that are already empty are listed too, as there is no design here to compare with.
std::vector<ZUVACellChange> ZUVAClearCells(const ZUVASelection &selection)
{
    std::vector<ZUVACellChange> cells;
    if (selection.IsEmpty())
        return cells;
    for (int y = selection.Top(); y <= selection.Bottom(); ++y)
        for (int x = selection.Left(); x <= selection.Right(); ++x)
            if (selection.Contains(x, y))
                cells.push_back({x, y, 0});
    return cells;
}

ZUVASelection ZUVAClipSelection(const ZUVAClip &clip, int left, int top, int boardWidth, int boardHeight)
{
    ZUVASelection selection(boardWidth, boardHeight);
    // Empty pins are selected as well, although ZUVAPlaceClip skips them.
    for (int y = 0; y < clip.height; ++y)
        for (int x = 0; x < clip.width; ++x)
            if (clip.At(x, y) != ZUVAClip::kHole)
                selection.Add(left + x, top + y);
    return selection;
}

std::vector<ZUVACellChange> ZUVAMoveCells(const CZUVAData &data, const ZUVASelection &selection,
                                          const ZUVAClip &clip, int left, int top, bool copy)
{
    // Each cell once, with what it holds after the move, and only when that
    // differs: emptying the old place and then filling the new one would
    // write most cells twice and double the undo step.
    std::vector<ZUVACellChange> cells;
    const int width = data.GetWidth(), height = data.GetHeight();
    // The scan covers the clip's new place and, for a move, also the old one, so a single pass
    // sees both the cells filled and the cells left.
    int x0 = left, y0 = top, x1 = left + clip.width - 1, y1 = top + clip.height - 1;
    if (!copy && !selection.IsEmpty()) {
        x0 = std::min(x0, selection.Left());
        y0 = std::min(y0, selection.Top());
        x1 = std::max(x1, selection.Right());
        y1 = std::max(y1, selection.Bottom());
    }
    // GetPin does no range check, so the rectangle must be cut to the board before the loop.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width - 1);
    y1 = std::min(y1, height - 1);
    if (x0 > x1 || y0 > y1)
        return cells;
    cells.reserve(std::size_t(x1 - x0 + 1) * std::size_t(y1 - y0 + 1));
    for (int y = y0; y <= y1; ++y) {
        const int cy = y - top;
        const bool clipRow = cy >= 0 && cy < clip.height;
        for (int x = x0; x <= x1; ++x) {
            const int cx = x - left;
            // Empty pins and holes in the clip leave what lies under them.
            const int index = clipRow && cx >= 0 && cx < clip.width ? clip.At(cx, cy) : ZUVAClip::kHole;
            const std::uint8_t now = data.GetPin(x, y);
            std::uint8_t after = now;
            // The clip wins over clearing where the old and new places overlap. Moving the first
            // two cells of the row 5 5 0 right by one gives 0 5 5 and lists only the first and
            // third cells. Indices are taken unmapped, so the clip must use this design's palette.
            if (index > 0)
                after = std::uint8_t(index);
            else if (!copy && selection.Contains(x, y))
                after = 0;
            if (after != now)
                cells.push_back({x, y, after});
        }
    }
    return cells;
}

namespace {

constexpr char kClipMagic[] = "ZUVACLIP1";
constexpr std::size_t kClipMagicSize = sizeof kClipMagic - 1;

void PutU16(std::string &out, std::uint32_t value)
{
    out.push_back(char(value & 0xFF));
    out.push_back(char((value >> 8) & 0xFF));
}

// Bytes are read as unsigned, otherwise values above 127 would extend their sign into the upper
// bits.
std::uint32_t GetU16(const unsigned char *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8);
}

}  // namespace

std::string ZUVAClipToBytes(const ZUVAClip &clip)
{
    std::string out(kClipMagic, kClipMagicSize);
    PutU16(out, std::uint32_t(clip.width));
    PutU16(out, std::uint32_t(clip.height));
    PutU16(out, std::uint32_t(clip.colors.size()));
    // Each color takes four bytes, low byte first and the last one zero: 0x00FF8000 is written as
    // 00 80 FF 00.
    for (COLORREF color : clip.colors) {
        PutU16(out, color & 0xFFFF);
        PutU16(out, (color >> 16) & 0xFF);
    }
    // A hole, -1, goes out as 0xFFFF and becomes -1 again through the reader's cast to int16_t.
    for (std::int16_t cell : clip.cells)
        PutU16(out, std::uint16_t(cell));
    return out;
}

bool ZUVAClipFromBytes(const char *data, std::size_t size, ZUVAClip *clip)
{
    // The size test comes first, so the magic and the three 16-bit header fields can be read
    // without running past the data.
    if (data == nullptr || clip == nullptr || size < kClipMagicSize + 6 ||
        std::string(data, kClipMagicSize) != kClipMagic)
        return false;
    const auto *p = reinterpret_cast<const unsigned char *>(data) + kClipMagicSize;
    const std::uint32_t width = GetU16(p), height = GetU16(p + 2), colors = GetU16(p + 4);
    p += 6;
    // Bounding the sides and colors here keeps the later allocations small, at most 65536 cells.
    if (width == 0 || height == 0 || width > std::uint32_t(kZUVAMaxClipSide) ||
        height > std::uint32_t(kZUVAMaxClipSide) || colors > 256)
        return false;
    const std::size_t cellCount = std::size_t(width) * height;
    // The size must match exactly, so trailing bytes are refused too. A 2 by 1 clip with 256
    // colors takes 9 + 6 + 1024 + 4 = 1043 bytes.
    if (size != kClipMagicSize + 6 + std::size_t(colors) * 4 + cellCount * 2)
        return false;
    // Decoding goes into a local clip because a bad cell may turn up only at the very end.
    ZUVAClip read;
    read.width = int(width);
    read.height = int(height);
    read.colors.resize(colors);
    for (std::uint32_t i = 0; i < colors; ++i, p += 4)
        read.colors[i] = GetU16(p) | (GetU16(p + 2) << 16);
    read.cells.resize(cellCount);
    for (std::size_t i = 0; i < cellCount; ++i, p += 2) {
        const auto cell = std::int16_t(GetU16(p));
        // With no colors, only holes pass, since even index 0 needs an entry.
        if (cell < ZUVAClip::kHole || cell >= std::int16_t(colors))
            return false;
        read.cells[i] = cell;
    }
    *clip = std::move(read);
    return true;
}
