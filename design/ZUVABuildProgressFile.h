#pragma once
// The building progress kept on disk: one file per design path in
// $XDG_STATE_HOME/zuva/progress (a design without a file shares one), holding
// the marks with the cells they were made on and a key of the design's
// content, so they come back when the design is opened again and survive an
// edit made meanwhile (CZUVABuildMarks::Rebase).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "design/ZUVABuildMarks.h"

// $XDG_STATE_HOME/zuva/progress, or ~/.local/state/zuva/progress; empty
// when neither variable names a folder.
std::string ZUVAProgressFolder();
// The file of a design path (empty: a design without a file) in folder.
std::string ZUVAProgressFileFor(const std::string &folder, const std::string &designPath);
// A 64-bit FNV-1a key of a design's content.
std::uint64_t ZUVAContentKey(std::string_view content);

struct ZUVAProgressRecord {
    std::string designPath;
    std::uint64_t contentKey = 0;
    ZUVAMarkCells cells;
    std::vector<std::uint8_t> marks;  // one byte per cell, 0 or 1
};

// A file is never read past this many bytes: a 256 x 256 design with its
// palette takes less than half of it.
inline constexpr std::size_t kZUVAMaxProgressFile = 1u << 20;

std::string ZUVAFormatProgress(const ZUVAProgressRecord &record);
// False for anything the writer did not write whole.
bool ZUVAParseProgress(std::string_view text, ZUVAProgressRecord &record);

enum class ZUVAProgressRead { Missing, Read, Damaged };
ZUVAProgressRead ZUVAReadProgressFile(const std::string &file, ZUVAProgressRecord &record);
// Makes the folder (for this user only) and writes the file whole through
// the safe writer. Throws CZUVAFileException on failure.
void ZUVAWriteProgressFile(const std::string &file, const ZUVAProgressRecord &record);
// Renames a damaged file so it is kept but never read again; its new name,
// or "" when the rename failed.
std::string ZUVASetProgressAside(const std::string &file);
