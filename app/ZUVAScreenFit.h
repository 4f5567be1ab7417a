#pragma once
// Every window and dialog of the program opens whole on the screen it opens
// on, its frame and title bar included: one that would reach beyond the
// screen's free area is moved onto it, and one larger than it is shrunk as
// far as its layout allows. One watcher on the application does this for
// every window, so no dialog needs code of its own.
#include <QRect>

class QApplication;
class QWidget;

// The outer rectangle frame moved the least way into available, after
// shrinking it to available's size when it is larger.
QRect ZUVAFitFrameOnScreen(const QRect &frame, const QRect &available);

// Fits one window now, with the frame its window manager gave it (a title
// bar's height assumed while it has none yet).
void ZUVAFitWindowOnScreen(QWidget *window);

// Fits every window of the application as it is shown.
void ZUVAWatchWindowsOnScreen(QApplication &application);
