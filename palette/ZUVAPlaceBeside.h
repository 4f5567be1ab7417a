#pragma once
// The palette window sits to the left of the main window: its outer right
// edge on the main window's outer left edge, tops level, its own size kept;
// where that would leave the screen's free area, at its edge.
class QWidget;

// Places window beside mainWindow now (both shown), and again while a
// window manager is still putting its frames around the two: the frames'
// sizes, and where the manager puts the main window, are known only once it
// has done so. After that, or after kZUVAPlaceBesideSettleMs, the windows
// move independently.
void ZUVAPlaceBeside(QWidget *window, QWidget *mainWindow);

inline constexpr int kZUVAPlaceBesideSettleMs = 3000;
