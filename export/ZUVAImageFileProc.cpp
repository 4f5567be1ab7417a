#include "export/ZUVAImageFileProc.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>
#include <new>
#include <string_view>

#include "design/ZUVAFileException.h"
#include "design/ZUVASafeFile.h"
#include "export/ZUVAModuleFile.h"

namespace {

void PutLE16(std::uint8_t *p, std::uint16_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

void PutLE32(std::uint8_t *p, std::uint32_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}

// 32-bit pixels whose stored red, green and blue are what the picture shows
// (RGB32, and premultiplied ARGB: a translucent pixel shows over black, as on
// a fresh bitmap). In memory each pixel is B, G, R, A.
void BgrFromXrgb(const std::uint8_t *src, std::uint8_t *dst, int width)
{
    for (int x = 0; x < width; ++x, src += 4, dst += 3) {
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
    }
}

void BgrFromArgb(const QRgb *src, std::uint8_t *dst, int width)
{
    for (int x = 0; x < width; ++x, dst += 3) {
        const QRgb p = qPremultiply(src[x]);
        dst[0] = std::uint8_t(qBlue(p));
        dst[1] = std::uint8_t(qGreen(p));
        dst[2] = std::uint8_t(qRed(p));
    }
}

void BgrFromRgb(const std::uint8_t *src, std::uint8_t *dst, int width)
{
    for (int x = 0; x < width; ++x, src += 3, dst += 3) {
        dst[0] = src[2];
        dst[1] = src[1];
        dst[2] = src[0];
    }
}

// Writes picture row y as 24-bit BGR. Formats without a direct reader are
// converted one row at a time, so no full-size copy of the picture is made.
void WriteBgrRow(const QImage &image, int y, std::uint8_t *dst)
{
    const int width = image.width();
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
        BgrFromXrgb(image.constScanLine(y), dst, width);
        return;
    case QImage::Format_ARGB32:
        BgrFromArgb(reinterpret_cast<const QRgb *>(image.constScanLine(y)), dst, width);
        return;
    case QImage::Format_RGB888:
        BgrFromRgb(image.constScanLine(y), dst, width);
        return;
    case QImage::Format_BGR888:
        std::memcpy(dst, image.constScanLine(y), std::size_t(width) * 3);
        return;
    default: {
        const QImage row = image.copy(0, y, width, 1).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        BgrFromXrgb(row.constScanLine(0), dst, width);
        return;
    }
    }
}

// About 1 MB of 32-bit rows a strip.
constexpr std::size_t kStripBytes = std::size_t(1) << 20;

// A zero-filled packed DIB of width x height 24-bit pixels with its header
// written; the first pixel row (the picture's bottom row), or null when the
// size cannot be held.
std::uint8_t *AllocateDib(ZUVADibBlock &block, int width, int height, std::size_t &rowBytes)
{
    constexpr std::size_t kHeader = CZUVAImageFileProc::kInfoHeaderSize;
    rowBytes = (std::size_t(width) * 3 + 3) / 4 * 4;
    if (std::size_t(height) > (std::numeric_limits<std::size_t>::max() - kHeader) / rowBytes)
        return nullptr;
    try {
        ZUVADibBlock zeroed(kHeader + rowBytes * std::size_t(height));  // zeroed by the allocator, without a pass
        block.swap(zeroed);
    } catch (const std::exception &) {  // bad_alloc, length_error
        return nullptr;
    }
    std::uint8_t *header = block.data();
    PutLE32(header + 0, std::uint32_t(kHeader));
    PutLE32(header + 4, std::uint32_t(width));
    PutLE32(header + 8, std::uint32_t(height));  // positive: bottom row first
    PutLE16(header + 12, 1);
    PutLE16(header + 14, 24);
    // biCompression (BI_RGB), biSizeImage and the rest stay 0.
    return header + kHeader;
}

}  // namespace

CZUVAImageFileProc::CZUVAImageFileProc()
{
    LoadModule(DefaultModuleFolders());
}

CZUVAImageFileProc::CZUVAImageFileProc(const std::vector<std::string> &folders)
{
    LoadModule(folders);
}

