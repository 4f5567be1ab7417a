// zuvaimport turning a 6000 x 4000 JPEG photo into a 256 x 171 design in
// Hama colors, without and with dithering, timed as whole processes, each
// beside ImageMagick's convert doing the comparable job in the same round
// (convert photo.jpg -resize 256x171 -dither None|FloydSteinberg -remap
// palette.png out.png), the two in alternating order. Then, inside this
// process, the nearest-color search over the photo's cells beside trying
// every color of the palette. The summary gives min / median / max of the
// figures and of each round's ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ExportBenchProcess.h"
#include "bench/app/BenchSpread.h"
#include "ImportBenchInputs.h"
#include "import/ZUVABeadSelection.h"
#include "import/ZUVACellAverage.h"
#include "import/ZUVANearestColor.h"
#include "import/ZUVAPictureReader.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 7;

// Keys are a run's name with " s" or " MiB" behind it, and "<ours> / <theirs>" with the same
// endings for the ratios. The summary in main puts the same strings together again, so a change to
// a name has to be made in both places.
std::map<std::string, std::vector<double>> g_Figures;

// Runs one program and stores its time and peak memory; a failed run stores nothing. It uses the
// default start by fork, because with Spawn the peak memory would count this process's too.
bool RunOne(const std::string &name, const std::vector<std::string> &argv)
{
    const BenchProcessResult run = RunBenchProcess(argv);
    if (!run.ok)
        return false;
    g_Figures[name + " s"].push_back(run.seconds);
    g_Figures[name + " MiB"].push_back(double(run.peakRssKiB) / 1024.0);
    return true;
}

// Ours and theirs one after the other, the order turning each round.
void Compare(benchmark::State &state, const std::string &ours, const std::vector<std::string> &oursArgv,
             const std::string &theirs, const std::vector<std::string> &theirsArgv)
{
    int round = 0;
    for (auto _ : state) {
        const bool oursFirst = round++ % 2 == 0;
        // Ours runs either here or two lines below, never both: when it is not first, this line
        // yields true without starting anything. After a failure the && chain starts no further
        // program.
        bool ok = !oursFirst || RunOne(ours, oursArgv);
        // An empty theirsArgv means there is no peer to run, which counts as success so that ours
        // is still timed.
        ok = ok && (theirsArgv.empty() || RunOne(theirs, theirsArgv));
        ok = ok && (oursFirst || RunOne(ours, oursArgv));
        if (!ok) {
            state.SkipWithError("a run failed");
            return;
        }
        state.SetIterationTime(g_Figures[ours + " s"].back());
        if (!theirsArgv.empty()) {
            // The unit is the ending of the keys, so one loop does both time and memory. Ours at
            // 0.4 s beside theirs at 1.6 s stores 0.25.
            for (const char *unit : {" s", " MiB"})
                g_Figures[ours + " / " + theirs + unit].push_back(g_Figures[ours + unit].back() /
                                                                  g_Figures[theirs + unit].back());
        }
    }
}

// The cells of the photo as the program makes them, in CIELAB.
std::vector<ZUVALab> g_Cells;
// In the order of the loaded beads; an index into it is the answer that both ways of searching
// give. It must not be empty when SearchOrTryAll runs, which reads entry 0 first.
std::vector<ZUVALab> g_Palette;

// Each round finds the nearest color of every cell twice, once with CZUVANearestColor and once by
// computing the difference to each palette color, and times the two passes separately. Both use
// the same cells and palette, so their answers can be compared as well as their times.
void SearchOrTryAll(benchmark::State &state)
{
    const CZUVANearestColor nearest(g_Palette);
    int round = 0;
    // The search adds its indices and the full comparison subtracts its own, so equal answers end
    // at 0: cells answered 3 and 7 give +10 and then -10. Using the answers also keeps the
    // compiler from dropping either loop.
    long checksum = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        for (int pass = 0; pass < 2; ++pass) {
            // Even rounds search in pass 0 and try every color in pass 1; in odd rounds pass 0
            // tries every color and pass 1 searches.
            const bool search = (pass == 0) == (round % 2 == 0);
            timer.start();
            for (const ZUVALab &cell : g_Cells) {
                if (search) {
                    checksum += nearest.Nearest(cell);
                    continue;
                }
                // Starts from color 0 and replaces it only by a strictly smaller difference, so of
                // equally near colors the lowest index wins. Nearest has to settle ties the same
                // way for the checksum to come out at 0.
                int best = 0;
                double bestDifference = ZUVADeltaE2000(cell, g_Palette[0]);
                for (std::size_t i = 1; i < g_Palette.size(); ++i)
                    if (const double d = ZUVADeltaE2000(cell, g_Palette[i]); d < bestDifference) {
                        bestDifference = d;
                        best = int(i);
                    }
                checksum -= best;
            }
            g_Figures[search ? "search s" : "every color s"].push_back(double(timer.nsecsElapsed()) / 1e9);
        }
        ++round;
        // Both passes are done, so back() is this round's value under either key, whichever ran
        // first.
        g_Figures["search / every color s"].push_back(g_Figures["search s"].back() / g_Figures["every color s"].back());
        state.SetIterationTime(g_Figures["search s"].back());
    }
    if (checksum != 0)
        state.SkipWithError("the search and trying every color disagree");
    // The searcher is kept for all rounds, so its count is divided by cells times rounds: 43776 x
    // 3 = 131328.
    state.counters["differences_per_cell"] =
        double(nearest.GetDifferencesComputed()) / double(g_Cells.size() * std::size_t(round));
}

