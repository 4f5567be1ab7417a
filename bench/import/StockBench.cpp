// zuvaimport making a 128 pins wide design of a 6000 x 4000 JPEG photo in
// Artkal S colors from a stock of 100 colors (--stock: the least total
// color difference within the counts, LEMON's network simplex), beside the
// same run without --stock, the order turning each round. The counts are
// tight (150 of each, 15000 beads for 10880 cells), so that most of the
// photo's colors cannot all have their nearest bead. The summary gives min
// / median / max of the times and of each round's ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ExportBenchProcess.h"
#include "ImportBenchInputs.h"
#include "bench/app/BenchSpread.h"
#include "import/ZUVABeadSelection.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 5;
constexpr int kStockColors = 100;
constexpr int kEach = 150;

std::map<std::string, std::vector<double>> g_Figures;

void Rounds(benchmark::State &state, const std::vector<std::string> &plain, const std::vector<std::string> &stocked)
{
    int round = 0;
    for (auto _ : state) {
        const bool plainFirst = round++ % 2 == 0;
        const auto run = [&](const char *name, const std::vector<std::string> &argv) {
            const BenchProcessResult result = RunBenchProcess(argv);
            g_Figures[name].push_back(result.seconds);
            return result.ok;
        };
        bool ok = !plainFirst || run("without --stock", plain);
        ok = ok && run("with --stock", stocked);
        ok = ok && (plainFirst || run("without --stock", plain));
        if (!ok) {
            state.SkipWithError("a zuvaimport run failed");
            return;
        }
        g_Figures["ratio"].push_back(g_Figures["with --stock"].back() / g_Figures["without --stock"].back());
        state.SetIterationTime(g_Figures["with --stock"].back());
    }
}

void Line(const std::string &name, const char *unit, const char *goal = "")
{
    const auto it = g_Figures.find(name);
    if (it == g_Figures.end() || it->second.empty())
        return;
    const BenchSpread s = SpreadOf(it->second);
    std::printf("%-30s %8.3f / %8.3f / %8.3f %-2s %s\n", name.c_str(), s.min, s.median, s.max, unit, goal);
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path folder = fs::temp_directory_path() / ("zuva-bench-stock-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const ZUVABeadPalette palette = LoadBenchBeads("artkal-s");
    if (palette.empty())
        return 1;
    // Every other bead of the series, so the stock spans its colors.
    const std::string stock = (folder / "stock.csv").string();
    {
        std::ofstream out(stock);
        for (int i = 0, n = 0; n < kStockColors && std::size_t(i) < palette.size(); i += 2, ++n)
            out << palette[std::size_t(i)].code << "," << kEach << "\n";
    }
    const std::string photo = (folder / "photo.jpg").string();
    if (!MakeBenchPhoto(6000, 4000).save(QString::fromStdString(photo), "JPEG", 90)) {
        std::fprintf(stderr, "cannot write the photo in %s\n", folder.c_str());
        return 1;
    }
    const std::vector<std::string> plain = {(here / "zuvaimport").string(), "--palette", "artkal-s", "--width", "128",
                                            photo, (folder / "plain.csv").string()};
    std::vector<std::string> stocked = plain;
    stocked.back() = (folder / "stocked.csv").string();
    stocked.insert(stocked.begin() + 1, {"--stock", stock});
    std::printf("photo: 6000 x 4000 JPEG; design 128 x 85 in Artkal S; stock: %d colors, %d of each\n", kStockColors,
                kEach);

    benchmark::RegisterBenchmark("stock/with_vs_without",
                                 [=](benchmark::State &state) { Rounds(state, plain, stocked); })
        ->Iterations(kRounds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nmin / median / max over %d rounds; the ratio is each round's own\n", kRounds);
    Line("without --stock", "s");
    Line("with --stock", "s");
    Line("ratio", "x", "(goal <= 3)");
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
