/*
 * Builds a bead palette from one of four sources: the built-in colors, a bundled table, the user's
 * own table or a file at a path. The loader picks the source by name, and the three file sources
 * share one reader, which caps the size and hands the text to the parser. The parser checks line
 * by line and stops at the first fault. Errors travel up as text, with the file's path added on
 * the way, and an empty text means success.
 */
#include "import/ZUVABeadPalette.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <map>

#include "import/ZUVABeadSeries.h"
#include "import/ZUVAImportLimits.h"
#include "import/ZUVAUserPalettes.h"
#include "design/ZUVAData.h"
#include "design/ZUVASafeFile.h"

namespace {

// A palette is a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxPaletteFileSize = 1 << 20;

// The result is a view into s, so it lives no longer than the text behind it. Taking '\r' off the
// end lets files with Windows line ends parse like others.
std::string_view Trim(std::string_view s)
{
    // A UTF-8 mark counts as space where a line or field starts: palette
    // files joined together carry one at the start of a later line.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.starts_with("\xEF\xBB\xBF")))
        s.remove_prefix(s.front() == ' ' || s.front() == '\t' ? 1 : 3);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Keeps empty fields, so positions stay fixed: "H1,,1,2,3" gives five fields with an empty name.
// Quotes have no meaning here; a comma inside them still splits.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = line.find(',');
        fields.push_back(Trim(line.substr(0, comma)));
        if (comma == std::string_view::npos)
            return fields;
        line.remove_prefix(comma + 1);
    }
}

// The whole field must be one number: "12a" fails because the parse stops before the end, "256" by
// its range. value is written on success alone.
bool ParseChannel(std::string_view text, std::uint8_t &value)
{
    int v = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || v < 0 || v > 255)
        return false;
    value = std::uint8_t(v);
    return true;
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string ReadPaletteFile(const std::string &path, ZUVABeadPalette &palette, int maxColors = kZUVAImportMaxColors)
{
    std::string text;
    const int err = ZUVAReadFileUntil(path, text, [](std::string_view read) { return read.size() > kMaxPaletteFileSize; });
    if (err != 0)
        return "cannot read palette file '" + path + "': " + ZUVAFileErrorText(err);
    if (text.size() > kMaxPaletteFileSize)
        return "palette file '" + path + "' is too large to be a palette (more than 1 MiB)";
    const std::string error = ZUVAParseBeadPalette(text, palette, maxColors);
    return error.empty() ? error : "palette file '" + path + "': " + error;
}

}  // namespace

std::string ZUVAReadBeadPaletteFile(const std::string &path, ZUVABeadPalette &palette)
{
    return ReadPaletteFile(path, palette);
}

// palette is cleared first and filled as lines pass, so after an error it holds the beads read
// before the bad line; callers must look at the returned text first.
std::string ZUVAParseBeadPalette(std::string_view text, ZUVABeadPalette &palette, int maxColors)
{
    palette.clear();
    if (text.starts_with("\xEF\xBB\xBF"))  // a UTF-8 mark that spreadsheets write
        text.remove_prefix(3);
    std::map<std::string, int, std::less<>> lineOfCode;
    int lineNumber = 0;
    bool headerSeen = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // Removes the line with its newline; a last line without one takes all that is left, which
        // ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counts skipped lines too, so the number in a message is the one an editor shows.
        ++lineNumber;
        // A NUL byte would end the code or name wherever it is printed.
        if (line.find('\0') != std::string_view::npos)
            return "line " + std::to_string(lineNumber) + ": a NUL byte, which a palette file of text never holds";
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const std::vector<std::string_view> fields = SplitFields(line);
        // The first line may name the columns ("code,name,r,g,b"), as a
        // table saved from a spreadsheet does: no color channel there is a number.
        if (palette.empty() && !headerSeen && fields.size() >= 5 &&
            std::none_of(fields.begin() + 2, fields.begin() + 5, [](std::string_view f) {
                return !f.empty() && std::isdigit(static_cast<unsigned char>(f.front()));
            })) {
            // One header is accepted; a second would go on to fail as a color with bad channels.
            headerSeen = true;
            continue;
        }
        if (fields.size() < 5)
            return where + "expected code,name,red,green,blue but found " + std::to_string(fields.size()) +
                   (fields.size() == 1 ? " field" : " fields");
        ZUVABead bead;
        bead.code = fields[0];
        bead.name = fields[1];
        if (bead.code.empty())
            return where + "the code is empty";
        if (!ParseChannel(fields[2], bead.r) || !ParseChannel(fields[3], bead.g) || !ParseChannel(fields[4], bead.b))
            return where + "red, green and blue must be whole numbers from 0 to 255, not '" + std::string(fields[2]) +
                   "," + std::string(fields[3]) + "," + std::string(fields[4]) + "'";
        if (fields.size() > 5 && !fields[5].empty() && !ZUVAParseBeadMaterial(fields[5], bead.material))
            return where + "unknown material '" + std::string(fields[5]) + "'; the materials are " +
                   ZUVABeadMaterialWords();
        if (const auto it = lineOfCode.find(bead.code); it != lineOfCode.end())
            return where + "the code '" + bead.code + "' is already on line " + std::to_string(it->second);
        // Tested before the bead is added, so exactly maxColors beads still pass.
        if (palette.size() == std::size_t(maxColors))
            return where + "more than " + std::to_string(maxColors) + " colors";
        // Must come before the move below, which may leave bead.code empty.
        lineOfCode.emplace(bead.code, lineNumber);
        palette.push_back(std::move(bead));
    }
    if (palette.empty())
        return "no colors in it";
    return {};
}

