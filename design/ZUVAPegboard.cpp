/*
 * Turns a board argument into a board, or into a fault whose message keeps its placeholders so
 * that it can be translated before they are filled. The named boards are tried first; other text
 * is cut at the x and the @, and each part goes through a strict parser before its range is
 * checked. The caller's board is written only on success, which a null message signals. Going the
 * other way, a board is written in the form the parser reads.
 */
#include "design/ZUVAPegboard.h"

#include <charconv>
#include <system_error>

#include "design/ZUVATextMark.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Only a is lowered, so b must already be lower case, as the names in the table are.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != b[i])
            return false;
    return true;
}

// A count of pegs: plain decimal digits only (no sign, no space); a count
// too large for an int reads as one past the largest board.
bool ParsePegs(std::string_view text, int &pegs)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!IsDigit(c))
            return false;
    // The text is known to be digits, so the one failure left is overflow. The 257 stored then
    // fails the range check, which gives the message about the limits rather than the one about
    // the form.
    if (std::from_chars(text.data(), text.data() + text.size(), pegs).ec != std::errc())
        pegs = kZUVABoardMaxPegs + 1;
    return true;
}

// A pitch: digits, optionally a point and more digits (no sign, exponent,
// "inf" or "nan", which from_chars would take).
bool ParsePitch(std::string_view text, double &pitch)
{
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // A point needs digits on both sides: 5. and .5 are refused. A second point ends up in the
    // fraction and fails the digit test.
    if (whole.empty() || (point != std::string_view::npos && fraction.empty()))
        return false;
    for (char c : whole)
        if (!IsDigit(c))
            return false;
    for (char c : fraction)
        if (!IsDigit(c))
            return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), pitch, std::chars_format::fixed);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::string Quoted(std::string_view text)
{
    // A stranger's argument may be long or hold bytes a terminal acts on.
    std::string out = "'";
    // The cast keeps bytes from 0x80 up, such as those of UTF-8 text, from counting as negative
    // and turning into question marks where char is signed.
    for (char c : text.substr(0, 40))
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return out + (text.size() > 40 ? "...'" : "'");
}

ZUVAPegboardFault Refused(std::string_view text, const char *message)
{
    return {message, Quoted(text), {}};
}

}  // namespace

ZUVAPegboardFault ZUVACheckPegboard(std::string_view text, ZUVAPegboard &board)
{
    for (const ZUVANamedBoard &named : kZUVANamedBoards) {
        if (SameName(text, named.name)) {
            board = {named.name, named.columns, named.rows, named.pitch};
            return {};
        }
    }
    const std::size_t cross = text.find_first_of("xX");
    const std::size_t at = text.find('@');
    if (cross == std::string_view::npos || at == std::string_view::npos || at < cross) {
        ZUVAPegboardFault fault = Refused(
            text, QT_TRANSLATE_NOOP("ZUVADesign", "ボード %1 は、ボードの種類 (%2) でも 32x32@5.1 のような 列x行@ピッチ でもありません"));
        for (const ZUVANamedBoard &named : kZUVANamedBoards)
            fault.names += std::string(fault.names.empty() ? "" : ", ") + named.name;
        return fault;
    }
    ZUVAPegboard read;
    if (!ParsePegs(text.substr(0, cross), read.columns) || !ParsePegs(text.substr(cross + 1, at - cross - 1), read.rows))
        return Refused(text, QT_TRANSLATE_NOOP("ZUVADesign", "ボード %1 の列と行は 32x32@5.1 のように整数で指定してください"));
    if (read.columns < 1 || read.columns > kZUVABoardMaxPegs || read.rows < 1 || read.rows > kZUVABoardMaxPegs)
        return Refused(text, QT_TRANSLATE_NOOP("ZUVADesign", "ボード %1 のペグ数は横、縦とも 1 から 256 です"));
    if (!ParsePitch(text.substr(at + 1), read.pitch))
        return Refused(text, QT_TRANSLATE_NOOP("ZUVADesign",
                                               "ボード %1 のピッチは @ のあとに 5 や 4.99 のような数値 (mm) で指定してください"));
    if (read.pitch < kZUVABoardMinPitch || read.pitch > kZUVABoardMaxPitch)
        return Refused(text, QT_TRANSLATE_NOOP("ZUVADesign", "ボード %1 のピッチは 1.0 から 20.0 mm です"));
    board = read;
    return {};
}

std::string ZUVAPegboardFaultText(const ZUVAPegboardFault &fault, std::string_view message)
{
    // One pass, so an argument holding "%2" stays as it is.
    std::string out;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '%' && i + 1 < message.size() && (message[i + 1] == '1' || message[i + 1] == '2')) {
            out += message[i + 1] == '1' ? fault.argument : fault.names;
            ++i;
        } else {
            out += message[i];
        }
    }
    return out;
}

std::string ZUVAParsePegboard(std::string_view text, ZUVAPegboard &board)
{
    const ZUVAPegboardFault fault = ZUVACheckPegboard(text, board);
    return fault.message == nullptr ? std::string() : ZUVAPegboardFaultText(fault, fault.message);
}

std::string ZUVAPegboardText(const ZUVAPegboard &board)
{
    char pitch[64];
    // Fixed form keeps out an exponent, which ParsePitch would refuse; 5.00 comes out as 5 and
    // 4.99 as itself.
    const auto result = std::to_chars(pitch, pitch + sizeof pitch, board.pitch, std::chars_format::fixed);
    return std::to_string(board.columns) + "x" + std::to_string(board.rows) + "@" +
           std::string(pitch, result.ptr);
}
