#include "app/ZUVAFitWindowRect.h"

#include <algorithm>

namespace {

// The part of the title strip that lies on the screen.
QRect TitleOn(const QRect &screen, const QRect &title)
{
    return screen.intersected(title);
}

bool Graspable(const QRect &piece, const QRect &title)
{
    return !piece.isEmpty() && piece.width() >= std::min(kZUVAGripWidth, title.width()) &&
           piece.height() >= title.height();
}

}  // namespace

QRect ZUVAFitWindowRect(const QList<QRect> &screens, const QRect &primary, const QRect &rect)
{
    const int width = rect.width() > 0 ? rect.width() : 0;
    const int height = rect.height() > 0 ? rect.height() : 0;
    const QRect title(rect.left(), rect.top(), std::max(width, kZUVAGripWidth),
                      std::min(std::max(height, 1), kZUVATitleHeight));
    // The screen holding the most of the title strip is the one it opens on.
    const QRect *home = nullptr;
    qint64 best = 0;
    for (const QRect &screen : screens) {
        const QRect piece = TitleOn(screen, title);
        const qint64 area = qint64(piece.width()) * piece.height();
        if (Graspable(piece, title) && area > best) {
            best = area;
            home = &screen;
        }
    }
    if (home != nullptr && width <= home->width() && height <= home->height())
        return rect;
    if (primary.isEmpty())
        return rect;
    // Shrunk to the primary screen, then moved the least way onto it.
    const int w = std::min(width, primary.width());
    const int h = std::min(height, primary.height());
    // A window of no size still has its grip to keep on the screen.
    const int placedW = std::min(std::max(w, kZUVAGripWidth), primary.width());
    const int placedH = std::min(std::max(h, kZUVATitleHeight), primary.height());
    const int left = std::clamp(rect.left(), primary.left(), primary.left() + primary.width() - placedW);
    const int top = std::clamp(rect.top(), primary.top(), primary.top() + primary.height() - placedH);
    if (rect.width() <= 0 || rect.height() <= 0)
        return QRect(left, top, rect.width(), rect.height());
    return QRect(left, top, w, h);
}
