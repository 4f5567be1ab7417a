// Building on a 29 x 29 board (offscreen, real main window in build mode):
// - a drag marking all 841 beads, each mouse event followed by the event
//   loop's turn that repaints, against the same events sent to a widget of
//   the board's size that repaints the peg under the mouse and nothing else
//   (the cell-repaint floor);
// - choosing another color to show strongly (the board drawn again, the
//   progress panel set) against a repaint of the board alone.
// Each iteration measures both back to back, in alternating order; the
// summary gives min, median and max of the ratios.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "AppBenchDrag.h"
#include "AppBenchEditor.h"
#include "BenchSpread.h"
#include "app/ZUVABuildProgress.h"
#include "app/ZUVAMainFrame.h"
#include "commands/ZUVACommandIds.h"
#include "design/ZUVAData.h"
#include "document/ZUVADocument.h"
#include "view/ZUVABuildView.h"
#include "view/ZUVAView.h"

namespace {

constexpr int kPegs = 29;

std::map<std::string, std::vector<double>> g_Figures;

void Record(const std::string &key, double value)
{
    g_Figures[key].push_back(value);
}

void PrintSpread(const std::string &key, double scale, const char *unit, const char *goal = "")
{
    const auto it = g_Figures.find(key);
    if (it == g_Figures.end())
        return;
    const BenchSpread s = SpreadOf(it->second);
    std::printf("%-26s min %9.3f  median %9.3f  max %9.3f %-8s (%zu runs)%s\n", key.c_str(), s.min * scale,
                s.median * scale, s.max * scale, unit, it->second.size(), goal);
}

void InTurn(int iteration, std::initializer_list<std::function<void()>> runs)
{
    std::vector<std::function<void()>> order(runs);
    if (iteration % 2 != 0)
        std::reverse(order.begin(), order.end());
    for (const auto &run : order)
        run();
}

// Repaints the peg under the mouse at the board's pitch, as little as a
// widget that shows a drag can do.
class PegPaintingWidget : public QWidget {
public:
    double pitch = 20;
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
        const QPointF p = event->position();
        color ^= 0x00FFFFFFu;
        update(QRectF(std::floor(p.x() / pitch) * pitch, std::floor(p.y() / pitch) * pitch, pitch, pitch).toAlignedRect());
    }
};

// The editor with a 29 x 29 design of 32 colors in bands, in build mode.
struct BuildBench {
    AppBenchEditor editor{kPegs, 20, 1400, 1000};
    CZUVABuildView *build = nullptr;
    BuildBench()
    {
        CZUVAData made;
        made.ResetToNewDesign(kPegs, kPegs);
        std::vector<ZUVACellChange> cells;
        const CZUVAData &data = editor.View().GetData();
        for (int y = 0; y < kPegs; ++y)
            for (int x = 0; x < kPegs; ++x)
                cells.push_back({x, y, std::uint8_t(1 + (x + y * 3) % std::min(32, data.GetColorCount() - 1))});
        editor.Frame().GetDocument()->ApplyEdit(cells);
        editor.Frame().OnCommand(ID_BEADS_BUILD_MODE);
        build = editor.Frame().GetBuildView();
        QCoreApplication::processEvents();
    }
    CZUVABuildMarks &Marks() const { return editor.Frame().GetBuildProgress()->Marks(); }
};

void BM_MarkDrag841(benchmark::State &state)
{
    BuildBench bench;
    QWidget *board = bench.build->BoardWidget();
    const DragPath path = SerpentinePath(kPegs, kPegs, kPegs * kPegs);
    std::vector<QPoint> points;
    for (const QPoint &cell : path.cells)
        points.push_back(bench.build->CellCenter(cell.x(), cell.y()));
    auto floorWidget = std::make_unique<PegPaintingWidget>();
    floorWidget->pitch = bench.build->PegPitch();
    floorWidget->resize(board->size());
    floorWidget->show();
    QCoreApplication::processEvents();
    PaintCounter boardPaints(board), floorPaints(floorWidget.get());
    // Every drag places all beads anew.
    auto clear = [&](std::size_t) { bench.Marks().Reset(bench.Marks().Cells()); };
    const double n = double(path.cells.size());
    int iteration = 0;
    for (auto _ : state) {
        DragTimes view, floor;
        InTurn(iteration++, {[&] { view = RunDrag(board, points, path, clear, &boardPaints); },
                             [&] { floor = RunDrag(floorWidget.get(), points, path, nullptr, &floorPaints); }});
        if (bench.Marks().MarkedCount() != kPegs * kPegs) {
            state.SkipWithError("the drag did not mark every bead");
            return;
        }
        state.SetIterationTime(view.wallSeconds);
        Record("mark cpu", view.cpuSeconds / n);
        Record("mark floor cpu", floor.cpuSeconds / n);
        Record("mark ratio cpu", view.cpuSeconds / floor.cpuSeconds);
        Record("mark paints per bead", double(view.paints) / n);
    }
    state.counters["x_cell_repaint"] = SpreadOf(g_Figures["mark ratio cpu"]).median;
}

void BM_SwitchColor(benchmark::State &state)
{
    BuildBench bench;
    QWidget *board = bench.build->BoardWidget();
    const std::vector<std::uint8_t> colors = bench.build->BoardColorsByCount();
    std::size_t next = 0;
    int iteration = 0;
    for (auto _ : state) {
        double switchCpu = 0, switchWall = 0, repaintCpu = 0;
        auto runSwitch = [&] {
            const double c0 = ProcessCpuSeconds(), w0 = WallSeconds();
            bench.build->ChooseColor(colors[next++ % colors.size()]);
            // The board's paint and the panel's list, now rather than on a later turn.
            board->repaint();
            bench.build->RefreshProgress();
            QCoreApplication::processEvents();
            switchCpu = ProcessCpuSeconds() - c0;
            switchWall = WallSeconds() - w0;
        };
        auto runRepaint = [&] {
            const double c0 = ProcessCpuSeconds();
            board->repaint();
            QCoreApplication::processEvents();
            repaintCpu = ProcessCpuSeconds() - c0;
        };
        InTurn(iteration++, {runSwitch, runRepaint});
        state.SetIterationTime(switchWall);
        Record("switch cpu", switchCpu);
        Record("switch wall", switchWall);
        Record("switch repaint cpu", repaintCpu);
        Record("switch ratio cpu", switchCpu / repaintCpu);
    }
    state.counters["x_repaint"] = SpreadOf(g_Figures["switch ratio cpu"]).median;
    state.counters["ms"] = SpreadOf(g_Figures["switch wall"]).median * 1e3;
}

}  // namespace

BENCHMARK(BM_MarkDrag841)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchColor)->Iterations(31)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArrayLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1600, "height": 1200,)"
                                     R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"));
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nprocessor time of the whole process; ratios are per iteration, build view over baseline\n");
    PrintSpread("mark cpu", 1e6, "us/bead", "  a drag marking 841 beads, with repaint");
    PrintSpread("mark floor cpu", 1e6, "us/bead", "  the same drag on a peg-repainting widget");
    PrintSpread("mark ratio cpu", 1, "x", "  marking over the cell-repaint floor (goal <= 2)");
    PrintSpread("mark paints per bead", 1, "");
    PrintSpread("switch cpu", 1e3, "ms", "  another color chosen: board and panel");
    PrintSpread("switch wall", 1e3, "ms", "  the same in wall time (goal <= 16)");
    PrintSpread("switch repaint cpu", 1e3, "ms", "  the board repainted alone");
    PrintSpread("switch ratio cpu", 1, "x", "  color switch over the board's repaint");
    return 0;
}
