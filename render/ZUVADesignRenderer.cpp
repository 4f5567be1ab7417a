#include "render/ZUVADesignRenderer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <span>
#include <vector>

#include "design/ZUVAData.h"
#include "render/ZUVAPaletteLook.h"
#include "render/ZUVADrawTarget.h"
#include "render/ZUVAEmptyCellLook.h"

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

// Writes count pixels of one color, four at a time: a plain loop of single
// pixels is what the compiler makes of std::fill here, and the board's runs
// are short and many.
void FillPixels(QRgb *to, std::ptrdiff_t count, QRgb color)
{
    const QRgb four[4] = {color, color, color, color};
    for (; count >= 4; count -= 4, to += 4)
        std::memcpy(to, four, sizeof(four));
    for (; count > 0; --count)
        *to++ = color;
}

// Each pin's opaque color by its index, looked up once for a drawing rather
// than converted for every cell.
std::array<QRgb, 256> PinColors(const CZUVAData &data)
{
    std::array<QRgb, 256> colors{};
    for (int index = 1; index < int(colors.size()); ++index)
        colors[std::size_t(index)] = 0xFF000000u | ZUVAToQRgb(data.GetColor(std::uint8_t(index)));
    return colors;
}

}  // namespace

// The grid lines prepared for writing pixels directly: the horizontal
// patterns as whole rows, and where each vertical line lies.
struct CZUVADirectGrid {
    struct Column {
        int left, right;  // within the image
        const LineStyle *style;
    };
    int m_nLeft = 0, m_nRight = 0;  // the canvas columns the image holds
    std::vector<QRgb> m_DottedRow, m_DashedRow;  // columns [m_nLeft, m_nRight)
    std::vector<Column> m_Columns;  // in canvas columns
    // Lines one pixel wide: the canvas column of each, by its look.
    std::vector<int> m_SolidAt, m_DottedAt, m_DashedAt;
    std::array<QRgb, 256> m_Colors{};  // each pin's opaque color by its index
};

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
    CZUVADrawTarget target(painter);
    if (target.IsDirect())
        DrawDirect(target, 0, INT_MAX);
    else
        DrawRows(target, 0, INT_MAX, EmptyCellLook(), nullptr);
}

void CZUVADesignRenderer::DrawDesignRows(QImage &strip, int top) const
{
    if (!HasCanvas() || strip.isNull())
        return;
    QPainter painter(&strip);
    CZUVADrawTarget target(painter);
    if (!target.IsDirect()) {
        painter.translate(0, -top);
        DrawDesign(painter);
        return;
    }
    target.SetRowOrigin(top);
    DrawDirect(target, top, top + strip.height());
}

void CZUVADesignRenderer::DrawDesignArea(QImage &image, const QPoint &origin) const
{
    if (!HasCanvas() || image.isNull())
        return;
    const int p = m_Data.GetPinSize(), g = m_Data.GetGridWidth();
    if (p + g <= 0)
        return;
    const QRect area = QRect(origin, image.size()) & QRect(QPoint(0, 0), CanvasSizeFor(m_Data));
    if (area.isEmpty())
        return;
    QPainter painter(&image);
    CZUVADrawTarget target(painter);
    if (!target.IsDirect()) {
        painter.translate(-origin);
        painter.setClipRect(area);
        painter.fillRect(area, Qt::black);
        DrawDesign(painter);
        return;
    }
    target.SetOrigin(origin.x(), origin.y());
    if (ShowsPlainCells(p)) {
        DrawPlainCells(target, area);
        return;
    }
    // Wide grid lines leave part of each gap undrawn: black, as on a new canvas.
    if (g > 1)
        target.Fill(area.x(), area.y(), area.width(), area.height(), kGridGapBlack);
    DrawDirect(target, area.top(), area.bottom() + 1);
}

