// zuvaexport turning a 256 x 256 design at pin size 20 with its legend into
// PNG and BMP, as whole processes, beside two peers in the same run:
// ImageMagick's convert turning the same BMP into a PNG (conversion alone),
// and Tiled's tmxrasterizer drawing the same grid from a map of 21-pixel
// tiles, ten rounds with the tools taking turns. Prints min, median and max
// of each, the ratios, and the exporter's peak memory against the one
// picture it must hold (the 24-bit picture) plus its own baseline.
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

// One tool's finished runs. Both lists grow together, so they have the same length.
struct Figures {
    std::vector<double> seconds;
    std::vector<long> peakKiB;
};
// Filled by RunInterleaved under each tool's name and read after the benchmark. Looking up a tool
// that was left out adds an empty entry, so the readers check for empty lists or a median of 0.
std::map<std::string, Figures> g_Figures;

// The name is the key into g_Figures and must match the names main prints; argv[0] is the
// program's path.
struct Tool {
    std::string name;
    std::vector<std::string> argv;
    std::vector<std::string> env;
};

// One iteration runs every tool once, in turn, so a slow spell of the shared
// machine hits all of them alike rather than one tool's runs.
void RunInterleaved(benchmark::State &state, const std::vector<Tool> &tools)
{
    for (auto _ : state) {
        double total = 0;
        for (const Tool &tool : tools) {
            const BenchProcessResult run = RunBenchProcess(tool.argv, tool.env);
            // One failure ends all remaining rounds. Figures recorded until then stay and are
            // still printed, so tools earlier in the list can have one run more than the others.
            if (!run.ok) {
                state.SkipWithError((tool.argv[0] + " failed").c_str());
                return;
            }
            g_Figures[tool.name].seconds.push_back(run.seconds);
            g_Figures[tool.name].peakKiB.push_back(run.peakRssKiB);
            total += run.seconds;
        }
        // The library's own report therefore shows the time of a whole round; the figures for
        // single tools come from g_Figures.
        state.SetIterationTime(total);
    }
}

// Takes a copy because it sorts. An even count gives the upper of the two middle values: of ten
// runs, the sixth smallest. The 0 for no values tells PrintRatio and main that there is nothing to
// compare.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Follows symbolic links to the real file; a path that does not exist gives "", which makes main
// leave that tool out.
std::string Resolve(const std::string &path)
{
    std::error_code ec;
    const fs::path real = fs::canonical(path, ec);
    return ec ? std::string() : real.string();
}

// Prints nothing unless both tools have figures, which also rules out a division by zero. A ratio
// below 1 means ours is faster: 0.5 s against 2 s prints 0.25.
void PrintRatio(const char *what, const std::string &ours, const std::string &peer, const char *goal)
{
    const double a = Median(g_Figures[ours].seconds), b = Median(g_Figures[peer].seconds);
    if (a > 0 && b > 0)
        std::printf("%-58s %7.3f s / %7.3f s = %5.2f  (goal %s)\n", what, a, b, a / b, goal);
}

