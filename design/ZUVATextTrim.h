#pragma once
// A line or field of a small text file as people type them: spaces and tabs
// around it, and the carriage return a Windows editor leaves at its end, are
// not part of it.
#include <string_view>

inline std::string_view ZUVATrimLine(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}
