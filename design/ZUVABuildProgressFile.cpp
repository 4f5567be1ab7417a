// The progress file, line by line:
//   ZUVA progress 1
//   path <bytes> <the design's path, those bytes exactly>
//   content <16 hex digits>
//   size <width> <height>
//   palette <count> <8 hex digits per color, space separated>
//   <per row: 2 hex digits per cell (palette index), a space, 0 or 1 per cell (mark)>
//   end
#include "design/ZUVABuildProgressFile.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

#include "design/ZUVAData.h"
#include "design/ZUVAFileException.h"
#include "design/ZUVASafeFile.h"

namespace {

// The line end is part of the constant, so the comparison covers the whole first line and removing
// it leaves the text at "path".
constexpr std::string_view kHead = "ZUVA progress 1\n";

bool MakeFolders(const std::string &path)
{
    // Makes each parent in turn: "/home/u/x" gives "/home", "/home/u", then the whole path once
    // find returns npos, which also ends the loop.
    for (std::size_t slash = 1; slash != std::string::npos;) {
        slash = path.find('/', slash + 1);
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    // EEXIST is also what mkdir reports when a plain file has the name, so the last check asks
    // whether the path really is a folder.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

const char kHex[] = "0123456789abcdef";

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads the text up to the next line end; false at the end of the text.
bool TakeLine(std::string_view &text, std::string_view &line)
{
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos)
        return false;
    line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return true;
}

// The word must be followed by a space, and both are consumed; on failure the line is left as it
// was.
bool TakeWord(std::string_view &line, std::string_view word)
{
    if (line.substr(0, word.size()) != word || line.size() == word.size() || line[word.size()] != ' ')
        return false;
    line.remove_prefix(word.size() + 1);
    return true;
}

// Consumes a number and at most one space after it. Text that stops the number early, such as the
// x in "12x", stays in line, so callers must check that nothing is left. A value too large for T
// fails.
template <typename T> bool TakeNumber(std::string_view &line, T &value, int base = 10)
{
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value, base);
    if (ec != std::errc() || end == line.data())
        return false;
    line.remove_prefix(std::size_t(end - line.data()));
    if (!line.empty() && line[0] == ' ')
        line.remove_prefix(1);
    return true;
}

}  // namespace

std::string ZUVAProgressFolder()
{
    // A relative or unset value is passed over, since a relative one would depend on the working
    // directory. With neither variable usable the result is empty.
    const char *state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/')
        return std::string(state) + "/zuva/progress";
    const char *home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.local/state/zuva/progress";
    return {};
}

std::uint64_t ZUVAContentKey(std::string_view content)
{
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : content) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, so the key
        // is the same on either kind of platform. The key names the progress files, so a change to
        // this calculation would leave existing ones unfound.
        h ^= std::uint8_t(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::string ZUVAProgressFileFor(const std::string &folder, const std::string &designPath)
{
    // Designs without a path all share this one file.
    if (designPath.empty())
        return folder + "/untitled.progress";
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(ZUVAContentKey(designPath)));
    return folder + "/" + name + ".progress";
}

// Writes the layout ZUVAParseProgress reads, so the two must change together. The record needs an
// index and a mark for every one of its width x height cells; neither length is checked here.
std::string ZUVAFormatProgress(const ZUVAProgressRecord &r)
{
    std::string out(kHead);
    out += "path " + std::to_string(r.designPath.size()) + " " + r.designPath + "\n";
    char key[32];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(r.contentKey));
    out += std::string("content ") + key + "\n";
    out += "size " + std::to_string(r.cells.width) + " " + std::to_string(r.cells.height) + "\n";
    out += "palette " + std::to_string(r.cells.palette.size());
    for (const std::uint32_t color : r.cells.palette) {
        char hex[16];
        std::snprintf(hex, sizeof hex, " %08x", color);
        out += hex;
    }
    out += "\n";
    for (int y = 0; y < r.cells.height; ++y) {
        for (int x = 0; x < r.cells.width; ++x) {
            const std::uint8_t i = r.cells.At(x, y);
            // High digit first and always two digits, so each cell has a fixed place in the row:
            // index 27 is written as 1b.
            out += kHex[i >> 4];
            out += kHex[i & 15];
        }
        out += ' ';
        for (int x = 0; x < r.cells.width; ++x)
            out += r.marks[std::size_t(y) * std::size_t(r.cells.width) + std::size_t(x)] != 0 ? '1' : '0';
        out += '\n';
    }
    out += "end\n";
    return out;
}

