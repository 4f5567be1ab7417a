// Replacing a file without ever destroying it: temporary file in the same
// folder, written in full, flushed, given the old file's permissions and
// owner, then renamed over the target. This file is also compiled into the
// PNG module, so it uses the standard library and POSIX only.
#include "design/ZUVASafeFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "design/ZUVAFileException.h"

// The temporary files this copy of the writer has on disk right now, for a
// signal handler to remove: fixed-size memory and lock-free atomics only.
struct ZUVATemporaryFiles {
    static constexpr int kSlots = 8;
    enum : int { kFree, kTaken, kOnDisk };
    std::atomic<int> state[kSlots];
    char path[kSlots][PATH_MAX];
};

// Exported from a module that compiles this file in, under
// kZUVATemporaryFilesSymbol, so that the program can watch the module's list.
extern "C" __attribute__((visibility("default"))) ZUVATemporaryFiles ZUVATemporaryFilesBeingWritten;
ZUVATemporaryFiles ZUVATemporaryFilesBeingWritten{};

namespace {

// Linux gives up on a chain of symbolic links after this many.
constexpr int kMaxLinkHops = 40;

// The lists of loaded modules, beside this copy's own.
std::atomic<const ZUVATemporaryFiles *> g_ModuleLists[4];

// A signal handler may only touch atomics that need no lock.
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<const ZUVATemporaryFiles *>::is_always_lock_free);

[[noreturn]] void Fail(const std::string &path, const char *step, int err)
{
    CZUVAFileException failure(path, std::string(step) + ": " + ZUVAFileErrorText(err));
    errno = err;
    throw failure;
}

bool IsPermissionError(int err)
{
    return err == EACCES || err == EPERM;
}

// Keeps a temporary file in the list while it is on disk under its name.
class ListedTemporary {
public:
    ListedTemporary() = default;
    void Add(const std::string &path)
    {
        ZUVATemporaryFiles &list = ZUVATemporaryFilesBeingWritten;
        if (path.size() >= PATH_MAX)
            return;  // could not have been created
        for (int i = 0; i < ZUVATemporaryFiles::kSlots; ++i) {
            int expected = ZUVATemporaryFiles::kFree;
            if (list.state[i].compare_exchange_strong(expected, ZUVATemporaryFiles::kTaken)) {
                std::memcpy(list.path[i], path.c_str(), path.size() + 1);
                list.state[i].store(ZUVATemporaryFiles::kOnDisk, std::memory_order_release);
                m_nSlot = i;
                return;
            }
        }
    }
    ~ListedTemporary()
    {
        if (m_nSlot >= 0)
            ZUVATemporaryFilesBeingWritten.state[m_nSlot].store(ZUVATemporaryFiles::kFree, std::memory_order_release);
    }
    ListedTemporary(const ListedTemporary &) = delete;
    ListedTemporary &operator=(const ListedTemporary &) = delete;

private:
    int m_nSlot = -1;
};

// Holds back the signals that end a program while a temporary file is
// created and listed: one that came in between would leave the file behind.
class FatalSignalsHeld {
public:
    FatalSignalsHeld()
    {
        sigset_t fatal;
        sigemptyset(&fatal);
        for (const int sig : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&fatal, sig);
        pthread_sigmask(SIG_BLOCK, &fatal, &m_Before);
    }
    ~FatalSignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_Before, nullptr); }
    FatalSignalsHeld(const FatalSignalsHeld &) = delete;
    FatalSignalsHeld &operator=(const FatalSignalsHeld &) = delete;

private:
    sigset_t m_Before;
};

// Async-signal-safe.
void RemoveListed(const ZUVATemporaryFiles &list)
{
    for (int i = 0; i < ZUVATemporaryFiles::kSlots; ++i)
        if (list.state[i].load(std::memory_order_acquire) == ZUVATemporaryFiles::kOnDisk)
            ::unlink(list.path[i]);
}

void RemoveTemporariesAndDie(int sig)
{
    RemoveListed(ZUVATemporaryFilesBeingWritten);
    for (const auto &module : g_ModuleLists)
        if (const ZUVATemporaryFiles *list = module.load())
            RemoveListed(*list);
    // The signal is blocked while this runs: it ends the program, with its
    // default action, as soon as the handler returns.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

// Follows symbolic links from path to the file a write really goes to, as
// open(O_CREAT) does: a relative target is taken from the link's own folder,
// and a dangling chain ends at the name still to be created. Returns 0, or
// ELOOP for a chain that never ends.
int FollowLinks(const std::string &path, std::string &file)
{
    file = path;
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return 0;
        if (hops == kMaxLinkHops)
            return ELOOP;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(file.c_str(), target, sizeof target);
        if (n < 0)
            return errno;
        if (n == 0 || std::size_t(n) == sizeof target)
            return n == 0 ? ENOENT : ENAMETOOLONG;
        const std::string link(target, std::size_t(n));
        const std::size_t slash = file.rfind('/');
        file = link[0] == '/' || slash == std::string::npos ? link : file.substr(0, slash + 1) + link;
    }
}

// Where a write to path goes, and what is there now.
struct WriteTarget {
    std::string file;
    bool exists = false;
    struct stat old {};
};

// 0 when a write to the target may be tried, else why not.
int FindTarget(const std::string &path, WriteTarget &target)
{
    if (const int err = FollowLinks(path, target.file))
        return err;
    target.exists = ::stat(target.file.c_str(), &target.old) == 0;
    if (!target.exists)
        return 0;  // creating it shows whether that is possible
    if (S_ISDIR(target.old.st_mode))
        return EISDIR;
    if (!S_ISREG(target.old.st_mode))
        return kZUVAErrNotRegularFile;
    // A rename needs only a writable folder; a file that may not be written
    // is not ours to replace.
    if (ZUVAIsReadOnlyFile(target.old.st_mode, target.file))
        return kZUVAErrReadOnlyFile;
    return 0;
}

