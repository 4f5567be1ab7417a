// The bead pattern of a 256 x 256 design with 40 colors on hama-midi (81
// boards, all painted) against its floor: QPdfWriter drawing the same
// circles and symbol glyphs, color by color, with no layout, text, numbers
// or legend. The two take turns in every round, so a slow spell of the
// shared machine hits both; min, median and max of each and the ratio of
// the medians are printed at the end, with the PDF's size. The same for a
// 29 x 29 design (one board). Last, zuvaexport's peak memory for the 256 x
// 256 PDF above its own for a 1 x 1 design, as whole processes.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRawFont>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>

#include "ExportBenchProcess.h"
#include "design/ZUVAData.h"
#include "pattern/ZUVAPattern.h"
#include "pattern/ZUVAPatternFonts.h"

namespace {

// Beads use indexes 1 to 40. Index 0 is the background, so the design file declares kColors + 1
// colors.
constexpr int kColors = 40;

// Discs of 40 colors over a background color, so that every board holds beads.
std::string DesignCsv(int side)
{
    // The fixed seed gives the same discs and palette on every run, so figures from different runs
    // compare the same drawing.
    std::minstd_rand random(20261216);
    // Cells start at index 1 rather than 0, so the area between the discs is painted beads too;
    // DrawFloor skips index 0, and a board of nothing else would cost it nothing.
    std::vector<int> cells(std::size_t(side) * side, 1);
    // Side 256 gets 327 + 8 = 335 discs with radii from 2 to 33, side 29 gets 4 + 8 = 12 discs
    // with radii from 2 to 4.
    for (int disc = 0; disc < side * side / 200 + 8; ++disc) {
        const int cx = int(random() % side), cy = int(random() % side);
        const int radius = 2 + int(random() % std::max(3, side / 8));
        const int color = 1 + int(random() % kColors);
        for (int y = std::max(0, cy - radius); y <= std::min(side - 1, cy + radius); ++y)
            for (int x = std::max(0, cx - radius); x <= std::min(side - 1, cx + radius); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
                    cells[std::size_t(y) * side + x] = color;
    }
    // Every color at least once.
    for (int c = 1; c <= kColors && c <= side * side; ++c)
        cells[std::size_t(c - 1)] = c;
    // For side 256 the header is "256,256,1,41". The palette row then opens with index 0's color,
    // and the loop below appends the other 40 to the same row.
    std::string csv = std::to_string(side) + "," + std::to_string(side) + ",1," + std::to_string(kColors + 1) +
                      "\r\r\n000000";
    for (int c = 1; c <= kColors; ++c) {
        // Exactly large enough: a comma, six hex digits and the terminating zero. The mask on the
        // random value keeps it to six digits.
        char item[8];
        std::snprintf(item, sizeof item, ",%06x", int((random() & 0xFFFFFF)));
        csv += item;
    }
    for (int i = 0; i < side * side; ++i) {
        char item[8];
        // The first cell of each row brings the line break in place of a comma, so the palette row
        // needs no line end of its own. Indexes are written in hex: 40 becomes 28.
        std::snprintf(item, sizeof item, i % side == 0 ? "\r\r\n%02x" : ",%02x", cells[std::size_t(i)]);
        csv += item;
    }
    return csv + "\r\r\n";
}

// The caller owns the writer and must destroy it before the buffer. Pattern and floor both draw
// through this setup, so page size, margins and resolution cannot account for a difference between
// them.
QPdfWriter *NewWriter(QBuffer &buffer)
{
    auto *writer = new QPdfWriter(&buffer);
    writer->setResolution(1200);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
    return writer;
}

// The floor: every board's beads as one path and one glyph run per color, the
// cheapest way QPdfWriter draws them, and nothing else on the page.
qint64 DrawFloor(const CZUVAData &data)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter is declared after the writer, so the scope's end closes the painter first
        // and then the writer. Only then is the PDF complete, which is why the buffer's size is
        // read outside the scope.
        std::unique_ptr<QPdfWriter> writer(NewWriter(buffer));
        QPainter p(writer.get());
        p.setRenderHint(QPainter::Antialiasing);
        // k is device units per millimeter: 1200 / 25.4 = 47.2, so the 5 mm pitch is about 236
        // units and the font below 129 pixels high.
        const double k = writer->logicalDpiX() / 25.4, pitch = 5.0 * k;
        QFont font = ZUVAPatternSymbolFont(10);
        font.setPixelSize(int(pitch * 0.55));
        const QRawFont raw = QRawFont::fromFont(font);
        const quint32 glyph = raw.glyphIndexesForString(QStringLiteral("A")).value(0);
        // Rounds up to whole boards: (256 + 28) / 29 = 9, hence 81 pages, and (29 + 28) / 29 = 1.
        // Only the width is asked, so the design must be square.
        const int boards = (data.GetWidth() + 28) / 29;
        for (int b = 0; b < boards * boards; ++b) {
            // The painter starts on a page that already exists, so a new one is needed only
            // between boards.
            if (b > 0)
                writer->newPage();
            // Boards run row by row: with 9 to a row, board 10 starts at cell (29, 29). The last
            // board of a row starts at 232 and holds the remaining 24 columns.
            const int bx = (b % boards) * 29, by = (b / boards) * 29;
            std::vector<QPainterPath> paths(std::size_t(data.GetColorCount()));
            std::vector<QList<QPointF>> points(std::size_t(data.GetColorCount()));
            for (int y = by; y < std::min(by + 29, data.GetHeight()); ++y)
                for (int x = bx; x < std::min(bx + 29, data.GetWidth()); ++x) {
                    // Measured from the board's own corner, as each board has its own page; the
                    // half cell moves from the cell's corner to its middle.
                    const QPointF centre((x - bx + 0.5) * pitch, (y - by + 0.5) * pitch);
                    const std::uint8_t index = data.GetPin(x, y);
                    paths[index].addEllipse(centre, pitch * 0.43, pitch * 0.43);
                    points[index].push_back(centre);
                }
            for (std::size_t c = 1; c < paths.size(); ++c) {
                if (points[c].isEmpty())
                    continue;
                p.setPen(QPen(Qt::black, 0.1 * k));
                // The fill is made from the index, not read from the design: index 40 gives
                // c87828. Up to 40 no channel overflows into the next, so each color stays
                // distinct.
                p.setBrush(QColor::fromRgb(QRgb(0xFF000000u | c * 0x050301u)));
                p.drawPath(paths[c]);
                QGlyphRun run;
                run.setRawFont(raw);
                // One glyph index for each position: the run pairs the two lists by place.
                run.setGlyphIndexes(QList<quint32>(points[c].size(), glyph));
                run.setPositions(points[c]);
                p.setPen(Qt::white);
                p.drawGlyphRun(QPointF(0, 0), run);
            }
        }
    }
    return buffer.size();
}