// Everything is read into a local record that is moved out only at the end, so a failed parse
// leaves the caller's record unchanged.
bool ZUVAParseProgress(std::string_view text, ZUVAProgressRecord &record)
{
    ZUVAProgressRecord r;
    if (text.size() > kZUVAMaxProgressFile || text.substr(0, kHead.size()) != kHead)
        return false;
    text.remove_prefix(kHead.size());
    // The path: its length, then exactly that many bytes (a path may hold a line end).
    std::size_t pathLength = 0;
    // The length limit is tested before 1 is added to the length, so a huge number in the file
    // cannot wrap the sum around and pass the size test.
    if (!TakeWord(text, "path") || !TakeNumber(text, pathLength) || pathLength > 4096 || text.size() < pathLength + 1 ||
        text[pathLength] != '\n')
        return false;
    r.designPath = std::string(text.substr(0, pathLength));
    text.remove_prefix(pathLength + 1);
    std::string_view line;
    if (!TakeLine(text, line) || !TakeWord(line, "content") || line.size() != 16 || !TakeNumber(line, r.contentKey, 16) ||
        !line.empty())
        return false;
    // from_chars accepts a minus sign for int, hence the tests below zero. The upper limit also
    // bounds the memory reserved for the cells further down.
    if (!TakeLine(text, line) || !TakeWord(line, "size") || !TakeNumber(line, r.cells.width) ||
        !TakeNumber(line, r.cells.height) || !line.empty() || r.cells.width < 0 || r.cells.height < 0 ||
        r.cells.width > CZUVAData::kMaxBoardSide || r.cells.height > CZUVAData::kMaxBoardSide)
        return false;
    std::size_t colors = 0;
    // A cell's index is one byte, so more than 256 colors could never be used.
    if (!TakeLine(text, line) || !TakeWord(line, "palette") || !TakeNumber(line, colors) || colors > 256)
        return false;
    for (std::size_t i = 0; i < colors; ++i) {
        std::uint32_t color = 0;
        if (line.size() < 8 || !TakeNumber(line, color, 16))
            return false;
        r.cells.palette.push_back(color);
    }
    if (!line.empty())
        return false;
    const std::size_t w = std::size_t(r.cells.width);
    r.cells.index.reserve(w * std::size_t(r.cells.height));
    r.marks.reserve(w * std::size_t(r.cells.height));
    for (int y = 0; y < r.cells.height; ++y) {
        // The exact length keeps all the indexing below within the line. A width of 4 needs 13
        // characters: 8 hex digits, the space at position 8 and 4 marks.
        if (!TakeLine(text, line) || line.size() != 3 * w + 1 || line[2 * w] != ' ')
            return false;
        for (std::size_t x = 0; x < w; ++x) {
            const int hi = HexDigit(line[2 * x]), lo = HexDigit(line[2 * x + 1]);
            if (hi < 0 || lo < 0)
                return false;
            r.cells.index.push_back(std::uint8_t(hi * 16 + lo));
        }
        for (std::size_t x = 0; x < w; ++x) {
            const char c = line[2 * w + 1 + x];
            if (c != '0' && c != '1')
                return false;
            // A mark on an empty peg is accepted here; CZUVABuildMarks::SetMarkBytes drops it.
            r.marks.push_back(c == '1' ? 1 : 0);
        }
    }
    // The closing line shows that the file was not cut short after its last row, and nothing may
    // follow it.
    if (!TakeLine(text, line) || line != "end" || !text.empty())
        return false;
    record = std::move(r);
    return true;
}

ZUVAProgressRead ZUVAReadProgressFile(const std::string &file, ZUVAProgressRecord &record)
{
    std::string content;
    // The condition turns true once more than the largest allowed file has been read; the parser
    // refuses text of that size as well.
    const int err = ZUVAReadFileUntil(file, content,
                                      [](std::string_view read) { return read.size() > kZUVAMaxProgressFile; });
    if (err == ENOENT)
        return ZUVAProgressRead::Missing;
    // Every error other than a missing file counts as damaged, a file that cannot be opened
    // included. The record is filled only when the result is Read.
    if (err != 0 || !ZUVAParseProgress(content, record))
        return ZUVAProgressRead::Damaged;
    return ZUVAProgressRead::Read;
}

void ZUVAWriteProgressFile(const std::string &file, const ZUVAProgressRecord &record)
{
    const std::size_t slash = file.rfind('/');
    // A bare file name, or a file directly under the root, has no folder to make.
    if (slash != std::string::npos && slash > 0 && !MakeFolders(file.substr(0, slash)))
        throw CZUVAFileException(file.substr(0, slash), "cannot make the folder");
    const std::string text = ZUVAFormatProgress(record);
    ZUVAWriteFileSafely(file, {text});
}

std::string ZUVASetProgressAside(const std::string &file)
{
    // A new name each time: an older damaged file is not overwritten.
    const std::string aside = file + "." + std::to_string(std::time(nullptr)) + ".damaged";
    // The new name only adds to the old one, so the file stays in its folder. An empty result
    // means the rename failed and the file is still under its old name.
    return ::rename(file.c_str(), aside.c_str()) == 0 ? aside : std::string();
}
