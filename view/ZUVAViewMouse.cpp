// The view's mouse: the left button paints (click or drag), the right button
// picks the color of a cell; the palette window shows the cell under the mouse.
#include <QMouseEvent>
#include <QScrollBar>

#include "palette/ZUVADlgColor.h"
#include "view/ZUVAView.h"

void CZUVAView::PointToCell(const QPoint &point, int *x, int *y) const
{
    if (x == nullptr || y == nullptr)
        return;
    const int s = m_Data.GetPinSize() + m_Data.GetGridWidth();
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
    return *x >= 0 && *x < m_Data.GetWidth() && *y >= 0 && *y < m_Data.GetHeight();
}

void CZUVAView::PaintAt(int x, int y, std::uint8_t index, int record)
{
    if (!HasCanvas() || x < 0 || x >= m_Data.GetWidth() || y < 0 || y >= m_Data.GetHeight())
        return;
    // SetPin answers 255 both for "nothing changed" and for an old index of
    // 255 (a current color a design file may set): ask the cell first.
    if (m_Data.GetPin(x, y) == index)
        return;
    const bool couldUndo = m_Data.CanUndo(), couldRedo = m_Data.CanRedo();
    const std::uint8_t old = m_Data.SetPin(x, y, index, record);
    if (m_pPaletteWindow) {
        m_pPaletteWindow->UpdateCountLabel(index);
        m_pPaletteWindow->UpdateCountLabel(old);
    }
    QPainter painter(&m_Canvas);
    m_Renderer.DrawCell(painter, x, y, index);  // invalidates the cell's rectangle
    if (couldUndo != (m_Data.CanUndo() != 0) || couldRedo != (m_Data.CanRedo() != 0))
        emit CommandStatesChanged();
}

void CZUVAView::RepaintCurrentColor()
{
    if (m_pPaletteWindow)
        m_pPaletteWindow->update(CZUVADlgColor::PreviewRect());
}

void CZUVAView::OnLButtonDown(const QPoint &point)
{
    int x = -1, y = -1;
    PointToCell(point, &x, &y);
    PaintAt(x, y, m_Data.GetCurrentColor(), 1);
    m_bPainting = 1;
}

void CZUVAView::OnMouseMove(const QPoint &point)
{
    int x = -1, y = -1;
    if (!BoardCellAt(point, &x, &y))
        return;
    if (x == m_nLastCellX && y == m_nLastCellY)
        return;
    if (m_bPainting)
        PaintAt(x, y, m_Data.GetCurrentColor(), 1);
    m_nLastCellX = x;
    m_nLastCellY = y;
    if (m_pPaletteWindow)
        m_pPaletteWindow->ShowPosition(x, y);
}

void CZUVAView::OnRButtonDown(const QPoint &point)
{
    int x = -1, y = -1;
    if (!BoardCellAt(point, &x, &y))
        return;
    const std::uint8_t v = m_Data.GetPin(x, y);
    if (v < m_Data.GetColorCount() && v != m_Data.GetCurrentColor()) {
        m_Data.SetCurrentColor(v, 1);
        RepaintCurrentColor();
        emit CommandStatesChanged();
    }
}

// Qt holds the mouse for the widget that got the press until the last button
// is released, so a drag that leaves the window still reaches the view.
void CZUVAView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(event->position().toPoint());
    QAbstractScrollArea::mousePressEvent(event);
}

void CZUVAView::mouseMoveEvent(QMouseEvent *event)
{
    OnMouseMove(event->position().toPoint());
    QAbstractScrollArea::mouseMoveEvent(event);
}

void CZUVAView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_bPainting = 0;
    QAbstractScrollArea::mouseReleaseEvent(event);
}
