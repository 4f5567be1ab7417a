// The live preview of "make from a picture": a 6000 x 4000 JPEG photo is
// opened once, then each option change (width, brand, max colors,
// dithering, background, isolated beads, rare colors) brings the preview up
// to date, with the help of a pool's threads as in the dialog. Each refresh is timed beside a
// whole zuvaimport run of the same photo with the same options, in the
// same round, the two in turns of order (goal: a refresh at most a tenth
// of the run). The summary gives min / median / max of the figures and of
// each round's ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ExportBenchProcess.h"
#include "bench/app/BenchSpread.h"
#include "ImportBenchInputs.h"
#include "import/ZUVABeadSelection.h"
#include "import/ZUVADesignSize.h"
#include "import/ZUVAImportPreview.h"

namespace fs = std::filesystem;

namespace {

// Each option's two values meet both orders (refresh first, zuvaimport
// first) equally often: whatever runs right after zuvaimport on a shared
// machine runs slower for a while.
constexpr int kRounds = 8;

std::map<std::string, std::vector<double>> g_Figures;

// The options as the dialog holds them, and as zuvaimport takes them.
struct Options {
    int width = 128;
    std::string brand = "hama";
    int maxColors = 24;
    bool dither = false;
    std::string background = "none";  // or #rrggbb
    bool despeckle = false;
    int minCount = 1;  // 1: no color is too rare
};

struct Setup {
    std::string importer, photo, output;
    QSize pictureSize;
    std::map<std::string, ZUVABeadPalette> palettes;  // solid and pearl beads, as the dialog keeps them
    std::string sky;                                  // the top left cell's color, as #rrggbb
    CZUVAImportPreview *preview = nullptr;
};
Setup g_Setup;

std::vector<std::string> ImporterArgs(const Options &o)
{
    std::vector<std::string> args = {g_Setup.importer,
                                     "--palette",
                                     o.brand,
                                     "--width",
                                     std::to_string(o.width),
                                     "--max-colors",
                                     std::to_string(o.maxColors),
                                     "--dither",
                                     o.dither ? "floyd-steinberg" : "none",
                                     "--background",
                                     o.background,
                                     "--min-count",
                                     std::to_string(o.minCount)};
    if (o.despeckle)
        args.push_back("--despeckle");
    args.push_back(g_Setup.photo);
    args.push_back(g_Setup.output);
    return args;
}

// What the dialog does when an option changes: hands every option to the
// preview (each unchanged one costs nothing) and asks for the pins.
std::size_t Refresh(const Options &o)
{
    CZUVAImportPreview &preview = *g_Setup.preview;
    QSize size;
    ZUVADesignSize(g_Setup.pictureSize, o.width, 0, size);
    preview.SetPalette(g_Setup.palettes[o.brand]);
    preview.SetSize(size);
    preview.SetMaxColors(o.maxColors);
    preview.SetDither(o.dither ? ZUVADither::FloydSteinberg : ZUVADither::None);
    ZUVACleanupOptions cleanup;
    if (o.background != "none") {
        const QColor color(QString::fromStdString(o.background));
        cleanup.background.mode = ZUVABackground::Mode::Color;
        cleanup.background.color =
            ZUVALinearOf(std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()));
    }
    cleanup.despeckle = o.despeckle;
    cleanup.minCount = o.minCount;
    preview.SetCleanup(cleanup);
    return preview.Pins().size();
}

// Each round flips one option and refreshes, and runs zuvaimport with the
// options as they are then; which comes first turns every second round, so
// that it does not go with the option's value.
void Change(benchmark::State &state, const std::string &name, const std::function<void(Options &)> &flip)
{
    Options options;
    Refresh(options);
    int round = 0;
    for (auto _ : state) {
        flip(options);
        const bool refreshFirst = round++ / 2 % 2 == 0;
        double refresh = 0, run = 0;
        const auto doRefresh = [&] {
            QElapsedTimer timer;
            timer.start();
            benchmark::DoNotOptimize(Refresh(options));
            refresh = double(timer.nsecsElapsed()) / 1e9;
        };
        const auto doRun = [&] {
            // Only its time counts here, and the refresh timed after it must
            // not pay for a fork.
            const BenchProcessResult result = RunBenchProcess(ImporterArgs(options), {}, BenchStart::Spawn);
            run = result.seconds;
            return result.ok;
        };
        if (refreshFirst)
            doRefresh();
        if (!doRun()) {
            state.SkipWithError("zuvaimport failed");
            return;
        }
        if (!refreshFirst)
            doRefresh();
        g_Figures[name + " refresh"].push_back(refresh * 1000);
        g_Figures[name + " zuvaimport"].push_back(run * 1000);
        g_Figures[name + " ratio"].push_back(refresh / run);
        state.SetIterationTime(refresh);
    }
}

