// Any bytes as a design file: reading never fails or reaches outside the
// design, leaves the counts equal to the cells, and what is read is written
// and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCheck.h"
#include "design/ZUVAData.h"

namespace {

void CheckDesign(const CZUVAData &d)
{
    Check(d.GetWidth() >= 1 && d.GetWidth() <= 256);
    Check(d.GetHeight() >= 1 && d.GetHeight() <= 256);
    Check(d.GetColorCount() <= CZUVAData::kMaxPaletteCount);
    std::int32_t tally[CZUVAData::kTableSize] = {};
    for (int y = 0; y < d.GetHeight(); ++y)
        for (int x = 0; x < d.GetWidth(); ++x) {
            const std::uint8_t index = d.GetPin(x, y);
            Check(index == 0 || index < d.GetColorCount());
            ++tally[index];
        }
    for (int i = 1; i < CZUVAData::kTableSize; ++i)
        Check(d.GetPinCount(std::uint8_t(i)) == tally[i]);
    for (int i = 0; i < d.GetColorCount(); ++i)
        Check(d.GetColor(std::uint8_t(i)) <= 0xFFFFFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CZUVAData d;
    d.ParseCsv(reinterpret_cast<const char *>(data), size);
    CheckDesign(d);

    const std::string text = d.FormatCsv();
    const std::size_t w = std::size_t(d.GetWidth()), h = std::size_t(d.GetHeight()), p = d.GetColorCount();
    const std::size_t header = std::to_string(w).size() + std::to_string(h).size() +
                               std::to_string(int(d.GetCurrentColor())).size() + std::to_string(p).size() + 3;
    Check(text.size() == header + 3 + (p ? 7 * p - 1 + 3 : 3) + h * (3 * w - 1 + 3));

    CZUVAData back;
    back.ParseCsv(text.data(), text.size());
    CheckDesign(back);
    Check(back.FormatCsv() == text);

    // Painting with whatever current color the file gave, and undoing it.
    const std::uint8_t old = back.GetPin(0, 0);
    back.SetPin(0, 0, back.GetCurrentColor(), 1);
    HistoryRecord r;
    r.kind = -1;
    back.PopUndo(&r);
    if (r.kind == HR_PIN)
        back.SetPin(r.x, r.y, r.before, 0);
    Check(back.GetPin(0, 0) == old);
    Check(back.FormatCsv() == text);
    return 0;
}
