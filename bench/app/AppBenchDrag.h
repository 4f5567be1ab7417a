#pragma once
// Drags for the editor benchmarks: the cells a drag crosses, and one drag
// delivered to a widget as a person's mouse delivers it.
#include <QPoint>
#include <QWidget>
#include <functional>
#include <vector>

class PaintCounter;

struct DragPath {
    std::vector<QPoint> cells;
    // Indexes into cells where a pass over the board begins (0 first).
    std::vector<std::size_t> passStarts;
};

// count distinct cells, row by row, turning at the end of each row of cols
// cells so that every step enters a neighbouring cell.
DragPath SerpentinePath(int cols, int rows, int count);
// count steps over a cols x rows board, back and forth along the serpentine:
// every step enters a cell other than the one before; each pass begins anew.
DragPath BackAndForthPath(int cols, int rows, int count);

struct DragTimes {
    double cpuSeconds = 0;
    double wallSeconds = 0;
    long paints = 0;  // paint events the counted widget received
};

// Press on the first cell, a move into every next cell, release on the last;
// the event loop runs after each. beforePass(n) runs before pass n begins.
DragTimes RunDrag(QWidget *target, const std::vector<QPoint> &points, const DragPath &path,
                  const std::function<void(std::size_t)> &beforePass, const PaintCounter *counter);
