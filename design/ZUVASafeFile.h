#pragma once
// Reading a whole file, and replacing a file without ever destroying it:
// the new content goes to a
// temporary file in the same folder, is flushed to disk, takes over the old
// file's permissions and is renamed over the target only when complete.
#include <string>
#include <string_view>
#include <vector>

// Writes the parts, in order, as the new content of path. Throws
// CZUVAFileException on any failure (a read-only file included); the old
// file is then as it was and no temporary file is left behind.
void ZUVAWriteFileSafely(const std::string &path, const std::vector<std::string_view> &parts);

// Reads the whole file into content. Returns 0 on success, otherwise the
// errno of the failure (ENOENT when there is no such file); content is then
// empty.
int ZUVAReadWholeFile(const std::string &path, std::string &content);

// Whether an existing file with this mode (st_mode) may not be written: no
// write bits at all, or no permission for this process.
bool ZUVAIsReadOnlyFile(unsigned mode, const std::string &path);