CZUVAImageFileProc::~CZUVAImageFileProc()
{
    if (m_hModule) {
        ZUVAForgetTemporaryFiles(m_pModuleTemporaries);
        dlclose(m_hModule);
    }
}

std::vector<std::string> CZUVAImageFileProc::DefaultModuleFolders()
{
    std::vector<std::string> folders;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.is_absolute()) {
        folders.push_back(exe.parent_path().string());
#ifdef ZUVA_MODULE_RELATIVE_DIR
        // Installed under another prefix than the one configured (a package
        // made from a build tree): the module folder beside the bin folder.
        folders.push_back((exe.parent_path().parent_path() / ZUVA_MODULE_RELATIVE_DIR).lexically_normal().string());
#endif
    }
#ifdef ZUVA_MODULE_DIR
    folders.push_back(ZUVA_MODULE_DIR);
#endif
    return folders;
}

void CZUVAImageFileProc::LoadModule(const std::vector<std::string> &folders)
{
    for (const std::string &folder : folders) {
        const std::filesystem::path dir(folder);
        // Only absolute paths: a bare or relative name would let the loader
        // search, or pick up a module from the current directory.
        if (!dir.is_absolute())
            continue;
        const std::string file = (dir / kModuleFileName).string();
        std::string problem;
        switch (ZUVACheckModuleFile(file, problem)) {
        case ZUVAModuleFileState::Missing:
            continue;
        case ZUVAModuleFileState::Sound:
            if (LoadModuleFile(file, problem)) {
                m_strModuleProblem.clear();
                return;
            }
            break;
        case ZUVAModuleFileState::Damaged:
            break;
        }
        // A damaged module does not hide a sound one further on; the first
        // problem is the one reported.
        if (m_strModuleProblem.empty())
            m_strModuleProblem = file + " was found but cannot be loaded: " + problem;
    }
}

bool CZUVAImageFileProc::LoadModuleFile(const std::string &file, std::string &problem)
{
    // The loader's own message, without the file name it starts with.
    auto loaderError = [&file]() {
        const char *text = dlerror();
        std::string_view message = text ? text : "unknown error";
        if (message.starts_with(file + ": "))
            message.remove_prefix(file.size() + 2);
        return std::string(message);
    };
    dlerror();
    void *module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        problem = loaderError();
        return false;
    }
    void *proc = dlsym(module, "WritePNGFile");
    if (!proc) {
        problem = loaderError();
        dlclose(module);
        return false;
    }
    m_hModule = module;
    m_pfnWritePNGFile = reinterpret_cast<WritePNGFileProc>(proc);
    // The module writes through its own copy of the safe writer; the
    // program's signal guards then remove its temporary files too.
    m_pModuleTemporaries = dlsym(module, kZUVATemporaryFilesSymbol);
    ZUVAWatchTemporaryFiles(m_pModuleTemporaries);
    return true;
}

int CZUVAImageFileProc::WriteImage(const std::string &path, int type, const QImage &image) const
{
    // A whole picture is a picture of one strip, read row by row.
    ZUVAPictureRows rows;
    if (!image.isNull())
        rows = {image.size(), nullptr};
    return WriteImage(path, type, rows, &image);
}

int CZUVAImageFileProc::WriteImage(const std::string &path, int type, const ZUVAPictureRows &picture) const
{
    return WriteImage(path, type, picture, nullptr);
}

int CZUVAImageFileProc::WriteImage(const std::string &path, int type, const ZUVAPictureRows &picture,
                                   const QImage *whole) const
{
    m_strWriteError.clear();
    // A path with a NUL in it would name another file than the one asked for.
    if (path.empty() || path.find('\0') != std::string::npos || picture.size.isEmpty()) {
        m_strWriteError = picture.size.isEmpty() ? "no picture" : "no usable file name";
        return 0;
    }
    if (type == 1 && !m_pfnWritePNGFile) {
        m_strWriteError = "PNG output is not available";
        return 0;
    }

    ZUVADibBlock block;
    std::size_t blockSize = 0;
    std::size_t headerSize = 0;
    const int built = whole != nullptr ? BuildDib(block, *whole, 24, blockSize, headerSize)
                                       : BuildDib(block, picture, 24, blockSize, headerSize);
    if (!built) {
        m_strWriteError = ZUVAFileErrorText(ENOMEM);
        return 0;
    }
    if (type != 1)
        return WriteBmp(path, block.data(), blockSize, headerSize, &m_strWriteError);
    // The block lives only for this call; the module neither keeps nor frees
    // it. It answers only 0 or 1, but its writer is ours and leaves errno at
    // the cause.
    errno = 0;
    const int written = m_pfnWritePNGFile(path.c_str(), block.data());
    if (!written)
        m_strWriteError = errno != 0 ? ZUVAFileErrorText(errno) : "the PNG module refused the picture";
    return written;
}

