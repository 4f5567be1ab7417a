// From starting the process to the first painted main window, and peak
// memory: zuva with the default design (16 x 16, pin size 12) and with
// 256 x 256 at pin size 20, beside Debian's Tiled opening a map of the same
// board (16 x 16 tiles of 12 pixels, 256 x 256 tiles of 20 pixels). Run it
// under an X server with a 24-bit screen; the programs it starts use it:
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_app_startup
// Each program is started afresh (its own empty config folder), measured from
// outside in the same way (see StartupProbe.h) and killed. Each iteration
// starts zuva and Tiled back to back, in alternating order; the summary gives
// min, median and max of each figure and of the per-iteration ratios.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BenchSpread.h"
#include "StartupInputs.h"
#include "StartupProbe.h"

namespace fs = std::filesystem;

namespace {

constexpr double kTimeoutSeconds = 60;
// Memory is read this long after the first paint: what a started program holds.
constexpr double kSettleSeconds = 1.0;
constexpr int kRounds = 7;
constexpr int kRetries = 2;

struct Figures {
    std::vector<double> seconds;
    std::vector<double> peakMiB;
    QSize window;
    int failures = 0;  // starts tried again
};
std::map<std::string, Figures> g_Figures;
fs::path g_Folder;
int g_Run = 0;

// The first line a failed start wrote on stderr.
std::string FirstLine(const fs::path &path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// One start, recorded under name; false when it failed every time.
bool StartOnce(const std::string &name, StartupTarget target)
{
    Figures &figures = g_Figures[name];
    StartupRun run;
    // A start that fails before it shows a window is tried again (a loaded X
    // server now and then refuses a connection); each failure is told.
    for (int attempt = 0; attempt <= kRetries && !run.ok; ++attempt) {
        // A fresh config folder: every start is a first start, for both programs.
        const fs::path home = g_Folder / ("home-" + std::to_string(++g_Run));
        fs::create_directories(home);
        target.env = {"XDG_CONFIG_HOME=" + (home / "config").string(), "XDG_DATA_HOME=" + (home / "data").string(),
                      "XDG_STATE_HOME=" + (home / "state").string()};
        target.errorLog = (home / "stderr.txt").string();
        run = MeasureStartup(target, kTimeoutSeconds, kSettleSeconds);
        if (!run.ok) {
            ++figures.failures;
            std::fprintf(stderr, "%s: %s; stderr: %s\n", name.c_str(), run.failure.c_str(),
                         FirstLine(target.errorLog).c_str());
        }
        std::error_code ec;
        fs::remove_all(home, ec);
    }
    if (!run.ok)
        return false;
    figures.seconds.push_back(run.seconds);
    figures.peakMiB.push_back(double(run.peakKiB) / 1024.0);
    figures.window = run.window;
    return true;
}

// zuva and, when given, Tiled, one after the other in alternating order.
void StartBoth(benchmark::State &state, const std::string &ours, const StartupTarget &zuva,
               const std::string &theirs, const StartupTarget &tiled)
{
    int iteration = 0;
    for (auto _ : state) {
        const bool zuvaFirst = iteration++ % 2 == 0 || tiled.argv.empty();
        bool ok = !zuvaFirst || StartOnce(ours, zuva);
        ok = ok && (tiled.argv.empty() || StartOnce(theirs, tiled));
        ok = ok && (zuvaFirst || StartOnce(ours, zuva));
        if (!ok) {
            state.SkipWithError("a start failed (see above)");
            return;
        }
        const Figures &a = g_Figures[ours];
        state.SetIterationTime(a.seconds.back());
        if (!tiled.argv.empty()) {
            const Figures &b = g_Figures[theirs];
            g_Figures[ours + " / " + theirs + " start"].seconds.push_back(a.seconds.back() / b.seconds.back());
            g_Figures[ours + " / " + theirs + " peak"].seconds.push_back(a.peakMiB.back() / b.peakMiB.back());
        }
    }
    const Figures &a = g_Figures[ours];
    state.counters["peak_MiB"] = SpreadOf(a.peakMiB).median;
    if (!tiled.argv.empty()) {
        state.counters["tiled_s"] = SpreadOf(g_Figures[theirs].seconds).median;
        state.counters["x_tiled"] = SpreadOf(g_Figures[ours + " / " + theirs + " start"].seconds).median;
    }
}

void Summary(const std::string &name, double goalMiB)
{
    const Figures &f = g_Figures[name];
    if (f.seconds.empty())
        return;
    const BenchSpread t = SpreadOf(f.seconds), m = SpreadOf(f.peakMiB);
    std::printf("%-10s window %4d x %-4d  start %6.3f / %6.3f / %6.3f s   peak %6.1f / %6.1f / %6.1f MiB  (%zu runs, "
                "%d retried)",
                name.c_str(), f.window.width(), f.window.height(), t.min, t.median, t.max, m.min, m.median, m.max,
                f.seconds.size(), f.failures);
    if (goalMiB > 0)
        std::printf("  memory goal <= %.1f MiB", goalMiB);
    std::printf("\n");
}

void SummaryRatio(const std::string &name, const char *goal)
{
    const Figures &f = g_Figures[name];
    if (f.seconds.empty())
        return;
    const BenchSpread r = SpreadOf(f.seconds);
    std::printf("%-30s %5.2f / %5.2f / %5.2f x  %s\n", name.c_str(), r.min, r.median, r.max, goal);
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "no X display: run me under xvfb-run -a -s \"-screen 0 1920x1080x24\"\n");
        return 1;
    }

    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    g_Folder = fs::temp_directory_path() / ("zuva-bench-startup-" + std::to_string(getpid()));
    const std::string tiledPath = "/usr/bin/tiled";
    const std::string zuvaDefault = MakeZuvaCopy((here / "zuva").string(), (g_Folder / "zuva-16").string(), 0, 12);
    const std::string zuva256 = MakeZuvaCopy((here / "zuva").string(), (g_Folder / "zuva-256").string(), 256, 20);
    if (zuvaDefault.empty() || zuva256.empty()) {
        std::fprintf(stderr, "cannot copy %s\n", (here / "zuva").c_str());
        return 1;
    }
    const bool haveTiled = fs::exists(tiledPath);
    if (!haveTiled)
        std::printf("%s not found: the comparison is left out\n", tiledPath.c_str());

