// The editor under a person's hand, on the real main window (offscreen):
// - a drag painting 10,000 cells, each mouse event followed by the event
//   loop's turn that repaints, against the same events sent the same way to
//   a bare widget of the view's size that ignores them (and, for scale, to a
//   widget that repaints the cell under the mouse and nothing else);
// - zooming a 256 x 256 (and a 16 x 16) design from one pin size to
//   another and the paint that follows, and a scroll by one screen at pin
//   size 48, against one QImage::fill of a canvas the window's size.
// - a fill of the whole empty 256 x 256 board at pin size 20 and the paint
//   after it, and its undo with its paint, each against a plain
//   breadth-first walk over a grid of that size plus one QImage::fill of a
//   canvas that size.
// Each iteration measures the editor and its baselines back to back, in
// alternating order; the summary gives min, median and max of the ratios.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "AppBenchDrag.h"
#include "AppBenchEditor.h"
#include "BenchSpread.h"
#include "app/ZUVAMainFrame.h"
#include "commands/ZUVACommandIds.h"
#include "design/ZUVADrawing.h"
#include "document/ZUVADocument.h"
#include "render/ZUVADesignRenderer.h"
#include "view/ZUVAView.h"

namespace {

constexpr int kCells = 10000;
constexpr int kPinSize = 20;
// A window filling a 3840 x 2160 screen: 10,000 cells of pin size 20 fit
// in its view, so the long drag never leaves what is shown.
constexpr int kBigWindowWidth = 3840;
constexpr int kBigWindowHeight = 2160;

// Each figure, one entry per iteration, for the summary.
std::map<std::string, std::vector<double>> g_Figures;

// Repaints the cell under the mouse, as little as a widget that shows a
// drag can do.
class CellPaintingWidget : public QWidget {
public:
    QRgb color = 0xFF000000u;

protected:
    void mousePressEvent(QMouseEvent *event) override { Touch(event); }
    void mouseMoveEvent(QMouseEvent *event) override { Touch(event); }
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor::fromRgb(color));
    }

private:
    void Touch(QMouseEvent *event)
    {
        const QPoint p = event->position().toPoint();
        color ^= 0x00FFFFFFu;
        update(p.x() / (kPinSize + 1) * (kPinSize + 1), p.y() / (kPinSize + 1) * (kPinSize + 1), kPinSize,
               kPinSize);
    }
};

std::unique_ptr<QWidget> ShownLike(std::unique_ptr<QWidget> widget, const QSize &size)
{
    widget->resize(size);
    widget->show();
    QCoreApplication::processEvents();
    return widget;
}

// Runs the measurements of one iteration in order, every other iteration in
// the reverse order, so that none always runs first (cold) or last.
void InTurn(int iteration, std::initializer_list<std::function<void()>> runs)
{
    std::vector<std::function<void()>> order(runs);
    if (iteration % 2 != 0)
        std::reverse(order.begin(), order.end());
    for (const auto &run : order)
        run();
}

void Record(const std::string &key, double value)
{
    g_Figures[key].push_back(value);
}

