// zuvaexport turning a 256 x 256 design at pin size 20 with its legend into
// PNG and BMP, as whole processes, beside two peers in the same run:
// ImageMagick's convert turning the same BMP into a PNG (conversion alone),
// and Tiled's tmxrasterizer drawing the same grid from a map of 21-pixel
// tiles. Prints the ratios and the exporter's peak memory against the
// pictures it must hold (one RGB32 canvas and one 24-bit picture).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ExportBenchInputs.h"
#include "ExportBenchProcess.h"

namespace fs = std::filesystem;

namespace {

struct Figures {
    std::vector<double> seconds;
    long peakKiB = 0;
};
std::map<std::string, Figures> g_Figures;

void RunProcessBench(benchmark::State &state, const std::string &name, const std::vector<std::string> &argv,
                     const std::vector<std::string> &env)
{
    Figures &figures = g_Figures[name];
    for (auto _ : state) {
        const BenchProcessResult run = RunBenchProcess(argv, env);
        if (!run.ok) {
            state.SkipWithError((argv[0] + " failed").c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        figures.seconds.push_back(run.seconds);
        figures.peakKiB = std::max(figures.peakKiB, run.peakRssKiB);
    }
    state.counters["peak_MiB"] = double(figures.peakKiB) / 1024.0;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Resolve(const std::string &path)
{
    std::error_code ec;
    const fs::path real = fs::canonical(path, ec);
    return ec ? std::string() : real.string();
}

void PrintRatio(const char *what, const std::string &ours, const std::string &peer, const char *goal)
{
    const double a = Median(g_Figures[ours].seconds), b = Median(g_Figures[peer].seconds);
    if (a > 0 && b > 0)
        std::printf("%-58s %7.3f s / %7.3f s = %5.2f  (goal %s)\n", what, a, b, a / b, goal);
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);

    const std::string here = fs::read_symlink("/proc/self/exe").parent_path().string();
    const std::string exporter = here + "/zuvaexport";
    const std::string convert = Resolve("/usr/bin/convert");  // the real program, not a wrapper in PATH
    const std::string rasterizer = Resolve("/usr/bin/tmxrasterizer");
    const fs::path folder = fs::temp_directory_path() / ("zuva-bench-export-" + std::to_string(getpid()));
    fs::create_directories(folder);

    const ExportBenchInputs inputs = MakeExportBenchInputs(folder.string());
    const std::string pin = std::to_string(ExportBenchInputs::kPinSize);
    const std::string grid = std::to_string(ExportBenchInputs::kGridWidth);
    const std::string bmpInput = (folder / "input.bmp").string();
    if (!RunBenchProcess({exporter, "--legend", "--pin-size", pin, "--grid-width", grid, inputs.designPath, bmpInput})
             .ok) {
        std::fprintf(stderr, "cannot run %s\n", exporter.c_str());
        return 1;
    }
    std::printf("design: %d x %d pins, %.0f%% of the cells empty; picture at pin size %s with the legend\n",
                ExportBenchInputs::kPins, ExportBenchInputs::kPins, inputs.emptyShare * 100, pin.c_str());

    const std::vector<std::string> offscreen = {"QT_QPA_PLATFORM=offscreen"};
    auto add = [](const std::string &name, std::vector<std::string> args, std::vector<std::string> env) {
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &state) {
            RunProcessBench(state, name, args, env);
        })->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    add("zuvaexport_png", {exporter, "--legend", "--pin-size", pin, "--grid-width", grid, inputs.designPath,
                           (folder / "ours.png").string()}, {});
    add("zuvaexport_bmp", {exporter, "--legend", "--pin-size", pin, "--grid-width", grid, inputs.designPath,
                           (folder / "ours.bmp").string()}, {});
    if (!convert.empty())
        add("convert_bmp_to_png", {convert, bmpInput, (folder / "convert.png").string()}, {});
    else
        std::printf("ImageMagick's convert not found: its comparison is left out\n");
    if (!rasterizer.empty())
        add("tmxrasterizer", {rasterizer, "--no-smoothing", inputs.mapPath, (folder / "tiled.png").string()},
            offscreen);
    else
        std::printf("tmxrasterizer not found: its comparison is left out\n");

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // What the exporter must hold at once: the RGB32 canvas and the 24-bit picture.
    const std::string bmp = (folder / "input.bmp").string();
    std::error_code ec;
    const auto picture24 = double(fs::file_size(bmp, ec)) - 54;
    const long width = ExportBenchInputs::kPins * ExportBenchInputs::kTileSize - ExportBenchInputs::kGridWidth;
    const long height = width + 180;
    const double canvas = double(width) * double(height) * 4;
    std::printf("\npicture %ld x %ld: canvas %.1f MiB + 24-bit picture %.1f MiB = %.1f MiB\n", width, height,
                canvas / 1048576, picture24 / 1048576, (canvas + picture24) / 1048576);
    PrintRatio("zuvaexport PNG (rendering included) vs convert BMP->PNG", "zuvaexport_png", "convert_bmp_to_png",
               "< 1");
    PrintRatio("zuvaexport PNG (rendering included) vs tmxrasterizer", "zuvaexport_png", "tmxrasterizer",
               "<= 0.33");
    PrintRatio("zuvaexport BMP (rendering included) vs convert BMP->PNG", "zuvaexport_bmp", "convert_bmp_to_png",
               "none");
    for (const char *name : {"zuvaexport_png", "zuvaexport_bmp", "convert_bmp_to_png", "tmxrasterizer"}) {
        const long kib = g_Figures[name].peakKiB;
        if (kib > 0)
            std::printf("peak memory %-20s %7.1f MiB = %4.2f x (canvas + 24-bit picture)%s\n", name, kib / 1024.0,
                        double(kib) * 1024 / (canvas + picture24),
                        std::string(name).starts_with("zuvaexport") ? "  (goal <= 1.10)" : "");
    }
    // The process itself (libraries, fonts) without a picture worth the name:
    // the same export of a 1 x 1 design.
    const std::string tiny = (folder / "tiny.csv").string();
    if (FILE *f = std::fopen(tiny.c_str(), "wb")) {
        std::fputs("1,1,1,2\r\r\n000000,ffffff\r\r\n01\r\r\n", f);
        std::fclose(f);
    }
    const BenchProcessResult base =
        RunBenchProcess({exporter, "--legend", tiny, (folder / "tiny.png").string()});
    const long peakPng = g_Figures["zuvaexport_png"].peakKiB;
    if (base.ok && peakPng > 0)
        std::printf("zuvaexport's own baseline (1 x 1 design) %.1f MiB; PNG export peak less that baseline = "
                    "%4.2f x (canvas + 24-bit picture)\n",
                    base.peakRssKiB / 1024.0, double(peakPng - base.peakRssKiB) * 1024 / (canvas + picture24));
    fs::remove_all(folder, ec);
    return 0;
}
