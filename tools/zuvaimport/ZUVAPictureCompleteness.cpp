#include "ZUVAPictureCompleteness.h"

#include <cstdint>
#include <cstdlib>

#include "ZUVAPictureBytes.h"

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
    const std::string_view d = bytes.Bytes(0, 34);  // the headers as far as they are read
    if (d.size() < 26)
        return "cut short in its header";
    const std::uint32_t dataOffset = Little(d, 10, 4);
    const std::uint32_t infoSize = Little(d, 14, 4);
    std::int64_t width, height;
    unsigned bits, compression = 0;
    if (infoSize == 12) {  // the old OS/2 header
        width = Little(d, 18, 2);
        height = Little(d, 20, 2);
        bits = Little(d, 24, 2);
    } else {
        if (d.size() < 34)
            return "cut short in its header";
        width = std::int32_t(Little(d, 18, 4));
        height = std::int32_t(Little(d, 22, 4));
        bits = Little(d, 28, 2);
        compression = Little(d, 30, 4);
    }
    // Run-length coded rows have no fixed size; the reader checks those
    // itself. Absurd sizes are refused by the pixel limit before this counts.
    if ((compression != 0 && compression != 3 && compression != 6) || std::llabs(width) > (1 << 24) ||
        std::llabs(height) > (1 << 24))
        return {};
    const std::uint64_t stride = (std::uint64_t(std::llabs(width)) * bits + 31) / 32 * 4;
    const std::uint64_t need = dataOffset + stride * std::uint64_t(std::llabs(height));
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

std::string CheckGif(CZUVAPictureBytes &d)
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
