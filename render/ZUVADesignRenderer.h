#pragma once
// Draws a design, one cell of it, or its pin-count legend onto any QPainter:
// the view's canvas, an export picture or a printed page. The view owns one
// renderer and tells it the canvas size; while that size is 0 (before the
// first canvas is built) nothing is drawn.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <vector>

class CZUVAData;
class CZUVADrawTarget;
struct CZUVADirectGrid;
struct CZUVAEmptyCellLook;

class CZUVADesignRenderer {
public:
    explicit CZUVADesignRenderer(const CZUVAData &data);

    // The canvas size for the design as it is now: W*s - g by H*s - g.
    static QSize CanvasSizeFor(const CZUVAData &data);

    void SetCanvasSize(std::uint32_t width, std::uint32_t height);
    std::uint32_t GetCanvasWidth() const { return m_nCanvasWidth; }
    std::uint32_t GetCanvasHeight() const { return m_nCanvasHeight; }

    // The square of cell (x, y) in canvas coordinates, grid lines excluded:
    // what changes on the canvas when the cell is drawn.
    QRect CellRect(int x, int y) const;

    void DrawDesign(QPainter &painter) const;
    // Draws rows [top, top + strip height) of the design into strip, a
    // 32-bit image holding that part of a taller picture: a picture can be
    // drawn strip by strip and never exist whole. The same pixels as
    // DrawDesign gives there.
    void DrawDesignRows(QImage &strip, int top) const;
    // Pin sizes below this show each cell as a plain square of its color over
    // its whole pitch: grid lines and hole marks would hide the picture.
    static constexpr int kPlainCellsBelow = 6;
    static bool ShowsPlainCells(int pinSize) { return pinSize < kPlainCellsBelow; }
    // Draws the part of the canvas whose top-left corner is origin into
    // image (32-bit, the part's size), straight from the design: the pixels
    // DrawDesign gives there on a new (black) canvas. Pixels of image beyond
    // the canvas are left alone. So a window shows any part of a design of
    // any size without a picture of the whole.
    void DrawDesignArea(QImage &image, const QPoint &origin) const;
    void DrawCell(QPainter &painter, int x, int y, std::uint8_t index) const;
    // Draws the legend into rect (the strip, top-left corner first). Returns
    // 1 when it drew, 0 while the canvas size is 0.
    int DrawLegend(QPainter &painter, const QRect &rect) const;

    // Width the legend needs for a palette of colorCount entries (index 0
    // included), its right margin included.
    static int LegendWidthFor(int colorCount);

private:
    bool HasCanvas() const { return m_nCanvasWidth != 0 && m_nCanvasHeight != 0; }
    // Draws the part of the design that falls in rows [rowBegin, rowEnd):
    // horizontal lines, then vertical lines, then the cells.
    // grid is given when the target writes pixels directly.
    void DrawRows(CZUVADrawTarget &target, int rowBegin, int rowEnd, const CZUVAEmptyCellLook &look,
                  const CZUVADirectGrid *grid) const;
    void DrawDirect(CZUVADrawTarget &target, int rowBegin, int rowEnd) const;
    void DrawPlainCells(CZUVADrawTarget &target, const QRect &area) const;
    void DrawBandOneWide(CZUVADrawTarget &target, int y, const CZUVAEmptyCellLook &look,
                         const CZUVADirectGrid &grid) const;
    void DrawGridLine(CZUVADrawTarget &target, bool vertical, int index, int from, int to) const;
    void DrawGridLinesDirect(CZUVADrawTarget &target, int rowBegin, int rowEnd, const CZUVADirectGrid &grid) const;
    void FillCell(CZUVADrawTarget &target, int x, int y, std::uint8_t index, const CZUVAEmptyCellLook &look) const;
    void FillCellRowDirect(CZUVADrawTarget &target, int y, const CZUVAEmptyCellLook &look,
                           const CZUVADirectGrid &grid) const;
    // The empty cell's look for the design's current pin size and grid width.
    const CZUVAEmptyCellLook &EmptyCellLook() const;

    const CZUVAData &m_Data;
    mutable std::shared_ptr<const CZUVAEmptyCellLook> m_pEmptyCellLook;
    // Scratch of FillCellRowDirect: where each cell of a row takes its pixel
    // rows from, and p pixels of each painted cell's color.
    struct CellRowSource {
        const QRgb *pixels;
        int rowStride;  // 0 when every pixel row is the same
    };
    mutable std::vector<CellRowSource> m_RowSources;
    mutable std::vector<QRgb> m_SolidRows;
    // Scratch of DrawBandOneWide: the band's runs of like cells, columns
    // [from, to) of the canvas, and the latest row of each kind written.
    struct CellRun {
        int from, to;
        int firstCellLeft;
        const QRgb *pixels;  // an empty cell's look, or null for a solid color
        QRgb color;
        bool operator==(const CellRun &) const = default;
    };
    mutable std::vector<CellRun> m_CellRuns;
    mutable std::vector<int> m_LatestRowLike;
    // The band drawn just before in the same drawing (-1 for none), its
    // runs and its pixel rows (null where the image has none).
    mutable int m_nPreviousBand = -1;
    mutable std::vector<CellRun> m_PreviousRuns;
    mutable std::size_t m_nPreviousRunCount = 0;
    mutable std::vector<const QRgb *> m_PreviousRows;
    std::uint32_t m_nCanvasWidth = 0;
    std::uint32_t m_nCanvasHeight = 0;
};
