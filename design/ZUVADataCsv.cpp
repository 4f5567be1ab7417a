// The design file: comma-separated text, every line ending in CR CR LF.
//   line 1: pins across, pins down, current color, palette count (decimal)
//   line 2: the palette, one COLORREF per entry as six hex digits
//   then one line per row: each cell's index as two hex digits
// The writer produces exact bytes; the reader forgives anything: bad values
// read as 0, missing fields and lines as empty, surplus ones are ignored.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "design/ZUVAData.h"
#include "design/ZUVAFileException.h"
#include "design/ZUVASafeFile.h"

namespace {

constexpr char kLineEnd[] = "\r\r\n";
constexpr std::size_t kLineEndLength = 3;
constexpr char kHexDigits[] = "0123456789abcdef";
// No line is read for more fields than a row of the largest board has
// (the header has 4, the palette at most 254).
constexpr int kMaxFieldsRead = CZUVAData::kMaxBoardSide;
// Digits of a number beyond these cannot change what it reads as: twelve
// digits are past the 32-bit range in base 10 and in base 16 alike.
constexpr int kMaxDigitsKept = 12;

// ---- Writing ----

// Appends v in decimal (no leading zeros).
char *PutDecimal(char *out, unsigned v)
{
    char digits[10];
    int n = 0;
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

// Appends v as "%06x" would: at least six lower-case hex digits.
char *PutColor(char *out, COLORREF v)
{
    int n = 6;
    while (n < 8 && (v >> (4 * n)) != 0)
        ++n;
    for (int i = n - 1; i >= 0; --i)
        *out++ = kHexDigits[(v >> (4 * i)) & 0xF];
    return out;
}

char *PutLineEnd(char *out)
{
    std::memcpy(out, kLineEnd, kLineEndLength);
    return out + kLineEndLength;
}

// ---- Reading ----

// Value of each byte as a digit (either case), 255 for anything else.
struct DigitTable {
    std::uint8_t value[256];
    constexpr DigitTable() : value()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = 255;
        for (int c = '0'; c <= '9'; ++c)
            value[c] = std::uint8_t(c - '0');
        for (int c = 'a'; c <= 'f'; ++c)
            value[c] = std::uint8_t(c - 'a' + 10);
        for (int c = 'A'; c <= 'F'; ++c)
            value[c] = std::uint8_t(c - 'A' + 10);
    }
};
constexpr DigitTable kDigits;

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');  // the C locale's white space
}

