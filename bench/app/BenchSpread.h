#pragma once
// Least, middle and greatest of a few figures gathered over interleaved runs.
#include <algorithm>
#include <vector>

struct BenchSpread {
    double min = 0, median = 0, max = 0;
};

inline BenchSpread SpreadOf(std::vector<double> values)
{
    BenchSpread s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    s.min = values.front();
    s.max = values.back();
    const std::size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return s;
}