// A drag of kCells cells on a pins x pins board at pin size 20. On the large
// board every cell is a new one; on the small one the drag goes back and
// forth, the current color changing at each turn, so every step repaints.
void BM_Drag(benchmark::State &state)
{
    const int pins = int(state.range(0));
    AppBenchEditor editor(pins, kPinSize, kBigWindowWidth, kBigWindowHeight);
    CZUVAData &data = const_cast<CZUVAData &>(editor.View().GetDocument().Data());  // the bench's setup
    const QSize visible = editor.VisibleCells();
    DragPath path;
    if (pins * pins > kCells) {
        const int cols = std::min(visible.width(), 125);
        if (cols * visible.height() < kCells) {
            state.SkipWithError("the view shows fewer than 10,000 cells");
            return;
        }
        path = SerpentinePath(cols, (kCells + cols - 1) / cols, kCells);
    } else {
        if (visible.width() < pins || visible.height() < pins) {
            state.SkipWithError("the view does not show the whole board");
            return;
        }
        path = BackAndForthPath(pins, pins, kCells);
    }
    std::vector<QPoint> points;
    for (const QPoint &cell : path.cells)
        points.push_back(editor.CellPoint(cell.x(), cell.y()));

    auto bare = ShownLike(std::make_unique<QWidget>(), editor.Viewport()->size());
    auto painting = ShownLike(std::make_unique<CellPaintingWidget>(), editor.Viewport()->size());
    PaintCounter viewPaints(editor.Viewport()), barePaints(bare.get()), paintingPaints(painting.get());

    // Never the color the cells already have: each drag, and on the small
    // board each pass, paints with the next color.
    int color = 0;
    auto nextColor = [&](std::size_t) {
        color = 1 + color % (data.GetColorCount() - 1);
        data.SetCurrentColor(std::uint8_t(color), 0);
    };
    const std::string name = "drag_" + std::to_string(pins);
    const double n = double(path.cells.size());
    int iteration = 0;
    for (auto _ : state) {
        DragTimes view, still, floor;
        auto runView = [&] { view = RunDrag(editor.Viewport(), points, path, nextColor, &viewPaints); };
        auto runBare = [&] { still = RunDrag(bare.get(), points, path, nullptr, &barePaints); };
        auto runFloor = [&] { floor = RunDrag(painting.get(), points, path, nullptr, &paintingPaints); };
        InTurn(iteration++, {runBare, runView, runFloor});
        if (view.paints < long(path.cells.size())) {
            state.SkipWithError("a step of the drag did not repaint the view");
            return;
        }
        state.SetIterationTime(view.wallSeconds);
        Record(name + " view cpu", view.cpuSeconds / n);
        Record(name + " bare cpu", still.cpuSeconds / n);
        Record(name + " floor cpu", floor.cpuSeconds / n);
        Record(name + " view wall", view.wallSeconds / n);
        Record(name + " bare wall", still.wallSeconds / n);
        Record(name + " ratio cpu", view.cpuSeconds / still.cpuSeconds);
        Record(name + " ratio wall", view.wallSeconds / still.wallSeconds);
        Record(name + " floor ratio cpu", view.cpuSeconds / floor.cpuSeconds);
        Record(name + " view paints per cell", double(view.paints) / n);
        Record(name + " floor paints per cell", double(floor.paints) / n);
    }
    state.counters["view_us_per_cell"] = SpreadOf(g_Figures[name + " view cpu"]).median * 1e6;
    state.counters["bare_us_per_cell"] = SpreadOf(g_Figures[name + " bare cpu"]).median * 1e6;
    state.counters["x_bare"] = SpreadOf(g_Figures[name + " ratio cpu"]).median;
    state.counters["x_cell_repaint"] = SpreadOf(g_Figures[name + " floor ratio cpu"]).median;
    state.counters["paints_per_cell"] = SpreadOf(g_Figures[name + " view paints per cell"]).median;
    state.SetLabel(std::to_string(pins) + " x " + std::to_string(pins) + ", " + std::to_string(path.cells.size()) +
                   " cells, view " + std::to_string(editor.Viewport()->width()) + " x " +
                   std::to_string(editor.Viewport()->height()));
}

// A zoom from one pin size to another and the paint after it, against one
// QImage::fill of a canvas the window's size; the zoom back between
// iterations is not timed. The window draws only what it shows, so the
// figure follows the window, whatever the design's size and the pin size.
void BM_Zoom(benchmark::State &state)
{
    const int pins = int(state.range(0)), from = int(state.range(1)), to = int(state.range(2));
    AppBenchEditor editor(pins, from, 1920, 1080);
    CZUVAView &view = editor.View();
    PaintCounter viewPaints(editor.Viewport());
    QImage canvas(editor.Viewport()->size(), QImage::Format_RGB32);
    canvas.fill(0xFF000000u);
    const std::string name = "zoom_" + std::to_string(pins) + "_" + std::to_string(from) + "_" + std::to_string(to);
    const QPoint centre = editor.Viewport()->rect().center();
    int iteration = 0;
    for (auto _ : state) {
        double fillCpu = 0, fillWall = 0, zoomCpu = 0, zoomWall = 0;
        auto fill = [&] {
            const double cpu = ProcessCpuSeconds(), wall = WallSeconds();
            canvas.fill(0xFF000000u);
            benchmark::ClobberMemory();
            fillCpu = ProcessCpuSeconds() - cpu;
            fillWall = WallSeconds() - wall;
        };
        const long paints = viewPaints.count;
        auto zoom = [&] {
            const double cpu = ProcessCpuSeconds(), wall = WallSeconds();
            view.ZoomTo(to, centre);
            QCoreApplication::processEvents();
            zoomCpu = ProcessCpuSeconds() - cpu;
            zoomWall = WallSeconds() - wall;
        };
        InTurn(iteration++, {fill, zoom});
        if (view.GetData().GetPinSize() != to || viewPaints.count == paints) {
            state.SkipWithError("the zoom did not reach its pin size and paint");
            return;
        }
        state.SetIterationTime(zoomWall);
        Record(name + " zoom cpu", zoomCpu);
        Record(name + " fill cpu", fillCpu);
        Record(name + " ratio cpu", zoomCpu / fillCpu);
        Record(name + " ratio wall", zoomWall / fillWall);
        view.ZoomTo(from, centre);
        QCoreApplication::processEvents();
    }
    state.counters["zoom_ms"] = SpreadOf(g_Figures[name + " zoom cpu"]).median * 1e3;
    state.counters["fill_ms"] = SpreadOf(g_Figures[name + " fill cpu"]).median * 1e3;
    state.counters["x_fill"] = SpreadOf(g_Figures[name + " ratio cpu"]).median;
    state.SetLabel(std::to_string(pins) + " x " + std::to_string(pins) + ", pin " + std::to_string(from) + " to " +
                   std::to_string(to) + ", view " + std::to_string(editor.Viewport()->width()) + " x " +
                   std::to_string(editor.Viewport()->height()));
}

