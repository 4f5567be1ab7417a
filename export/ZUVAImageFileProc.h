#pragma once
// CZUVAImageFileProc: turns a finished picture into an image file. BMP files
// are written here; PNG goes through the optional module libRUVUVUD.so, whose
// one export WritePNGFile takes the same in-memory picture: a packed 24-bit
// bottom-up DIB (40-byte BITMAPINFOHEADER, then the rows). One writer lives
// for one export and keeps the module loaded while it exists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/ZUVADibAllocator.h"

#include <QSize>
#include <functional>

class QImage;

// A picture that draws itself strip by strip: draw(strip, top) fills rows
// [top, top + strip height) into a 32-bit strip as wide as the picture.
struct ZUVAPictureRows {
    QSize size;
    std::function<void(QImage &strip, int top)> draw;
};

class CZUVAImageFileProc {
public:
    using WritePNGFileProc = int (*)(const char *path, const void *packedDib);

    static constexpr const char *kModuleFileName = "libRUVUVUD.so";
    static constexpr std::size_t kInfoHeaderSize = 40;
    static constexpr std::size_t kFileHeaderSize = 14;

    // Looks for the module in the running program's folder, then in the
    // installed module folder.
    CZUVAImageFileProc();
    // Looks for the module in these folders only, in order. Folders that are
    // not absolute paths are skipped: the module is never loaded from the
    // current directory or through the loader's search path.
    explicit CZUVAImageFileProc(const std::vector<std::string> &folders);
    virtual ~CZUVAImageFileProc();
    CZUVAImageFileProc(const CZUVAImageFileProc &) = delete;
    CZUVAImageFileProc &operator=(const CZUVAImageFileProc &) = delete;

    // The default folders: the program's own, then the installed one.
    static std::vector<std::string> DefaultModuleFolders();

    // Nonzero when PNG files can be written.
    int IsPngAvailable() const { return m_pfnWritePNGFile ? 1 : 0; }
    // Why a module file that was found is not used ("<file> was found but
    // cannot be loaded: <reason>"); empty when the module was loaded or no
    // module file was found at all.
    const std::string &GetModuleProblem() const { return m_strModuleProblem; }
    // Why the last WriteImage failed, for a message: "read-only file", "out
    // of memory", "No space left on device", ...
    const std::string &GetWriteError() const { return m_strWriteError; }

    // Writes image to path: type 1 as PNG through the module, any other type
    // as BMP. Returns nonzero when the whole file was written; on failure the
    // file that was there before is left as it was.
    int WriteImage(const std::string &path, int type, const QImage &image) const;
    // The same for a picture drawn strip by strip straight into the file's
    // rows: the packed DIB is the only full-size buffer.
    int WriteImage(const std::string &path, int type, const ZUVAPictureRows &picture) const;

    // Builds the packed DIB of image at depth bits per pixel (only 24 is
    // supported) into block, zero-filled first. Returns nonzero on success,
    // with the block's size and its header size (no color table: 40).
    static int BuildDib(ZUVADibBlock &block, const QImage &image, int depth, std::size_t &blockSize,
                        std::size_t &headerSize);
    static int BuildDib(ZUVADibBlock &block, const ZUVAPictureRows &picture, int depth, std::size_t &blockSize,
                        std::size_t &headerSize);

    // Writes the 14-byte file header, then the block. Returns nonzero when the
    // whole file was written and has replaced path; otherwise error, when
    // given, receives the cause.
    static int WriteBmp(const std::string &path, const std::uint8_t *block, std::size_t blockSize,
                        std::size_t headerSize, std::string *error = nullptr);

private:
    int WriteImage(const std::string &path, int type, const ZUVAPictureRows &picture, const QImage *whole) const;
    void LoadModule(const std::vector<std::string> &folders);
    bool LoadModuleFile(const std::string &file, std::string &problem);

    void *m_hModule = nullptr;
    WritePNGFileProc m_pfnWritePNGFile = nullptr;
    const void *m_pModuleTemporaries = nullptr;  // the module's list of files it is writing
    std::string m_strModuleProblem;
    mutable std::string m_strWriteError;
};
