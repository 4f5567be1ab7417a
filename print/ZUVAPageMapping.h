#pragma once
// Where the printed page lands: a logical sheet of 800 x 600 units fitted at
// 4:3 into the printable area inside the page-setup margins, hugging their
// top-left corner. Pure arithmetic on integers, so the page comes out the
// same to the unit whatever printer it goes to.
#include <QMargins>
#include <QRect>
#include <QSize>

inline constexpr int kZUVAPageWidth = 800;
inline constexpr int kZUVAPageHeight = 600;

// a * b / c with a 64-bit intermediate, rounded to the nearest integer
// (halves away from zero); -1 when c is 0 or the result does not fit in an
// int, as Windows' MulDiv answers.
int ZUVAMulDiv(int a, int b, int c);

// drawRect: the printable area in device units. margins and paper: the page
// setup's margins and paper size, in any one unit of length (only their
// ratios count). Returns the device rectangle the logical page is mapped onto.
QRect ZUVAFitPageRect(const QRect &drawRect, const QMargins &margins, const QSize &paper);

// What an isotropic mapping of a window of the given extent onto viewport
// makes of the viewport: both scales equal to the smaller one, the other
// extent shrunk, the origin kept.
QRect ZUVAIsotropicViewport(const QRect &viewport, const QSize &window);
