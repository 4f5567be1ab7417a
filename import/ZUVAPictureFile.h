#pragma once
// A picture file read through a small window for its structure checks, so
// that what a file carries beyond its picture costs neither memory nor time.
#include <string>

#include "import/ZUVAPictureBytes.h"

class CZUVAPictureFile : public CZUVAPictureBytes {
public:
    explicit CZUVAPictureFile(const std::string &path);
    ~CZUVAPictureFile() override;
    CZUVAPictureFile(const CZUVAPictureFile &) = delete;
    CZUVAPictureFile &operator=(const CZUVAPictureFile &) = delete;

    std::uint64_t Size() const override { return m_nSize; }
    std::string_view Bytes(std::uint64_t pos, std::size_t n) override;
    // The errno of the first failure to open or read (0: none); the bytes
    // then end where the failure was.
    int GetError() const { return m_nError; }

private:
    int m_nFd = -1;
    std::uint64_t m_nSize = 0;
    int m_nError = 0;
    std::string m_Window;        // the bytes read last
    std::uint64_t m_nWindowPos = 0;  // where they start in the file
};

// What the structure of the picture file at path says is wrong with it
// before it is decoded: a BMP or GIF cut short, a JPEG of more scans than
// kZUVAMaxJpegScans. An empty text when nothing is.
std::string ZUVACheckPictureStructure(const std::string &path, std::string_view format);