void Line(const std::string &what, const std::string &name, const char *unit, const char *goal = "")
{
    const auto it = g_Figures.find(name);
    if (it == g_Figures.end() || it->second.empty())
        return;
    const BenchSpread s = SpreadOf(it->second);
    std::printf("%-52s %9.3f / %9.3f / %9.3f %-3s %s\n", what.c_str(), s.min, s.median, s.max, unit, goal);
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path folder = fs::temp_directory_path() / ("zuva-bench-preview-" + std::to_string(getpid()));
    fs::create_directories(folder);
    g_Setup.importer = (here / "zuvaimport").string();
    g_Setup.photo = (folder / "photo.jpg").string();
    g_Setup.output = (folder / "design.csv").string();
    for (const char *brand : {"hama", "perler"}) {
        ZUVABeadPalette palette;
        const std::string error =
            ZUVALoadBeadPalette(brand, {(here / "../share/zuva/palettes").lexically_normal().string()}, palette);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        ZUVASelectBeads(palette, ZUVABeadSelection{});
        g_Setup.palettes[brand] = palette;
    }
    if (!MakeBenchPhoto(6000, 4000).save(QString::fromStdString(g_Setup.photo), "JPEG", 90)) {
        std::fprintf(stderr, "cannot write the photo in %s\n", folder.c_str());
        return 1;
    }

    // Opened once, as the dialog opens it.
    CZUVAImportPreview preview;
    QThreadPool pool;  // as the dialog's: every core, this thread among them
    preview.SetThreadPool(&pool);
    QElapsedTimer open;
    open.start();
    if (const std::string error = preview.ReadPicture(g_Setup.photo); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const double openMs = double(open.nsecsElapsed()) / 1e6;
    g_Setup.preview = &preview;
    g_Setup.pictureSize = preview.GetPictureSize();
    std::printf("photo: 6000 x 4000 JPEG, opened once in %.1f ms (decoded at %d x %d)\n", openMs,
                preview.GetPicture().width(), preview.GetPicture().height());
    Refresh(Options{});
    QRgb sky = 0;
    preview.CellColor(0, 0, sky);
    g_Setup.sky = QColor(sky).name().toStdString();
    std::printf("start: 128 pins wide, Hama solid and pearl, at most 24 colors, no dithering, no background,\n"
                "isolated beads kept, no color too rare; the background is %s (tolerance 10), the rare\n"
                "colors those of fewer than 30 beads\n",
                g_Setup.sky.c_str());

    const std::vector<std::pair<std::string, std::function<void(Options &)>>> changes = {
        {"width 128 <-> 96", [](Options &o) { o.width = o.width == 128 ? 96 : 128; }},
        {"brand hama <-> perler", [](Options &o) { o.brand = o.brand == "hama" ? "perler" : "hama"; }},
        {"max colors 24 <-> 16", [](Options &o) { o.maxColors = o.maxColors == 24 ? 16 : 24; }},
        {"dither none <-> floyd-steinberg", [](Options &o) { o.dither = !o.dither; }},
        {"background none <-> sky", [](Options &o) { o.background = o.background == "none" ? g_Setup.sky : "none"; }},
        {"isolated beads kept <-> removed", [](Options &o) { o.despeckle = !o.despeckle; }},
        {"min count 1 <-> 30", [](Options &o) { o.minCount = o.minCount == 1 ? 30 : 1; }},
    };
    for (const auto &[name, flip] : changes)
        benchmark::RegisterBenchmark(("refresh/" + name).c_str(),
                                     [name = name, flip = flip](benchmark::State &state) { Change(state, name, flip); })
            ->Iterations(kRounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nmin / median / max over %d rounds; ratios are each round's own\n", kRounds);
    for (const auto &[name, flip] : changes) {
        Line(name + ", refresh", name + " refresh", "ms");
        Line(name + ", zuvaimport run", name + " zuvaimport", "ms");
        Line(name + ", refresh / run", name + " ratio", "x", "(goal <= 0.1)");
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
