// The view's painting: each exposed part of the window is drawn from the
// design into the window's drawing memory, with what lies over the board,
// and copied to the screen. Nothing the size of the design is ever kept.
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>

#include "design/ZUVABoardPlan.h"
#include "render/ZUVABoardLines.h"
#include "view/ZUVAView.h"

QImage CZUVAView::DrawingArea(const QSize &size)
{
    const QSize needed = size.expandedTo(viewport()->size());
    if (m_DrawingArea.width() < needed.width() || m_DrawingArea.height() < needed.height())
        m_DrawingArea = QImage(needed.expandedTo(m_DrawingArea.size()), QImage::Format_RGB32);
    if (m_DrawingArea.isNull())
        return QImage();
    // The part shares the memory; it is never copied, so it stays one image.
    return QImage(m_DrawingArea.bits(), size.width(), size.height(), m_DrawingArea.bytesPerLine(),
                  QImage::Format_RGB32);
}

void CZUVAView::DrawBoardPart(QImage &part, const QPoint &origin, bool withPreview) const
{
    m_Renderer.DrawDesignArea(part, origin);
    const bool tracing = m_bTracingShown && !m_Tracing.isNull();
    const bool preview = withPreview && !m_Preview.empty();
    if (!tracing && !m_bBoardLines && !preview && m_Marked.empty() && (!withPreview || (m_Selection.IsEmpty() && !m_Float.active)))
        return;
    const QRect area(origin, part.size());
    const QSize canvas(int(m_Renderer.GetCanvasWidth()), int(m_Renderer.GetCanvasHeight()));
    QPainter painter(&part);
    painter.translate(-origin);
    painter.setClipRect(area);
    // A line or rectangle being dragged, in the current color, under the tracing.
    if (preview)
        for (const ZUVACellChange &cell : m_Preview)
            if (m_Renderer.CellRect(cell.x, cell.y).intersects(area))
                m_Renderer.DrawCell(painter, cell.x, cell.y, cell.index);
    if (tracing) {
        // Only the picture's part under the area is scaled.
        const QRectF board(QPointF(0, 0), QSizeF(canvas));
        const QRectF target = QRectF(area) & board;
        const double sx = m_Tracing.width() / board.width(), sy = m_Tracing.height() / board.height();
        const QRectF source(target.x() * sx, target.y() * sy, target.width() * sx, target.height() * sy);
        painter.setOpacity(m_nTracingOpacity / 100.0);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(target, m_Tracing, source);
        painter.setOpacity(1.0);
    }
    if (m_bBoardLines && m_nBoardColumns > 0 && m_nBoardRows > 0) {
        const CZUVAData &data = GetData();
        const ZUVABoardPlan plan =
            ZUVAPlanBoards(data.GetWidth(), data.GetHeight(), m_nBoardColumns, m_nBoardRows, m_bBoardMirror);
        ZUVADrawBoardLines(painter, plan, data.GetCellPitch(), data.GetGridWidth(), area);
    }
    if (withPreview) {
        DrawFloat(painter, area);
        DrawSelection(painter, area);
    }
    if (!m_Marked.empty()) {
        // Cells the person is asked about: red rings with a white edge, seen
        // on any bead color.
        painter.setRenderHint(QPainter::Antialiasing);
        for (const ZUVACell &cell : m_Marked) {
            const QRect rect = m_Renderer.CellRect(cell.x, cell.y).adjusted(-2, -2, 2, 2);
            if (!rect.adjusted(-2, -2, 2, 2).intersects(area))
                continue;
            painter.setPen(QPen(Qt::white, 4));
            painter.drawEllipse(rect);
            painter.setPen(QPen(Qt::red, 2));
            painter.drawEllipse(rect);
        }
    }
}

namespace {

// The window's own pixels behind painter when they can be written straight:
// the raster backing store, a 32-bit image at one pixel per pixel, which the
// painter reaches by a plain offset. Drawing there saves a copy of the whole
// exposed area. Null otherwise.
QImage *BackingStoreOf(QPainter &painter, QPoint *offset)
{
    QPaintEngine *engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(engine->paintDevice());
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || image->devicePixelRatio() != 1.0 ||
        (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied))
        return nullptr;
    *offset = QPoint(int(transform.dx()), int(transform.dy()));
    return image;
}

}  // namespace

void CZUVAView::paintEvent(QPaintEvent *event)
{
    // The board's part of each exposed rectangle is drawn afresh; the rest
    // of it is window background.
    QPainter painter(viewport());
    const QPoint scroll = ScrollOffset();
    QPoint offset;
    QImage *store = BackingStoreOf(painter, &offset);
    const QRect canvas = HasCanvas() ? QRect(-scroll, QSize(int(m_Renderer.GetCanvasWidth()),
                                                            int(m_Renderer.GetCanvasHeight())))
                                     : QRect();
    for (const QRect &exposed : event->region()) {
        const QRect board = exposed & canvas;
        const QRect stored = board.translated(offset);
        if (!board.isEmpty() && store != nullptr && store->rect().contains(stored)) {
            // Opaque pixels are the same in either 32-bit format.
            QImage part(store->bits() + std::ptrdiff_t(stored.y()) * store->bytesPerLine() + stored.x() * 4,
                        stored.width(), stored.height(), store->bytesPerLine(), QImage::Format_RGB32);
            DrawBoardPart(part, board.topLeft() + scroll);
        } else if (!board.isEmpty()) {
            QImage part = DrawingArea(board.size());
            if (part.isNull()) {
                painter.fillRect(board, Qt::black);
            } else {
                DrawBoardPart(part, board.topLeft() + scroll);
                painter.drawImage(board.topLeft(), part);
            }
        }
        for (const QRect &rect : QRegion(exposed) - QRegion(board))
            painter.fillRect(rect, viewport()->palette().window());
    }
}
