#include "palette/ZUVAColorSel.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "palette/ZUVAColorSelectEvent.h"
#include "render/ZUVAPaletteLook.h"
#include "render/ZUVAPinFigure.h"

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
    // The "no pin" entry is outlined in light gray, every color in black.
    const COLORREF outline = m_nIndex == 0 ? zuvapalette::kOutlineLight : zuvapalette::kOutlineBlack;
    QPainter painter(this);
    ZUVADrawPinFigure(painter, rect(), zuvapalette::ToQColor(outline), zuvapalette::ToQColor(m_crColor));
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

void CZUVAColorSel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: taken as a press, so its release
    // still selects, and told for a color (not for "外す").
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton && m_nIndex != 0)
        emit DoubleClicked(m_nIndex);
}

void CZUVAColorSel::PostColorSelect()
{
    // The swatches may sit inside a scrolling pane; the palette window is the
    // window that holds them.
    QWidget *target = window();
    QCoreApplication::postEvent(target, new CZUVAColorSelectEvent(m_nIndex));
}

#include "moc_ZUVAColorSel.cpp"
