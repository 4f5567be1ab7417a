// Where the main window opens and what it remembers of its place.
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

#include "app/ZUVAFitWindowRect.h"
#include "app/ZUVAScreenFit.h"
#include "app/ZUVAMainFrame.h"
#include "design/ZUVASettings.h"

void CMainFrame::PreCreateWindow()
{
    const ZUVAWindowRect rect = ZUVAReadWindowRect(m_strSettingsPath);
    // A negative value (or no settings at all) leaves the place and size to
    // the platform. No other check: a right edge left of the left edge gives
    // the smallest window the layout allows.
    if (!rect.valid)
        return;
    // A rectangle from a monitor that is gone, or larger than the screen, is
    // brought onto the primary screen; one reaching beyond its screen's edge
    // is moved onto it.
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect kept(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    QRect fitted = ZUVAFitWindowRect(screens, primary ? primary->availableGeometry() : QRect(), kept);
    // And whole on its screen, close button and status bar included.
    if (const QScreen *screen = QGuiApplication::screenAt(fitted.topLeft()); screen != nullptr && fitted.isValid())
        fitted = ZUVAFitFrameOnScreen(fitted, screen->availableGeometry());
    const QSize outer = fitted.size();
    move(fitted.topLeft());
    resize(outer);
    m_RequestedOuterSize = outer;
}

void CMainFrame::FitOuterSizeOnce()
{
    // The settings hold the outer rectangle, the frame included; the frame's
    // size is known only once a window manager has put one around the window.
    if (!m_RequestedOuterSize.isValid() || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    const QSize outer = m_RequestedOuterSize;
    m_RequestedOuterSize = QSize();
    resize(outer - frame);
}

void CMainFrame::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    FitOuterSizeOnce();
}

void CMainFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FitOuterSizeOnce();
}

void CMainFrame::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FitOuterSizeOnce();
}

void CMainFrame::StoreWindowRect()
{
    // The outer rectangle, right and bottom just outside it. A minimized or
    // maximized window stores the rectangle Qt reports for it.
    const QRect outer = frameGeometry();
    ZUVAWriteWindowRect(m_strSettingsPath, outer.left(), outer.top(), outer.left() + outer.width(),
                        outer.top() + outer.height());
}
