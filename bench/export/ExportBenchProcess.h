#pragma once
// Runs a program to its end and reports its wall time and peak memory.
#include <string>
#include <vector>

struct BenchProcessResult {
    bool ok = false;          // started and exited with status 0
    double seconds = 0;       // wall time from start to exit
    long peakRssKiB = 0;      // the child's own maximum resident set
};

// argv[0] is the program's path; env entries ("NAME=value") are added to the
// child's environment. The child's output goes to /dev/null.
BenchProcessResult RunBenchProcess(const std::vector<std::string> &argv, const std::vector<std::string> &env = {});
