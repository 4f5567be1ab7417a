#include "view/ZUVADesignRenderer.h"

#include <algorithm>
#include <climits>

#include "design/ZUVAData.h"
#include "view/ZUVADrawTarget.h"
#include "view/ZUVAEmptyCellLook.h"
#include "view/ZUVAQtColor.h"

namespace {

// Grid line colors: light gray, and yellow for every sixteenth line.
constexpr QRgb kGridGray = 0xFFEFEFEFu;
constexpr QRgb kGridYellow = 0xFFEFEF00u;
// Gaps between dots and dashes show black.
constexpr QRgb kGridGapBlack = 0xFF000000u;

// The standard cosmetic line styles, counted from each line's start point:
// dotted is 3 pixels on and 3 off, dashed 18 on and 6 off.
struct LineStyle {
    QRgb color;
    int period;  // 0 for a solid line
    int on;
};
constexpr LineStyle kDotted{kGridGray, 6, 3};
constexpr LineStyle kSolid{kGridGray, 0, 0};
constexpr LineStyle kDashed{kGridYellow, 24, 18};

const LineStyle &StyleForLine(int index)
{
    if (index % 16 == 0)
        return kDashed;
    if (index % 4 == 0)
        return kSolid;
    return kDotted;
}

// Where line `index` lies across its length: a pen of width 0 or 1 draws
// one pixel wide; a wider pen is centred on the line, so its first g/2
// pixels fall into the cells before the gap (and are painted over) and the
// last g/2 pixels of the gap stay as they were.
struct LineBand {
    int position;
    int thickness;
};
LineBand GridLineBand(int index, int pinSize, int gridWidth)
{
    const int s = pinSize + gridWidth;
    if (gridWidth <= 1)
        return {index * s - gridWidth, 1};
    return {index * s - gridWidth - gridWidth / 2, gridWidth};
}

// Rows of the canvas drawn together when pixels are written directly: a band
// of this height stays in the cache while lines and cells are laid over it.
constexpr int kBandRows = 16;

}  // namespace

CZUVADesignRenderer::CZUVADesignRenderer(const CZUVAData &data) : m_Data(data) {}

QSize CZUVADesignRenderer::CanvasSizeFor(const CZUVAData &data)
{
    const long long step = static_cast<long long>(data.GetPinSize()) + data.GetGridWidth();
    const long long width = data.GetWidth() * step - data.GetGridWidth();
    const long long height = data.GetHeight() * step - data.GetGridWidth();
    auto clampSide = [](long long side) { return static_cast<int>(std::clamp<long long>(side, 0, INT_MAX)); };
    return QSize(clampSide(width), clampSide(height));
}

void CZUVADesignRenderer::SetCanvasSize(std::uint32_t width, std::uint32_t height)
{
    m_nCanvasWidth = width;
    m_nCanvasHeight = height;
}

const CZUVAEmptyCellLook &CZUVADesignRenderer::EmptyCellLook() const
{
    const int p = m_Data.GetPinSize(), g = m_Data.GetGridWidth();
    if (!m_pEmptyCellLook || m_pEmptyCellLook->m_nPinSize != p || m_pEmptyCellLook->m_nGridWidth != g)
        m_pEmptyCellLook = std::make_shared<const CZUVAEmptyCellLook>(p, g);
    return *m_pEmptyCellLook;
}

void CZUVADesignRenderer::DrawDesign(QPainter &painter) const
{
    if (!HasCanvas())
        return;
    const int p = m_Data.GetPinSize(), g = m_Data.GetGridWidth(), s = p + g;
    if (s <= 0)
        return;
    const CZUVAEmptyCellLook &look = EmptyCellLook();
    CZUVADrawTarget target(painter);
    if (target.IsDirect()) {
        const QSize canvas = CanvasSizeFor(m_Data);
        const long long cellsBottom = static_cast<long long>(m_Data.GetHeight() - 1) * s + p;
        const int bottom = static_cast<int>(std::min<long long>(std::max<long long>(canvas.height(), cellsBottom),
                                                                target.GetImageHeight()));
        for (int top = 0; top < bottom; top += kBandRows) {
            target.SetRowBand(top, top + kBandRows);
            DrawRows(target, top, top + kBandRows, look);
        }
    } else {
        DrawRows(target, 0, INT_MAX, look);
    }
    if (m_fnInvalidate) {
        for (int y = 0; y < m_Data.GetHeight(); ++y)
            for (int x = 0; x < m_Data.GetWidth(); ++x)
                InvalidateCell(x, y);
    }
}

