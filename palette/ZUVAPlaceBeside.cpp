#include "palette/ZUVAPlaceBeside.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// Left of the main window. A window too wide for the room there (a long
// palette) goes right of the main window where that has room, else to the
// screen's left edge, low over the main window; and never off the screen's
// free area, where it would be out of reach.
QPoint Target(const QWidget *window, const QWidget *mainWindow)
{
    const QRect p = window->frameGeometry();
    const QRect m = mainWindow->frameGeometry();
    QPoint target(m.left() - p.width(), m.top());
    if (const QScreen *screen = mainWindow->screen()) {
        const QRect area = screen->availableGeometry();
        if (target.x() < area.left() && m.left() >= area.left()) {
            if (m.right() + p.width() <= area.right()) {
                target.setX(m.right() + 1);
            } else {
                // Over the main window: below it, or as low as the screen
                // lets, so its menus and toolbar stay in sight.
                target.setX(area.left());
                target.setY(std::min(m.bottom() + 1, area.bottom() + 1 - p.height()));
            }
        }
        target.setX(std::clamp(target.x(), area.left(), std::max(area.left(), area.right() + 1 - p.width())));
        target.setY(std::clamp(target.y(), area.top(), std::max(area.top(), area.bottom() + 1 - p.height())));
    }
    return target;
}

void PlaceNow(QWidget *window, QWidget *mainWindow)
{
    const QRect p = window->frameGeometry();
    const QPoint target = Target(window, mainWindow);
    if (p.topLeft() == target)
        return;
    window->move(target);
    // Platforms differ on whether a move places the frame or the inside of a window.
    const QPoint miss = window->frameGeometry().topLeft() - target;
    if (!miss.isNull())
        window->move(target - miss);
}

bool HasFrame(const QWidget *window)
{
    return window->frameGeometry() != window->geometry();
}

// Redoes the placement whenever either window moves or changes size, until
// both have their frames and the placement holds.
class CPlacementKeeper : public QObject {
public:
    CPlacementKeeper(QWidget *window, QWidget *mainWindow) : QObject(window), m_pWindow(window), m_pMain(mainWindow)
    {
        window->installEventFilter(this);
        mainWindow->installEventFilter(this);
        // A frame put around a window that stays where it is (static
        // gravity) moves nothing, so no event tells of it: look again now
        // and then, for a while.
        m_Poll.setInterval(kPollMs);
        connect(&m_Poll, &QTimer::timeout, this, [this] { Again(); });
        m_Poll.start();
        QTimer::singleShot(kZUVAPlaceBesideSettleMs, this, [this] { Stop(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            // After the event has been handled: the geometry it reports is in place then.
            QTimer::singleShot(0, this, [this] { Again(); });
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Again()
    {
        if (m_pWindow.isNull() || m_pMain.isNull() || !m_pWindow->isVisible() || !m_pMain->isVisible())
            return;
        PlaceNow(m_pWindow, m_pMain);
        if (HasFrame(m_pWindow) && HasFrame(m_pMain) && m_pWindow->frameGeometry().topLeft() == Target(m_pWindow, m_pMain))
            Stop();
    }
    void Stop()
    {
        m_Poll.stop();
        if (!m_pMain.isNull())
            m_pMain->removeEventFilter(this);
        if (!m_pWindow.isNull())
            m_pWindow->removeEventFilter(this);
        deleteLater();
    }

    static constexpr int kPollMs = 50;
    QPointer<QWidget> m_pWindow;
    QPointer<QWidget> m_pMain;
    QTimer m_Poll;
};

}  // namespace

void ZUVAPlaceBeside(QWidget *window, QWidget *mainWindow)
{
    PlaceNow(window, mainWindow);
    new CPlacementKeeper(window, mainWindow);
}
