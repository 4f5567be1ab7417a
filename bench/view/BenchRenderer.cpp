// Drawing speed of the design: a whole canvas of the largest board against
// filling the same canvas once (the floor for touching every pixel), and one
// cell at a time, which must not depend on the board's size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <ctime>
#include <memory>

#include "design/ZUVAData.h"
#include "render/ZUVADesignRenderer.h"

namespace {

std::unique_ptr<CZUVAData> MakeDesign(int side, bool painted)
{
    auto data = std::make_unique<CZUVAData>();
    data->ResetToNewDesign(side, side);
    data->SetViewSizes(20, 1);
    if (painted)
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                data->SetPin(x, y, static_cast<std::uint8_t>(1 + (x + y) % 16), 0);
    return data;
}

QImage MakeCanvas(const CZUVAData &data)
{
    QImage canvas(CZUVADesignRenderer::CanvasSizeFor(data), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

// This thread's processor time: the machine is shared, and a ratio of
// processor times does not swing with the other processes' load.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Mean of a few QImage::fill runs of the canvas: the baseline of the ratio.
double FillSeconds(QImage &canvas)
{
    constexpr int kRuns = 10;
    const double start = ThreadSeconds();
    for (int i = 0; i < kRuns; ++i) {
        canvas.fill(0xFF000000u);
        benchmark::ClobberMemory();
    }
    return (ThreadSeconds() - start) / kRuns;
}

void BM_FillCanvas_256(benchmark::State &state)
{
    auto data = MakeDesign(256, false);
    QImage canvas = MakeCanvas(*data);
    for (auto _ : state) {
        canvas.fill(0xFF000000u);
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = double(canvas.width()) * canvas.height();
}

// Draws the whole 256 x 256 board at pin size 20 (5375 x 5375) once per
// iteration and reports "x_fill": its processor time over that of one fill of
// the same canvas, measured in the same run. A clip covering the canvas turns
// the direct pixel writes off, so every fill goes through QPainter, as on a
// printer.
void DrawWholeBoard(benchmark::State &state, bool painted, bool throughPainter)
{
    auto data = MakeDesign(256, painted);
    QImage canvas = MakeCanvas(*data);
    CZUVADesignRenderer renderer(*data);
    renderer.SetCanvasSize(canvas.width(), canvas.height());
    const double fill = FillSeconds(canvas);
    const double start = ThreadSeconds();
    for (auto _ : state) {
        QPainter painter(&canvas);
        if (throughPainter)
            painter.setClipRect(canvas.rect());
        renderer.DrawDesign(painter);
        painter.end();
        benchmark::ClobberMemory();
    }
    const double draw = (ThreadSeconds() - start) / double(state.iterations());
    state.counters["x_fill"] = draw / fill;
    state.counters["fill_ms"] = fill * 1e3;
    state.counters["draw_ms"] = draw * 1e3;
}

// A window's worth (1916 x 1005, the view of a 1920 x 1080 window) of the
// 256 x 256 board drawn from the design at a pin size, as the window paints
// it after a zoom or a scroll, against one fill of an image that size.
void BM_DrawWindowArea(benchmark::State &state)
{
    const int pinSize = int(state.range(0));
    auto data = MakeDesign(256, state.range(1) != 0);
    data->SetViewSizes(pinSize, 1);
    CZUVADesignRenderer renderer(*data);
    const QSize canvas = CZUVADesignRenderer::CanvasSizeFor(*data);
    renderer.SetCanvasSize(canvas.width(), canvas.height());
    QImage window(1916, 1005, QImage::Format_RGB32);
    const double fill = FillSeconds(window);
    const QPoint origin(canvas.width() / 3, canvas.height() / 3);
    const double start = ThreadSeconds();
    for (auto _ : state) {
        renderer.DrawDesignArea(window, origin);
        benchmark::ClobberMemory();
    }
    const double draw = (ThreadSeconds() - start) / double(state.iterations());
    state.counters["x_fill"] = draw / fill;
    state.counters["fill_ms"] = fill * 1e3;
    state.counters["draw_ms"] = draw * 1e3;
    state.SetLabel(std::string(state.range(1) ? "every cell painted" : "empty") + ", pin " +
                   std::to_string(pinSize));
}

// As a canvas rebuild draws it, empty or with every cell painted.
void BM_DrawDesign_256(benchmark::State &state)
{
    DrawWholeBoard(state, state.range(0) != 0, false);
    state.SetLabel(state.range(0) ? "every cell painted" : "empty");
}

void BM_DrawDesign_256_ThroughPainter(benchmark::State &state)
{
    DrawWholeBoard(state, false, true);
}

// One cell of a side x side board at pin size 20, drawn on an open painter
// as a mouse edit does, empty (checker and hole mark) or painted.
void BM_DrawCell(benchmark::State &state)
{
    const int side = static_cast<int>(state.range(0));
    const bool painted = state.range(1) != 0;
    auto data = MakeDesign(side, false);
    QImage canvas = MakeCanvas(*data);
    CZUVADesignRenderer renderer(*data);
    renderer.SetCanvasSize(canvas.width(), canvas.height());
    QPainter painter(&canvas);
    // The same 16 x 16 cells on either board, so both touch as much memory.
    int i = 0;
    for (auto _ : state) {
        const int x = i % 16, y = (i / 16) % 16;
        renderer.DrawCell(painter, x, y, painted ? 5 : 0);
        ++i;
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::string(painted ? "painted" : "empty") + ", board " + std::to_string(side));
}

}  // namespace

BENCHMARK(BM_FillCanvas_256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawDesign_256)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawDesign_256_ThroughPainter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawWindowArea)
    ->ArgsProduct({{3, 8, 12, 20, 48}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawCell)->Args({16, 0})->Args({256, 0})->Args({16, 1})->Args({256, 1});

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