void CZUVADesignRenderer::DrawRows(CZUVADrawTarget &target, int rowBegin, int rowEnd,
                                   const CZUVAEmptyCellLook &look) const
{
    const int p = m_Data.GetPinSize(), g = m_Data.GetGridWidth(), s = p + g;
    const int across = m_Data.GetWidth(), down = m_Data.GetHeight();
    const QSize canvas = CanvasSizeFor(m_Data);

    // No line along the edges: lines 1 .. count - 1 only. All horizontal
    // lines go down before the vertical ones, which therefore win where
    // they cross; the cells come last and cover whatever reached into them.
    for (int i = 1; i < down; ++i) {
        const LineBand band = GridLineBand(i, p, g);
        if (band.position < rowEnd && band.position + band.thickness > rowBegin)
            DrawGridLine(target, false, i, 0, canvas.width());
    }
    const int top = std::max(rowBegin, 0), bottom = std::min(rowEnd, canvas.height());
    for (int j = 1; j < across && top < bottom; ++j)
        DrawGridLine(target, true, j, top, bottom);

    const int firstRow = std::max(0, (std::max(rowBegin, 0) - p) / s);
    const int lastRow = std::min(down - 1, rowEnd <= 0 ? -1 : (rowEnd - 1) / s);
    for (int y = firstRow; y <= lastRow; ++y)
        for (int x = 0; x < across; ++x)
            FillCell(target, x, y, m_Data.GetPin(x, y), look);
}

// Line `index` lies in the gap before cell row (or column) `index`; this
// draws the part [from, to) of its length. Only a pen of width 0 or 1 is
// dotted or dashed (with black gaps); a wider one always draws solid. Lines
// end at the canvas edge without caps.
void CZUVADesignRenderer::DrawGridLine(CZUVADrawTarget &target, bool vertical, int index, int from, int to) const
{
    const int g = m_Data.GetGridWidth();
    const LineStyle &style = StyleForLine(index);
    const bool patterned = g <= 1 && style.period != 0;
    const LineBand band = GridLineBand(index, m_Data.GetPinSize(), g);
    auto fill = [&](int along, int length, QRgb color) {
        if (vertical)
            target.Fill(band.position, along, band.thickness, length, color);
        else
            target.Fill(along, band.position, length, band.thickness, color);
    };
    if (from >= to)
        return;
    if (!patterned) {
        fill(from, to - from, style.color);
        return;
    }
    fill(from, to - from, kGridGapBlack);
    for (int start = from - from % style.period; start < to; start += style.period) {
        const int runBegin = std::max(start, from), runEnd = std::min(start + style.on, to);
        if (runBegin < runEnd)
            fill(runBegin, runEnd - runBegin, style.color);
    }
}

void CZUVADesignRenderer::FillCell(CZUVADrawTarget &target, int x, int y, std::uint8_t index,
                                   const CZUVAEmptyCellLook &look) const
{
    const int p = m_Data.GetPinSize(), s = p + m_Data.GetGridWidth();
    const int left = x * s, top = y * s;
    if (index != 0) {
        target.Fill(left, top, p, p, ZUVAToQRgb(m_Data.GetColor(index)));
        return;
    }
    // The board is a checker of 16 x 16-cell blocks, the top-left one dark.
    const bool light = ((x / 16 + y / 16) & 1) != 0;
    if (target.IsDirect() && look.HasPixels()) {
        target.Blit(left, top, p, p, light ? look.m_LightPixels.data() : look.m_DarkPixels.data());
        return;
    }
    target.Fill(left, top, p, p, light ? CZUVAEmptyCellLook::kLightChecker : CZUVAEmptyCellLook::kDarkChecker);
    // Rows with the same run go as one rectangle (a printed page gets a few
    // shapes per mark, not one per pixel row).
    const auto &runs = look.m_Runs;
    for (std::size_t i = 0; i < runs.size();) {
        std::size_t j = i + 1;
        while (j < runs.size() && runs[j].left == runs[i].left && runs[j].right == runs[i].right &&
               runs[j].row == runs[j - 1].row + 1)
            ++j;
        target.Fill(left + runs[i].left, top + runs[i].row, runs[i].right - runs[i].left, int(j - i),
                    CZUVAEmptyCellLook::kHoleMark);
        i = j;
    }
}

void CZUVADesignRenderer::InvalidateCell(int x, int y) const
{
    if (!m_fnInvalidate)
        return;
    const int p = m_Data.GetPinSize(), s = p + m_Data.GetGridWidth();
    m_fnInvalidate(QRect(x * s, y * s, p, p));
}

void CZUVADesignRenderer::DrawCell(QPainter &painter, int x, int y, std::uint8_t index) const
{
    if (!HasCanvas())
        return;
    CZUVADrawTarget target(painter);
    FillCell(target, x, y, index, EmptyCellLook());
    InvalidateCell(x, y);
}
