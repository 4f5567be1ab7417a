#include "import/ZUVAPictureCompleteness.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "import/ZUVAPictureBytes.h"

namespace {

std::uint32_t Little(std::string_view d, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(d[at + std::size_t(i)]);
    return v;
}

std::string CutShort(std::uint64_t have, std::uint64_t need)
{
    return "cut short: " + std::to_string(have) + " of " + std::to_string(need) + " bytes";
}

std::string CheckBmp(CZUVAPictureBytes &bytes)
{
    const std::uint64_t size = bytes.Size();
    const std::string_view d = bytes.Bytes(0, 50);  // the headers as far as they are read
    if (d.size() < 26)
        return "cut short in its header";
    const std::uint32_t dataOffset = Little(d, 10, 4);
    const std::uint32_t infoSize = Little(d, 14, 4);
    std::int64_t width, height;
    unsigned bits, compression = 0;
    std::uint64_t colorsUsed = 0, entrySize = 4, masks = 0;
    std::uint64_t headerEnd = 14 + std::uint64_t(infoSize);
    // Qt reads the fields of the Windows headers (40, 108 and 124 bytes) and
    // of the new OS/2 one (64) as 32 bits; a header of any other size as the
    // old OS/2 one: 12 bytes with signed 16-bit sizes, no compression, and
    // colors of 3 bytes.
    if (infoSize != 40 && infoSize != 64 && infoSize != 108 && infoSize != 124) {
        width = std::int16_t(Little(d, 18, 2));
        height = std::int16_t(Little(d, 20, 2));
        bits = Little(d, 24, 2);
        headerEnd = 14 + 12;
        entrySize = 3;
    } else {
        if (d.size() < 50)
            return "cut short in its header";
        width = std::int32_t(Little(d, 18, 4));
        height = std::int32_t(Little(d, 22, 4));
        bits = Little(d, 28, 2);
        compression = Little(d, 30, 4);
        colorsUsed = Little(d, 46, 4);
        // The 40-byte header is followed by the channel masks it does not hold.
        if (infoSize == 40)
            masks = compression == 3 ? 12 : compression == 6 ? 16 : 0;
    }
    // Run-length coded rows have no fixed size; the reader checks those
    // itself. Absurd sizes are refused by the pixel limit before this counts.
    if ((compression != 0 && compression != 3 && compression != 6) || std::llabs(width) > (1 << 24) ||
        std::llabs(height) > (1 << 24))
        return {};
    // Qt reads the color table right after the headers, then the rows from
    // the data offset, or right after the table where the offset points
    // into it.
    const std::uint64_t colors = bits <= 8 ? (colorsUsed != 0 ? colorsUsed : std::uint64_t(1) << bits) : 0;
    const std::uint64_t tableEnd = headerEnd + masks + std::min<std::uint64_t>(colors, 1 << 16) * entrySize;
    const std::uint64_t stride = (std::uint64_t(std::llabs(width)) * bits + 31) / 32 * 4;
    const std::uint64_t need = std::max<std::uint64_t>(dataOffset, tableEnd) + stride * std::uint64_t(std::llabs(height));
    return size < need ? CutShort(size, need) : std::string();
}

// Steps over a chain of data sub-blocks; false when the file ends inside it.
bool SkipSubBlocks(CZUVAPictureBytes &d, std::uint64_t &pos)
{
    for (;;) {
        const int n = d.At(pos++);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        pos += n;
    }
}

std::size_t ColorTableSize(int flags)
{
    return (flags & 0x80) ? 3 * (std::size_t(1) << ((flags & 7) + 1)) : 0;
}

// end: set to just after the trailer when there is one.
std::string CheckGif(CZUVAPictureBytes &d, std::uint64_t *end = nullptr)
{
    constexpr char kEnded[] = "cut short: it ends before its trailer";
    if (d.Size() < 13)
        return "cut short in its header";
    std::uint64_t pos = 13 + ColorTableSize(d.At(10));
    for (;;) {
        switch (d.At(pos)) {
        case -1:
            return kEnded;
        case 0x3B:  // trailer: whatever follows does not belong to the picture
            if (end)
                *end = pos + 1;
            return {};
        case 0x21:  // extension: label, then data
            pos += 2;
            if (!SkipSubBlocks(d, pos))
                return kEnded;
            break;
        case 0x2C:  // image: descriptor, color table, code size, data
            if (pos + 10 > d.Size())
                return kEnded;
            pos += 10 + ColorTableSize(d.At(pos + 9)) + 1;
            if (!SkipSubBlocks(d, pos))
                return kEnded;
            break;
        default:
            return "damaged: an unknown block at byte " + std::to_string(pos);
        }
    }
}

}  // namespace

std::string ZUVAFindMissingPictureData(std::string_view format, CZUVAPictureBytes &bytes)
{
    if (format == "bmp")
        return CheckBmp(bytes);
    if (format == "gif")
        return CheckGif(bytes);
    return {};
}

std::string ZUVAFindMissingPictureData(std::string_view format, std::string_view content)
{
    CZUVAPictureBytesInMemory bytes(content);
    return ZUVAFindMissingPictureData(format, bytes);
}

std::uint64_t ZUVAFindPictureEnd(CZUVAPictureBytes &bytes)
{
    std::uint64_t end = bytes.Size();
    const std::string_view magic = bytes.Bytes(0, 4);
    if (magic == "GIF8")
        CheckGif(bytes, &end);
    return end;
}
