// Replacing a file without ever destroying it: temporary file in the same
// folder, written in full, flushed, given the old file's permissions and
// owner, then renamed over the target.
#include "design/ZUVASafeFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "design/ZUVAFileException.h"

namespace {

[[noreturn]] void Fail(const std::string &path, const char *what, int err)
{
    throw CZUVAFileException(path, std::string(what) + ": " + std::strerror(err));
}

// The file a write to path really replaces: a symbolic link is followed, so
// that saving through a link updates the file it points to, not the link.
std::string ResolveTarget(const std::string &path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char *real = ::realpath(path.c_str(), nullptr);
    if (real) {
        std::string resolved(real);
        std::free(real);
        return resolved;
    }
    // A dangling link: write where it points.
    char target[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0)
        return path;
    std::string link(target, std::size_t(n));
    if (link[0] == '/')
        return link;
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
}

// Creates a new, empty temporary file beside target; fd receives it.
std::string CreateTemporary(const std::string &target, int &fd)
{
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned n = counter.fetch_add(1) ^ static_cast<unsigned>(now);
        // The target's name, shortened so that the suffix never makes it too long.
        const std::size_t slash = target.rfind('/');
        const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
        const std::string name = target.substr(0, nameStart) + "." + target.substr(nameStart, 64) + ".tmp" +
                                 std::to_string(::getpid()) + "-" + std::to_string(n);
        // 0666 and the umask, as for a file created the ordinary way.
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return name;
        if (errno != EEXIST)
            Fail(target, "cannot create a temporary file", errno);
    }
    Fail(target, "cannot create a temporary file", EEXIST);
}

bool WriteAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace

bool ZUVAIsReadOnlyFile(unsigned mode, const std::string &path)
{
    // The write bits count even for root, to whom access() says "writable"
    // whatever the mode.
    return (mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

void ZUVAWriteFileSafely(const std::string &path, const std::vector<std::string_view> &parts)
{
    if (path.empty())
        throw CZUVAFileException(path, "no file name");
    const std::string target = ResolveTarget(path);

    struct stat old;
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        Fail(path, "not a regular file", S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    // A rename needs only a writable folder; a file that may not be written
    // is not ours to replace.
    if (replacing && ZUVAIsReadOnlyFile(old.st_mode, target))
        Fail(path, "read-only file", EACCES);

    int fd = -1;
    const std::string temporary = CreateTemporary(target, fd);
    auto abandon = [&](const char *what, int err) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        Fail(path, what, err);
    };

    if (replacing) {
        // The new file is the old one to everyone who looks at it: same
        // permissions and (where allowed) the same owner.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Not permitted for an ordinary user on someone else's file; the
            // permissions below still apply.
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            abandon("cannot set permissions", errno);
    }
    for (const std::string_view part : parts) {
        if (!WriteAll(fd, part.data(), part.size()))
            abandon("cannot write", errno);
    }
    if (::fsync(fd) != 0)
        abandon("cannot flush", errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        abandon("cannot close", errno);
    // The content is on disk before the rename, so after a crash the name
    // holds either the old file or the complete new one. The folder itself
    // is not flushed: that would only make the new name durable sooner, at
    // the price of a second disk flush on every save.
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        abandon("cannot replace", errno);
}

int ZUVAReadWholeFile(const std::string &path, std::string &content)
{
    content.clear();
    // Non-blocking, so that a FIFO cannot hang the open; only regular files
    // are read (a device such as /dev/zero would never end).
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat st;
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode))
        err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    if (err != 0) {
        ::close(fd);
        return err;
    }
    if (st.st_size > 0)
        content.reserve(std::size_t(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            content.append(buffer, std::size_t(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int err = errno;
            ::close(fd);
            content.clear();
            return err;
        }
    }
    ::close(fd);
    return 0;
}