namespace {

// Writes n whole cells of one pitch, each its pin's color; colors[0] is the
// empty cells' color. The pitch is known when compiled for the small pitches
// plain cells have, so a cell is a few stores with no loop.
template <int kPitch>
void WriteCellsOfPitch(QRgb *out, const CZUVAData &data, int x, int y, int n, const QRgb *colors)
{
    for (int i = 0; i < n; ++i, out += kPitch) {
        const QRgb color = colors[data.GetPin(x + i, y)];
        for (int k = 0; k < kPitch; ++k)
            out[k] = color;
    }
}

void WriteCells(QRgb *out, int pitch, const CZUVAData &data, int x, int y, int n, const QRgb *colors)
{
    switch (pitch) {
    case 2: WriteCellsOfPitch<2>(out, data, x, y, n, colors); return;
    case 3: WriteCellsOfPitch<3>(out, data, x, y, n, colors); return;
    case 4: WriteCellsOfPitch<4>(out, data, x, y, n, colors); return;
    case 5: WriteCellsOfPitch<5>(out, data, x, y, n, colors); return;
    case 6: WriteCellsOfPitch<6>(out, data, x, y, n, colors); return;
    default:
        for (int i = 0; i < n; ++i, out += pitch)
            FillPixels(out, pitch, colors[data.GetPin(x + i, y)]);
    }
}

}  // namespace

// Every cell a square of its color (the empty ones the checker's) over its
// pin and the grid line after it; the canvas edge cuts the last ones.
void CZUVADesignRenderer::DrawPlainCells(CZUVADrawTarget &target, const QRect &area) const
{
    const int s = m_Data.GetCellPitch();
    const int firstColumn = area.left() / s, lastColumn = std::min(m_Data.GetWidth() - 1, area.right() / s);
    const int firstRow = area.top() / s, lastRow = std::min(m_Data.GetHeight() - 1, area.bottom() / s);
    const int origin = target.GetColumnOrigin();
    if (firstColumn > lastColumn)
        return;
    // Each pin's color by its index; the empty cells' (index 0) is the
    // checker's, set for each block of 16 columns.
    std::array<QRgb, 256> colors = PinColors(m_Data);
    const int from = std::max(firstColumn * s, area.left()), to = std::min(lastColumn * s + s, area.right() + 1);
    for (int y = firstRow; y <= lastRow; ++y) {
        const int top = std::max(y * s, area.top()), bottom = std::min(y * s + s, area.bottom() + 1);
        // One pixel row of the cells, then copies of it: the cells' rows are
        // alike.
        QRgb *first = target.RowPixels(top);
        if (first == nullptr)
            continue;
        const auto at = [first, origin](int canvasX) { return first + (canvasX - origin); };
        for (int x = firstColumn; x <= lastColumn;) {
            const int blockEnd = std::min(lastColumn + 1, (x / 16 + 1) * 16);
            colors[0] = CZUVAEmptyCellLook::CheckerAt(x, y);
            // The area may cut the first and last cells; those are filled alone.
            int whole = x;
            if (x * s < from) {
                FillPixels(at(from), std::min(x * s + s, to) - from, colors[m_Data.GetPin(x, y)]);
                ++whole;
            }
            int wholeEnd = blockEnd;
            if (wholeEnd * s > to && wholeEnd > whole)
                --wholeEnd;
            if (wholeEnd > whole)
                WriteCells(at(whole * s), s, m_Data, whole, y, wholeEnd - whole, colors.data());
            if (wholeEnd < blockEnd && wholeEnd >= whole)
                FillPixels(at(wholeEnd * s), to - wholeEnd * s, colors[m_Data.GetPin(wholeEnd, y)]);
            x = blockEnd;
        }
        for (int row = top + 1; row < bottom; ++row)
            if (QRgb *pixels = target.RowPixels(row))
                std::memcpy(pixels + (from - origin), at(from), sizeof(QRgb) * std::size_t(to - from));
    }
}

