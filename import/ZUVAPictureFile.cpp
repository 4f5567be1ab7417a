/*
 * Reads a picture file through one reusable window and runs the structure check its format calls
 * for. The checks ask for bytes by position; a request the window cannot meet refills it from
 * there. The first error sticks, ends further reading and outranks the check's own verdict.
 */
#include "import/ZUVAPictureFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "import/ZUVAJpegScans.h"
#include "import/ZUVAPictureCompleteness.h"
#include "design/ZUVASafeFile.h"

namespace {

constexpr std::size_t kWindowSize = 65536;

}  // namespace

CZUVAPictureFile::CZUVAPictureFile(const std::string &path)
{
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before fstat could reject it.
    m_nFd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    // On either failure m_nSize stays 0, so Bytes returns nothing and never reads from the
    // descriptor.
    if (m_nFd < 0 || ::fstat(m_nFd, &st) != 0)
        m_nError = errno;
    else if (!S_ISREG(st.st_mode))
        m_nError = kZUVAErrNotRegularFile;
    else
        m_nSize = std::uint64_t(st.st_size);
}

CZUVAPictureFile::~CZUVAPictureFile()
{
    if (m_nFd >= 0)
        ::close(m_nFd);
}

std::string_view CZUVAPictureFile::Bytes(std::uint64_t pos, std::size_t n)
{
    if (pos >= m_nSize || n == 0)
        return {};
    const bool inWindow = pos >= m_nWindowPos && pos - m_nWindowPos < m_Window.size();
    // The request is capped at what the file has left: at byte 90 of 100, asking for 50 needs only
    // 10, so a window reaching the end is not read again.
    if (!inWindow || m_Window.size() - (pos - m_nWindowPos) < std::min<std::uint64_t>(n, m_nSize - pos)) {
        // Read from pos on, as much as the window holds or the caller asks.
        m_Window.resize(std::max(kWindowSize, n));
        m_nWindowPos = pos;
        std::size_t have = 0;
        // pread may return fewer bytes than asked, so reading goes on until the window is full,
        // the file ends or an error occurs.
        while (have < m_Window.size() && m_nError == 0) {
            const ssize_t got = ::pread(m_nFd, m_Window.data() + have, m_Window.size() - have, off_t(pos + have));
            if (got > 0)
                have += std::size_t(got);
            else if (got == 0)
                break;
            else if (errno != EINTR)
                m_nError = errno;
        }
        m_Window.resize(have);
    }
    const std::size_t offset = std::size_t(pos - m_nWindowPos);
    return std::string_view(m_Window).substr(offset, n);
}

std::string ZUVACheckPictureStructure(const std::string &path, std::string_view format)
{
    CZUVAPictureFile file(path);
    std::string wrong;
    if (format == "jpeg") {
        if (ZUVACountJpegScans(file, kZUVAMaxJpegScans) > kZUVAMaxJpegScans)
            wrong = "the picture is a JPEG of more than " + std::to_string(kZUVAMaxJpegScans) +
                    " scans (a progressive JPEG has about 10): refused, as decoding it would take very long";
    } else {
        const std::string missing = ZUVAFindMissingPictureData(format, file);
        if (!missing.empty())
            wrong = "the picture is " + missing;
    }
    // A file that cannot be read is reported as such, not as damage.
    return file.GetError() != 0 ? ZUVAFileErrorText(file.GetError()) : wrong;
}
