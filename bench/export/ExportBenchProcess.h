#pragma once
// Runs a program to its end and reports its wall time and peak memory.
#include <string>
#include <vector>

struct BenchProcessResult {
    bool ok = false;          // started and exited with status 0
    double seconds = 0;       // wall time from start to exit
    long peakRssKiB = 0;      // the child's own maximum resident set
};

// How the program is started. Fork: its peak memory is its own, but every
// page of this process is left copy-on-write, and whatever this process
// times next pays a page fault for each page it writes. Spawn: nothing is
// left behind, but the peak memory counts this process's too.
enum class BenchStart { Fork, Spawn };

// argv[0] is the program's path; env entries ("NAME=value") are added to the
// child's environment. The child's output goes to /dev/null.
BenchProcessResult RunBenchProcess(const std::vector<std::string> &argv, const std::vector<std::string> &env = {},
                                   BenchStart start = BenchStart::Fork);
