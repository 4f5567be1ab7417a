// Where the main window opens and what it remembers of its place.
#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>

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
    const QSize outer(rect.right - rect.left, rect.bottom - rect.top);
    move(rect.left, rect.top);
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
