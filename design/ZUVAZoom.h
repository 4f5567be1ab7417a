#pragma once
// The pin sizes the window zooms through beyond the zoom commands' one-pixel
// steps, and the size at which a whole design fits a window.

// The next pin size up (direction > 0) or down (< 0) from pinSize: one pixel
// at a time up to 8 and from 8 to 20, then 24, 28, 32, 40 and 48. A size
// between two steps goes to the nearer step in the direction asked. The
// ends stay where they are.
int ZUVANextZoomPinSize(int pinSize, int direction);

// The largest pin size of 2 to 48 at which a design of across x down cells,
// grid lines gridWidth wide between them, fits width x height pixels; 2 when
// not even that fits.
int ZUVAFitPinSize(int across, int down, int gridWidth, int width, int height);
