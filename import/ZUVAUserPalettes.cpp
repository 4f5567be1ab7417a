/*
 * Keeps a person's own palettes as CSV files, one for each name, in a folder under their data
 * directory. Nothing is cached: each call works out the folder and looks at the files again.
 * Adding and removing check the name before it becomes part of a path. Both return an empty text
 * when done and otherwise the message to show.
 */
#include "import/ZUVAUserPalettes.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "design/ZUVAFileException.h"
#include "design/ZUVASafeFile.h"
#include "import/ZUVABeadPalette.h"
#include "import/ZUVABeadSeries.h"

namespace {

constexpr std::size_t kMaxNameLength = 40;

std::string Lower(std::string s)
{
    // The unsigned char matters: tolower is undefined for the negative values a plain char can
    // have.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// A bundled name in any case is taken: --palette finds it before any file.
bool IsTaken(const std::string &name)
{
    // Only the given name is lowered, so the default name's constant has to be lower case.
    return ZUVAFindBeadSeries(name) || Lower(name) == kZUVADefaultPaletteName;
}

std::string CsvField(const std::string &text)
{
    // The reader splits at every comma and has no quoting: a name with a
    // comma keeps what it can.
    std::string out = text;
    // One space for each comma: "Red,dark" becomes "Red dark". Left in, the comma would shift the
    // r, g and b fields after it.
    std::replace(out.begin(), out.end(), ',', ' ');
    return out;
}

}  // namespace

std::string ZUVAUserPaletteFolder()
{
    // An unset, empty or relative XDG_DATA_HOME is passed over for HOME; without HOME the folder
    // is relative to the working directory.
    const char *data = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (data && *data && std::filesystem::path(data).is_absolute())
        base = data;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = ".";
    return (base / "zuva" / "palettes").string();
}

bool ZUVAIsUserPaletteName(const std::string &name)
{
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '-')
        return false;
    return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// Checks nothing itself: a caller passes the name through ZUVAIsUserPaletteName first, which
// refuses slashes and dots.
std::string ZUVAUserPalettePath(const std::string &name)
{
    return (std::filesystem::path(ZUVAUserPaletteFolder()) / (name + ".csv")).string();
}

std::vector<std::string> ZUVAUserPaletteNames()
{
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code a folder that does not exist gives an empty list instead of an
    // exception, and an error midway ends the list with the names found so far.
    for (std::filesystem::directory_iterator it(ZUVAUserPaletteFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path path = it->path();
        if (path.extension() != ".csv")
            continue;
        const std::string name = path.stem().string();
        // The same tests as in adding and removing, so a file put here by hand is listed only if
        // ZUVARemoveUserPalette would accept its name.
        if (ZUVAIsUserPaletteName(name) && !IsTaken(name))
            names.push_back(name);
    }
    // The directory iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ZUVAAddUserPalette(const std::string &file, const std::string &name, bool replace)
{
    if (!ZUVAIsUserPaletteName(name))
        return "'" + name + "' cannot name a palette: use 1 to 40 letters, digits, '-' and '_'";
    if (IsTaken(name))
        return "'" + name + "' is the name of a bundled palette; choose another";
    ZUVABeadPalette palette;
    // Read in full before anything is written, so a file that cannot be read leaves a kept palette
    // as it was, even with replace.
    if (std::string error = ZUVAReadBeadPaletteFile(file, palette); !error.empty())
        return error;
    const std::string path = ZUVAUserPalettePath(name);
    std::error_code ec;
    if (!replace && std::filesystem::exists(path, ec))
        return "a palette called '" + name + "' is already kept; remove it first";
    std::filesystem::create_directories(ZUVAUserPaletteFolder(), ec);
    // Kept in the plain form with every material written out, so it reads
    // the same whatever header or comments the file had.
    std::string text;
    for (const ZUVABead &bead : palette)
        text += CsvField(bead.code) + "," + CsvField(bead.name) + "," + std::to_string(bead.r) + "," +
                std::to_string(bead.g) + "," + std::to_string(bead.b) + "," + ZUVABeadMaterialWord(bead.material) +
                "\n";
    try {
        ZUVAWriteFileSafely(path, {std::string_view(text)});
    } catch (const CZUVAFileException &) {
        return "cannot write " + path + ": " + ZUVAFileErrorText(errno);
    }
    return {};
}

std::string ZUVARemoveUserPalette(const std::string &name)
{
    if (!ZUVAIsUserPaletteName(name) || IsTaken(name))
        return "'" + name + "' is not a palette of your own";
    std::error_code ec;
    // remove returns false both on failure and when there is no such file; only a failure sets ec,
    // which picks the message.
    if (!std::filesystem::remove(ZUVAUserPalettePath(name), ec))
        return ec ? "cannot remove " + ZUVAUserPalettePath(name) + ": " + ec.message()
                  : "no palette of your own is called '" + name + "'";
    return {};
}