// A scroll by one screen down the 256 x 256 design at pin size 48 and the
// paint after it, against one QImage::fill of a canvas the window's size.
void BM_Scroll48(benchmark::State &state)
{
    AppBenchEditor editor(256, 48, 1920, 1080);
    CZUVAView &view = editor.View();
    PaintCounter viewPaints(editor.Viewport());
    QImage canvas(editor.Viewport()->size(), QImage::Format_RGB32);
    canvas.fill(0xFF000000u);
    QScrollBar *bar = view.verticalScrollBar();
    const int screen = editor.Viewport()->height();
    int iteration = 0;
    for (auto _ : state) {
        double fillCpu = 0, fillWall = 0, scrollCpu = 0, scrollWall = 0;
        auto fill = [&] {
            const double cpu = ProcessCpuSeconds(), wall = WallSeconds();
            canvas.fill(0xFF000000u);
            benchmark::ClobberMemory();
            fillCpu = ProcessCpuSeconds() - cpu;
            fillWall = WallSeconds() - wall;
        };
        const long paints = viewPaints.count;
        const int before = bar->value() + screen > bar->maximum() ? 0 : bar->value();
        bar->setValue(before);
        QCoreApplication::processEvents();
        auto scroll = [&] {
            const double cpu = ProcessCpuSeconds(), wall = WallSeconds();
            bar->setValue(before + screen);
            QCoreApplication::processEvents();
            scrollCpu = ProcessCpuSeconds() - cpu;
            scrollWall = WallSeconds() - wall;
        };
        InTurn(iteration++, {fill, scroll});
        if (bar->value() != before + screen || viewPaints.count == paints) {
            state.SkipWithError("the scroll did not move a screen and paint");
            return;
        }
        state.SetIterationTime(scrollCpu);
        Record("scroll48 cpu", scrollCpu);
        Record("scroll48 fill cpu", fillCpu);
        Record("scroll48 ratio cpu", scrollCpu / fillCpu);
        Record("scroll48 ratio wall", scrollWall / fillWall);
    }
    state.counters["scroll_ms"] = SpreadOf(g_Figures["scroll48 cpu"]).median * 1e3;
    state.counters["x_fill"] = SpreadOf(g_Figures["scroll48 ratio cpu"]).median;
}

// The floor of a fill: visit every cell of a 256 x 256 grid breadth first
// from one corner, then fill a canvas of the board's size once.
double FloorOfFill(QImage &canvas)
{
    const double cpu = ProcessCpuSeconds();
    constexpr int kSide = 256;
    std::vector<std::uint8_t> grid(kSide * kSide, 0);
    std::vector<int> queue{0};
    grid[0] = 1;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int x = queue[next] % kSide, y = queue[next] / kSide;
        const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto &n : around) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= kSide || n[1] >= kSide)
                continue;
            std::uint8_t &cell = grid[std::size_t(n[1] * kSide + n[0])];
            if (cell == 0) {
                cell = 1;
                queue.push_back(n[1] * kSide + n[0]);
            }
        }
    }
    benchmark::DoNotOptimize(queue.data());
    canvas.fill(0xFF000000u);
    benchmark::ClobberMemory();
    return ProcessCpuSeconds() - cpu;
}

