#pragma once
// How many pins across and down a design made from a picture has.
#include <QSize>
#include <string>

// picture: its size as shown. width, height: as asked, 0 when not. With
// both, they are the size; with one, the other follows the picture's shape;
// with neither, the picture's own size, scaled down to fit 256 x 256 when
// larger. Returns an empty text, else why no design fits.
std::string ZUVADesignSize(QSize picture, int width, int height, QSize &design);
