#include "palette/ZUVAColorSel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "palette/ZUVAColorSelectEvent.h"
#include "palette/ZUVAPaletteLook.h"

CZUVAColorSel::CZUVAColorSel(QWidget *parent) : QWidget(parent)
{
    // The corners beside the needle are left unpainted and show the window.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
}

void CZUVAColorSel::SetColor(std::uint8_t index, COLORREF color)
{
    m_nIndex = index;
    m_crColor = color;
}

void CZUVAColorSel::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const COLORREF outline = m_nIndex == 0 ? zuvapalette::kOutlineLight : zuvapalette::kOutlineBlack;

    // The middle third of the height across the full width, and the head
    // from a third of the width to the right edge.
    QRect needle(QPoint(0, h / 3), QPoint(w - 1, 2 * (h / 3) - 1));
    QRect head(QPoint(w / 3, 0), QPoint(w - 1, h - 1));

    QPainter painter(this);
    painter.fillRect(needle, zuvapalette::ToQColor(outline));
    painter.fillRect(head, zuvapalette::ToQColor(outline));
    // Filling both shrunken shapes covers their shared inner edges, so the
    // outline runs round the union only.
    const QMargins inset(1, 1, 1, 1);
    painter.fillRect(needle - inset, zuvapalette::ToQColor(m_crColor));
    painter.fillRect(head - inset, zuvapalette::ToQColor(m_crColor));
}

void CZUVAColorSel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CZUVAColorSel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const bool clicked = m_bPressed && rect().contains(event->position().toPoint());
        m_bPressed = false;
        event->accept();
        if (clicked)
            PostColorSelect();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void CZUVAColorSel::PostColorSelect()
{
    // The swatches may sit inside a scrolling pane; the palette window is the
    // window that holds them.
    QWidget *target = window();
    QCoreApplication::postEvent(target, new CZUVAColorSelectEvent(m_nIndex));
}
