#pragma once
// sRGB values and linear light: averaging and error diffusion work on
// linear light, where mixing colors behaves as mixing light does.
#include <cstdint>

struct ZUVALinearRgb {
    float r = 0, g = 0, b = 0;
    bool operator==(const ZUVALinearRgb &) const = default;
};

// The sRGB transfer curve, exact for every 8-bit value: a table of 256.
const float *ZUVASrgbToLinearTable();
inline float ZUVASrgbToLinear(std::uint8_t value)
{
    return ZUVASrgbToLinearTable()[value];
}
// The inverse, rounded to the nearest 8-bit value; clamps to 0..255.
std::uint8_t ZUVALinearToSrgb(float value);

inline ZUVALinearRgb ZUVALinearOf(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return {ZUVASrgbToLinear(r), ZUVASrgbToLinear(g), ZUVASrgbToLinear(b)};
}