// The design's rows [rowBegin, rowEnd) written straight into the pixels,
// one cell row band at a time while it is in the cache; only the columns the
// image holds.
void CZUVADesignRenderer::DrawDirect(CZUVADrawTarget &target, int rowBegin, int rowEnd) const
{
    const int p = m_Data.GetPinSize(), g = m_Data.GetGridWidth(), s = p + g;
    const CZUVAEmptyCellLook &look = EmptyCellLook();
    const QSize canvas = CanvasSizeFor(m_Data);
    CZUVADirectGrid grid;
    const int left = std::max(target.GetColumnOrigin(), 0);
    const int width = std::min(canvas.width(), target.GetImageWidth());
    grid.m_nLeft = left;
    grid.m_nRight = width;
    grid.m_Colors = PinColors(m_Data);
    if (g <= 1) {
        // The patterns count from the canvas's left edge, wherever the image begins.
        auto patternRow = [left, width](const LineStyle &style) {
            std::vector<QRgb> row(std::size_t(std::max(width - left, 0)));
            for (int x = left; x < width; ++x)
                row[std::size_t(x - left)] = x % style.period < style.on ? style.color : kGridGapBlack;
            return row;
        };
        grid.m_DottedRow = patternRow(kDotted);
        grid.m_DashedRow = patternRow(kDashed);
    }
    for (int j = std::max(1, left / std::max(s, 1)); j < m_Data.GetWidth(); ++j) {
        const LineBand band = GridLineBand(j, p, g);
        if (band.position >= width)
            break;
        const int from = std::max(band.position, left), to = std::min(band.position + band.thickness, width);
        if (from >= to)
            continue;
        const LineStyle &style = StyleForLine(j);
        grid.m_Columns.push_back({from, to, &style});
        if (g <= 1)
            (&style == &kDashed ? grid.m_DashedAt : &style == &kSolid ? grid.m_SolidAt : grid.m_DottedAt).push_back(from);
    }
    const long long cellsBottom = static_cast<long long>(m_Data.GetHeight() - 1) * s + p;
    const int bottom = static_cast<int>(std::min<long long>(std::max<long long>(canvas.height(), cellsBottom),
                                                            target.GetImageHeight()));
    // Cell row bands from the one holding rowBegin.
    const bool oneWide = g == 1 && (look.HasPixels() || !look.HasHoleMark());
    m_nPreviousBand = -1;
    for (int top = std::max(rowBegin, 0) / s * s; top < std::min(bottom, rowEnd); top += s) {
        target.SetRowBand(top, top + s);
        if (oneWide)
            DrawBandOneWide(target, top / s, look, grid);
        else
            DrawRows(target, top, top + s, look, &grid);
    }
}

