#pragma once
// A new canvas image whose pixels are zero (black) without a pass over them:
// its memory comes straight from the kernel, as zeroed pages, with huge pages
// asked for. A new bitmap starts black, which shows wherever the design draws
// nothing (a thin pin with wide grid lines leaves such pixels); a plain
// QImage could hold whatever its memory held before.
#include <QImage>

// A null image when the memory cannot be had. The memory goes with the last
// copy of the image.
QImage ZUVANewZeroedCanvas(int width, int height);
