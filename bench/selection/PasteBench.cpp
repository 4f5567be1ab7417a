// A 256 x 256 picture pasted from the clipboard into a 256 x 256 design in
// Hama colors (the PNG read from the clipboard, each color matched to the
// nearest of the design's by CIEDE2000, the cells set down as one edit)
// beside zuvaimport turning the same picture, as a PNG file, into a design at
// its own size with the same colors, in the same round, the order turning
// each round. Both are wall time: zuvaimport as a whole process, the paste
// inside this one. The picture is photo-like with noise, so nearly every
// pixel is a color of its own: the worst case for a paste, which matches
// each color once. The summary gives min / median / max of the figures and
// of each round's ratio (goal <= 2).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ExportBenchProcess.h"
#include "ImportBenchInputs.h"
#include "bench/app/BenchSpread.h"
#include "design/ZUVAData.h"
#include "document/ZUVADocument.h"
#include "import/ZUVABeadSelection.h"
#include "view/ZUVAClipboard.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSide = 256;
constexpr int kRounds = 9;

std::map<std::string, std::vector<double>> g_Figures;

// What the editor does from Ctrl+V to the click that sets the paste down:
// the clipboard read as cells, their colors placed in the design's palette,
// the cells written as one edit. Undone afterwards, untimed.
double PasteSeconds(CZUVADocument &doc)
{
    QElapsedTimer timer;
    timer.start();
    ZUVAClip clip;
    if (ZUVAClipFromMime(QApplication::clipboard()->mimeData(), doc.Data(), &clip) != ZUVAPasteRead::Cells)
        return -1;
    // Matched once when the paste starts to float and again when it is set
    // down (the palette may have changed in between), as the view does.
    ZUVAPasteColors colors = ZUVAMapClipColors(doc.Data(), clip);
    benchmark::DoNotOptimize(colors);
    colors = ZUVAMapClipColors(doc.Data(), clip);
    doc.ApplyEditWithColors(ZUVAPlaceClip(clip, 0, 0, colors.indexMap, doc.Data().GetWidth(), doc.Data().GetHeight()),
                            colors.added);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    doc.Undo();
    return seconds;
}

void PasteOrImport(benchmark::State &state, CZUVADocument &doc, const std::vector<std::string> &importArgv)
{
    int round = 0;
    for (auto _ : state) {
        const bool pasteFirst = round++ % 2 == 0;
        double paste = pasteFirst ? PasteSeconds(doc) : 0;
        const BenchProcessResult import = RunBenchProcess(importArgv);
        if (!pasteFirst)
            paste = PasteSeconds(doc);
        if (paste < 0 || !import.ok) {
            state.SkipWithError(paste < 0 ? "the paste read nothing" : "zuvaimport failed");
            return;
        }
        g_Figures["paste"].push_back(paste);
        g_Figures["zuvaimport"].push_back(import.seconds);
        g_Figures["ratio"].push_back(paste / import.seconds);
        state.SetIterationTime(paste);
    }
}

void Line(const char *what, const std::string &name, const char *unit, const char *goal = "")
{
    const BenchSpread s = SpreadOf(g_Figures[name]);
    std::printf("%-44s %8.4f / %8.4f / %8.4f %-2s %s\n", what, s.min, s.median, s.max, unit, goal);
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path folder = fs::temp_directory_path() / ("zuva-bench-paste-" + std::to_string(getpid()));
    fs::create_directories(folder);

    // The colors zuvaimport matches by default (solid and pearl) are the design's.
    const ZUVABeadPalette hama = LoadBenchBeads("hama");
    if (hama.empty())
        return 1;
    std::vector<COLORREF> colors;
    for (const ZUVABead &bead : hama)
        colors.push_back(COLORREF(bead.r) | (COLORREF(bead.g) << 8) | (COLORREF(bead.b) << 16));
    auto data = std::make_unique<CZUVAData>();
    data->ResetToNewDesign(kSide, kSide);
    CZUVADocument doc(std::move(data));
    doc.ReplacePalette(colors, {});

    const QImage picture = MakeBenchPhoto(kSide, kSide);
    const std::string png = (folder / "picture.png").string();
    QByteArray pngBytes;
    {
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG") || !picture.save(QString::fromStdString(png), "PNG")) {
            std::fprintf(stderr, "cannot write the picture in %s\n", folder.c_str());
            return 1;
        }
    }
    // On the clipboard as an image editor puts it there.
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("image/png"), pngBytes);
    QApplication::clipboard()->setMimeData(mime);
    std::printf("picture: %d x %d PNG, %lld bytes; design palette: %zu Hama colors\n", kSide, kSide,
                static_cast<long long>(pngBytes.size()), colors.size());

    const std::vector<std::string> importArgv = {(here / "zuvaimport").string(), "--palette", "hama", png,
                                                 (folder / "imported.csv").string()};
    benchmark::RegisterBenchmark("paste_256_vs_zuvaimport",
                                 [&](benchmark::State &state) { PasteOrImport(state, doc, importArgv); })
        ->Iterations(kRounds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nmin / median / max over %d rounds; the ratio is each round's own\n", kRounds);
    Line("paste of the picture from the clipboard", "paste", "s");
    Line("zuvaimport of the same picture", "zuvaimport", "s");
    Line("paste / zuvaimport", "ratio", "x", "(goal <= 2)");
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
