// The cleaning steps of a picture import (the background left empty,
// isolated beads given their neighbours' color, rare colors merged), each
// on the 256 x 256 design zuvaimport makes from a 3000 x 3000 JPEG photo in
// Hama colors, beside a whole zuvaimport run of that photo without them in
// the same round, the order turning each round. The summary gives min /
// median / max of each figure and of each round's ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ExportBenchProcess.h"
#include "ImportBenchInputs.h"
#include "bench/app/BenchSpread.h"
#include "import/ZUVABeadSelection.h"
#include "import/ZUVABeadCleanup.h"
#include "import/ZUVACellAverage.h"
#include "import/ZUVAChoiceAndAssignment.h"
#include "import/ZUVAPictureReader.h"
#include "import/ZUVAColorAssignment.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 7;
constexpr int kSide = 256;

// One value per round under each key: a step's name or "zuvaimport" in seconds, and "<step> /
// zuvaimport" for the ratio. Rounds fills it and Line looks the same keys up after the run.
std::map<std::string, std::vector<double>> g_Figures;

// What each step starts from. main fills it once before the benchmarks run, and the steps change
// copies only, so that every round does the same work.
struct Inputs {
    ZUVACellGrid cells;
    std::vector<ZUVALab> labs;  // every cell's
    ZUVABeadGrid grid;          // the design before the cleaning steps
    ZUVABackground background;  // the color of the photo's top left cell
};
Inputs g_In;

// The cleaning steps by name, each giving the number of cells it changed. Each takes a fresh copy
// from g_In, so none sees the result of another; the copying falls within the time measured. The
// map sorts by name, which is also the order of running and printing.
const std::map<std::string, std::function<std::size_t()>> &Steps()
{
    static const std::map<std::string, std::function<std::size_t()>> steps = {
        {"background",
         [] {
             ZUVACellGrid cells = g_In.cells;
             return ZUVARemoveBackground(cells, g_In.labs, g_In.background).removed;
         }},
        {"isolated beads",
         [] {
             ZUVABeadGrid grid = g_In.grid;
             return ZUVARemoveIsolated(grid);
         }},
        {"rare colors",
         [] {
             ZUVABeadGrid grid = g_In.grid;
             return ZUVAMergeRareColors(grid, 20).beadsChanged;
         }},
    };
    return steps;
}

// Each round runs the importer once and every step once, then stores the ratios. A failed import
// ends the benchmark, as its round would have no sound figure to divide by.
void Rounds(benchmark::State &state, const std::vector<std::string> &importer)
{
    int round = 0;
    std::size_t changed = 0;
    for (auto _ : state) {
        // Rounds 0, 2, 4 and 6 start with the import, the others with the steps, so that a drift
        // in the machine's speed does not always favor the same side.
        const bool importFirst = round++ % 2 == 0;
        const auto runImport = [&] {
            // Spawned: a fork would leave this process's pages copy-on-write for the steps timed next.
            const BenchProcessResult run = RunBenchProcess(importer, {}, BenchStart::Spawn);
            g_Figures["zuvaimport"].push_back(run.seconds);
            return run.ok;
        };
        if (importFirst && !runImport()) {
            state.SkipWithError("zuvaimport failed");
            return;
        }
        for (const auto &[name, step] : Steps()) {
            QElapsedTimer timer;
            timer.start();
            // The sum feeds the counter below and also keeps the results in use, so the compiler
            // cannot drop the work.
            changed += step();
            g_Figures[name].push_back(double(timer.nsecsElapsed()) / 1e9);
        }
        if (!importFirst && !runImport()) {
            state.SkipWithError("zuvaimport failed");
            return;
        }
        // Ratios wait until here because in odd rounds the import runs last; only now is back()
        // this round's figure for both. A step of 0.05 s beside an import of 0.5 s gives 0.1.
        for (const auto &[name, step] : Steps())
            g_Figures[name + " / zuvaimport"].push_back(g_Figures[name].back() / g_Figures["zuvaimport"].back());
        // The time the library reports is the import's alone; the steps show up only in the
        // summary.
        state.SetIterationTime(g_Figures["zuvaimport"].back());
    }
    // This adds up all the steps: 300, 20 and 80 cells in each round give 400.
    state.counters["cells_changed_per_round"] = double(changed) / double(round);
}

