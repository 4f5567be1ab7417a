#pragma once
// A color in CIELAB (D50 white): lightness L 0..100, a green to red, b blue
// to yellow.

struct ZUVALab {
    double L = 0, a = 0, b = 0;
};
