#pragma once
// How many bytes this process has read from files (and pipes) since the
// object was made: the kernel's count of what read() and its kin returned.
#include <fstream>
#include <string>

class BytesRead {
public:
    BytesRead() : m_nStart(Read()) {}
    long long MiB() const { return (Read() - m_nStart) >> 20; }

private:
    static long long Read()
    {
        std::ifstream io("/proc/self/io");
        for (std::string line; std::getline(io, line);)
            if (line.rfind("rchar:", 0) == 0)
                return std::stoll(line.substr(6));
        return 0;
    }

    long long m_nStart;
};
