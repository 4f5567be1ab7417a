/*
 * Converts between 8-bit sRGB and linear light by the piecewise sRGB curve; decoding reads a table
 * built on first use, while encoding computes the curve on each call.
 */
#include "import/ZUVALinearLight.h"

#include <array>
#include <cmath>

namespace {

double Decode(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Encode(double v)
{
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

}  // namespace

const float *ZUVASrgbToLinearTable()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[std::size_t(i)] = float(Decode(i / 255.0));
        return t;
    }();
    return table.data();
}

std::uint8_t ZUVALinearToSrgb(float value)
{
    if (!(value > 0))  // NaN too
        return 0;
    if (value >= 1)
        return 255;
    // On the straight piece, 0.001 encodes to 0.01292; times 255 that is 3.29, stored as 3.
    return std::uint8_t(std::lround(Encode(value) * 255.0));
}
