#pragma once
// Small pieces both command-line tools need: their messages in the person's
// language, whole-number arguments in a range, a checked end of standard
// output, and "are these one file".
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "design/ZUVASafeFile.h"
#include "language/ZUVALanguage.h"

namespace zuvatool {

// A message as the person reads it, its %1, %2 ... still to fill.
class Text {
public:
    explicit Text(std::string text) : m_text(std::move(text)) {}
    operator std::string() const { return m_text; }
    // %n becomes the n-th of args, in one pass: an argument that itself
    // holds "%1" (a file name may) stays as it is.
    std::string With(std::initializer_list<std::string_view> args) const
    {
        std::string out;
        for (std::size_t i = 0; i < m_text.size(); ++i) {
            const std::size_t n = i + 1 < m_text.size() && m_text[i] == '%' ? std::size_t(m_text[i + 1] - '0') : 0;
            if (n >= 1 && n <= args.size()) {
                out += *(args.begin() + (n - 1));
                ++i;
            } else {
                out += m_text[i];
            }
        }
        return out;
    }

private:
    std::string m_text;
};

// source (Japanese) translated in context. scripts/update-translations.sh
// reads Message(context, source) as it reads QCoreApplication::translate.
inline Text Message(const char *context, const char *source)
{
    return Text(ZUVATranslated(context, source));
}

inline bool ParseInt(std::string_view text, int &value)
{
    const char *end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// Empty when text is a whole number from low to high (stored in value),
// otherwise the message that says what name wants.
inline std::string ParseRange(std::string_view name, std::string_view text, int low, int high, int &value)
{
    if (!ParseInt(text, value) || value < low || value > high)
        return Message("zuvatool", "%1 には %2 から %3 までの整数を指定してください ('%4' は指定できません)")
            .With({name, std::to_string(low), std::to_string(high), text});
    return {};
}

// Standard output may be a full disk: a batch tool must say so, not only
// fail. Empty when everything written reached it, else the message.
inline std::string StandardOutputError()
{
    // After a failed write inside printf, errno still holds its cause.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return {};
    // Taken before the translation is looked up, which may touch files.
    const std::string cause = ZUVAFileErrorText(errno);
    return Message("zuvatool", "標準出力に書き込めません: %1").With({cause});
}

// Whether the two paths name one file, however spelled or linked.
inline bool IsSameFile(const std::string &a, const std::string &b)
{
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace zuvatool
