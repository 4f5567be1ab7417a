#pragma once
// Starts a windowed program on the X display of the environment and measures
// the time until its main window is on the screen with the board painted,
// and its peak memory; then kills it.
//
// "Painted" is judged from outside, the same way for every program: every
// few milliseconds `xdotool search --onlyvisible` asks whether a viewable
// window of the child's process with the given name exists; once one does,
// ImageMagick's `import` grabs it and the grab must show the board (see
// StartupContent.h), else the polling goes on. The time is taken at the
// start of the poll that succeeded, so it is late by at most one poll.
#include <QSize>
#include <string>
#include <vector>

struct StartupTarget {
    std::vector<std::string> argv;  // argv[0]: the program's path
    std::vector<std::string> env;   // NAME=value added to the environment
    std::string windowName;         // a regular expression for xdotool --name
    std::string errorLog;           // where the program's stderr goes ("" for nowhere)
};

struct StartupRun {
    bool ok = false;
    std::string failure;
    double seconds = 0;     // from starting the process to the painted window
    long peakKiB = 0;       // VmHWM, read after the settle time, just before the kill
    QSize window;           // the painted window's size
    int polls = 0;
};

StartupRun MeasureStartup(const StartupTarget &target, double timeoutSeconds, double settleSeconds);
