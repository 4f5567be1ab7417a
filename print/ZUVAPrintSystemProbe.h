#pragma once
// Whether the print system (the CUPS server that Qt's print support would
// ask) answers at all, found out within a bound. A server that accepts a
// connection and never answers would otherwise hold every CUPS query, and
// the window waiting on it, for minutes.
#include <chrono>

enum class ZUVAPrintSystemState {
    Answers,      // it answered a request
    Unreachable,  // nothing listens there: refused at once, so nobody is kept waiting
    Silent,       // it accepted, or kept us connecting, and gave no answer within the bound
};

// Asks the print system for its default printer on a thread of its own and
// waits at most bound for the answer, keeping the windows painted meanwhile
// (input to them waits until the answer is in). Every step on that thread is
// bounded by CUPS's own timeouts as well, so it ends soon after a silence.
ZUVAPrintSystemState ZUVAProbePrintSystem(std::chrono::milliseconds bound = std::chrono::seconds(4));
