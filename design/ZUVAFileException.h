#pragma once
// The failure of a file operation of the design core (create, open, read, write).
#include <stdexcept>
#include <string>

class CZUVAFileException : public std::runtime_error {
public:
    CZUVAFileException(const std::string &path, const std::string &what)
        : std::runtime_error(what + ": " + path), m_strPath(path) {}
    const std::string &GetPath() const { return m_strPath; }

private:
    std::string m_strPath;
};
