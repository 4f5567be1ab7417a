#pragma once
// Reading files, and replacing a file without ever destroying it: the new
// content goes to a temporary file in the same folder, is flushed to disk,
// takes over the old file's permissions and is renamed over the target only
// when complete.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Causes that have no errno of their own, used where an errno would be.
inline constexpr int kZUVAErrNotRegularFile = -1;  // a FIFO, a device, a socket
inline constexpr int kZUVAErrReadOnlyFile = -2;    // no write bits, or not ours to write

// The cause of a failed file operation for a message: strerror, with plainer
// words for the ones a user meets most ("out of memory", "file too large",
// "is a folder", "not a regular file", "read-only file").
std::string ZUVAFileErrorText(int err);

// Writes the parts, in order, as the new content of path. Symbolic links are
// followed to the file they finally name, as open() follows them. Where the
// folder may not be written but the file may, the file is written in place.
// Throws CZUVAFileException on any failure (a read-only file included); the
// old file is then as it was, no temporary file is left behind, and errno
// holds the cause, so that a caller who only learns "failed" (the PNG
// module's) can still name it with ZUVAFileErrorText.
void ZUVAWriteFileSafely(const std::string &path, const std::vector<std::string_view> &parts);

// Reads the whole file into content. Returns 0 on success, otherwise the
// errno of the failure (ENOENT when there is no such file); content is then
// empty. Only regular files are read, and a FIFO never blocks the open.
int ZUVAReadWholeFile(const std::string &path, std::string &content);

// The same, but stops as soon as enough(content) is true after a read: for a
// reader that uses only the start of what may be a huge or growing file.
int ZUVAReadFileUntil(const std::string &path, std::string &content,
                      const std::function<bool(std::string_view)> &enough);

// Hands the file's bytes to take, piece by piece as they are read, until
// take returns true: for a reader that keeps only what it needs of a file
// that may be huge or have no line ends. Reading stops after the first
// kZUVAMaxStreamScan bytes of the file, so that such a file costs no more
// time than that either; what follows counts as missing. Returns 0 or the
// errno of the failure, as ZUVAReadWholeFile does.
inline constexpr unsigned long long kZUVAMaxStreamScan = 64ull << 20;
int ZUVAReadFileStream(const std::string &path, const std::function<bool(std::string_view)> &take);

// Whether an existing file with this mode (st_mode) may not be written: no
// write bits at all, or no permission for this process.
bool ZUVAIsReadOnlyFile(unsigned mode, const std::string &path);

// For a program's main: a write past the file size limit fails with EFBIG
// instead of killing the program (SIGXFSZ is ignored), and SIGINT, SIGTERM
// and SIGHUP first remove the temporary files being written, then end the
// program as they would have. A signal the program was started with ignored
// (nohup) stays ignored.
void ZUVAInstallWriteSignalGuards();

// Removes the temporary files being written (this writer's and the watched
// modules') and ends the program as sig's default action does. Safe to call
// from a signal handler; elsewhere sig must not be blocked.
[[noreturn]] void ZUVARemoveTemporariesAndDie(int sig);

// A loaded module that compiles in this writer keeps its own list of the
// temporary files it is writing, exported under this name; handing that list
// here lets the program's signal guards remove those files too. Forget it
// before the module is unloaded.
inline constexpr char kZUVATemporaryFilesSymbol[] = "ZUVATemporaryFilesBeingWritten";
void ZUVAWatchTemporaryFiles(const void *moduleList);
void ZUVAForgetTemporaryFiles(const void *moduleList);
