// Reading a file whole, or only as far as its reader needs (declared in
// ZUVASafeFile.h beside the writer).
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "design/ZUVASafeFile.h"

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_nFd(fd) {}
    ~Descriptor()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int Get() const { return m_nFd; }

private:
    int m_nFd;
};

// Appends the bytes read to content, each line cut to maxLine bytes;
// lineLength is how much of the current line came before these bytes.
void AppendCutLines(std::string &content, const char *p, std::size_t n, std::size_t maxLine, std::size_t &lineLength)
{
    while (n > 0) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', n));
        const std::size_t length = lf ? std::size_t(lf - p) : n;
        if (lineLength < maxLine)
            content.append(p, std::min(length, maxLine - lineLength));
        lineLength += length;
        p += length;
        n -= length;
        if (lf) {
            content.push_back('\n');
            lineLength = 0;
            ++p;
            --n;
        }
    }
}

int Read(const std::string &path, std::string &content, const std::function<bool(std::string_view)> *enough,
         std::size_t maxLine)
{
    // Non-blocking, so that a FIFO cannot hang the open; only regular files
    // are read (a device such as /dev/zero would never end).
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0)
        return errno;
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? EISDIR : kZUVAErrNotRegularFile;
    // A reader that stops early must not reserve what may be gigabytes.
    constexpr off_t kEarlyStopReserve = off_t(1) << 20;
    if (st.st_size > 0)
        content.reserve(std::size_t(enough || maxLine != 0 ? std::min(st.st_size, kEarlyStopReserve) : st.st_size));
    char buffer[65536];
    std::size_t lineLength = 0;
    std::uint64_t scanned = 0;
    for (;;) {
        // Lines are read only as far as a text file of lines can matter:
        // skipping a line without end must not take minutes either.
        if (maxLine != 0 && scanned >= kZUVAMaxLineFileScan)
            return 0;
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n > 0) {
            scanned += std::uint64_t(n);
            if (maxLine != 0)
                AppendCutLines(content, buffer, std::size_t(n), maxLine, lineLength);
            else
                content.append(buffer, std::size_t(n));
            if (enough && (*enough)(content))
                return 0;
        } else if (n == 0) {
            return 0;
        } else if (errno != EINTR) {
            return errno;
        }
    }
}

int ReadOrNothing(const std::string &path, std::string &content, const std::function<bool(std::string_view)> *enough,
                  std::size_t maxLine = 0)
{
    content.clear();
    int err;
    try {
        err = Read(path, content, enough, maxLine);
    } catch (const std::bad_alloc &) {
        err = ENOMEM;
    } catch (const std::length_error &) {
        err = ENOMEM;
    }
    if (err != 0)
        std::string().swap(content);
    return err;
}

}  // namespace

int ZUVAReadWholeFile(const std::string &path, std::string &content)
{
    return ReadOrNothing(path, content, nullptr);
}

int ZUVAReadFileUntil(const std::string &path, std::string &content,
                      const std::function<bool(std::string_view)> &enough)
{
    return ReadOrNothing(path, content, enough ? &enough : nullptr);
}

int ZUVAReadFileLinesUntil(const std::string &path, std::size_t maxLineLength, std::string &content,
                           const std::function<bool(std::string_view)> &enough)
{
    return ReadOrNothing(path, content, enough ? &enough : nullptr, std::max<std::size_t>(maxLineLength, 1));
}