// Sorts copies of times and peaks separately, so the smallest time and the smallest peak may come
// from different runs.
void PrintSpread(const std::string &name)
{
    std::vector<double> t = g_Figures[name].seconds;
    std::vector<long> m = g_Figures[name].peakKiB;
    if (t.empty())
        return;
    std::sort(t.begin(), t.end());
    std::sort(m.begin(), m.end());
    std::printf("%-20s time min %6.3f median %6.3f max %6.3f s   peak min %6.1f median %6.1f max %6.1f MiB\n",
                name.c_str(), t.front(), Median(t), t.back(), m.front() / 1024.0, m[m.size() / 2] / 1024.0,
                m.back() / 1024.0);
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);

    // The exporter is looked for beside this program, whatever the current folder is.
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
    // This untimed run proves that the exporter works before the rounds start, and makes the BMP
    // that convert reads and whose size later gives the memory allowance.
    if (!RunBenchProcess({exporter, "--legend", "--pin-size", pin, "--grid-width", grid, inputs.designPath, bmpInput})
             .ok) {
        std::fprintf(stderr, "cannot run %s\n", exporter.c_str());
        return 1;
    }
    std::printf("design: %d x %d pins, %.0f%% of the cells empty; picture at pin size %s with the legend\n",
                ExportBenchInputs::kPins, ExportBenchInputs::kPins, inputs.emptyShare * 100, pin.c_str());

    // Lets tmxrasterizer, a Qt program, run without a display; the other tools get no extra
    // environment.
    const std::vector<std::string> offscreen = {"QT_QPA_PLATFORM=offscreen"};
    // The two exporter entries differ only in their output file, so their figures compare PNG with
    // BMP for the same picture.
    std::vector<Tool> tools{
        {"zuvaexport_png",
         {exporter, "--legend", "--pin-size", pin, "--grid-width", grid, inputs.designPath,
          (folder / "ours.png").string()},
         {}},
        {"zuvaexport_bmp",
         {exporter, "--legend", "--pin-size", pin, "--grid-width", grid, inputs.designPath,
          (folder / "ours.bmp").string()},
         {}},
    };
    if (!convert.empty())
        tools.push_back({"convert_bmp_to_png", {convert, bmpInput, (folder / "convert.png").string()}, {}});
    else
        std::printf("ImageMagick's convert not found: its comparison is left out\n");
    if (!rasterizer.empty())
        tools.push_back({"tmxrasterizer", {rasterizer, "--no-smoothing", inputs.mapPath,
                                           (folder / "tiled.png").string()}, offscreen});
    else
        std::printf("tmxrasterizer not found: its comparison is left out\n");
    // The fixed count keeps the library from choosing its own or making trial runs, which would
    // add to g_Figures too. The lambda holds its own copy of the tool list.
    benchmark::RegisterBenchmark("export_rounds", [tools](benchmark::State &state) { RunInterleaved(state, tools); })
        ->Iterations(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    // This is where the tools run, so the printing has to come after it.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const char *name : {"zuvaexport_png", "zuvaexport_bmp", "convert_bmp_to_png", "tmxrasterizer"})
        PrintSpread(name);
    const std::string bmp = (folder / "input.bmp").string();
    std::error_code ec;
    // Takes off the BMP's file header (14 bytes) and info header (40), leaving the pixel rows in
    // bytes.
    const double picture24 = double(fs::file_size(bmp, ec)) - 54;
    PrintRatio("zuvaexport PNG (rendering included) vs convert BMP->PNG", "zuvaexport_png", "convert_bmp_to_png",
               "< 1");
    PrintRatio("zuvaexport PNG (rendering included) vs tmxrasterizer", "zuvaexport_png", "tmxrasterizer",
               "<= 0.33");
    // Stricter than the ratio of medians: the worst of our runs has to beat the peer's typical
    // one.
    const std::vector<double> &ours = g_Figures["zuvaexport_png"].seconds;
    const double tiledMedian = Median(g_Figures["tmxrasterizer"].seconds);
    if (!ours.empty() && tiledMedian > 0)
        std::printf("slowest zuvaexport PNG run %.3f s vs tmxrasterizer's median %.3f s = %.2f  (goal < 1)\n",
                    *std::max_element(ours.begin(), ours.end()), tiledMedian,
                    *std::max_element(ours.begin(), ours.end()) / tiledMedian);

    // The process itself (libraries, fonts) without a picture worth the name:
    // the same export of a 1 x 1 design.
    const std::string tiny = (folder / "tiny.csv").string();
    if (FILE *f = std::fopen(tiny.c_str(), "wb")) {
        std::fputs("1,1,1,2\r\r\n000000,ffffff\r\r\n01\r\r\n", f);
        std::fclose(f);
    }
    // Gives the memory the exporter needs for itself; if this run fails, the memory comparison is
    // skipped.
    const BenchProcessResult base = RunBenchProcess({exporter, "--legend", tiny, (folder / "tiny.png").string()});
    if (base.ok) {
        // Computed in bytes, so the peak in KiB is scaled up. With a 60 MiB picture and a 40 MiB
        // baseline, 110 MiB are allowed, and a median peak of 99 MiB prints as 0.90.
        const double allowed = (picture24 + base.peakRssKiB * 1024.0) * 1.10;
        std::printf("24-bit picture %.1f MiB + zuvaexport's own 1 x 1 baseline %.1f MiB, plus 10%% = %.1f MiB\n",
                    picture24 / 1048576, base.peakRssKiB / 1024.0, allowed / 1048576);
        for (const char *name : {"zuvaexport_png", "zuvaexport_bmp"}) {
            std::vector<long> peaks = g_Figures[name].peakKiB;
            if (peaks.empty())
                continue;
            // Uses the same middle element as Median, which takes doubles and so cannot be given
            // this list.
            std::sort(peaks.begin(), peaks.end());
            std::printf("peak memory %-16s median %6.1f MiB = %4.2f of that allowance  (goal <= 1.00)\n", name,
                        peaks[peaks.size() / 2] / 1024.0, peaks[peaks.size() / 2] * 1024.0 / allowed);
        }
    }
    // Every input and output lies in this folder; with ec a failed removal does not throw after
    // the results are printed.
    fs::remove_all(folder, ec);
    return 0;
}
