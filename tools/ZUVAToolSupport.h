#pragma once
// Small pieces both command-line tools need: whole-number arguments in a
// range, a checked end of standard output, and "are these one file".
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "design/ZUVASafeFile.h"

namespace zuvatool {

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
        return std::string(name) + " must be a whole number from " + std::to_string(low) + " to " +
               std::to_string(high) + ", not '" + std::string(text) + "'";
    return {};
}

// Standard output may be a full disk: a batch tool must say so, not only
// fail. Empty when everything written reached it, else the message.
inline std::string StandardOutputError()
{
    // After a failed write inside printf, errno still holds its cause.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return {};
    return "cannot write to standard output: " + ZUVAFileErrorText(errno);
}

// Whether the two paths name one file, however spelled or linked.
inline bool IsSameFile(const std::string &a, const std::string &b)
{
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace zuvatool