void BM_Fill256(benchmark::State &state)
{
    AppBenchEditor editor(256, kPinSize, 1920, 1080);
    CZUVADocument &document = *editor.Frame().GetDocument();
    CZUVAData &data = const_cast<CZUVAData &>(document.Data());  // the bench's setup
    PaintCounter viewPaints(editor.Viewport());
    QImage canvas(CZUVADesignRenderer::CanvasSizeFor(data), QImage::Format_RGB32);
    int iteration = 0;
    for (auto _ : state) {
        double fillCpu = 0, undoCpu = 0, floorCpu = 0, floorUndoCpu = 0;
        const long paints = viewPaints.count;
        auto fill = [&] {
            const double cpu = ProcessCpuSeconds();
            document.ApplyEdit(ZUVAFloodFill(data, 128, 128, 3));
            QCoreApplication::processEvents();
            fillCpu = ProcessCpuSeconds() - cpu;
        };
        auto undo = [&] {
            const double cpu = ProcessCpuSeconds();
            document.Undo();
            QCoreApplication::processEvents();
            undoCpu = ProcessCpuSeconds() - cpu;
        };
        InTurn(iteration, {[&] { floorCpu = FloorOfFill(canvas); }, fill});
        if (data.GetPinCount(3) != 256 * 256 || viewPaints.count == paints) {
            state.SkipWithError("the fill did not cover the board and repaint it");
            return;
        }
        InTurn(iteration++, {[&] { floorUndoCpu = FloorOfFill(canvas); }, undo});
        if (data.GetPinCount(3) != 0) {
            state.SkipWithError("the undo did not take the fill back");
            return;
        }
        state.SetIterationTime(fillCpu + undoCpu);
        Record("fill cpu", fillCpu);
        Record("fill undo cpu", undoCpu);
        Record("fill floor cpu", floorCpu);
        Record("fill ratio cpu", fillCpu / floorCpu);
        Record("fill undo ratio cpu", undoCpu / floorUndoCpu);
    }
    state.counters["fill_ms"] = SpreadOf(g_Figures["fill cpu"]).median * 1e3;
    state.counters["x_floor"] = SpreadOf(g_Figures["fill ratio cpu"]).median;
    state.counters["undo_x_floor"] = SpreadOf(g_Figures["fill undo ratio cpu"]).median;
}

void PrintSpread(const std::string &key, double scale, const char *unit, const char *goal = "")
{
    const auto it = g_Figures.find(key);
    if (it == g_Figures.end())
        return;
    const BenchSpread s = SpreadOf(it->second);
    std::printf("%-34s min %9.3f  median %9.3f  max %9.3f %-6s (%zu runs)%s\n", key.c_str(), s.min * scale,
                s.median * scale, s.max * scale, unit, it->second.size(), goal);
}

}  // namespace

BENCHMARK(BM_Drag)->Arg(256)->Arg(16)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zoom)
    ->Args({256, 19, 20})
    ->Args({256, 20, 48})
    ->Args({256, 48, 3})
    ->Args({16, 19, 20})
    ->Iterations(9)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scroll48)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fill256)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // One screen as large as the largest window measured, so the window is
    // not fitted onto a smaller one.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(kBigWindowWidth + 200)
                       .arg(kBigWindowHeight + 200)
                       .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nprocessor time of the whole process; ratios are per iteration, editor over baseline\n");
    for (const char *pins : {"256", "16"}) {
        const std::string d = std::string("drag_") + pins;
        PrintSpread(d + " view cpu", 1e6, "us/cell");
        PrintSpread(d + " bare cpu", 1e6, "us/cell");
        PrintSpread(d + " floor cpu", 1e6, "us/cell");
        PrintSpread(d + " ratio cpu", 1, "x", "  view over bare widget (goal <= 2)");
        PrintSpread(d + " ratio wall", 1, "x", "  the same in wall time");
        PrintSpread(d + " floor ratio cpu", 1, "x", "  view over cell-repainting widget");
        PrintSpread(d + " view paints per cell", 1, "");
    }
    for (const char *zoom : {"256_19_20", "256_20_48", "256_48_3", "16_19_20"}) {
        const std::string z = std::string("zoom_") + zoom;
        PrintSpread(z + " zoom cpu", 1e3, "ms");
        PrintSpread(z + " fill cpu", 1e3, "ms", "  fill of a window-sized canvas");
        PrintSpread(z + " ratio cpu", 1, "x", "  zoom + paint over fill (goal <= 2)");
        PrintSpread(z + " ratio wall", 1, "x", "  the same in wall time");
    }
    PrintSpread("scroll48 cpu", 1e3, "ms", "  one screen down at pin size 48, and its paint");
    PrintSpread("scroll48 fill cpu", 1e3, "ms", "  fill of a window-sized canvas");
    PrintSpread("scroll48 ratio cpu", 1, "x", "  scroll + paint over fill (goal <= 2)");
    PrintSpread("scroll48 ratio wall", 1, "x", "  the same in wall time");
    PrintSpread("fill cpu", 1e3, "ms", "  fill of the empty 256 x 256 board and its paint");
    PrintSpread("fill undo cpu", 1e3, "ms", "  its undo and paint");
    PrintSpread("fill floor cpu", 1e3, "ms", "  breadth-first walk + one canvas fill");
    PrintSpread("fill ratio cpu", 1, "x", "  fill over the floor (goal <= 3)");
    PrintSpread("fill undo ratio cpu", 1, "x", "  undo over the floor (goal <= 3)");
    return 0;
}
