// Recovery copies on disk: the folder, this editor's copy with its lock, and
// the copies that editors which are gone left behind.
#include "design/ZUVARecoveryFile.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <set>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "design/ZUVAData.h"
#include "design/ZUVASafeFile.h"

namespace {

constexpr char kCopyExt[] = ".csv";
constexpr char kPathExt[] = ".path";
constexpr char kLockExt[] = ".lock";
constexpr char kDamaged[] = ".damaged";

bool EndsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string StemOf(const std::string &copyPath)
{
    return copyPath.substr(0, copyPath.size() - (sizeof kCopyExt - 1));
}

// Makes every missing folder of path, for this user only.
bool MakeFolders(const std::string &path)
{
    for (std::size_t slash = 1; slash != std::string::npos;) {
        slash = path.find('/', slash + 1);
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Whether the editor that owns this lock file still runs. Without a lock
// file there never was one, or it is gone.
bool OwnerRuns(const std::string &lockFile)
{
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // also gives up a lock just taken
    return held;
}

// Reads at most limit bytes of path into content; false when it holds more
// (content then holds limit + 1 bytes) or cannot be read.
bool ReadAtMost(const std::string &path, std::size_t limit, std::string &content)
{
    return ZUVAReadFileUntil(path, content, [limit](std::string_view read) { return read.size() > limit; }) == 0 &&
           content.size() <= limit;
}

// The design's own path; nothing when the path file is longer than a path.
bool ReadOriginalPath(const std::string &pathFile, std::string &path)
{
    path.clear();
    std::string text;
    if (!ReadAtMost(pathFile, PATH_MAX + 1, text))
        return ::access(pathFile.c_str(), F_OK) != 0;  // no path file: a design without one
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    path = std::move(text);
    return true;
}

// Removes the lock and the path file of an editor that is gone, holding its
// lock meanwhile so that a running editor's are never touched. A starting
// editor whose lock goes this way takes a new one (see the constructor).
void RemoveSideFilesIfOwnerGone(const std::string &stem, bool withPathFile)
{
    const std::string lockFile = stem + kLockExt;
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;  // its editor runs
    }
    if (withPathFile)
        ::unlink((stem + kPathExt).c_str());
    if (fd >= 0) {
        ::unlink(lockFile.c_str());
        ::close(fd);
    }
}

// Whether fd is the file that path names now.
bool IsStill(int fd, const std::string &path)
{
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

std::string ZUVARecoveryFolder()
{
    const char *state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/')
        return std::string(state) + "/zuva/recovery";
    const char *home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.local/state/zuva/recovery";
    return {};
}

std::vector<ZUVALeftCopy> ZUVAFindLeftCopies(const std::string &folder)
{
    DIR *dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (dir == nullptr)
        return {};
    std::set<std::string> copyStems, sideStems;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Names starting with a dot are the safe writer's temporary files.
        if (name.empty() || name[0] == '.' || EndsWith(name, std::string(kDamaged) + kCopyExt) ||
            EndsWith(name, std::string(kDamaged) + kPathExt))
            continue;
        for (const char *ext : {kCopyExt, kPathExt, kLockExt})
            if (EndsWith(name, ext))
                (ext == kCopyExt ? copyStems : sideStems).insert(folder + "/" + name.substr(0, name.size() - std::strlen(ext)));
    }
    ::closedir(dir);

    std::vector<std::pair<long long, ZUVALeftCopy>> found;
    for (const std::string &stem : copyStems) {
        const std::string copy = stem + kCopyExt;
        struct stat st;
        if (::lstat(copy.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || OwnerRuns(stem + kLockExt))
            continue;
        RemoveSideFilesIfOwnerGone(stem, false);
        const long long age = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
        ZUVALeftCopy left{copy, {}, false};
        left.damaged = !ReadOriginalPath(stem + kPathExt, left.originalPath);
        found.push_back({age, std::move(left)});
    }
    for (const std::string &stem : sideStems)
        if (copyStems.count(stem) == 0)
            RemoveSideFilesIfOwnerGone(stem, true);
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<ZUVALeftCopy> copies;
    for (auto &[age, copy] : found)
        copies.push_back(std::move(copy));
    return copies;
}

bool ZUVAReadRecoveryCopy(const std::string &copyPath, std::string &content)
{
    if (!ReadAtMost(copyPath, CZUVAData::kMaxFormattedSize, content) || content.empty()) {
        std::string().swap(content);
        return false;
    }
    // The editor writes copies as the design file writer formats them; one
    // cut short or changed on disk no longer reads back the same.
    CZUVAData design;
    design.ParseCsv(content.data(), content.size());
    return design.FormatCsv() == content;
}

void ZUVARemoveRecoveryCopy(const std::string &copyPath)
{
    const std::string stem = StemOf(copyPath);
    ::unlink(copyPath.c_str());
    ::unlink((stem + kPathExt).c_str());
    ::unlink((stem + kLockExt).c_str());
}

std::string ZUVASetDamagedCopyAside(const std::string &copyPath)
{
    const std::string stem = StemOf(copyPath);
    const std::string aside = stem + kDamaged + kCopyExt;
    if (::rename(copyPath.c_str(), aside.c_str()) != 0)
        return {};
    ::rename((stem + kPathExt).c_str(), (stem + kDamaged + kPathExt).c_str());
    ::unlink((stem + kLockExt).c_str());
    return aside;
}

CZUVARecoveryFile::CZUVARecoveryFile(std::string folder) : m_strFolder(std::move(folder))
{
    if (m_strFolder.empty() || !MakeFolders(m_strFolder))
        return;
    // Unique for this run: the start time, the process, and how many this
    // process made before (two made in one millisecond would otherwise share
    // their files, and the second would find its lock already held).
    static std::atomic<unsigned> made{0};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string stem = m_strFolder + "/" + std::to_string(ms) + "-" + std::to_string(::getpid()) + "-" +
                             std::to_string(made++);
    m_strCopy = stem + kCopyExt;
    m_strPathFile = stem + kPathExt;
    m_strLockFile = stem + kLockExt;
    // Another editor clearing locks that nobody holds may remove this one
    // between its creation and the lock: then it is made again.
    for (int attempt = 0; attempt < 8 && m_nLock < 0; ++attempt) {
        const int fd = ::open(m_strLockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && IsStill(fd, m_strLockFile))
            m_nLock = fd;
        else
            ::close(fd);
    }
}

CZUVARecoveryFile::~CZUVARecoveryFile()
{
    GiveUpLock();
}

void CZUVARecoveryFile::GiveUpLock()
{
    if (m_nLock < 0)
        return;
    // Removed while still held, so nobody takes it for a lock left behind.
    ::unlink(m_strLockFile.c_str());
    ::close(m_nLock);
    m_nLock = -1;
}

void CZUVARecoveryFile::Write(const std::string &content, const std::string &originalPath)
{
    if (!IsUsable())
        return;
    const std::string pathLine = originalPath + "\n";
    ZUVAWriteFileSafely(m_strPathFile, {pathLine});
    ZUVAWriteFileSafely(m_strCopy, {content});
    m_bWritten = true;
}

void CZUVARecoveryFile::Remove()
{
    if (!IsUsable())
        return;
    ::unlink(m_strCopy.c_str());
    ::unlink(m_strPathFile.c_str());
    m_bWritten = false;
}