// Grid lines one pixel wide: each pixel row of cell row y's band written once
// while it is in the cache, then the vertical lines between the cells; the
// row under the cells is the horizontal line, crossed by the vertical ones.
// The same pixels as DrawRows gives, in one pass.
//
// A row is built from runs of like cells: a run of one color is one fill,
// a run of empty cells of one checker shade one cell copied and then
// doubled along the row. Most rows are not built at all: a row whose cells
// look like an earlier row's of the band is a copy of it, with only the
// dots and dashes of the vertical lines redone where they differ.
void CZUVADesignRenderer::DrawBandOneWide(CZUVADrawTarget &target, int y, const CZUVAEmptyCellLook &look,
                                          const CZUVADirectGrid &grid) const
{
    const int p = m_Data.GetPinSize(), s = p + 1;
    const int left = grid.m_nLeft, right = grid.m_nRight, origin = target.GetColumnOrigin();
    if (y >= m_Data.GetHeight() || left >= right)
        return;
    const int first = left / s, last = std::min(m_Data.GetWidth() - 1, (right - 1) / s);
    if (last < first)
        return;
    // Runs of like cells, and whether any empty cell shows the hole mark.
    // Written field by field: a whole run built aside and copied in stalls
    // on every cell.
    m_CellRuns.resize(std::size_t(last - first + 1));
    std::size_t runCount = 0;
    bool marked = false;
    for (int x = first; x <= last; ++x) {
        const int cellLeft = x * s;
        const int from = std::max(cellLeft, left), to = std::min(cellLeft + p, right);
        if (from >= to)
            continue;
        const std::uint8_t index = m_Data.GetPin(x, y);
        const QRgb *pixels = nullptr;
        QRgb color = 0;
        if (index == 0 && look.HasPixels()) {
            pixels = look.PixelsAt(x, y);
            marked = true;
        } else {
            color = index != 0 ? grid.m_Colors[index] : CZUVAEmptyCellLook::CheckerAt(x, y);
        }
        if (runCount > 0 && m_CellRuns[runCount - 1].pixels == pixels && m_CellRuns[runCount - 1].color == color) {
            m_CellRuns[runCount - 1].to = to;
            continue;
        }
        CellRun &run = m_CellRuns[runCount++];
        run.from = from;
        run.to = to;
        run.firstCellLeft = cellLeft;
        run.pixels = pixels;
        run.color = color;
    }
    const CellRun *runs = m_CellRuns.data(), *runsEnd = runs + runCount;
    // The band above of the same cells (an empty board, a wide area of one
    // color): its rows are this band's, but for the dots and dashes.
    const bool sameAsAbove = m_nPreviousBand == y - 1 && m_nPreviousRunCount == runCount &&
                             std::equal(runs, runsEnd, m_PreviousRuns.data());
    m_PreviousRows.resize(std::size_t(p));
    auto buildRow = [&](QRgb *row, int r) {
        for (const CellRun &run : std::span(runs, runsEnd)) {
            if (run.pixels == nullptr) {
                FillPixels(row + (run.from - origin), run.to - run.from, run.color);
                continue;
            }
            // The first cell may be cut by the area's left edge; from the
            // next whole one on, the run repeats every s pixels.
            const QRgb *cellRow = run.pixels + std::ptrdiff_t(r) * p;
            int start = run.from;
            if (start > run.firstCellLeft) {
                const int end = std::min(run.firstCellLeft + p, run.to);
                std::memcpy(row + (start - origin), cellRow + (start - run.firstCellLeft),
                            sizeof(QRgb) * std::size_t(end - start));
                start = run.firstCellLeft + s;
                if (start >= run.to)
                    continue;
            }
            QRgb *base = row + (start - origin);
            const int length = run.to - start;
            std::memcpy(base, cellRow, sizeof(QRgb) * std::size_t(std::min(p, length)));
            if (length <= p)
                continue;
            base[p] = kGridGapBlack;  // a vertical line's place, drawn over below
            for (int have = s; have < length;) {
                const int more = std::min(have, length - have);
                std::memcpy(base + have, base, sizeof(QRgb) * std::size_t(more));
                have += more;
            }
        }
    };
    // The vertical lines' pixels on a row, by their look: solid ones are
    // the same on every row, dots and dashes come and go down the lines.
    auto setColumns = [origin](QRgb *row, const std::vector<int> &columns, QRgb color) {
        for (const int column : columns)
            row[column - origin] = color;
    };
    auto dotted = [](int pixelRow) { return pixelRow % kDotted.period < kDotted.on ? kDotted.color : kGridGapBlack; };
    auto dashed = [](int pixelRow) { return pixelRow % kDashed.period < kDashed.on ? kDashed.color : kGridGapBlack; };
    auto verticalLines = [&](QRgb *row, int pixelRow) {
        setColumns(row, grid.m_SolidAt, kSolid.color);
        setColumns(row, grid.m_DottedAt, dotted(pixelRow));
        setColumns(row, grid.m_DashedAt, dashed(pixelRow));
    };
    // For each kind of cell row (the first row of the cells that looks like
    // it), the latest pixel row of the band written with it.
    m_LatestRowLike.assign(std::size_t(p), -1);
    for (int r = 0; r < p; ++r) {
        const int pixelRow = y * s + r;
        QRgb *row = target.RowPixels(pixelRow);
        if (row == nullptr)
            continue;
        const int kind = marked ? look.m_RowLike[std::size_t(r)] : 0;
        const int like = m_LatestRowLike[std::size_t(kind)];
        const QRgb *source = like >= 0 ? target.RowPixels(y * s + like)
                             : sameAsAbove ? m_PreviousRows[std::size_t(r)]
                                           : nullptr;
        if (source != nullptr) {
            const int sourceRow = like >= 0 ? y * s + like : (y - 1) * s + r;
            std::memcpy(row + (left - origin), source + (left - origin), sizeof(QRgb) * std::size_t(right - left));
            if (dotted(pixelRow) != dotted(sourceRow))
                setColumns(row, grid.m_DottedAt, dotted(pixelRow));
            if (dashed(pixelRow) != dashed(sourceRow))
                setColumns(row, grid.m_DashedAt, dashed(pixelRow));
        } else {
            buildRow(row, r);
            verticalLines(row, pixelRow);
        }
        m_LatestRowLike[std::size_t(kind)] = r;
    }
    for (int r = 0; r < p; ++r)
        m_PreviousRows[std::size_t(r)] = target.RowPixels(y * s + r);
    std::swap(m_CellRuns, m_PreviousRuns);
    m_nPreviousRunCount = runCount;
    m_nPreviousBand = y;
    // The horizontal line under the row, where there is one.
    const int lineRow = y * s + p;
    QRgb *row = y + 1 < m_Data.GetHeight() ? target.RowPixels(lineRow) : nullptr;
    if (row == nullptr)
        return;
    const LineStyle &style = StyleForLine(y + 1);
    QRgb *start = row + (left - origin);
    if (style.period == 0)
        FillPixels(start, right - left, style.color);
    else
        std::memcpy(start, (&style == &kDashed ? grid.m_DashedRow : grid.m_DottedRow).data(),
                    sizeof(QRgb) * std::size_t(right - left));
    verticalLines(row, lineRow);
}

