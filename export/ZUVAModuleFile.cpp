/*
 * Judges a file by opening it, ruling out anything but a regular file, and then reading its ELF
 * headers. The verdict travels as text: ElfProblem returns an empty string when it finds nothing
 * wrong, and ZUVACheckModuleFile turns an empty reason into Sound and any other into Damaged.
 * Missing leaves the reason empty too, so callers must go by the state.
 */
#include "export/ZUVAModuleFile.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "design/ZUVASafeFile.h"

namespace {

bool ReadAt(int fd, void *buffer, std::size_t size, off_t offset)
{
    auto *out = static_cast<char *>(buffer);
    // pread may return fewer bytes than asked, so the rest is fetched in further rounds; reaching
    // the end of the file early counts as failure.
    while (size > 0) {
        const ssize_t n = ::pread(fd, out, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        out += n;
        size -= std::size_t(n);
        offset += n;
    }
    return true;
}

// Whether [offset, offset + length) lies inside a file of fileSize bytes.
bool Inside(std::uint64_t offset, std::uint64_t length, std::uint64_t fileSize)
{
    // Subtracting keeps a huge offset or length from wrapping a sum: with fileSize 100, offset 90
    // and length 20, 20 <= 10 fails.
    return offset <= fileSize && length <= fileSize - offset;
}

// What the loader maps must lie inside the file: the ELF header, the
// program headers, and every loadable segment's bytes.
std::string ElfProblem(int fd, std::uint64_t fileSize)
{
    ElfW(Ehdr) header;
    if (fileSize < sizeof header || !ReadAt(fd, &header, sizeof header, 0))
        return "too short for a shared library";
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "not a shared library (no ELF header)";
    if (header.e_ident[EI_CLASS] != (sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32))
        return "built for another word size";
    if (header.e_type != ET_DYN)
        return "not a shared library";
    if (header.e_phentsize != sizeof(ElfW(Phdr)))
        return "damaged (program headers of the wrong size)";
    const std::uint64_t tableSize = std::uint64_t(header.e_phnum) * sizeof(ElfW(Phdr));
    if (!Inside(header.e_phoff, tableSize, fileSize))
        return "truncated (its program headers lie beyond its end)";
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!ReadAt(fd, segments.data(), tableSize, off_t(header.e_phoff)))
        return "cannot be read";
    // Only p_filesz counts, since a segment's memory size may rightly exceed its bytes in the
    // file, as with .bss.
    for (const ElfW(Phdr) &segment : segments)
        if (segment.p_type == PT_LOAD && !Inside(segment.p_offset, segment.p_filesz, fileSize))
            return "truncated (a segment lies beyond its end)";
    return {};
}

}  // namespace

ZUVAModuleFileState ZUVACheckModuleFile(const std::string &path, std::string &reason)
{
    reason.clear();
    // O_NONBLOCK lets a FIFO open at once, so the fstat below can reject it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means a parent in the path is not a folder; other errors, such as EACCES, are
        // reported.
        if (errno == ENOENT || errno == ENOTDIR)
            return ZUVAModuleFileState::Missing;
        reason = ZUVAFileErrorText(errno);
        return ZUVAModuleFileState::Damaged;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0)
        reason = ZUVAFileErrorText(errno);
    else if (!S_ISREG(st.st_mode))
        reason = ZUVAFileErrorText(S_ISDIR(st.st_mode) ? EISDIR : kZUVAErrNotRegularFile);
    else
        reason = ElfProblem(fd, std::uint64_t(st.st_size));
    ::close(fd);
    return reason.empty() ? ZUVAModuleFileState::Sound : ZUVAModuleFileState::Damaged;
}