// Converts the text at p (never reading at or past end) the way strtol does
// with a 32-bit long: leading white space, an optional sign, in base 16 an
// optional 0x prefix, then digits up to the first non-digit; no digits give
// 0 and values beyond the signed 32-bit range give the nearest limit.
// Returns where the conversion stopped in stop.
std::int32_t ConvertNumber(const char *p, const char *end, unsigned base, const char *&stop)
{
    while (p < end && IsSpace(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (base == 16 && end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;  // without hex digits after it the value is 0 either way
    constexpr std::uint64_t kBeyond = std::uint64_t(1) << 31;  // just past every representable magnitude
    std::uint64_t magnitude = 0;
    for (; p < end; ++p) {
        const unsigned d = kDigits.value[static_cast<unsigned char>(*p)];
        if (d >= base)
            break;
        magnitude = magnitude * base + d;
        if (magnitude > kBeyond)
            magnitude = kBeyond + 1;  // saturated; keep reading the digits
    }
    stop = p;
    if (negative)
        return magnitude >= kBeyond ? INT32_MIN : -static_cast<std::int32_t>(magnitude);
    return magnitude >= kBeyond ? INT32_MAX : static_cast<std::int32_t>(magnitude);
}

// The lines of a file: text up to the next line feed, without it and
// without one carriage return right before it. Past the end: empty lines.
class LineReader {
public:
    LineReader(const char *data, std::size_t size) : m_pNext(data), m_pEnd(data + size) {}
    void Next(const char *&begin, const char *&end)
    {
        begin = end = m_pNext;
        if (m_pNext == m_pEnd)
            return;
        const void *lf = std::memchr(m_pNext, '\n', std::size_t(m_pEnd - m_pNext));
        if (!lf) {
            end = m_pEnd;
            m_pNext = m_pEnd;
            return;
        }
        end = static_cast<const char *>(lf);
        m_pNext = end + 1;
        if (end > begin && end[-1] == '\r')
            --end;
    }

private:
    const char *m_pNext;
    const char *m_pEnd;
};

// The fields of one line, separated by commas. A field past the last one
// reads as -1; an empty field as 0.
class FieldReader {
public:
    FieldReader(const char *begin, const char *end) : m_pPos(begin), m_pEnd(end) {}
    std::int32_t Next(unsigned base)
    {
        if (m_bDone)
            return -1;
        if (m_pPos < m_pEnd && *m_pPos == ',') {
            ++m_pPos;
            return 0;
        }
        // The common case of a written cell: exactly two hex digits.
        if (base == 16 && m_pEnd - m_pPos >= 2) {
            const unsigned hi = kDigits.value[static_cast<unsigned char>(m_pPos[0])];
            const unsigned lo = kDigits.value[static_cast<unsigned char>(m_pPos[1])];
            if ((hi | lo) < 16) {
                if (m_pEnd - m_pPos == 2) {
                    m_pPos = m_pEnd;
                    m_bDone = true;
                    return std::int32_t(hi * 16 + lo);
                }
                if (m_pPos[2] == ',') {
                    m_pPos += 3;
                    return std::int32_t(hi * 16 + lo);
                }
            }
        }
        // The number stops at the comma at the latest (a comma is neither
        // space, sign, prefix nor digit), so the field's comma lies at or
        // after the stop.
        const char *stop;
        const std::int32_t value = ConvertNumber(m_pPos, m_pEnd, base, stop);
        const void *comma = std::memchr(stop, ',', std::size_t(m_pEnd - stop));
        if (comma) {
            m_pPos = static_cast<const char *>(comma) + 1;
        } else {
            m_pPos = m_pEnd;
            m_bDone = true;
        }
        return value;
    }

private:
    const char *m_pPos;
    const char *m_pEnd;
    bool m_bDone = false;
};

std::int32_t InRangeOrZero(std::int32_t v, std::int32_t lo, std::int32_t hi)
{
    return v >= lo && v <= hi ? v : 0;
}

// Line 1: the sizes (0 for a bad one), the current color and the palette count.
struct CsvHeader {
    int across;
    int down;
    std::uint8_t currentColor;
    std::uint8_t colorCount;
};

CsvHeader ReadHeader(const char *begin, const char *end)
{
    FieldReader fields(begin, end);
    CsvHeader header;
    header.across = InRangeOrZero(fields.Next(10), 0, CZUVAData::kMaxBoardSide);
    header.down = InRangeOrZero(fields.Next(10), 0, CZUVAData::kMaxBoardSide);
    header.currentColor = static_cast<std::uint8_t>(InRangeOrZero(fields.Next(10), 0, 255));
    header.colorCount = static_cast<std::uint8_t>(InRangeOrZero(fields.Next(10), 0, CZUVAData::kMaxPaletteCount));
    return header;
}

// A file's text as it is read, boiled down to what the reader takes from
// it: the same lines, each with no more than its first kMaxFieldsRead
// fields, and each field cut to the number it reads as, in the same form
// (white space before it, zeros before its digits, digits past the
// 32-bit range and whatever follows the number all go). Reading the result
// gives exactly what reading the text gives, yet a line of any length
// costs a few bytes a field, and a file without line ends one short line.
class FieldCompactor {
public:
    void Take(std::string_view piece, std::string &out)
    {
        const char *p = piece.data();
        const char *const end = p + piece.size();
        while (p < end) {
            // A cell as the writer writes it ("hh,") is kept as it is.
            if (m_State == State::Space && m_nFields < kMaxFieldsRead && end - p >= 3 && p[2] == ',' &&
                (kDigits.value[static_cast<unsigned char>(p[0])] | kDigits.value[static_cast<unsigned char>(p[1])]) < 16) {
                out.append(p, 3);
                ++m_nFields;
                p += 3;
                continue;
            }
            const char c = *p++;
            if (c == '\n') {
                out.push_back('\n');
                m_nFields = 1;
                StartField();
            } else if (m_nFields > kMaxFieldsRead) {
                // Nothing more of this line is read.
                const void *lf = std::memchr(p, '\n', std::size_t(end - p));
                p = lf ? static_cast<const char *>(lf) : end;
            } else if (c == ',') {
                if (++m_nFields <= kMaxFieldsRead)
                    out.push_back(',');
                StartField();
            } else if (m_State == State::Rest) {
                // Nothing more of this field is read.
                while (p < end && *p != ',' && *p != '\n')
                    ++p;
            } else {
                Field(c, out);
            }
        }
    }

private:
    enum class State { Space, AfterSign, AfterZero, Zeros, Digits, Rest };

    void StartField()
    {
        m_State = State::Space;
        m_nDigits = 0;
    }

    // As ConvertNumber reads: white space, a sign, a 0x prefix, digits.
    void Field(char c, std::string &out)
    {
        switch (m_State) {
        case State::Space:
            if (IsSpace(c))
                return;
            m_State = State::AfterSign;
            if (c == '+' || c == '-') {
                out.push_back(c);
                return;
            }
            [[fallthrough]];
        case State::AfterSign:
            if (c == '0') {
                // Kept: with an x after it, it may be the base-16 prefix.
                out.push_back(c);
                m_State = State::AfterZero;
                return;
            }
            m_State = State::Digits;
            break;
        case State::AfterZero:
            if (c == 'x' || c == 'X') {
                out.push_back(c);
                m_State = State::Zeros;
                return;
            }
            // A second zero: no prefix can follow it, so the zeros may go.
            m_State = c == '0' ? State::Zeros : State::Digits;
            if (c == '0')
                return;
            break;
        case State::Zeros:
            if (c == '0')
                return;
            m_State = State::Digits;
            break;
        case State::Digits:
        case State::Rest:
            break;
        }
        if (m_State == State::Digits) {
            if (kDigits.value[static_cast<unsigned char>(c)] >= 16) {
                m_State = State::Rest;
                return;
            }
            if (m_nDigits++ < kMaxDigitsKept)
                out.push_back(c);
        }
    }

    int m_nFields = 1;  // of the line, counting the one being read
    State m_State = State::Space;
    int m_nDigits = 0;
};

// Tells, as a file is read, when it holds every line the reader uses: the
// header, the palette, and one line per row when both sizes are nonzero.
// Whatever follows is never read, so a huge or growing file costs no more
// than the lines used. The lines are counted as they come in, each once.
class UsedLines {
public:
    bool AllIn(std::string_view text)
    {
        while (m_nFound < m_nNeeded) {
            const char *const data = text.data();
            const void *lf = std::memchr(data + m_nScanned, '\n', text.size() - m_nScanned);
            if (!lf) {
                m_nScanned = text.size();
                return false;
            }
            m_nScanned = std::size_t(static_cast<const char *>(lf) - data) + 1;
            if (m_nFound++ == 0) {
                LineReader lines(data, m_nScanned);
                const char *begin;
                const char *end;
                lines.Next(begin, end);
                const CsvHeader header = ReadHeader(begin, end);
                m_nNeeded = header.across != 0 && header.down != 0 ? 2 + header.down : 2;
            }
        }
        return true;
    }

private:
    std::size_t m_nScanned = 0;
    int m_nFound = 0;
    int m_nNeeded = 1;
};

}  // namespace

std::string CZUVAData::FormatCsv() const
{
    const std::size_t across = m_nPinsAcross;
    const std::size_t down = m_nPinsDown;
    const std::size_t colors = m_nColorCount;
    // Room for the longest header, the palette (up to 8 digits and a comma
    // per entry), the rows (3 bytes a cell) and every line end.
    const std::size_t capacity =
        4 * 11 + kLineEndLength + colors * 9 + kLineEndLength + down * (across * 3 + kLineEndLength);
    std::string text(capacity, '\0');
    char *const start = text.data();
    char *out = start;

    out = PutDecimal(out, m_nPinsAcross);
    *out++ = ',';
    out = PutDecimal(out, m_nPinsDown);
    *out++ = ',';
    out = PutDecimal(out, m_nCurrentColor);
    *out++ = ',';
    out = PutDecimal(out, m_nColorCount);
    out = PutLineEnd(out);

    for (std::size_t i = 0; i < colors; ++i) {
        if (i != 0)
            *out++ = ',';
        out = PutColor(out, m_crColors[i]);
    }
    out = PutLineEnd(out);

    const std::uint8_t *cell = m_Grid.data();
    for (std::size_t y = 0; y < down; ++y) {
        for (std::size_t x = 0; x < across; ++x, ++cell) {
            out[0] = kHexDigits[*cell >> 4];
            out[1] = kHexDigits[*cell & 0xF];
            out[2] = ',';
            out += 3;
        }
        if (across != 0)
            --out;  // no comma after the last cell
        out = PutLineEnd(out);
    }
    text.resize(std::size_t(out - start));
    return text;
}

int CZUVAData::WriteCsv(const std::string &path)
{
    const std::string text = FormatCsv();
    ZUVAWriteFileSafely(path, {text});
    return 1;
}

int CZUVAData::ReadCsv(const std::string &path)
{
    // What is used of the file is in memory before the design changes at
    // all, so a file that fails to open or read leaves the design as it was.
    std::string text;
    FieldCompactor compactor;
    UsedLines used;
    const int err = ZUVAReadFileStream(path, [&](std::string_view piece) {
        compactor.Take(piece, text);
        return used.AllIn(text);
    });
    if (err != 0)
        throw CZUVAFileException(path, ZUVAFileErrorText(err));
    ParseCsv(text.data(), text.size());
    return 1;
}

void CZUVAData::ParseCsv(const char *data, std::size_t size)
{
    LineReader lines(data, size);
    const char *begin;
    const char *end;

    lines.Next(begin, end);
    const CsvHeader header = ReadHeader(begin, end);
    const int across = header.across;
    const int down = header.down;
    m_nCurrentColor = header.currentColor;
    m_nColorCount = header.colorCount;

    // Line 2 is the palette even when the count is 0; entries at and above
    // the count keep what they held.
    lines.Next(begin, end);
    FieldReader palette(begin, end);
    for (int i = 0; i < m_nColorCount; ++i)
        m_crColors[std::size_t(i)] = static_cast<COLORREF>(InRangeOrZero(palette.Next(16), 0, 0xFFFFFF));

    // A zero dimension reads no rows: the grid, its counts and the history stay.
    if (across == 0 || down == 0)
        return;

    m_nPinCounts.fill(0);
    Reshape(across, down, 1);
    const unsigned colorCount = m_nColorCount;
    std::uint8_t *cell = m_Grid.data();
    for (int y = 0; y < down; ++y) {
        lines.Next(begin, end);
        int x = 0;
        // Cells as written ("hh,") in a tight loop; whatever else the line
        // holds goes through the general field rules from where it stopped.
        const char *p = begin;
        for (; x < across && end - p >= 3 && p[2] == ','; ++x, p += 3) {
            const unsigned hi = kDigits.value[static_cast<unsigned char>(p[0])];
            const unsigned lo = kDigits.value[static_cast<unsigned char>(p[1])];
            if ((hi | lo) >= 16)
                break;
            const unsigned v = hi * 16 + lo;
            const std::uint8_t index = v < colorCount ? static_cast<std::uint8_t>(v) : 0;
            *cell++ = index;
            ++m_nPinCounts[index];
        }
        FieldReader row(p, end);
        for (; x < across; ++x, ++cell) {
            const std::int32_t v = row.Next(16);
            // An index the palette does not hold reads as an empty cell.
            if (v > 0 && v < std::int32_t(colorCount)) {
                *cell = static_cast<std::uint8_t>(v);
                ++m_nPinCounts[std::size_t(v)];
            }
        }
    }
    m_nPinCounts[0] = 0;  // empty cells are not counted
}