    auto target = [](std::vector<std::string> argv, const char *windowName) {
        StartupTarget t;
        t.argv = std::move(argv);
        t.windowName = windowName;
        return t;
    };
    // The main windows' titles: "ヌラモ - (no title)" and "board.tmx — Tiled".
    auto add = [&](const std::string &pins, const std::string &zuva, int tiles, int tileSize) {
        const StartupTarget ours = target({zuva}, "no title");
        StartupTarget theirs;
        if (haveTiled)
            theirs = target({tiledPath, MakeTiledMap((g_Folder / ("map-" + pins)).string(), tiles, tileSize)},
                            "board\\.tmx");
        benchmark::RegisterBenchmark(("startup_" + pins).c_str(),
                                     [=](benchmark::State &state) {
                                         StartBoth(state, "zuva_" + pins, ours, "tiled_" + pins, theirs);
                                     })
            ->Iterations(kRounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("16", zuvaDefault, 16, 12);
    add("256", zuva256, 256, 20);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The window draws what it shows and keeps nothing the size of the
    // design, so the goal is the same for any design.
    constexpr double kGoalMiB = 60;
    std::printf("\nmin / median / max; peak memory is VmHWM %.0f s after the first paint\n", kSettleSeconds);
    Summary("zuva_16", kGoalMiB);
    Summary("tiled_16", 0);
    Summary("zuva_256", kGoalMiB);
    Summary("tiled_256", 0);
    SummaryRatio("zuva_16 / tiled_16 start", "(goal < 1)");
    SummaryRatio("zuva_16 / tiled_16 peak", "");
    SummaryRatio("zuva_256 / tiled_256 start", "(goal < 1)");
    SummaryRatio("zuva_256 / tiled_256 peak", "");
    std::error_code ec;
    fs::remove_all(g_Folder, ec);
    return 0;
}
