// The settings file, read and written like the Windows profile functions.
//
// Layout understood: lines end in LF or CR LF; a line whose first non-blank
// character is '[' and which holds a ']' starts a section named by the text
// between them; inside a section a line with '=' is a key (the text before
// '=') and its value (the text after it), both without surrounding blanks.
// Every other line (comments, blank lines, anything else) is kept as it is.
// Only the first section of a name counts, and in it the first key of a name.
#include "design/ZUVASettings.h"

#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

#include "design/ZUVAData.h"
#include "design/ZUVAFileException.h"
#include "design/ZUVASafeFile.h"

namespace {

constexpr char kSection[] = "ZUVA";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// What the text says about one key, found in a single pass.
struct KeyLookup {
    bool sectionFound = false;
    // Just past the last non-blank line of the section (its header when it
    // has no other lines), and whether that line lacks a line end (the
    // file's last line).
    std::size_t sectionEnd = 0;
    bool sectionEndOpen = false;
    std::string_view sectionLineEnd;  // that line's line end, when it has one
    bool keyFound = false;
    std::size_t valueBegin = 0;  // the value, without surrounding blanks
    std::size_t valueEnd = 0;
    std::string_view firstLineEnd;  // the file's first line end, if any
};

KeyLookup LookUp(std::string_view text, std::string_view section, std::string_view key)
{
    KeyLookup found;
    // A UTF-8 byte order mark is not part of the first line's text.
    std::size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    bool inSection = false;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        const std::size_t lineEnd = lf == std::string_view::npos ? text.size() : lf + 1;
        std::size_t contentEnd = lf == std::string_view::npos ? text.size() : lf;
        if (lf != std::string_view::npos && contentEnd > pos && text[contentEnd - 1] == '\r')
            --contentEnd;
        const std::string_view eol = text.substr(contentEnd, lineEnd - contentEnd);
        if (found.firstLineEnd.empty())
            found.firstLineEnd = eol;
        const std::string_view content = text.substr(pos, contentEnd - pos);
        const std::string_view trimmed = Trim(content);

        const std::size_t close = trimmed.rfind(']');
        if (!trimmed.empty() && trimmed.front() == '[' && close != std::string_view::npos) {
            if (inSection)
                break;  // the end of the first section of that name
            if (!found.sectionFound && SameName(Trim(trimmed.substr(1, close - 1)), section)) {
                found.sectionFound = inSection = true;
                found.sectionEnd = lineEnd;
                found.sectionEndOpen = eol.empty();
                found.sectionLineEnd = eol;
            }
        } else if (inSection && !trimmed.empty()) {
            found.sectionEnd = lineEnd;
            found.sectionEndOpen = eol.empty();
            found.sectionLineEnd = eol;
            const std::size_t equals = content.find('=');
            if (!found.keyFound && equals != std::string_view::npos && SameName(Trim(content.substr(0, equals)), key)) {
                found.keyFound = true;
                std::size_t b = pos + equals + 1, e = contentEnd;
                while (b < e && IsBlank(text[b]))
                    ++b;
                while (e > b && IsBlank(text[e - 1]))
                    --e;
                found.valueBegin = b;
                found.valueEnd = e;
            }
        }
        pos = lineEnd;
    }
    return found;
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The value the way GetPrivateProfileInt takes it: optional blanks and sign,
// hexadecimal after "0x" or "0X", else decimal (a leading 0 does not make it
// octal), digits up to the first other character, no digits giving 0. The
// digits add up in 32 unsigned bits, so the result wraps modulo 2^32 instead
// of stopping at a limit: 4294967297 reads 1, 2147483648 reads INT_MIN.
int ProfileInt(std::string_view value)
{
    std::size_t i = 0;
    while (i < value.size() && IsBlank(value[i]))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
        negative = value[i] == '-';
        ++i;
    }
    std::uint32_t base = 10;
    if (value.substr(i, 2) == "0x" || value.substr(i, 2) == "0X") {
        base = 16;
        i += 2;
    }
    std::uint32_t total = 0;
    for (; i < value.size(); ++i) {
        const int digit = DigitValue(value[i]);
        if (digit < 0 || std::uint32_t(digit) >= base)
            break;
        total = total * base + std::uint32_t(digit);
    }
    if (negative)
        total = 0u - total;
    return static_cast<int>(total);
}

// The file's text for reading; empty (all defaults) when there is none.
std::string TextForReading(const std::string &path)
{
    std::string text;
    if (path.empty() || ZUVAReadWholeFile(path, text) != 0)
        text.clear();
    return text;
}