void CZUVADesignRenderer::DrawRows(CZUVADrawTarget &target, int rowBegin, int rowEnd,
                                   const CZUVAEmptyCellLook &look, const CZUVADirectGrid *grid) const
{
    const int p = m_Data.GetPinSize(), g = m_Data.GetGridWidth(), s = p + g;
    const int across = m_Data.GetWidth(), down = m_Data.GetHeight();
    const QSize canvas = CanvasSizeFor(m_Data);

    // No line along the edges: lines 1 .. count - 1 only. All horizontal
    // lines go down before the vertical ones, which therefore win where
    // they cross; the cells come last and cover whatever reached into them.
    if (grid != nullptr) {
        DrawGridLinesDirect(target, rowBegin, rowEnd, *grid);
    } else {
        for (int i = 1; i < down; ++i) {
            const LineBand band = GridLineBand(i, p, g);
            if (band.position < rowEnd && band.position + band.thickness > rowBegin)
                DrawGridLine(target, false, i, 0, canvas.width());
        }
        const int top = std::max(rowBegin, 0), bottom = std::min(rowEnd, canvas.height());
        for (int j = 1; j < across && top < bottom; ++j)
            DrawGridLine(target, true, j, top, bottom);
    }

    // Cell rows y with y*s < rowEnd and y*s + p > rowBegin.
    const long long from = static_cast<long long>(std::max(rowBegin, 0)) - p + s;
    const int firstRow = from < 0 ? 0 : static_cast<int>(from / s);
    const int lastRow = std::min(down - 1, rowEnd <= 0 ? -1 : (rowEnd - 1) / s);
    for (int y = firstRow; y <= lastRow; ++y) {
        if (grid != nullptr) {
            FillCellRowDirect(target, y, look, *grid);
            continue;
        }
        for (int x = 0; x < across; ++x)
            FillCell(target, x, y, m_Data.GetPin(x, y), look);
    }
}

// The grid lines of rows [rowBegin, rowEnd) written straight into the
// pixels, row by row: the same pixels as DrawGridLine gives.
void CZUVADesignRenderer::DrawGridLinesDirect(CZUVADrawTarget &target, int rowBegin, int rowEnd,
                                              const CZUVADirectGrid &grid) const
{
    const int p = m_Data.GetPinSize(), g = m_Data.GetGridWidth(), s = p + g;
    const QSize canvas = CanvasSizeFor(m_Data);
    const int left = grid.m_nLeft, width = grid.m_nRight - grid.m_nLeft;
    if (width <= 0)
        return;
    // Only the lines near the rows: a band of rows meets at most two of them.
    const int firstLine = std::max(1, std::max(rowBegin, 0) / std::max(s, 1));
    for (int i = firstLine; i < m_Data.GetHeight(); ++i) {
        const LineBand band = GridLineBand(i, p, g);
        if (band.position >= rowEnd)
            break;
        const int top = std::max(band.position, rowBegin), bottom = std::min(band.position + band.thickness, rowEnd);
        const LineStyle &style = StyleForLine(i);
        for (int y = top; y < bottom; ++y) {
            QRgb *row = target.RowPixels(y);
            if (row == nullptr)
                continue;
            row += left - target.GetColumnOrigin();
            if (g > 1 || style.period == 0)
                std::fill_n(row, width, style.color);
            else
                std::memcpy(row, (&style == &kDashed ? grid.m_DashedRow : grid.m_DottedRow).data(),
                            sizeof(QRgb) * std::size_t(width));
        }
    }
    const int top = std::max(rowBegin, 0), bottom = std::min(rowEnd, canvas.height());
    for (int y = top; y < bottom; ++y) {
        QRgb *row = target.RowPixels(y);
        if (row == nullptr)
            continue;
        auto pixelAt = [y, g](const LineStyle &style) {
            if (g > 1 || style.period == 0)
                return style.color;
            return y % style.period < style.on ? style.color : kGridGapBlack;
        };
        const QRgb dotted = pixelAt(kDotted), solid = pixelAt(kSolid), dashed = pixelAt(kDashed);
        const int origin = target.GetColumnOrigin();
        for (const CZUVADirectGrid::Column &column : grid.m_Columns) {
            const QRgb color = column.style == &kDashed ? dashed : column.style == &kSolid ? solid : dotted;
            std::fill(row + (column.left - origin), row + (column.right - origin), color);
        }
    }
}

