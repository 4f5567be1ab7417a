#pragma once
// The design as it goes onto paper or into a picture: the design at (0, 0)
// of the painter and, when asked, the pin-count legend strip right under it,
// as wide as the design. Drawn with the renderer's own drawing operations,
// so whatever the painter's mapping, nothing is copied from the screen.
#include <QPainter>

#include "render/ZUVAGeometry.h"

class CZUVADesignRenderer;

// Draws with renderer (whose canvas size says how large the design is;
// while it is 0 nothing is drawn). Returns 1.
int ZUVARenderForOutput(QPainter &painter, const CZUVADesignRenderer &renderer, int withLegend);
