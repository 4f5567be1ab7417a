// The view's mouse: the left button uses the drawing tool (the pen paints a
// click or a drag, the fill fills a region, a line or rectangle is dragged
// out from press to release), the right button picks the color of a cell
// under every tool, and the cell under the mouse is told as it changes.
#include <QMouseEvent>
#include <QScrollBar>

#include "design/ZUVADrawing.h"
#include "document/ZUVADocument.h"
#include "view/ZUVAView.h"

void CZUVAView::PointToCell(const QPoint &point, int *x, int *y) const
{
    if (x == nullptr || y == nullptr)
        return;
    const int s = GetData().GetCellPitch();
    if (s <= 0)
        return;
    // Truncation toward zero: a point less than a step left of or above the
    // canvas (the mouse is held) still counts as column or row 0.
    *x = (horizontalScrollBar()->value() + point.x()) / s;
    *y = (verticalScrollBar()->value() + point.y()) / s;
}

bool CZUVAView::BoardCellAt(const QPoint &point, int *x, int *y) const
{
    if (!HasCanvas())
        return false;
    PointToCell(point, x, y);
    return *x >= 0 && *x < GetData().GetWidth() && *y >= 0 && *y < GetData().GetHeight();
}

void CZUVAView::PaintAt(int x, int y, std::uint8_t index)
{
    // The board can be painted on only while it is shown.
    if (HasCanvas())
        m_pDocument->PaintCell(x, y, index);
}

void CZUVAView::SetTool(ZUVADrawingTool tool)
{
    m_Tool = tool;
    m_bPainting = 0;
    m_bShaping = false;
    SetPreview({});
    emit CommandStatesChanged();
}

std::vector<ZUVACellChange> CZUVAView::ShapeTo(int x, int y) const
{
    const std::uint8_t index = GetData().GetCurrentColor();
    if (m_Tool == ZUVADrawingTool::Line)
        return ZUVALine(GetData(), m_nShapeX, m_nShapeY, x, y, index);
    return ZUVARectangle(GetData(), m_nShapeX, m_nShapeY, x, y, index);
}

void CZUVAView::SetPreview(std::vector<ZUVACellChange> cells)
{
    // Repaint where the old preview was and where the new one is.
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const auto *list : {&m_Preview, &cells})
        for (const ZUVACellChange &cell : *list)
            viewport()->update(m_Renderer.CellRect(cell.x, cell.y).translated(-scroll));
    m_Preview = std::move(cells);
}

void CZUVAView::OnLButtonDown(const QPoint &point)
{
    int x = -1, y = -1;
    switch (m_Tool) {
    case ZUVADrawingTool::Pen:
        PointToCell(point, &x, &y);
        PaintAt(x, y, GetData().GetCurrentColor());
        m_bPainting = 1;
        break;
    case ZUVADrawingTool::Fill:
        if (BoardCellAt(point, &x, &y))
            m_pDocument->ApplyEdit(ZUVAFloodFill(GetData(), x, y, GetData().GetCurrentColor()));
        break;
    case ZUVADrawingTool::Line:
    case ZUVADrawingTool::Rectangle:
        if (!BoardCellAt(point, &x, &y))
            break;
        m_bShaping = true;
        m_nShapeX = m_nShapeEndX = x;
        m_nShapeY = m_nShapeEndY = y;
        SetPreview(ShapeTo(x, y));
        break;
    }
}

void CZUVAView::OnLButtonUp()
{
    m_bPainting = 0;
    if (!m_bShaping)
        return;
    m_bShaping = false;
    const std::vector<ZUVACellChange> shape = m_Preview;
    SetPreview({});  // the preview's cells show the canvas again, which the edit draws next
    m_pDocument->ApplyEdit(shape);
}

void CZUVAView::OnMouseMove(const QPoint &point)
{
    int x = -1, y = -1;
    if (!BoardCellAt(point, &x, &y))
        return;
    if (x == m_nLastCellX && y == m_nLastCellY)
        return;
    if (m_bPainting)
        PaintAt(x, y, GetData().GetCurrentColor());
    if (m_bShaping) {
        m_nShapeEndX = x;
        m_nShapeEndY = y;
        SetPreview(ShapeTo(x, y));
    }
    m_nLastCellX = x;
    m_nLastCellY = y;
    emit CellHovered(x, y);
}

void CZUVAView::OnRButtonDown(const QPoint &point)
{
    int x = -1, y = -1;
    if (!BoardCellAt(point, &x, &y))
        return;
    const std::uint8_t v = GetData().GetPin(x, y);
    if (v < GetData().GetColorCount())
        m_pDocument->PickColor(v);
    // A shape being dragged follows the new color.
    if (m_bShaping)
        SetPreview(ShapeTo(m_nShapeEndX, m_nShapeEndY));
}

// Qt holds the mouse for the widget that got the press until the last button
// is released, so a drag that leaves the window still reaches the view.
void CZUVAView::mousePressEvent(QMouseEvent *event)
{
    // The middle button, or the left one with Space held, drags the view.
    if (!m_bPanning && (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && m_bSpaceHeld))) {
        StartPan(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    if (m_bPanning)
        return;
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(event->position().toPoint());
    QAbstractScrollArea::mousePressEvent(event);
}

void CZUVAView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bPanning) {
        const QPoint global = event->globalPosition().toPoint();
        const QPoint delta = global - m_PanLast;
        m_PanLast = global;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
        return;
    }
    TellPointerCell(event->position().toPoint(), true);
    OnMouseMove(event->position().toPoint());
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CZUVAView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_bPanning) {
        if (event->buttons() & (Qt::MiddleButton | Qt::LeftButton))
            return;
        m_bPanning = false;
        if (m_bSpaceHeld)
            viewport()->setCursor(Qt::OpenHandCursor);
        else
            viewport()->unsetCursor();
        return;
    }
    if (event->button() == Qt::LeftButton)
        OnLButtonUp();
    QAbstractScrollArea::mouseReleaseEvent(event);
}