// A row of cells written pixel row by pixel row, left to right, only the
// columns the image holds: the same pixels as FillCell gives for each cell,
// copied in the order memory likes best.
void CZUVADesignRenderer::FillCellRowDirect(CZUVADrawTarget &target, int y, const CZUVAEmptyCellLook &look,
                                           const CZUVADirectGrid &grid) const
{
    const int p = m_Data.GetPinSize(), s = p + m_Data.GetGridWidth();
    if (p <= 0 || s <= 0)
        return;
    // Cells x with x*s < right and x*s + p > left.
    const int left = std::max(target.GetColumnOrigin(), 0), right = target.GetImageWidth();
    const int first = std::max(0, (left - p + s) / s);
    const int last = std::min(m_Data.GetWidth() - 1, right <= 0 ? -1 : (right - 1) / s);
    if (first > last)
        return;
    const int count = last - first + 1;
    m_RowSources.resize(std::size_t(count));
    m_SolidRows.resize(std::size_t(count) * std::size_t(p));
    CellRowSource *sources = m_RowSources.data();
    for (int i = 0; i < count; ++i) {
        const int x = first + i;
        const std::uint8_t index = m_Data.GetPin(x, y);
        if (index == 0 && look.HasPixels()) {
            sources[i] = {look.PixelsAt(x, y), p};
            continue;
        }
        const QRgb color = index != 0 ? grid.m_Colors[index] : CZUVAEmptyCellLook::CheckerAt(x, y);
        QRgb *solid = m_SolidRows.data() + std::ptrdiff_t(i) * p;
        std::fill_n(solid, p, color);
        sources[i] = {solid, 0};
    }
    // The first and last cells may stand partly outside the image.
    const int origin = target.GetColumnOrigin();
    const int firstSkip = std::max(0, left - first * s);
    const int lastKeep = std::min(p, right - last * s);
    for (int r = 0; r < p; ++r) {
        QRgb *row = target.RowPixels(y * s + r);
        if (row == nullptr)
            continue;
        for (int i = 0; i < count; ++i) {
            const int x = first + i;
            const int from = i == 0 ? firstSkip : 0, to = i == count - 1 ? lastKeep : p;
            if (from < to)
                std::memcpy(row + (x * s + from - origin),
                            sources[i].pixels + std::ptrdiff_t(r) * sources[i].rowStride + from,
                            sizeof(QRgb) * std::size_t(to - from));
        }
    }
    // Hole marks of pin sizes too large for a ready-made look go on top.
    if (!look.HasPixels() && look.HasHoleMark())
        for (int x = first; x <= last; ++x)
            if (m_Data.GetPin(x, y) == 0)
                FillCell(target, x, y, 0, look);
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
    if (target.IsDirect() && look.HasPixels()) {
        target.Blit(left, top, p, p, look.PixelsAt(x, y));
        return;
    }
    target.Fill(left, top, p, p, CZUVAEmptyCellLook::CheckerAt(x, y));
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

QRect CZUVADesignRenderer::CellRect(int x, int y) const
{
    const int p = m_Data.GetPinSize(), s = m_Data.GetCellPitch();
    return QRect(x * s, y * s, p, p);
}

void CZUVADesignRenderer::DrawCell(QPainter &painter, int x, int y, std::uint8_t index) const
{
    if (!HasCanvas())
        return;
    CZUVADrawTarget target(painter);
    FillCell(target, x, y, index, EmptyCellLook());
}
