#pragma once
// How much the resident memory of this process peaks above where it stood:
// the kernel's high-water mark is set back to the present when measuring starts.
#include <fstream>
#include <string>

class PeakMemory {
public:
    PeakMemory()
    {
        std::ofstream("/proc/self/clear_refs") << "5";
        m_nStartKiB = Read("VmRSS:");
    }
    // The peak since the start, above the resident memory at the start.
    long GrowthMiB() const { return (Read("VmHWM:") - m_nStartKiB) / 1024; }

private:
    static long Read(const char *field)
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind(field, 0) == 0)
                return std::stol(line.substr(std::string(field).size()));
        return 0;
    }

    long m_nStartKiB;
};
