#pragma once
// Text from outside (a palette file downloaded from anywhere) as a terminal
// may be shown it: the control characters a terminal acts on, C0, DEL and
// C1 (ESC [2J clears the screen, ESC ] 0; retitles the window), written out
// as \xNN escapes instead, so they are seen and never obeyed.
#include <string>
#include <string_view>

inline std::string ZUVATerminalText(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // C1 controls come in UTF-8 as C2 80 to C2 9F, and alone as 80 to 9F.
        const bool c1InUtf8 = c == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
        const bool lone = c >= 0x80 && c <= 0x9F && (i == 0 || static_cast<unsigned char>(text[i - 1]) < 0x80);
        if (c < 0x20 || c == 0x7F || lone) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else if (c1InUtf8) {
            out += "\\u00";
            out += kHex[static_cast<unsigned char>(text[i + 1]) >> 4];
            out += kHex[static_cast<unsigned char>(text[i + 1]) & 0xF];
            ++i;
        } else {
            out += char(c);
        }
    }
    return out;
}

// The columns a UTF-8 text takes on a terminal, counted in characters, not
// bytes ("Caffe Latté" takes 11).
inline std::size_t ZUVATerminalColumns(std::string_view utf8)
{
    std::size_t columns = 0;
    for (const char c : utf8)
        columns += (c & 0xC0) != 0x80;
    return columns;
}

// The text followed by spaces up to that many columns.
inline std::string ZUVAPadToColumns(const std::string &text, std::size_t columns)
{
    const std::size_t used = ZUVATerminalColumns(text);
    return text + std::string(columns > used ? columns - used : 0, ' ');
}
