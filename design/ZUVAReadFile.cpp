// Reading a file whole, or only as far as its reader needs (declared in
// ZUVASafeFile.h beside the writer).
#include <algorithm>
#include <cerrno>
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

int Read(const std::string &path, std::string &content, const std::function<bool(std::string_view)> *enough)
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
        content.reserve(std::size_t(enough ? std::min(st.st_size, kEarlyStopReserve) : st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n > 0) {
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

int ReadOrNothing(const std::string &path, std::string &content, const std::function<bool(std::string_view)> *enough)
{
    content.clear();
    int err;
    try {
        err = Read(path, content, enough);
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
