// The PNG writer module: WritePNGFile turns a packed 24-bit DIB (a 40-byte
// BITMAPINFOHEADER or a longer one, then the pixel rows) into an 8-bit RGB
// PNG file. The file appears under its name only once it is complete; a
// failure leaves the old file, if any, as it was and no temporary file behind.
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <climits>
#include <chrono>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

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

// Encodes the picture into fp. libpng reports errors by longjmp, so this
// function holds no object with a destructor.
int EncodePng(FILE *fp, const DibPicture &dib)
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
    png_init_io(png, fp);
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

std::string FolderOf(const std::string &path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a write to path really replaces: a symbolic link is followed, so
// that writing through a link updates the file it points to, not the link.
std::string ResolveTarget(const std::string &path)
{
    struct stat st{};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    if (char *real = realpath(path.c_str(), nullptr)) {
        std::string resolved(real);
        std::free(real);
        return resolved;
    }
    // A dangling link: write where it points.
    char target[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0)
        return path;
    const std::string link(target, std::size_t(n));
    if (link[0] == '/')
        return link;
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
}

// A file marked read-only (no write permission for anyone, or none for us)
// is kept, although the folder would let us replace it.
bool IsReadOnly(const std::string &path, const struct stat &st)
{
    return (st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0;
}

// Creates a new file beside path, readable and writable as the umask allows.
int CreateTempBeside(const std::string &path, std::string &tempPath)
{
    std::minstd_rand random(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                            unsigned(getpid()));
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = path + ".tmp";
        for (int i = 0; i < 6; ++i)
            name += kLetters[random() % (sizeof kLetters - 1)];
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            tempPath = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

int WritePngSafely(const std::string &path, const DibPicture &dib)
{
    const std::string target = ResolveTarget(path);
    struct stat old{};
    const bool replacing = stat(target.c_str(), &old) == 0;
    // A folder or device under that name is not ours to replace.
    if (replacing && (!S_ISREG(old.st_mode) || IsReadOnly(target, old)))
        return 0;

    std::string tempPath;
    const int fd = CreateTempBeside(target, tempPath);
    if (fd < 0)
        return 0;
    FILE *fp = fdopen(fd, "wb");
    if (!fp) {
        close(fd);
        unlink(tempPath.c_str());
        return 0;
    }
    bool ok = true;
    if (replacing) {
        // The new file is the old one to everyone who looks at it: the same
        // permissions and, where allowed, the same owner.
        if (fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Not permitted on someone else's file; the permissions still apply.
        }
        ok = fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && EncodePng(fp, dib) != 0;
    ok = ok && std::fflush(fp) == 0;
    ok = ok && fsync(fd) == 0;
    ok = (std::fclose(fp) == 0) && ok;
    ok = ok && std::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(tempPath.c_str());
        return 0;
    }
    // Make the rename itself durable; the file is complete either way.
    const int dirFd = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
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
        return WritePngSafely(path, dib);
    } catch (...) {  // nothing may cross into the caller
        return 0;
    }
}
