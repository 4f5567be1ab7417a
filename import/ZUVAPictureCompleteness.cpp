#include "import/ZUVAPictureCompleteness.h"

#include <cstdint>
#include <cstdlib>

namespace {

std::uint32_t Little(std::string_view d, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(d[at + std::size_t(i)]);
    return v;
}

std::string CutShort(std::size_t have, std::uint64_t need)
{
    return "cut short: " + std::to_string(have) + " of " + std::to_string(need) + " bytes";
}

std::string CheckBmp(std::string_view d)
{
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
    return d.size() < need ? CutShort(d.size(), need) : std::string();
}

// Steps over a chain of data sub-blocks; false when the file ends inside it.
bool SkipSubBlocks(std::string_view d, std::size_t &pos)
{
    for (;;) {
        if (pos >= d.size())
            return false;
        const std::size_t n = static_cast<unsigned char>(d[pos++]);
        if (n == 0)
            return true;
        pos += n;
    }
}

std::size_t ColorTableSize(unsigned flags)
{
    return (flags & 0x80) ? 3 * (std::size_t(1) << ((flags & 7) + 1)) : 0;
}

std::string CheckGif(std::string_view d)
{
    constexpr char kEnded[] = "cut short: it ends before its trailer";
    if (d.size() < 13)
        return "cut short in its header";
    std::size_t pos = 13 + ColorTableSize(static_cast<unsigned char>(d[10]));
    for (;;) {
        if (pos >= d.size())
            return kEnded;
        switch (static_cast<unsigned char>(d[pos])) {
        case 0x3B:  // trailer: whatever follows does not belong to the picture
            return {};
        case 0x21:  // extension: label, then data
            pos += 2;
            if (!SkipSubBlocks(d, pos))
                return kEnded;
            break;
        case 0x2C:  // image: descriptor, color table, code size, data
            if (pos + 10 > d.size())
                return kEnded;
            pos += 10 + ColorTableSize(static_cast<unsigned char>(d[pos + 9])) + 1;
            if (!SkipSubBlocks(d, pos))
                return kEnded;
            break;
        default:
            return "damaged: an unknown block at byte " + std::to_string(pos);
        }
    }
}

}  // namespace

std::string ZUVAFindMissingPictureData(std::string_view format, std::string_view content)
{
    if (format == "bmp")
        return CheckBmp(content);
    if (format == "gif")
        return CheckGif(content);
    return {};
}
