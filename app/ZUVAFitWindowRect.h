#pragma once
// Where a remembered window rectangle may open: one that a person can still
// reach stays exactly as it was kept; one left on a monitor that is gone, or
// larger than its screen, is moved and shrunk onto the primary screen.
#include <QList>
#include <QRect>

// The strip along the top of a window that a person drags it by, and the
// least of it that must lie on one screen for the window to be reachable.
inline constexpr int kZUVATitleHeight = 24;
inline constexpr int kZUVAGripWidth = 32;

// screens: the available areas of all screens; primary: the primary
// screen's available area; rect: the outer rectangle to open at. A rect
// with no width or height is judged by its top-left corner and keeps its
// size (the layout makes it as small as it can).
QRect ZUVAFitWindowRect(const QList<QRect> &screens, const QRect &primary, const QRect &rect);
