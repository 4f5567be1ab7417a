// The PNG writer module: WritePNGFile turns a packed 24-bit DIB (a 40-byte
// BITMAPINFOHEADER or a longer one, then the pixel rows) into an 8-bit RGB
// PNG file. The picture is encoded in memory and the file replaced by the
// same safe writer the program uses for its own files: it appears under its
// name only once complete, and a failure leaves the old file as it was.
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdint>
#include <limits>
#include <new>
#include <string>

#include "design/ZUVASafeFile.h"

#define ZUVA_PNG_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Measured on a 256 x 256 design at pin size 20 with its legend (5375 x 5555
// pixels): most rows of a cell repeat the row above, so the "up" filter makes
// them zeros; zlib level 3 then writes 0.96 MB in 0.16 s, as fast as level 1
// and a quarter smaller, while level 6 (0.50 MB) takes twice as long. The
// run-length strategy stumbles on the dotted grid lines (6 MB), and letting
// libpng try every filter triples the time for 4% less.
constexpr int kPngFilters = PNG_FILTER_UP;
constexpr int kZlibLevel = 3;
constexpr int kZlibStrategy = Z_DEFAULT_STRATEGY;
constexpr std::size_t kCompressionBuffer = 256 * 1024;

// Header sizes from the 40-byte BITMAPINFOHEADER to the 124-byte BITMAPV5HEADER.
constexpr std::uint32_t kMinInfoHeader = 40;
constexpr std::uint32_t kMaxInfoHeader = 124;
// libpng's own limits on the sides of a picture it writes.
constexpr std::int32_t kMaxWidth = PNG_USER_WIDTH_MAX;
constexpr std::int32_t kMaxHeight = PNG_USER_HEIGHT_MAX;

std::uint32_t GetLE32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::uint16_t GetLE16(const unsigned char *p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

struct DibPicture {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool topDown = false;  // a negative biHeight: the first row is the top row
    std::size_t rowBytes = 0;
    const unsigned char *pixels = nullptr;

    const unsigned char *Row(png_uint_32 fromTop) const
    {
        const png_uint_32 stored = topDown ? fromTop : height - 1 - fromTop;
        return pixels + std::size_t(stored) * rowBytes;
    }
};

// Reads the header; false for anything but an uncompressed 24-bit picture of
// a size whose rows can be addressed.
bool ReadDibHeader(const void *packedDib, DibPicture &dib)
{
    const auto *h = static_cast<const unsigned char *>(packedDib);
    const std::uint32_t infoSize = GetLE32(h);
    const auto width = std::int32_t(GetLE32(h + 4));
    const auto height = std::int32_t(GetLE32(h + 8));
    const std::uint16_t planes = GetLE16(h + 12);
    const std::uint16_t bitCount = GetLE16(h + 14);
    const std::uint32_t compression = GetLE32(h + 16);
    const std::uint32_t colorsUsed = GetLE32(h + 32);

    if (infoSize < kMinInfoHeader || infoSize > kMaxInfoHeader)
        return false;
    if (planes != 1 || bitCount != 24 || compression != 0 /* BI_RGB */)
        return false;
    if (width <= 0 || width > kMaxWidth || height == 0 || height < -kMaxHeight || height > kMaxHeight)
        return false;
    // At 24 bits a color table is optional; when present the rows follow it.
    if (colorsUsed > 256)
        return false;

    dib.width = png_uint_32(width);
    dib.topDown = height < 0;
    dib.height = png_uint_32(height < 0 ? -height : height);
    const std::uint64_t rowBytes = (std::uint64_t(dib.width) * 3 + 3) / 4 * 4;
    const std::uint64_t offset = std::uint64_t(infoSize) + std::uint64_t(colorsUsed) * 4;
    const std::uint64_t limit = std::uint64_t(std::numeric_limits<std::ptrdiff_t>::max());
    if (rowBytes > (limit - offset) / dib.height)
        return false;
    dib.rowBytes = std::size_t(rowBytes);
    dib.pixels = h + offset;
    return true;
}

[[noreturn]] void OnPngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// libpng hands the encoded bytes here; they are collected in a string.
void AppendToBuffer(png_structp png, png_bytep data, png_size_t size)
{
    auto *buffer = static_cast<std::string *>(png_get_io_ptr(png));
    try {
        buffer->append(reinterpret_cast<const char *>(data), size);
    } catch (const std::bad_alloc &) {
        png_error(png, "out of memory");
    }
}

void FlushNothing(png_structp) {}

// Encodes the picture into buffer. libpng reports errors by longjmp, so this
// function holds no object with a destructor.
int EncodePng(std::string *buffer, const DibPicture &dib)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!png)
        return 0;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return 0;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return 0;
    }
    png_set_write_fn(png, buffer, AppendToBuffer, FlushNothing);
    png_set_IHDR(png, info, dib.width, dib.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kPngFilters);
    png_set_compression_level(png, kZlibLevel);
    png_set_compression_strategy(png, kZlibStrategy);
    png_set_compression_buffer_size(png, kCompressionBuffer);
    png_write_info(png, info);
    png_set_bgr(png);  // the rows hold blue, green, red
    for (png_uint_32 y = 0; y < dib.height; ++y)
        png_write_row(png, dib.Row(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return 1;
}

}  // namespace

ZUVA_PNG_EXPORT int WritePNGFile(const char *path, const void *packedDib)
{
    if (!path || !*path || !packedDib)
        return 0;
    try {
        DibPicture dib;
        if (!ReadDibHeader(packedDib, dib))
            return 0;
        std::string png;
        if (!EncodePng(&png, dib))
            return 0;
        ZUVAWriteFileSafely(path, {png});
        return 1;
    } catch (...) {  // a failed write, or anything else: nothing may cross into the caller
        return 0;
    }
}