// A name without figures prints no line. This is how the peer's lines and the ratios drop out of
// the summary when convert is not there.
void Line(const char *what, const std::string &name, const char *unit, const char *goal = "")
{
    const auto it = g_Figures.find(name);
    if (it == g_Figures.end() || it->second.empty())
        return;
    const BenchSpread s = SpreadOf(it->second);
    std::printf("%-62s %8.3f / %8.3f / %8.3f %-4s %s\n", what, s.min, s.median, s.max, unit, goal);
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string importer = (here / "zuvaimport").string();
    std::error_code ec;
    // canonical follows the links to the file itself. If there is none it sets ec, and the empty
    // string made from that turns the comparison off further down.
    const fs::path convertPath = fs::canonical("/usr/bin/convert", ec);  // the real program, not a wrapper
    const std::string convert = ec ? std::string() : convertPath.string();
    const fs::path folder = fs::temp_directory_path() / ("zuva-bench-import-" + std::to_string(getpid()));
    fs::create_directories(folder);

    // zuvaimport matches only solid and pearl beads unless told otherwise:
    // the peer remaps to those same colors.
    const ZUVABeadPalette hama = LoadBenchBeads("hama");
    if (hama.empty())
        return 1;
    const std::string photo = (folder / "photo.jpg").string(), remap = (folder / "palette.png").string();
    // The right side of || runs only when the photo was written; either failure ends the program
    // before anything is timed.
    if (!MakeBenchPhoto(6000, 4000).save(QString::fromStdString(photo), "JPEG", 90) ||
        !PaletteAsPicture(hama).save(QString::fromStdString(remap), "PNG")) {
        std::fprintf(stderr, "cannot write the inputs in %s\n", folder.c_str());
        return 1;
    }
    std::printf("photo: 6000 x 4000 JPEG, %.1f MiB; Hama palette of %zu colors\n",
                double(fs::file_size(photo, ec)) / 1048576.0, hama.size());

    for (const char *dither : {"none", "floyd-steinberg"}) {
        const std::vector<std::string> ours = {importer, "--palette", "hama", "--dither", dither, photo,
                                               (folder / "ours.csv").string()};
        std::vector<std::string> theirs;
        // 6000 x 4000 at a width of 256 is 170.7 high, hence 171 rows. Without convert the list
        // stays empty, which Compare takes as no peer.
        if (!convert.empty())
            theirs = {convert, photo, "-resize", "256x171", "-dither",
                      std::string(dither) == "none" ? "None" : "FloydSteinberg", "-remap", remap,
                      (folder / "convert.png").string()};
        const std::string name = std::string("zuvaimport ") + dither, peer = std::string("convert ") + dither;
        // The lambda copies its strings and lists, since they are gone at the end of this loop
        // turn and it first runs in RunSpecifiedBenchmarks.
        benchmark::RegisterBenchmark(("process/" + std::string(dither)).c_str(),
                                     [=](benchmark::State &state) { Compare(state, name, ours, peer, theirs); })
            ->Iterations(kRounds)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    if (convert.empty())
        std::printf("ImageMagick's convert not found: its comparison is left out\n");

    // The cells the program matches, made the way it makes them.
    CZUVAPictureReader reader(photo);
    // Asks for 512 x 342, two pixels each way for every cell of 256 x 171.
    QImage decoded;
    if (!reader.Open() || !reader.Read(QSize(512, 342), decoded)) {
        std::fprintf(stderr, "%s\n", reader.GetError().c_str());
        return 1;
    }
    const ZUVACellGrid cells = ZUVAAverageCells(decoded, 256, 171);
    const CZUVALabConverter converter;
    // ToLab writes through a plain pointer, so the room must be there before the call.
    g_Cells.resize(cells.color.size());
    converter.ToLab(cells.color.data(), g_Cells.data(), cells.color.size());
    for (const ZUVABead &bead : hama)
        g_Palette.push_back(converter.ToLab(ZUVALinearOf(bead.r, bead.g, bead.b)));
    // The function takes its input from g_Cells and g_Palette, so both must be filled before the
    // benchmarks run. Three rounds keep the full comparison short: for a palette of 50 colors it
    // computes 43776 x 50, about 2.2 million, differences a round.
    benchmark::RegisterBenchmark("nearest/search_vs_every_color", SearchOrTryAll)
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nmin / median / max over %d rounds; ratios are each round's own\n", kRounds);
    for (const char *dither : {"none", "floyd-steinberg"}) {
        const std::string ours = std::string("zuvaimport ") + dither, peer = std::string("convert ") + dither;
        Line((ours + ", time").c_str(), ours + " s", "s");
        Line((peer + ", time").c_str(), peer + " s", "s");
        Line((ours + " / " + peer + ", time").c_str(), ours + " / " + peer + " s", "x", "(goal <= 0.33)");
        Line((ours + ", peak memory").c_str(), ours + " MiB", "MiB");
        Line((peer + ", peak memory").c_str(), peer + " MiB", "MiB");
        Line((ours + " / " + peer + ", peak memory").c_str(), ours + " / " + peer + " MiB", "x", "(goal < 0.25)");
    }
    // 43776 is 256 x 171; the number in the text has to follow the grid size used in main.
    Line("nearest color of 43776 cells, search", "search s", "s");
    Line("nearest color of 43776 cells, every color", "every color s", "s");
    Line("search / every color", "search / every color s", "x");
    // The photo and palette are read by the child processes, so the folder goes only after all
    // benchmarks are done.
    fs::remove_all(folder, ec);
    return 0;
}
