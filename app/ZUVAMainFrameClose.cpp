// Closing the main window, and the end of a desktop session.
#include <QCloseEvent>

#include "app/ZUVAMainFrame.h"
#include "view/ZUVAView.h"

void CMainFrame::closeEvent(QCloseEvent *event)
{
    // The caption's close button, Alt+F4 and the Exit command all come here.
    if (m_pView->QueryClose() == 0) {
        event->ignore();  // the person chose to stay: nothing is written
        return;
    }
    StoreWindowRect();
    event->accept();
}

bool CMainFrame::AgreeToEndSession(bool mayAsk)
{
    // Logging out must not drop unsaved changes silently: ask as a close does.
    if (mayAsk && m_pView->QueryClose() == 0)
        return false;
    StoreWindowRect();
    return true;
}
