// The view's zoom and its moving about: any pin size from 2 to 48 around a
// point of the window, the size that shows the whole design, Ctrl+wheel,
// dragging with the middle button or Space and the left button, and the cell
// under the pointer as it changes.
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "design/ZUVABoardPlan.h"
#include "design/ZUVAZoom.h"
#include "document/ZUVADocument.h"
#include "view/ZUVAView.h"

// Turns wheel, key and command input into a pin size, and keeps the settings for panning, board
// lines and the tracing picture. The zoom methods all end in ZoomTo, which hands the size to the
// document; the view keeps only the anchor point for the new layout. The pointer's cell is stored
// here as well, and a paste uses it as its starting place. Setters for what lies over the board
// only store values and ask for a repaint, as the drawing reads them afresh.
void CZUVAView::ZoomTo(int pinSize, const QPoint &anchor)
{
    // Must be set before the document call, because the new layout is asked for during it. If the
    // size stays the same, the anchor is dropped so that a later layout doesn't pick it up.
    m_ZoomAnchor = anchor;
    // The document tells the view to lay the board out again when the size changed.
    if (m_pDocument->ZoomTo(pinSize) == 0)
        m_ZoomAnchor.reset();
}

// The pointer's place when it is over the viewport, otherwise the middle, so zooming by command
// also keeps to what the person points at.
QPoint CZUVAView::ZoomAnchor() const
{
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(pointer))
        return pointer;
    return viewport()->rect().center();
}

void CZUVAView::ZoomStep(int direction)
{
    ZoomTo(ZUVANextZoomPinSize(GetData().GetPinSize(), direction), ZoomAnchor());
}

void CZUVAView::ZoomToFit()
{
    // The whole window, as it is once the scroll bars are gone.
    const CZUVAData &data = GetData();
    const QSize window = maximumViewportSize();
    ZoomTo(ZUVAFitPinSize(data.GetWidth(), data.GetHeight(), data.GetGridWidth(), window.width(), window.height()),
           QPoint(0, 0));
    // Needed even when the size already fits and ZoomTo changes nothing.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

// Without board lines shown the values are only kept for later. Zero or fewer columns or rows
// means no lines and no labels.
void CZUVAView::SetPegboard(int columns, int rows, bool mirror)
{
    m_nBoardColumns = columns;
    m_nBoardRows = rows;
    m_bBoardMirror = mirror;
    if (m_bBoardLines)
        viewport()->update();
}

void CZUVAView::ToggleBoardLines()
{
    m_bBoardLines = !m_bBoardLines;
    viewport()->update();
    emit ViewShown();
}

QString CZUVAView::BoardLabelAt(int x, int y) const
{
    if (!m_bBoardLines || m_nBoardColumns <= 0 || m_nBoardRows <= 0)
        return QString();
    const CZUVAData &data = GetData();
    const ZUVABoardPlan plan = ZUVAPlanBoards(data.GetWidth(), data.GetHeight(), m_nBoardColumns, m_nBoardRows,
                                              m_bBoardMirror);
    for (const ZUVABoardArea &board : plan.boards) {
        // The first column may lie right of the last: 57 to 29 is tested as 29 to 57, both ends
        // included.
        const int left = std::min(board.firstColumn, board.lastColumn);
        const int right = std::max(board.firstColumn, board.lastColumn);
        if (x >= left && x <= right && y >= board.firstRow && y <= board.lastRow)
            return QString::fromStdString(board.label);
    }
    return QString();
}

void CZUVAView::SetTracing(const QImage &picture)
{
    // Converted once here instead of at each paint. A null picture stays null, which the painting
    // takes as no tracing.
    m_Tracing = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    viewport()->update();
}

void CZUVAView::SetTracingOpacity(int percent)
{
    // 5 becomes 10 and 100 becomes 90, so neither the picture nor the beads below it vanish
    // entirely.
    m_nTracingOpacity = std::clamp(percent, 10, 90);
    viewport()->update();
}

void CZUVAView::SetTracingShown(bool shown)
{
    m_bTracingShown = shown;
    viewport()->update();
}

void CZUVAView::TellPointerCell(const QPoint &point, bool onViewport)
{
    int x = -1, y = -1;
    // Off the board the cell is -1, -1; both are set again in case the failed lookup wrote to one.
    if (!onViewport || !viewport()->rect().contains(point) || !BoardCellAt(point, &x, &y))
        x = y = -1;
    // Movement within one cell sends no signal.
    if (x == m_nPointerCellX && y == m_nPointerCellY)
        return;
    m_nPointerCellX = x;
    m_nPointerCellY = y;
    emit PointerCellChanged(x, y);
}

bool CZUVAView::StartPan(const QPoint &globalPoint)
{
    m_bPanning = true;
    m_PanLast = globalPoint;
    viewport()->setCursor(Qt::ClosedHandCursor);
    return true;
}

void CZUVAView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // A wheel notch is 120; a touchpad sends smaller turns that add up to one.
    m_nWheelAngle += event->angleDelta().y();
    const QPoint anchor = viewport()->mapFrom(this, event->position().toPoint());
    // A turn of 300 gives two steps and keeps 60 for the next event. The pin size is read again
    // each time, so every step starts from the last one's result.
    while (std::abs(m_nWheelAngle) >= 120) {
        const int direction = m_nWheelAngle > 0 ? 1 : -1;
        m_nWheelAngle -= direction * 120;
        ZoomTo(ZUVANextZoomPinSize(GetData().GetPinSize(), direction), anchor);
    }
    event->accept();
}

void CZUVAView::keyPressEvent(QKeyEvent *event)
{
    if (SelectionKey(event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        // Repeats of a held key change nothing but are still accepted below, so they don't reach
        // the scroll area.
        if (!event->isAutoRepeat() && !m_bSpaceHeld) {
            m_bSpaceHeld = true;
            if (!m_bPanning)
                viewport()->setCursor(Qt::OpenHandCursor);
        }
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CZUVAView::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        // A held key can also send repeated releases; only the real one ends the hold. A pan under
        // way keeps its closed hand.
        if (!event->isAutoRepeat()) {
            m_bSpaceHeld = false;
            if (!m_bPanning)
                viewport()->unsetCursor();
        }
        event->accept();
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

bool CZUVAView::viewportEvent(QEvent *event)
{
    // No mouse move follows once the pointer has left, so the stored cell is cleared here.
    if (event->type() == QEvent::Leave)
        TellPointerCell(QPoint(-1, -1), false);
    return QAbstractScrollArea::viewportEvent(event);
}
