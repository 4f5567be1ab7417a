/*
 * Outlines each board of a plan over the cells and puts its label in the corner. A board's span of
 * cells first becomes a pixel rectangle; the outline, the label's place and the checks against the
 * area all come from it. The painter's state is restored at the end.
 */
#include "render/ZUVABoardLines.h"

#include <algorithm>

#include "design/ZUVABoardPlan.h"

namespace {

// A line two pixels wide, dark red on a light edge, reads on every bead color.
constexpr QRgb kEdgeColor = 0xFFD01818u;
constexpr QRgb kEdgeHalo = 0xFFFFFFFFu;
constexpr QRgb kLabelBack = 0xE0FFFFFFu;
constexpr QRgb kLabelText = 0xFF901010u;

}  // namespace

QRect ZUVABoardCanvasRect(const ZUVABoardPlan &plan, int index, int pitch, int gridWidth)
{
    const ZUVABoardArea &board = plan.boards[std::size_t(index)];
    // The columns may run right to left, so they are sorted here; the rows must already ascend.
    const int left = std::min(board.firstColumn, board.lastColumn), right = std::max(board.firstColumn, board.lastColumn);
    // Both corners are inclusive: at pitch 10 and grid width 1, columns 0 to 28 end at 29 * 10 - 1
    // - 1 = 288.
    return QRect(QPoint(left * pitch, board.firstRow * pitch),
                 QPoint((right + 1) * pitch - gridWidth - 1, (board.lastRow + 1) * pitch - gridWidth - 1));
}

void ZUVADrawBoardLines(QPainter &painter, const ZUVABoardPlan &plan, int pitch, int gridWidth, const QRect &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont font = painter.font();
    font.setPixelSize(std::clamp(pitch, 9, 14));
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (int i = 0; i < int(plan.boards.size()); ++i) {
        const QRect cells = ZUVABoardCanvasRect(plan, i, pitch, gridWidth);
        // The edge runs in the gap around the cells, over their outer pixels when the gap is narrow.
        const QRect edge = cells.adjusted(-1, -1, 1, 1);
        // A one-pixel pen draws a QRect's right and bottom sides one pixel beyond it, so the halo
        // reaches 2 past edge there.
        if (!edge.adjusted(-2, -2, 2, 2).intersects(area))
            continue;
        painter.setPen(QPen(QColor::fromRgba(kEdgeHalo), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(edge.adjusted(-1, -1, 1, 1));
        painter.setPen(QPen(QColor::fromRgba(kEdgeColor), 1));
        painter.drawRect(edge);
        painter.drawRect(edge.adjusted(1, 1, -1, -1));
        const QString label = QString::fromStdString(plan.boards[std::size_t(i)].label);
        const QRect box(cells.topLeft() + QPoint(2, 2), QSize(metrics.horizontalAdvance(label) + 6, metrics.height() + 2));
        // Skips only the label, when its box is larger than the board's cells; the outline is
        // already drawn.
        if (!box.intersects(area) || box.width() > cells.width() || box.height() > cells.height())
            continue;
        painter.fillRect(box, QColor::fromRgba(kLabelBack));
        painter.setPen(QColor::fromRgba(kLabelText));
        painter.drawText(box, Qt::AlignCenter, label);
    }
    painter.restore();
}
