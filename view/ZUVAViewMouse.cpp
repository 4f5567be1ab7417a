// The view's mouse: the left button goes to the current tool (or sets a
// floating paste down), the right button picks the color of a cell under
// every tool, and the cell under the mouse is told as it changes.
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "design/ZUVADrawing.h"
#include "document/ZUVADocument.h"
#include "view/ZUVAToolTable.h"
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

CZUVATool &CZUVAView::CurrentTool()
{
    const std::span<const ZUVAToolRow> rows = ZUVAToolRows();
    if (m_Tools.empty())
        for (const ZUVAToolRow &row : rows)
            m_Tools.push_back(row.make());
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == m_nToolId)
            return *m_Tools[i];
    return *m_Tools.front();
}

void CZUVAView::SetTool(int id)
{
    if (ZUVAFindToolRow(id) == nullptr)
        return;
    CurrentTool().Cancel(*this);
    m_bLeftHeld = false;
    m_nToolId = id;
    SetPreview({});
    emit CommandStatesChanged();
}

void CZUVAView::SetPreview(std::vector<ZUVACellChange> cells)
{
    // Repaint where the old preview was and where the new one is.
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const auto *list : {&m_Preview, &cells}) {
        if (list->size() > 64) {
            // A moved selection: the rectangle around it at once.
            QRect around;
            for (const ZUVACellChange &cell : *list)
                around |= m_Renderer.CellRect(cell.x, cell.y);
            viewport()->update(around.translated(-scroll));
            continue;
        }
        for (const ZUVACellChange &cell : *list)
            viewport()->update(m_Renderer.CellRect(cell.x, cell.y).translated(-scroll));
    }
    m_Preview = std::move(cells);
}

void CZUVAView::RepaintCells(int x0, int y0, int x1, int y1)
{
    if (!HasCanvas())
        return;
    const QRect rect = CanvasRectOfCells(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
    viewport()->update(rect.adjusted(-2, -2, 2, 2).translated(-ScrollOffset()));
}

void CZUVAView::OnLButtonDown(const QPoint &point)
{
    int x = -1, y = -1;
    PointToCell(point, &x, &y);
    if (m_Float.active) {
        // A click sets the paste down where it floats.
        SetDownFloat();
        return;
    }
    if (!HasCanvas())
        return;
    const bool onBoard = x >= 0 && x < GetData().GetWidth() && y >= 0 && y < GetData().GetHeight();
    m_bLeftHeld = true;
    m_nLastCellX = x;
    m_nLastCellY = y;
    CurrentTool().Press(*this, x, y, onBoard, m_MouseModifiers);
}

void CZUVAView::OnLButtonUp()
{
    if (!m_bLeftHeld)
        return;
    m_bLeftHeld = false;
    CurrentTool().Release(*this);
}

void CZUVAView::OnMouseMove(const QPoint &point)
{
    int x = -1, y = -1;
    if (!BoardCellAt(point, &x, &y))
        return;
    if (x == m_nLastCellX && y == m_nLastCellY)
        return;
    if (m_Float.active)
        MoveFloat(x, y);
    else if (m_bLeftHeld)
        CurrentTool().Move(*this, x, y, m_MouseModifiers);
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
    CurrentTool().ColorChanged(*this);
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
    m_MouseModifiers = event->modifiers();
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
    m_MouseModifiers = event->modifiers();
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
