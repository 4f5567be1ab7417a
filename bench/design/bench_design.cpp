// Speed of the design core, each figure beside a baseline measured in the
// same run:
// - WriteCsv of a full 256 x 256 board against writing the same number of
//   bytes with fopen/fwrite/fclose, and with the same safe replacement
//   (temporary file, fsync, rename) that WriteCsv uses;
// - ReadCsv of that file against reading its bytes into a buffer;
// - ReadCsv of a 1 GB file without line ends against reading as many of its
//   bytes as the reader scans at most, with the peak memory of the read;
// - painting with history, undo and redo: the cost of one edit on a large
//   board against a small one, and with a deep history against a shallow one.
// Ratio counters are "ours / baseline" (1 = as fast as the baseline).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "design/ZUVAData.h"
#include "design/ZUVASafeFile.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// A folder for the benchmark's files, removed at the end.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zuva-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_path = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    std::string File(const char *name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A full board with cells of all 17 colors.
void FillBoard(CZUVAData &d, int across, int down)
{
    d.ResetToNewDesign(across, down);
    std::mt19937 random(12345);
    for (int y = 0; y < down; ++y)
        for (int x = 0; x < across; ++x)
            d.SetPin(x, y, std::uint8_t(random() % 17), 0);
}

void RawWrite(const std::string &path, const std::string &bytes)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
        std::abort();
    std::fclose(f);
}

std::string RawRead(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        std::abort();
    std::string content;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, std::size_t(n));
    ::close(fd);
    return content;
}

// Manual time: the iteration time is our operation alone; the baselines run
// in the same iterations, interleaved, and are reported as counters.
void BM_WriteCsv(benchmark::State &state)
{
    TempFolder folder;
    CZUVAData d;
    FillBoard(d, 256, 256);
    const std::string bytes = d.FormatCsv();
    const std::string ours = folder.File("ours.csv"), raw = folder.File("raw.csv"), safe = folder.File("safe.csv");
    double oursTime = 0, formatTime = 0, rawTime = 0, safeTime = 0;
    // The three writes take turns at going first: a write pays for some of
    // the disk work its predecessor left behind.
    const auto timed = [](double &total, auto &&work) {
        const Clock::time_point t = Clock::now();
        work();
        const double one = Seconds(t);
        total += one;
        return one;
    };
    unsigned turn = 0;
    for (auto _ : state) {
        double one = 0;
        for (unsigned k = 0; k < 3; ++k) {
            switch ((turn + k) % 3) {
            case 0:
                one = timed(oursTime, [&] { d.WriteCsv(ours); });
                break;
            case 1:
                timed(rawTime, [&] { RawWrite(raw, bytes); });
                break;
            default:
                timed(safeTime, [&] { ZUVAWriteFileSafely(safe, {bytes}); });
                break;
            }
        }
        ++turn;
        state.SetIterationTime(one);
        timed(formatTime, [&] { benchmark::DoNotOptimize(d.FormatCsv()); });
    }
    const double n = double(state.iterations());
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
    state.counters["bytes"] = double(bytes.size());
    state.counters["ours_us"] = oursTime / n * 1e6;
    state.counters["format_us"] = formatTime / n * 1e6;
    state.counters["raw_write_us"] = rawTime / n * 1e6;
    state.counters["safe_same_bytes_us"] = safeTime / n * 1e6;
    state.counters["x_raw_write"] = oursTime / rawTime;
    state.counters["x_safe_same_bytes"] = oursTime / safeTime;
}
BENCHMARK(BM_WriteCsv)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReadCsv(benchmark::State &state)
{
    TempFolder folder;
    CZUVAData d;
    FillBoard(d, 256, 256);
    const std::string path = folder.File("design.csv");
    d.WriteCsv(path);
    const std::string bytes = d.FormatCsv();
    CZUVAData target;
    double oursTime = 0, parseTime = 0, rawTime = 0;
    for (auto _ : state) {
        Clock::time_point t = Clock::now();
        target.ReadCsv(path);
        const double one = Seconds(t);
        oursTime += one;
        state.SetIterationTime(one);
        t = Clock::now();
        target.ParseCsv(bytes.data(), bytes.size());
        parseTime += Seconds(t);
        t = Clock::now();
        benchmark::DoNotOptimize(RawRead(path));
        rawTime += Seconds(t);
    }
    if (target.FormatCsv() != bytes)
        state.SkipWithError("the design read back differs");
    const double n = double(state.iterations());
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes.size()));
    state.counters["bytes"] = double(bytes.size());
    state.counters["ours_us"] = oursTime / n * 1e6;
    state.counters["parse_us"] = parseTime / n * 1e6;
    state.counters["raw_read_us"] = rawTime / n * 1e6;
    state.counters["x_raw_read"] = oursTime / rawTime;
}
BENCHMARK(BM_ReadCsv)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The kernel's high-water mark of this process set back to the present.
void ResetPeak()
{
    if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}
