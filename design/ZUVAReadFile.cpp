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

// Hands the bytes of path to take, piece by piece, until take returns
// true, the file ends or limit bytes were read; sized learns the file's size
// first. 0 or the errno of the failure.
int Stream(const std::string &path, std::uint64_t limit, const std::function<void(off_t)> &sized,
           const std::function<bool(std::string_view)> &take)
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
    if (sized)
        sized(st.st_size);
    char buffer[65536];
    std::uint64_t scanned = 0;
    while (scanned < limit) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n > 0) {
            scanned += std::uint64_t(n);
            if (take(std::string_view(buffer, std::size_t(n))))
                return 0;
        } else if (n == 0) {
            return 0;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

int Read(const std::string &path, std::string &content, const std::function<bool(std::string_view)> *enough)
{
    const auto reserve = [&content, enough](off_t size) {
        // A reader that stops early must not reserve what may be gigabytes.
        constexpr off_t kEarlyStopReserve = off_t(1) << 20;
        if (size > 0)
            content.reserve(std::size_t(enough ? std::min(size, kEarlyStopReserve) : size));
    };
    return Stream(path, UINT64_MAX, reserve, [&content, enough](std::string_view piece) {
        content.append(piece);
        return enough && (*enough)(content);
    });
}

// read(), with running out of memory as one more errno.
template <typename ReadFn>
int MemoryAsErrno(ReadFn read)
{
    try {
        return read();
    } catch (const std::bad_alloc &) {
        return ENOMEM;
    } catch (const std::length_error &) {
        return ENOMEM;
    }
}

int ReadOrNothing(const std::string &path, std::string &content, const std::function<bool(std::string_view)> *enough)
{
    content.clear();
    const int err = MemoryAsErrno([&] { return Read(path, content, enough); });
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

int ZUVAReadFileStream(const std::string &path, const std::function<bool(std::string_view)> &take)
{
    return MemoryAsErrno([&] { return Stream(path, kZUVAMaxStreamScan, nullptr, take); });
}
