#pragma once
// The palette window sits to the left of the main window: its outer right
// edge on the main window's outer left edge, tops level, its own size kept
// (a window too wide for the room left of the main window goes right of it,
// or where neither side has room, to the screen's left edge, below the main
// window or as low as the screen lets), and
// always within the screen's free area.
class QWidget;

// Places window beside mainWindow now (both shown), and again while a
// window manager is still putting its frames around the two: the frames'
// sizes, and where the manager puts the main window, are known only once it
// has done so. After that, or after kZUVAPlaceBesideSettleMs, the windows
// move independently.
void ZUVAPlaceBeside(QWidget *window, QWidget *mainWindow);

inline constexpr int kZUVAPlaceBesideSettleMs = 3000;
