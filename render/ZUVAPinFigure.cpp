/*
 * Draws a small pin from two overlapping rectangles with plain fills.
 */
#include "render/ZUVAPinFigure.h"

void ZUVADrawPinFigure(QPainter &painter, const QRect &box, const QColor &outline, const QColor &fill)
{
    const int w = box.width(), h = box.height();
    const QRect needle(box.left(), box.top() + h / 3, w, h / 3);
    // The head takes the division's remainder: width 16 gives offset 5, width 11.
    const QRect head(box.left() + w / 3, box.top(), w - w / 3, h);
    painter.fillRect(needle, outline);
    painter.fillRect(head, outline);
    const QMargins inset(1, 1, 1, 1);
    painter.fillRect(needle - inset, fill);
    painter.fillRect(head - inset, fill);
}