// The writer is created inside the timed work, as in DrawFloor, so both sides pay for opening and
// finishing a PDF.
qint64 DrawPattern(const CZUVAData &data, const ZUVAPatternOptions &options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        std::unique_ptr<QPdfWriter> writer(NewWriter(buffer));
        QString error;
        if (!ZUVADrawPattern(data, options, *writer, &error))
            std::fprintf(stderr, "pattern failed: %s\n", qPrintable(error));
    }
    return buffer.size();
}

// One time per round, but only the last round's PDF size, since every round draws the same design.
struct Figures {
    std::vector<double> seconds;
    qint64 bytes = 0;
};
std::map<std::string, Figures> g_Figures;

double Seconds(const std::function<qint64()> &work, qint64 &bytes)
{
    const auto start = std::chrono::steady_clock::now();
    bytes = work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Interleaved(benchmark::State &state, int side)
{
    CZUVAData data;
    const std::string csv = DesignCsv(side);
    data.ParseCsv(csv.data(), csv.size());
    ZUVAPatternOptions options;
    const std::string palettes =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zuva/palettes").toStdString();
    ZUVALoadBeadPalette("hama", {palettes}, options.palette);
    options.paletteTitle = QStringLiteral("Hama midi (5 mm)");
    options.title = QStringLiteral("bench");
    const std::string name = std::to_string(side) + "x" + std::to_string(side);
    for (auto _ : state) {
        qint64 bytes = 0;
        // Adding the second key leaves this reference valid, because a std::map does not move its
        // elements.
        Figures &pattern = g_Figures[name + " pattern"];
        Figures &floor = g_Figures[name + " floor"];
        double total = Seconds([&] { return DrawPattern(data, options); }, bytes);
        pattern.seconds.push_back(total);
        pattern.bytes = bytes;
        const double f = Seconds([&] { return DrawFloor(data); }, bytes);
        floor.seconds.push_back(f);
        floor.bytes = bytes;
        // The library's own table therefore shows both drawings together; the separate figures
        // come from Report.
        state.SetIterationTime(total + f);
    }
}

void BM_Pattern256(benchmark::State &state)
{
    Interleaved(state, 256);
}
void BM_Pattern29(benchmark::State &state)
{
    Interleaved(state, 29);
}
// The fixed iteration count keeps the library from calling the function again with growing counts,
// whose trial rounds would also land in g_Figures. Being odd, it gives Median a true middle value.
BENCHMARK(BM_Pattern256)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pattern29)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// Takes a copy, so sorting leaves the caller's rounds in order.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Report()
{
    for (const char *side : {"256x256", "29x29"}) {
        const Figures &p = g_Figures[std::string(side) + " pattern"];
        const Figures &f = g_Figures[std::string(side) + " floor"];
        // A size left out by a benchmark filter has no rounds, and the minimum and maximum below
        // need at least one.
        if (p.seconds.empty() || f.seconds.empty())
            continue;
        for (const auto *fig : {&p, &f})
            std::printf("%-8s %-8s min %8.1f ms  median %8.1f ms  max %8.1f ms  PDF %7.2f MB\n", side,
                        fig == &p ? "pattern" : "floor", 1e3 * *std::min_element(fig->seconds.begin(), fig->seconds.end()),
                        1e3 * Median(fig->seconds), 1e3 * *std::max_element(fig->seconds.begin(), fig->seconds.end()),
                        fig->bytes / 1048576.0);
        std::printf("%-8s pattern / floor (medians): %.2fx (goal <= 1.5x); pattern PDF %.2f MB (goal < 4 MB)\n", side,
                    Median(p.seconds) / Median(f.seconds), p.bytes / 1048576.0);
    }
}