// Sets the keys in order in one rewrite of the file. False when the file
// exists but cannot be read, or cannot be written; it is then unchanged.
bool WriteProfileValues(const std::string &path, std::string_view section,
                        const std::vector<std::pair<std::string_view, std::string>> &values)
{
    if (path.empty())
        return false;
    try {
        std::string text;
        if (const int err = ZUVAReadWholeFile(path, text); err != 0 && err != ENOENT)
            return false;  // never overwrite what could not be read
        for (const auto &[key, value] : values)
            text = ZUVAProfileTextWithValue(text, section, key, value);
        ZUVAWriteFileSafely(path, {text});
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

}  // namespace

std::string ZUVASettingsPathFor(const std::string &executablePath)
{
    const std::size_t slash = executablePath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = executablePath.rfind('.');
    // Only a dot inside the file name, after its first character, begins an
    // extension: ".zuva" is a hidden file's name, not an extension.
    if (dot != std::string::npos && dot > nameStart)
        return executablePath.substr(0, dot) + ".ini";
    return executablePath + ".ini";
}

int ZUVAProfileIntFromText(std::string_view text, std::string_view section, std::string_view key, int def)
{
    const KeyLookup found = LookUp(text, section, key);
    if (!found.keyFound)
        return def;
    return ProfileInt(text.substr(found.valueBegin, found.valueEnd - found.valueBegin));
}

std::string ZUVAProfileTextWithValue(std::string_view text, std::string_view section, std::string_view key,
                                     std::string_view value)
{
    const KeyLookup found = LookUp(text, section, key);
    std::string result;
    result.reserve(text.size() + section.size() + key.size() + value.size() + 8);
    if (found.keyFound) {
        // Only the value changes; the key's spelling and spacing stay.
        result.append(text.substr(0, found.valueBegin));
        result.append(value);
        result.append(text.substr(found.valueEnd));
        return result;
    }
    // New lines use the file's own line end, "\n" in a new file.
    const std::string_view fileEol = found.firstLineEnd.empty() ? std::string_view("\n") : found.firstLineEnd;
    if (found.sectionFound) {
        // After the section's last non-blank line, so blank lines that
        // separate it from the next section stay below the new key.
        const std::string_view eol = found.sectionEndOpen ? fileEol : found.sectionLineEnd;
        result.append(text.substr(0, found.sectionEnd));
        if (found.sectionEndOpen)
            result.append(eol);
        result.append(key).append("=").append(value).append(eol);
        result.append(text.substr(found.sectionEnd));
        return result;
    }
    result.append(text);
    if (!text.empty() && text.back() != '\n')
        result.append(fileEol);
    result.append("[").append(section).append("]").append(fileEol);
    result.append(key).append("=").append(value).append(fileEol);
    return result;
}

int ZUVAReadProfileInt(const std::string &path, const std::string &section, const std::string &key, int def)
{
    return ZUVAProfileIntFromText(TextForReading(path), section, key, def);
}

bool ZUVAWriteProfileString(const std::string &path, const std::string &section, const std::string &key,
                            const std::string &value)
{
    return WriteProfileValues(path, section, {{key, value}});
}

// Fallbacks for values the program cannot work with:
// - PINX and PINY are cut to their low 16 bits (65552 reads as 16); when
//   either is then outside 1..256 (the sizes a design file can hold), both
//   fall back to 16, so PINX=0 with PINY=40 still starts a 16 x 16 design;
// - PINWIDTH is kept when 1..64, else 12 (zooming moves sizes outside 8..20
//   toward that range one step at a time);
// - GRIDWIDTH is kept when 0..16, else 1.
// Pin size plus grid width is then always positive, and the largest canvas,
// 256 cells of 64 + 16 pixels each way (20464 pixels a side, 1.7 GB), can
// still be allocated on an ordinary desktop.
ZUVADesignSettings ZUVADesignSettingsFromText(std::string_view text)
{
    ZUVADesignSettings s;
    const int across = ZUVAProfileIntFromText(text, kSection, "PINX", 16) & 0xFFFF;
    const int down = ZUVAProfileIntFromText(text, kSection, "PINY", 16) & 0xFFFF;
    if (across >= 1 && across <= CZUVAData::kMaxBoardSide && down >= 1 && down <= CZUVAData::kMaxBoardSide) {
        s.pinsAcross = across;
        s.pinsDown = down;
    }
    const int pinSize = ZUVAProfileIntFromText(text, kSection, "PINWIDTH", 12);
    if (pinSize >= 1 && pinSize <= 64)
        s.pinSize = pinSize;
    const int gridWidth = ZUVAProfileIntFromText(text, kSection, "GRIDWIDTH", 1);
    if (gridWidth >= 0 && gridWidth <= 16)
        s.gridWidth = gridWidth;
    return s;
}

ZUVADesignSettings ZUVAReadDesignSettings(const std::string &path)
{
    return ZUVADesignSettingsFromText(TextForReading(path));
}

void ZUVAWriteDesignSettings(const std::string &path, int pinsAcross, int pinsDown, int pinSize)
{
    WriteProfileValues(path, kSection,
                       {{"PINX", std::to_string(pinsAcross)},
                        {"PINY", std::to_string(pinsDown)},
                        {"PINWIDTH", std::to_string(pinSize)}});
}

ZUVAWindowRect ZUVAWindowRectFromText(std::string_view text)
{
    ZUVAWindowRect r;
    r.left = ZUVAProfileIntFromText(text, kSection, "LEFT", 240);
    r.top = ZUVAProfileIntFromText(text, kSection, "TOP", 120);
    r.right = ZUVAProfileIntFromText(text, kSection, "RIGHT", 500);
    r.bottom = ZUVAProfileIntFromText(text, kSection, "BOTTOM", 440);
    r.valid = r.left >= 0 && r.top >= 0 && r.right >= 0 && r.bottom >= 0;
    return r;
}

ZUVAWindowRect ZUVAReadWindowRect(const std::string &path)
{
    return ZUVAWindowRectFromText(TextForReading(path));
}

void ZUVAWriteWindowRect(const std::string &path, int left, int top, int right, int bottom)
{
    WriteProfileValues(path, kSection,
                       {{"LEFT", std::to_string(left)},
                        {"TOP", std::to_string(top)},
                        {"RIGHT", std::to_string(right)},
                        {"BOTTOM", std::to_string(bottom)}});
}
