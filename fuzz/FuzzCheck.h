#pragma once
// A fuzz target's invariant: when it does not hold, the run stops here and
// the fuzzer keeps the input that broke it.
#include <cstdlib>

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}