// Prints nothing for a name without figures, as when a command line filter left the benchmark out.
// find is used because operator[] would add an empty entry.
void Line(const std::string &what, const std::string &name, const char *unit, const char *goal = "")
{
    const auto it = g_Figures.find(name);
    if (it == g_Figures.end() || it->second.empty())
        return;
    const BenchSpread s = SpreadOf(it->second);
    std::printf("%-44s %8.4f / %8.4f / %8.4f %-2s %s\n", what.c_str(), s.min, s.median, s.max, unit, goal);
}

}  // namespace

int main(int argc, char **argv)
{
    // Takes the benchmark library's own flags out of argv before Qt sees the rest.
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    // zuvaimport is looked for beside this program, whatever the working directory is.
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    // The process id keeps the files of two runs at the same time apart.
    const fs::path folder = fs::temp_directory_path() / ("zuva-bench-cleanup-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const ZUVABeadPalette hama = LoadBenchBeads("hama");
    if (hama.empty())
        return 1;
    const std::string photo = (folder / "photo.jpg").string();
    if (!MakeBenchPhoto(3000, 3000).save(QString::fromStdString(photo), "JPEG", 90)) {
        std::fprintf(stderr, "cannot write the photo in %s\n", folder.c_str());
        return 1;
    }

    // The design as zuvaimport makes it, up to the cleaning steps.
    CZUVAPictureReader reader(photo);
    QImage decoded;
    // Asks for 512 x 512 pixels, two each way for every cell of the design.
    if (!reader.Open() || !reader.Read(QSize(2 * kSide, 2 * kSide), decoded)) {
        std::fprintf(stderr, "%s\n", reader.GetError().c_str());
        return 1;
    }
    g_In.cells = ZUVAAverageCells(decoded, kSide, kSide);
    const CZUVALabConverter converter;
    g_In.labs = ZUVALabsOf(converter, g_In.cells.color);
    std::vector<ZUVALinearRgb> colors;
    for (const ZUVABead &bead : hama)
        colors.push_back(ZUVALinearOf(bead.r, bead.g, bead.b));
    const std::vector<ZUVALab> colorLabs = ZUVALabsOf(converter, colors);
    g_In.grid = {kSide, kSide,
                 ZUVAChooseAndAssign({converter, g_In.cells, colors, colorLabs, nullptr}, 0, ZUVADither::None),
                 g_In.labs, colorLabs};
    g_In.background.mode = ZUVABackground::Mode::Color;
    g_In.background.color = g_In.cells.color[0];
    const ZUVADesignQuality quality = ZUVAMeasureDesign(g_In.grid);
    std::printf("photo: 3000 x 3000 JPEG; design %d x %d in %zu Hama colors; %zu isolated beads\n", kSide, kSide,
                hama.size(), quality.isolated);

    const std::vector<std::string> importer = {(here / "zuvaimport").string(), "--palette", "hama", "--width",
                                               std::to_string(kSide), photo, (folder / "design.csv").string()};
    // A fixed iteration count stops the library from calling Rounds with trial counts first, which
    // would put extra values into g_Figures.
    benchmark::RegisterBenchmark("cleanup/steps_vs_zuvaimport",
                                 [=](benchmark::State &state) { Rounds(state, importer); })
        ->Iterations(kRounds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nmin / median / max over %d rounds; ratios are each round's own\n", kRounds);
    Line("zuvaimport without the steps, time", "zuvaimport", "s");
    for (const auto &[name, step] : Steps()) {
        Line(name + ", time", name, "s");
        Line(name + " / zuvaimport", name + " / zuvaimport", "x", "(goal <= 0.2)");
    }
    // With an error code remove_all reports a failure there instead of throwing, so a leftover
    // folder does not spoil a finished run.
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