ZUVABeadPalette ZUVADefaultBeadPalette()
{
    static const char *const kNames[16] = {"White",  "Red",        "Green",  "Yellow green", "Blue",  "Azure",
                                           "Sky",    "Magenta",    "Yellow", "Gold",         "Amber", "Peach",
                                           "Cream",  "Olive",      "Brown",  "Black"};
    ZUVABeadPalette palette;
    // Starts at 1, so slot 0 of kZUVADefaultPalette is left out and the code "1" is White,
    // kNames[0].
    for (int i = 1; i <= 16; ++i) {
        const COLORREF c = kZUVADefaultPalette[i];
        palette.push_back({std::to_string(i), kNames[i - 1], ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c)});
    }
    return palette;
}

std::string ZUVALoadBeadPalette(const std::string &nameOrPath, const std::vector<std::string> &folders,
                                ZUVABeadPalette &palette)
{
    // Lower case serves the name lookups; paths keep the spelling given, since file names can be
    // case-sensitive.
    const std::string name = Lower(nameOrPath);
    if (name.empty() || name == kZUVADefaultPaletteName) {
        palette = ZUVADefaultBeadPalette();
        return {};
    }
    // A bundled name wins over a file of the same name in the working folder. The first folder
    // holding the table decides: if that file fails to parse, later folders are not tried.
    if (const ZUVABeadSeries *bundled = ZUVAFindBeadSeries(name)) {
        for (const std::string &folder : folders) {
            const std::string path = (std::filesystem::path(folder) / bundled->file).string();
            // With an error code, exists reports trouble as false instead of throwing.
            std::error_code ec;
            if (std::filesystem::exists(path, ec))
                return ReadPaletteFile(path, palette, kZUVABundledMaxColors);
        }
        return std::string("the bundled palette '") + bundled->name + "' is missing: " + bundled->file +
               " is in none of the palette folders of this installation";
    }
    // A slash or dot marks a path: "my.csv" skips the user tables and the hint about bundled names
    // below.
    const bool plainName = nameOrPath.find_first_of("/.") == std::string::npos;
    // A file of that name in the working folder comes first, as it always
    // did; only where there is none is the name the user's own table.
    std::error_code ec;
    if (plainName && !std::filesystem::exists(nameOrPath, ec) && ZUVAIsUserPaletteName(nameOrPath)) {
        const std::string path = ZUVAUserPalettePath(nameOrPath);
        if (std::filesystem::exists(path, ec))
            return ReadPaletteFile(path, palette);
    }
    std::string error = ReadPaletteFile(nameOrPath, palette);
    // A mistyped brand reads as a missing file: name the brands too.
    if (!error.empty() && plainName) {
        error += "; the bundled palettes are";
        for (const ZUVABeadSeries &bundled : ZUVABeadSeriesCatalog())
            error += std::string(" ") + bundled.name + ",";
        error += std::string(" and ") + kZUVADefaultPaletteName;
    }
    return error;
}
