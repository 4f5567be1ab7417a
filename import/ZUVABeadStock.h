#pragma once
// The beads a person owns of one series: a count per code, kept as a file
// of "code,count" lines. A code the file does not name is owned 0 times.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "import/ZUVABeadPalette.h"

using ZUVABeadStock = std::map<std::string, std::int64_t, std::less<>>;

// The most beads of one color a stock file may name: far beyond any tray.
inline constexpr std::int64_t kZUVAMaxStockCount = 100000000;

// Reads "code,count" lines (spaces around either skipped, empty lines and
// lines starting with '#' skipped, a first line "code,count" taken for a
// heading). Returns an empty text on success, else what is wrong, naming
// the line: a count that is not a whole number from 0 to
// kZUVAMaxStockCount, or a code named twice.
std::string ZUVAParseStock(std::string_view text, ZUVABeadStock &stock);

// The same from a file, read no further than a stock file can be long.
// A file that does not exist is an error here (the caller decides whether
// that means no beads).
std::string ZUVAReadStockFile(const std::string &path, ZUVABeadStock &stock);

// The file's text: a heading, then every code with a count above 0, in the
// palette's order (codes the palette lacks after them, in code order).
std::string ZUVAFormatStock(const ZUVABeadStock &stock, const ZUVABeadPalette &palette);

// Writes the stock whole and then renames it over path, making its folder
// first. Returns an empty text on success, else what is wrong.
std::string ZUVAWriteStockFile(const std::string &path, const ZUVABeadStock &stock, const ZUVABeadPalette &palette);

// Where a series' stock is kept: $XDG_DATA_HOME/zuva/stock/SERIES.csv
// (~/.local/share when the variable is not set).
std::string ZUVAStockPath(const std::string &series);

// The first code of the stock the palette does not have; empty when none.
std::string ZUVAUnknownStockCode(const ZUVABeadStock &stock, const ZUVABeadPalette &palette);

// The count of every bead of the palette, in its order.
std::vector<std::int64_t> ZUVAStockCounts(const ZUVABeadStock &stock, const ZUVABeadPalette &palette);

// Leaves in the palette only the beads the stock holds at least one of.
void ZUVAKeepOwnedBeads(ZUVABeadPalette &palette, const ZUVABeadStock &stock);
