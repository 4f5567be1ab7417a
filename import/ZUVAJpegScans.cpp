#include "import/ZUVAJpegScans.h"

#include <cstdint>
#include <cstring>

#include "import/ZUVAPictureBytes.h"

namespace {

// Steps over a scan's entropy-coded data to the marker after it: an 0xFF
// byte followed by neither 0x00 (a stuffed 0xFF), a restart marker, nor a
// fill byte. Returns where that marker starts, or the end of the file.
std::uint64_t SkipEntropyData(CZUVAPictureBytes &bytes, std::uint64_t pos)
{
    for (;;) {
        const std::string_view chunk = bytes.Bytes(pos, 65536);
        if (chunk.empty())
            return pos;
        const void *ff = std::memchr(chunk.data(), 0xFF, chunk.size());
        if (!ff) {
            pos += chunk.size();
            continue;
        }
        pos += std::uint64_t(static_cast<const char *>(ff) - chunk.data());
        const int next = bytes.At(pos + 1);
        if (next < 0)
            return pos + 1;
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
            pos += 2;
        else if (next == 0xFF)
            pos += 1;
        else
            return pos;
    }
}

}  // namespace

std::size_t ZUVACountJpegScans(CZUVAPictureBytes &bytes, std::size_t stopAbove)
{
    if (bytes.At(0) != 0xFF || bytes.At(1) != 0xD8)
        return 0;
    std::size_t scans = 0;
    std::uint64_t pos = 2;
    for (;;) {
        if (bytes.At(pos) != 0xFF)
            return scans;  // not at a marker: damage, which the decoder reports
        while (bytes.At(pos) == 0xFF)
            ++pos;
        const int marker = bytes.At(pos++);
        if (marker < 0 || marker == 0xD9)  // the end of the file or of the image
            return scans;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;  // markers without a segment
        const int high = bytes.At(pos);
        const int low = bytes.At(pos + 1);
        if (low < 0 || high * 256 + low < 2)
            return scans;
        pos += std::uint64_t(high * 256 + low);
        if (marker == 0xDA) {
            if (++scans > stopAbove)
                return scans;
            pos = SkipEntropyData(bytes, pos);
        }
    }
}
