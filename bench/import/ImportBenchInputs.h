#pragma once
// What the import benchmark works on: a photo-like JPEG and the palette as
// a picture, the form ImageMagick's -remap takes it in.
#include <QImage>
#include <string>

#include "import/ZUVABeadPalette.h"

// A 6000 x 4000 landscape with gradients, soft shapes and sensor-like
// noise, so that its JPEG costs to decode as a camera's does.
QImage MakeBenchPhoto(int width, int height);

// One pixel per palette color.
QImage PaletteAsPicture(const ZUVABeadPalette &palette);

// A bundled series' beads as zuvaimport matches them by default (solid and
// pearl), read from the palettes beside the program. Empty, with the reason
// on standard error, when they cannot be read.
ZUVABeadPalette LoadBenchBeads(const std::string &series);
