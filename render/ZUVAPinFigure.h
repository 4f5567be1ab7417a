#pragma once
// The pin figure that stands for a color in the palette window and in the
// legend: a pin lying on its side in box, head to the right, needle pointing
// left. The needle band (the middle third of the height, full width) and the
// head block (from a third of the width to the right edge, full height) are
// filled with the outline color, then both, shrunk by one pixel on every
// side, with the fill; so the outline runs round their union only. The
// corners beside the needle are left as they were.
#include <QColor>
#include <QPainter>
#include <QRect>

void ZUVADrawPinFigure(QPainter &painter, const QRect &box, const QColor &outline, const QColor &fill);
