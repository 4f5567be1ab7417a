/*
 * Turns stock text into a map of counts per code and back again, and applies that map to a palette
 * of beads. Reading runs from file to text to map; writing runs from map to text to a safe write
 * over the path. Failures come back as text, with an empty string for success, so a caller has to
 * look at the result before using the map. The palette functions look counts up through one shared
 * helper, for which a missing code and a count of 0 are the same. Nothing is remembered between
 * calls.
 */
#include "import/ZUVABeadStock.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <charconv>
#include <set>

#include "design/ZUVAFileException.h"
#include "design/ZUVASafeFile.h"
#include "design/ZUVATextTrim.h"

namespace {

// A line a bead: even every bead of every series with a huge count fits
// far below this.
constexpr std::size_t kMaxStockFileSize = 1 << 20;

// Looks the code up with find, not with operator[], so that asking for an unknown code does not
// add it to the stock.
std::int64_t CountOf(const ZUVABeadStock &stock, const std::string &code)
{
    const auto it = stock.find(code);
    return it == stock.end() ? 0 : it->second;
}

}  // namespace

std::string ZUVAParseStock(std::string_view text, ZUVABeadStock &stock)
{
    stock.clear();
    if (text.starts_with("\xEF\xBB\xBF"))  // a UTF-8 mark that spreadsheets write
        text.remove_prefix(3);
    for (int lineNumber = 1; !text.empty(); ++lineNumber) {
        const std::size_t end = text.find('\n');
        const std::string_view line = ZUVATrimLine(text.substr(0, end));
        // Without a last newline, end is npos and end + 1 would wrap to 0, removing nothing and
        // looping forever; hence the separate case that takes the whole rest.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        // Skipped lines still raise lineNumber, so errors name the line as an editor shows it.
        if (line.empty() || line.front() == '#')
            continue;
        if (line.find('\0') != std::string_view::npos)
            return where + "a NUL byte, which a stock file never holds";
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos)
            return where + "no comma between the code and the count";
        const std::string_view code = ZUVATrimLine(line.substr(0, comma));
        std::string_view count = ZUVATrimLine(line.substr(comma + 1));
        if (const std::size_t more = count.find(','); more != std::string_view::npos)
            count = ZUVATrimLine(count.substr(0, more));  // a spreadsheet's further columns
        // A heading counts as one on the very first line alone; further down, "count" fails as a
        // number.
        if (lineNumber == 1 && code == "code" && count == "count")
            continue;
        if (code.empty())
            return where + "no code";
        std::int64_t value = -1;
        const auto result = std::from_chars(count.data(), count.data() + count.size(), value);
        // from_chars stops at the first character it cannot use, so "12x" yields 12 and is caught
        // by the pointer not reaching the end. "-3" parses whole and is caught by its sign, and a
        // number too big for 64 bits by the error code.
        if (count.empty() || result.ec != std::errc() || result.ptr != count.data() + count.size() || value < 0 ||
            value > kZUVAMaxStockCount)
            return where + "the count of " + std::string(code) + " is not a whole number from 0 to " +
                   std::to_string(kZUVAMaxStockCount);
        // emplace leaves an existing entry alone and says so. A count of 0 is stored too, so
        // "A1,0" followed by "A1,5" is also a repeat.
        if (!stock.emplace(code, value).second)
            return where + std::string(code) + " is named twice";
    }
    return {};
}

std::string ZUVAReadStockFile(const std::string &path, ZUVABeadStock &stock)
{
    stock.clear();
    std::string text;
    const int err = ZUVAReadFileUntil(path, text, [](std::string_view read) { return read.size() > kMaxStockFileSize; });
    if (err != 0)
        return "cannot read stock file '" + path + "': " + ZUVAFileErrorText(err);
    // Refused before parsing, because a text cut off in mid-line could still look valid: "A1,120"
    // cut to "A1,12" would quietly lose beads.
    if (text.size() > kMaxStockFileSize)
        return "stock file '" + path + "' is too large to be a stock of beads (more than 1 MiB)";
    if (std::string error = ZUVAParseStock(text, stock); !error.empty())
        return "stock file '" + path + "': " + error;
    return {};
}

// With the palette B, A and a stock of A 2, B 1, C 3 and D 0, the lines after the heading are B,1
// then A,2 then C,3.
std::string ZUVAFormatStock(const ZUVABeadStock &stock, const ZUVABeadPalette &palette)
{
    std::string text = "code,count\n";
    std::set<std::string_view> written;
    // The count is tested before the insert, so written holds just the codes put out. A code the
    // palette lists twice gives one line, since the parser would refuse a second.
    for (const ZUVABead &bead : palette)
        if (const std::int64_t count = CountOf(stock, bead.code); count > 0 && written.insert(bead.code).second)
            text += bead.code + "," + std::to_string(count) + "\n";
    // Codes the palette lacks are written as well, or saving would drop them from the file.
    for (const auto &[code, count] : stock)
        if (count > 0 && !written.contains(code))
            text += code + "," + std::to_string(count) + "\n";
    return text;
}

std::string ZUVAWriteStockFile(const std::string &path, const ZUVABeadStock &stock, const ZUVABeadPalette &palette)
{
    // A bare file name has no folder of its own; absolutePath then gives the current directory, so
    // mkpath gets a real folder.
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    if (!QDir().mkpath(folder))
        return "cannot make the folder '" + folder.toStdString() + "'";
    const std::string text = ZUVAFormatStock(stock, palette);
    try {
        ZUVAWriteFileSafely(path, {text});
    } catch (const CZUVAFileException &e) {
        return e.what();
    }
    return {};
}

std::string ZUVAStockPath(const std::string &series)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (data + "/zuva/stock/" + QString::fromStdString(series) + ".csv").toStdString();
}

// The map is sorted, so the first code is the lowest one, and a code with a count of 0 is reported
// too. Parsed stocks hold no empty code, so an empty result is not ambiguous.
std::string ZUVAUnknownStockCode(const ZUVABeadStock &stock, const ZUVABeadPalette &palette)
{
    for (const auto &entry : stock)
        if (std::none_of(palette.begin(), palette.end(), [&](const ZUVABead &bead) { return bead.code == entry.first; }))
            return entry.first;
    return {};
}

std::vector<std::int64_t> ZUVAStockCounts(const ZUVABeadStock &stock, const ZUVABeadPalette &palette)
{
    std::vector<std::int64_t> counts;
    for (const ZUVABead &bead : palette)
        counts.push_back(CountOf(stock, bead.code));
    return counts;
}

// Removing beads shifts the indices of those behind them, so counts from ZUVAStockCounts must be
// taken after this call to line up with the palette.
void ZUVAKeepOwnedBeads(ZUVABeadPalette &palette, const ZUVABeadStock &stock)
{
    std::erase_if(palette, [&](const ZUVABead &bead) { return CountOf(stock, bead.code) <= 0; });
}