int CZUVAImageFileProc::BuildDib(ZUVADibBlock &block, const QImage &image, int depth,
                                 std::size_t &blockSize, std::size_t &headerSize)
{
    block.clear();
    if (depth != 24 || image.isNull())
        return 0;
    std::size_t rowBytes = 0;
    std::uint8_t *rows = AllocateDib(block, image.width(), image.height(), rowBytes);
    if (rows == nullptr)
        return 0;
    const int height = image.height();
    for (int y = 0; y < height; ++y)
        WriteBgrRow(image, y, rows + std::size_t(height - 1 - y) * rowBytes);
    blockSize = block.size();
    headerSize = kInfoHeaderSize;
    return 1;
}

int CZUVAImageFileProc::BuildDib(ZUVADibBlock &block, const ZUVAPictureRows &picture, int depth,
                                 std::size_t &blockSize, std::size_t &headerSize)
{
    block.clear();
    if (depth != 24 || picture.size.isEmpty() || !picture.draw)
        return 0;
    const int width = picture.size.width();
    const int height = picture.size.height();
    std::size_t rowBytes = 0;
    std::uint8_t *rows = AllocateDib(block, width, height, rowBytes);
    if (rows == nullptr)
        return 0;

    // Strips of a few rows stay in the cache between drawing and converting.
    const int stripRows = std::max(1, std::min(height, int(kStripBytes / (std::size_t(width) * 4 + 1))));
    QImage strip(width, stripRows, QImage::Format_RGB32);
    if (strip.isNull()) {
        block.clear();
        return 0;
    }
    for (int top = 0; top < height; top += stripRows) {
        const int count = std::min(stripRows, height - top);
        if (count < strip.height())
            strip = QImage(width, count, QImage::Format_RGB32);
        picture.draw(strip, top);
        for (int y = 0; y < count; ++y)
            WriteBgrRow(strip, y, rows + std::size_t(height - 1 - (top + y)) * rowBytes);
    }

    blockSize = block.size();
    headerSize = kInfoHeaderSize;
    return 1;
}

int CZUVAImageFileProc::WriteBmp(const std::string &path, const std::uint8_t *block, std::size_t blockSize,
                                 std::size_t headerSize, std::string *error)
{
    std::string ignored;
    std::string &cause = error ? *error : ignored;
    if (path.empty() || !block || blockSize < headerSize) {
        cause = "nothing to write";
        return 0;
    }
    // bfSize is 32 bits: a bigger file could not say its own size.
    if (blockSize > std::numeric_limits<std::uint32_t>::max() - kFileHeaderSize) {
        cause = "picture too large for a BMP file";
        return 0;
    }
    std::uint8_t fileHeader[kFileHeaderSize] = {};
    fileHeader[0] = 'B';
    fileHeader[1] = 'M';
    PutLE32(fileHeader + 2, std::uint32_t(kFileHeaderSize + blockSize));
    PutLE32(fileHeader + 10, std::uint32_t(kFileHeaderSize + headerSize));
    try {
        ZUVAWriteFileSafely(path, {std::string_view(reinterpret_cast<const char *>(fileHeader), kFileHeaderSize),
                                   std::string_view(reinterpret_cast<const char *>(block), blockSize)});
    } catch (const CZUVAFileException &) {
        cause = ZUVAFileErrorText(errno);  // the writer leaves errno at the cause
        return 0;
    } catch (const std::bad_alloc &) {
        cause = ZUVAFileErrorText(ENOMEM);
        return 0;
    }
    return 1;
}