// zuvaexport as a whole process: its peak resident memory writing the 256 x
// 256 pattern, above its own writing a 1 x 1 design's (goal: < 60 MB).
void ReportMemory()
{
    const QString folder = QDir::tempPath() + "/zuva-pattern-bench";
    QDir().mkpath(folder);
    const std::string exporter = (QCoreApplication::applicationDirPath() + "/zuvaexport").toStdString();
    // Zero stands for no successful run yet. After that the smallest peak of the three rounds is
    // kept, in KiB.
    long peak[2] = {0, 0};
    const int sides[2] = {1, 256};
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 2; ++i) {
            const std::string design = (folder + QString("/d%1.csv").arg(sides[i])).toStdString();
            // The designs are written in the first round and reused by the later ones.
            if (round == 0) {
                std::FILE *f = std::fopen(design.c_str(), "wb");
                const std::string csv = sides[i] == 1 ? std::string("1,1,1,2\r\r\n000000,0000ff\r\r\n01\r\r\n")
                                                      : DesignCsv(sides[i]);
                std::fwrite(csv.data(), 1, csv.size(), f);
                std::fclose(f);
            }
            const BenchProcessResult run =
                RunBenchProcess({exporter, "--palette", "hama", design, design + ".pdf"});
            if (run.ok)
                peak[i] = peak[i] == 0 ? run.peakRssKiB : std::min(peak[i], run.peakRssKiB);
        }
    std::printf("zuvaexport peak memory: 1x1 %.1f MB, 256x256 pattern %.1f MB, above the 1x1 %.1f MB (goal < 60 MB)\n",
                peak[0] / 1024.0, peak[1] / 1024.0, (peak[1] - peak[0]) / 1024.0);
    QDir(folder).removeRecursively();
}

}  // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object is built, which is when Qt chooses its platform;
    // offscreen lets the fonts work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Reads what the benchmarks left in g_Figures, so it must follow their run.
    Report();
    ReportMemory();
    return 0;
}
