/*
 * Builds paths of cells over a board and times a mouse drag along them. A path also records where
 * each pass begins, which RunDrag uses to call beforePass at the right step. RunDrag takes the
 * matching widget points separately, one for each cell and in the same order.
 */
#include "AppBenchDrag.h"

#include <QEvent>
#include <algorithm>

#include "AppBenchEditor.h"

DragPath SerpentinePath(int cols, int rows, int count)
{
    DragPath path;
    path.passStarts.push_back(0);
    for (int y = 0; y < rows; ++y)
        for (int i = 0; i < cols; ++i) {
            // Asking for more cells than the board has simply yields the whole board.
            if (int(path.cells.size()) == count)
                return path;
            // Odd rows run backwards: with 4 columns, row 0 visits 0, 1, 2, 3 and row 1 visits 3,
            // 2, 1, 0.
            path.cells.emplace_back(y % 2 == 0 ? i : cols - 1 - i, y);
        }
    return path;
}

// On a 2 x 2 board with serpentine A, B, C, D, a count of 8 gives A, B, C, D, C, B, A, B with
// passes starting at 0, 4 and 7. Going beyond one step needs a board of at least two cells.
DragPath BackAndForthPath(int cols, int rows, int count)
{
    const DragPath one = SerpentinePath(cols, rows, cols * rows);
    DragPath path;
    std::vector<QPoint> pass = one.cells;
    path.cells.push_back(pass.front());
    path.passStarts.push_back(0);
    std::size_t next = 1;  // the turning cell was just painted: the new pass starts beyond it
    while (int(path.cells.size()) < count) {
        if (next == pass.size()) {
            std::reverse(pass.begin(), pass.end());
            next = 1;
            path.passStarts.push_back(path.cells.size());
        }
        path.cells.push_back(pass[next++]);
    }
    return path;
}

DragTimes RunDrag(QWidget *target, const std::vector<QPoint> &points, const DragPath &path,
                  const std::function<void(std::size_t)> &beforePass, const PaintCounter *counter)
{
    const long paintsBefore = counter ? counter->count : 0;
    std::size_t pass = 0;
    // The clocks start before the loop, so time spent in beforePass is part of the result.
    const double cpu = ProcessCpuSeconds(), wall = WallSeconds();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (pass < path.passStarts.size() && path.passStarts[pass] == i) {
            if (beforePass)
                beforePass(pass);
            ++pass;
        }
        if (i == 0)
            SendMouseAndProcess(target, QEvent::MouseButtonPress, points[i], true, true);
        else
            SendMouseAndProcess(target, QEvent::MouseMove, points[i], false, true);
    }
    // The release repeats the last point, so points must hold at least one.
    SendMouseAndProcess(target, QEvent::MouseButtonRelease, points.back(), true, false);
    DragTimes times;
    times.cpuSeconds = ProcessCpuSeconds() - cpu;
    times.wallSeconds = WallSeconds() - wall;
    times.paints = counter ? counter->count - paintsBefore : 0;
    return times;
}