// The peak resident memory of this process in KiB.
long PeakKiB()
{
    long kib = 0;
    if (FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld", &kib) == 1)
                break;
        std::fclose(f);
    }
    return kib;
}

// One header line and then a gigabyte of cells without a line end: one line
// that the reader must take field by field, never whole.
void BM_ReadCsvWithoutLineEnds(benchmark::State &state)
{
    TempFolder folder;
    const std::string path = folder.File("endless.csv");
    {
        FILE *f = std::fopen(path.c_str(), "wb");
        if (!f)
            std::abort();
        std::string block = "256,256,1,17";
        while (block.size() < (std::size_t(1) << 20))
            block += ",01";
        for (std::size_t written = 0; written < (std::size_t(1) << 30); written += block.size())
            if (std::fwrite(block.data(), 1, block.size(), f) != block.size())
                std::abort();
        std::fclose(f);
    }
    CZUVAData target;
    double oursTime = 0, rawTime = 0;
    long peakGrowth = 0;
    for (auto _ : state) {
        ResetPeak();
        const long before = PeakKiB();
        Clock::time_point t = Clock::now();
        target.ReadCsv(path);
        const double one = Seconds(t);
        peakGrowth = std::max(peakGrowth, PeakKiB() - before);
        oursTime += one;
        state.SetIterationTime(one);
        t = Clock::now();
        const int fd = ::open(path.c_str(), O_RDONLY);
        char buffer[65536];
        for (unsigned long long n = 0; n < kZUVAMaxStreamScan;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            n += std::uint64_t(got);
        }
        ::close(fd);
        rawTime += Seconds(t);
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = oursTime / n * 1e3;
    state.counters["raw_scan_ms"] = rawTime / n * 1e3;
    state.counters["x_raw_scan"] = oursTime / rawTime;
    state.counters["peak_growth_MiB"] = double(peakGrowth) / 1024;
}
BENCHMARK(BM_ReadCsvWithoutLineEnds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A design with a history of a given depth and a fixed list of cells to paint.
struct EditScene {
    CZUVAData data;
    std::vector<std::pair<int, int>> cells;

    EditScene(int side, std::size_t depth, std::size_t batch)
    {
        FillBoard(data, side, side);
        std::mt19937 random(side * 7919 + int(depth));
        for (std::size_t i = 0; i < depth; ++i) {
            const int x = int(random() % unsigned(side)), y = int(random() % unsigned(side));
            data.SetPin(x, y, std::uint8_t(data.GetPin(x, y) % 16 + 1), 1);
        }
        for (std::size_t i = 0; i < batch; ++i)
            cells.emplace_back(int(random() % unsigned(side)), int(random() % unsigned(side)));
    }

    // Paints every cell with recording, undoes every edit, redoes every
    // edit and undoes them again, the way the view applies records; the
    // history is as deep afterwards as before. Returns seconds per edit.
    double Run()
    {
        const Clock::time_point t = Clock::now();
        for (const auto &[x, y] : cells)
            data.SetPin(x, y, std::uint8_t(data.GetPin(x, y) % 16 + 1), 1);
        HistoryRecord r;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            data.PopUndo(&r);
            data.SetPin(r.x, r.y, r.before, 0);
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            data.PopRedo(&r);
            data.SetPin(r.x, r.y, r.after, 0);
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            data.PopUndo(&r);
            data.SetPin(r.x, r.y, r.before, 0);
        }
        return Seconds(t) / double(cells.size());
    }
};

// One edit (paint with recording, undo, redo, undo) on a 256 x 256 board with
// a history of 1000 records, beside a 16 x 16 board and a history of
// 1,000,000 records, run in turn in every iteration.
void BM_EditUndoRedo(benchmark::State &state)
{
    constexpr std::size_t kBatch = 1000;
    EditScene large(256, 1000, kBatch);
    EditScene small(16, 1000, kBatch);
    EditScene deep(256, 1000000, kBatch);
    double largeTime = 0, smallTime = 0, deepTime = 0;
    for (auto _ : state) {
        const double one = large.Run();
        largeTime += one;
        state.SetIterationTime(one * kBatch);
        smallTime += small.Run();
        deepTime += deep.Run();
    }
    const double n = double(state.iterations());
    state.SetItemsProcessed(std::int64_t(state.iterations() * kBatch));
    state.counters["ns_per_edit_256"] = largeTime / n * 1e9;
    state.counters["ns_per_edit_16"] = smallTime / n * 1e9;
    state.counters["ns_per_edit_depth_1e6"] = deepTime / n * 1e9;
    state.counters["x_board_256_vs_16"] = largeTime / smallTime;
    state.counters["x_depth_1e6_vs_1e3"] = deepTime / largeTime;
    if (large.data.GetUndoDepth() != 1000 || deep.data.GetUndoDepth() != 1000000)
        state.SkipWithError("history depth changed");
}
BENCHMARK(BM_EditUndoRedo)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
