/*
 * Integer arithmetic that places a page in a printer's device units. ZUVAMulDiv does the rounded
 * scaling, which ZUVAFitPageRect uses first to turn margins into device units and then to cut the
 * remaining area to the page's proportions. ZUVAIsotropicViewport is independent of both and
 * shrinks a viewport until its two scales agree.
 */
#include "print/ZUVAPageMapping.h"

#include <climits>
#include <cmath>
#include <cstdlib>

int ZUVAMulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long product = static_cast<long long>(a) * b;
    // Adding half of c before the truncating division rounds to nearest. Working on magnitudes
    // keeps that symmetric: 7 / 2 gives (7 + 1) / 2 = 4, and -7 / 2 gives -4 once the sign is
    // restored.
    const long long magnitude = (std::llabs(product) + std::llabs(static_cast<long long>(c)) / 2) /
                                std::llabs(static_cast<long long>(c));
    const long long result = ((product < 0) != (c < 0)) ? -magnitude : magnitude;
    if (result > INT_MAX || result < INT_MIN)
        return -1;
    return static_cast<int>(result);
}

QRect ZUVAFitPageRect(const QRect &drawRect, const QMargins &margins, const QSize &paper)
{
    // Edges as left, top, right, bottom with the right and bottom exclusive.
    int left = drawRect.left(), top = drawRect.top();
    int right = left + drawRect.width(), bottom = top + drawRect.height();
    const int w = drawRect.width(), h = drawRect.height();
    // The margins are in paper units; the printable area stands for the paper.
    left += ZUVAMulDiv(w, margins.left(), paper.width());
    right -= ZUVAMulDiv(w, margins.right(), paper.width());
    top += ZUVAMulDiv(h, margins.top(), paper.height());
    bottom -= ZUVAMulDiv(h, margins.bottom(), paper.height());

    const int fitWidth = right - left, fitHeight = bottom - top;
    // Too wide for its height means the height decides. An area of 1000 x 600 would need 750 units
    // of height, so the width drops to 800 instead.
    if (ZUVAMulDiv(kZUVAPageHeight, fitWidth, kZUVAPageWidth) > fitHeight)
        right = left + ZUVAMulDiv(kZUVAPageWidth, fitHeight, kZUVAPageHeight);
    else
        bottom = top + ZUVAMulDiv(kZUVAPageHeight, fitWidth, kZUVAPageWidth);
    return QRect(left, top, right - left, bottom - top);
}

QRect ZUVAIsotropicViewport(const QRect &viewport, const QSize &window)
{
    if (window.width() == 0 || window.height() == 0)
        return viewport;
    int cx = viewport.width(), cy = viewport.height();
    const double xScale = std::fabs(static_cast<double>(cx) / window.width());
    const double yScale = std::fabs(static_cast<double>(cy) / window.height());
    // The larger extent gives way; it never collapses to nothing.
    if (xScale > yScale) {
        const int sign = cx >= 0 ? 1 : -1;
        // For a 1000 x 600 viewport and an 800 x 600 window the scales are 1.25 and 1, so cx
        // becomes 800.
        cx = static_cast<int>(std::floor(cx * yScale / xScale + 0.5));
        if (cx == 0)
            cx = sign;
    } else if (yScale > xScale) {
        const int sign = cy >= 0 ? 1 : -1;
        cy = static_cast<int>(std::floor(cy * xScale / yScale + 0.5));
        if (cy == 0)
            cy = sign;
    }
    return QRect(viewport.left(), viewport.top(), cx, cy);
}
