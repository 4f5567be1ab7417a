/*
 * Moves and shrinks windows until their outer frame lies within the screen's available area. A
 * filter on the application catches Show events and hands top-level windows of the chosen types to
 * ZUVAFitWindowOnScreen, at once and twice more from timers. That function measures the frame,
 * lets ZUVAFitFrameOnScreen work out the target and applies the difference. A window that already
 * fits is left as it is, so the later passes change nothing unless the frame has altered.
 */
#include "app/ZUVAScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "app/ZUVAFitWindowRect.h"

namespace {

bool IsFittedWindow(const QWidget *widget)
{
    if (widget == nullptr || !widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;  // menus, tooltips and splashes place themselves
    }
}

class CZUVAScreenWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (IsFittedWindow(widget)) {
                ZUVAFitWindowOnScreen(widget);
                // Again once the window manager has put its frame around it.
                QPointer<QWidget> later(widget);
                // The first pass waits for the next turn of the event loop, the second 200 ms for
                // a slower window manager. With widget as the timer's context, the call is dropped
                // if the window is destroyed meanwhile.
                for (int delay : {0, 200})
                    QTimer::singleShot(delay, widget, [later] {
                        if (later && later->isVisible())
                            ZUVAFitWindowOnScreen(later);
                    });
            }
        }
        // The base class returns false, so the Show event still reaches its window.
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QRect ZUVAFitFrameOnScreen(const QRect &frame, const QRect &available)
{
    // An empty area gives nothing to fit into, and would shrink the window to nothing.
    if (available.isEmpty())
        return frame;
    const int width = std::min(frame.width(), available.width());
    const int height = std::min(frame.height(), available.height());
    // The size is cut first, so the upper bound cannot fall below the lower one, as std::clamp
    // requires. In an area 1920 wide starting at 0, a frame 400 wide at 1800 moves to 1520, and
    // one at -50 moves to 0.
    const int left = std::clamp(frame.left(), available.left(), available.left() + available.width() - width);
    const int top = std::clamp(frame.top(), available.top(), available.top() + available.height() - height);
    return QRect(left, top, width, height);
}

void ZUVAFitWindowOnScreen(QWidget *window)
{
    // In these states the window's size is not its own to choose, so it is left alone.
    if (window == nullptr || window->isMaximized() || window->isFullScreen() || window->isMinimized())
        return;
    const QScreen *screen = window->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QRect inner = window->geometry();
    QRect frame = window->frameGeometry();
    // Before the window manager has framed it, a title bar is still to come,
    // and the window is placed by its own corner.
    const bool unframed = frame == inner && !(window->windowFlags() & Qt::FramelessWindowHint);
    // setTop moves only the upper edge, so the rectangle grows by the title bar's height and its
    // bottom stays.
    if (unframed)
        frame.setTop(inner.top() - kZUVATitleHeight);
    const QRect fitted = ZUVAFitFrameOnScreen(frame, available);
    if (fitted == frame)
        return;
    // resize() takes the size without the frame, so the frame's share is subtracted: a frame 1090
    // high around 1060 cut to 1050 gives 1020. The minimum size wins over the fit, so such a
    // window may stay larger than the screen.
    const QSize border = frame.size() - inner.size();
    if (fitted.size() != frame.size())
        window->resize((fitted.size() - border).expandedTo(window->minimumSize()));
    // move() places the frame's top-left corner once there is a frame.
    if (fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft() + QPoint(0, unframed ? kZUVATitleHeight : 0));
}

void ZUVAWatchWindowsOnScreen(QApplication &application)
{
    // The application owns the watcher as its parent, so it lives as long as there are events to
    // filter.
    application.installEventFilter(new CZUVAScreenWatcher(&application));
}