// Creates a new, empty temporary file beside target. Returns 0 with its name
// and descriptor, or the errno of the failure.
int CreateTemporary(const std::string &target, std::string &name, int &fd)
{
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    // The target's name, shortened so that the suffix never makes it too long.
    const std::size_t slash = target.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string stem = target.substr(0, nameStart) + "." + target.substr(nameStart, 64) + ".tmp";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned n = counter.fetch_add(1) ^ static_cast<unsigned>(now);
        name = stem + std::to_string(::getpid()) + "-" + std::to_string(n);
        // 0666 and the umask, as for a file created the ordinary way.
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return 0;
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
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

// Writes the parts over the file itself, for a folder that may not be
// written (as Qt's save file falls back to). The space is reserved first, so
// that a full disk fails before the old content is touched; only a failure
// after that (an I/O error) can leave the file damaged.
void WriteInPlace(const std::string &path, const WriteTarget &target, const std::vector<std::string_view> &parts)
{
    const int fd = ::open(target.file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        Fail(path, "cannot write", errno);
    auto fail = [&](int err) {
        ::close(fd);
        Fail(path, "cannot write", err);
    };
    struct stat st;
    if (::fstat(fd, &st) != 0)
        fail(errno);
    if (!S_ISREG(st.st_mode))
        fail(kZUVAErrNotRegularFile);
    off_t size = 0;
    for (const std::string_view part : parts)
        size += off_t(part.size());
    if (size > st.st_size) {
        if (const int err = ::posix_fallocate(fd, st.st_size, size - st.st_size))
            fail(err);
    }
    for (const std::string_view part : parts) {
        if (!WriteAll(fd, part.data(), part.size()))
            fail(errno);
    }
    if (::ftruncate(fd, size) != 0 || ::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0)
        Fail(path, "cannot write", errno);
}

}  // namespace

std::string ZUVAFileErrorText(int err)
{
    switch (err) {
    case kZUVAErrNotRegularFile:
        return "not a regular file";
    case kZUVAErrReadOnlyFile:
        return "read-only file";
    case ENOMEM:
        return "out of memory";
    case EFBIG:
        return "file too large";
    case EISDIR:
        return "is a folder";
    default:
        return std::strerror(err);
    }
}

bool ZUVAIsReadOnlyFile(unsigned mode, const std::string &path)
{
    // The write bits count even for root, to whom access() says "writable"
    // whatever the mode.
    return (mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

void ZUVAWriteFileSafely(const std::string &path, const std::vector<std::string_view> &parts)
{
    if (path.empty()) {
        errno = ENOENT;
        throw CZUVAFileException(path, "no file name");
    }
    WriteTarget target;
    if (const int err = FindTarget(path, target))
        Fail(path, "cannot write", err);

    int fd = -1;
    std::string temporary;
    ListedTemporary listed;
    int err;
    {
        const FatalSignalsHeld held;
        err = CreateTemporary(target.file, temporary, fd);
        if (err == 0)
            listed.Add(temporary);
    }
    if (err != 0) {
        // A folder that may not be written can still hold a file that may.
        if (target.exists && IsPermissionError(err))
            return WriteInPlace(path, target, parts);
        Fail(path, "cannot create a temporary file", err);
    }
    auto abandon = [&](const char *step, int err) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.c_str());
        Fail(path, step, err);
    };

    if (target.exists) {
        // The new file is the old one to everyone who looks at it: same
        // permissions and (where allowed) the same owner.
        if (::fchown(fd, target.old.st_uid, target.old.st_gid) != 0) {
            // Not permitted for an ordinary user on someone else's file; the
            // permissions below still apply.
        }
        if (::fchmod(fd, target.old.st_mode & 07777) != 0)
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
    if (::rename(temporary.c_str(), target.file.c_str()) != 0) {
        const int refused = errno;
        // In a sticky folder (like /tmp) only a file's owner may replace it,
        // though others may be allowed to write it.
        if (target.exists && IsPermissionError(refused)) {
            ::unlink(temporary.c_str());
            return WriteInPlace(path, target, parts);
        }
        abandon("cannot replace", refused);
    }
}

void ZUVAInstallWriteSignalGuards()
{
    ::signal(SIGXFSZ, SIG_IGN);
    struct sigaction guard {};
    guard.sa_handler = RemoveTemporariesAndDie;
    sigemptyset(&guard.sa_mask);
    const int fatal[] = {SIGINT, SIGTERM, SIGHUP};
    for (const int sig : fatal)
        sigaddset(&guard.sa_mask, sig);
    for (const int sig : fatal) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        ::sigaction(sig, &guard, nullptr);
    }
}

void ZUVARemoveTemporariesAndDie(int sig)
{
    RemoveTemporariesAndDie(sig);
    // Inside a handler the raised signal waits, blocked, for the handler to
    // end; letting it through ends the program here.
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::_exit(128 + sig);  // not reached
}

void ZUVAWatchTemporaryFiles(const void *moduleList)
{
    // One slot per watcher: a module loaded twice is forgotten twice.
    const auto *list = static_cast<const ZUVATemporaryFiles *>(moduleList);
    for (auto &slot : g_ModuleLists) {
        const ZUVATemporaryFiles *expected = nullptr;
        if (list && slot.compare_exchange_strong(expected, list))
            return;
    }
}

void ZUVAForgetTemporaryFiles(const void *moduleList)
{
    for (auto &slot : g_ModuleLists) {
        const auto *expected = static_cast<const ZUVATemporaryFiles *>(moduleList);
        if (expected && slot.compare_exchange_strong(expected, nullptr))
            return;
    }
}
