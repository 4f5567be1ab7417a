// Moving a 128 x 128 selection by one pin, with the repaint of the cells it
// covers, against the baseline of writing the same cells through the
// document and repainting that rectangle: the lifting, the move's cell list
// and the selection that follows may cost at most as much again (ratio <= 2).
//
// Both halves are taken back (untimed) after they are measured, and they take
// turns going first: otherwise the undo history grows all the run long and
// its vector's doublings all land on the same half (the first edit of every
// fourth one), which measures the order and not the move. For the same
// reason one move and one write go before the timing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <ctime>
#include <memory>

#include "design/ZUVAClip.h"
#include "design/ZUVAData.h"
#include "design/ZUVASelection.h"
#include "document/ZUVADocument.h"
#include "render/ZUVADesignRenderer.h"

namespace {

constexpr int kSide = 128;

double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::unique_ptr<CZUVADocument> MakeDocument()
{
    auto data = std::make_unique<CZUVAData>();
    data->ResetToNewDesign(256, 256);
    data->SetViewSizes(12, 1);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            data->SetPin(64 + x, 64 + y, std::uint8_t(1 + (x * 7 + y) % 16), 0);
    return std::make_unique<CZUVADocument>(std::move(data));
}

// Repaints the cells from (left, top), w x h of them, as the window would.
void Repaint(const CZUVADesignRenderer &renderer, QImage &area, int left, int top)
{
    renderer.DrawDesignArea(area, renderer.CellRect(left, top).topLeft());
    benchmark::ClobberMemory();
}

// One move of the selection to the right then one back, as a drag makes them.
double MoveSeconds(CZUVADocument &doc, const CZUVADesignRenderer &renderer, QImage &area, ZUVASelection &selection)
{
    const double start = ThreadSeconds();
    for (int dx : {1, -1}) {
        const ZUVAClip clip = ZUVACopyClip(doc.Data(), selection);
        const int left = selection.Left() + dx;
        doc.ApplyEdit(ZUVAMoveCells(doc.Data(), selection, clip, left, selection.Top(), false));
        selection = ZUVAClipSelection(clip, left, selection.Top(), doc.Data().GetWidth(), doc.Data().GetHeight());
        Repaint(renderer, area, std::min(left, left - dx), selection.Top());
    }
    return ThreadSeconds() - start;
}

// The same cells written straight through the document, and the same repaint.
double WriteSeconds(CZUVADocument &doc, const CZUVADesignRenderer &renderer, QImage &area,
                    const std::vector<ZUVACellChange> &there, const std::vector<ZUVACellChange> &back)
{
    const double start = ThreadSeconds();
    doc.ApplyEdit(there);
    Repaint(renderer, area, 64, 64);
    doc.ApplyEdit(back);
    Repaint(renderer, area, 64, 64);
    return ThreadSeconds() - start;
}

void BM_MoveSelection128(benchmark::State &state)
{
    auto doc = MakeDocument();
    CZUVADesignRenderer renderer(doc->Data());
    const QSize canvas = CZUVADesignRenderer::CanvasSizeFor(doc->Data());
    renderer.SetCanvasSize(std::uint32_t(canvas.width()), std::uint32_t(canvas.height()));
    const int pitch = doc->Data().GetCellPitch();
    QImage area((kSide + 1) * pitch, kSide * pitch, QImage::Format_RGB32);
    ZUVASelection selection(256, 256);
    selection.AddRect(64, 64, 64 + kSide - 1, 64 + kSide - 1);
    // The baseline's cells: exactly what the two moves write, taken from a
    // move there and back that is then undone.
    std::vector<ZUVACellChange> there, back;
    {
        const ZUVAClip clip = ZUVACopyClip(doc->Data(), selection);
        there = ZUVAMoveCells(doc->Data(), selection, clip, 65, 64, false);
        doc->ApplyEdit(there);
        const ZUVASelection moved = ZUVAClipSelection(clip, 65, 64, 256, 256);
        back = ZUVAMoveCells(doc->Data(), moved, ZUVACopyClip(doc->Data(), moved), 64, 64, false);
        doc->ApplyEdit(back);
        doc->Undo();
        doc->Undo();
    }
    const auto takeBack = [&doc] {
        doc->Undo();
        doc->Undo();
    };
    // Once each, untimed: the first paint into the new image and the first
    // growth of the history and of the heap are paid by whichever half comes
    // first, not by the move or the write.
    MoveSeconds(*doc, renderer, area, selection);
    takeBack();
    WriteSeconds(*doc, renderer, area, there, back);
    takeBack();
    double move = 0, write = 0;
    bool moveFirst = true;
    for (auto _ : state) {
        if (moveFirst) {
            move += MoveSeconds(*doc, renderer, area, selection);
            takeBack();
        }
        write += WriteSeconds(*doc, renderer, area, there, back);
        takeBack();
        if (!moveFirst) {
            move += MoveSeconds(*doc, renderer, area, selection);
            takeBack();
        }
        moveFirst = !moveFirst;
    }
    state.counters["move_ms"] = move * 1000 / double(state.iterations());
    state.counters["write_ms"] = write * 1000 / double(state.iterations());
    state.counters["ratio"] = write > 0 ? move / write : 0;
}
BENCHMARK(BM_MoveSelection128)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5);

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
