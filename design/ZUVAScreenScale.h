#pragma once
// Pixels per millimetre of a screen, so a pegboard can be shown at its true
// size: from a bar the person dragged to the length of something they hold
// against the screen, or else from the DPI the screen reports.

// A bank card's width (ISO/IEC 7810 ID-1), the length most people have at hand.
inline constexpr double kZUVABankCardMm = 85.60;
// Calibrations outside this range are taken for a slip of the hand.
inline constexpr double kZUVAMinPixelsPerMm = 0.5;
inline constexpr double kZUVAMaxPixelsPerMm = 100.0;

// Pixels per millimetre from a bar of barPixels held against lengthMm; 0
// when the result is out of range.
inline double ZUVAPixelsPerMmFromBar(double barPixels, double lengthMm)
{
    if (!(lengthMm > 0))
        return 0;
    const double ppm = barPixels / lengthMm;
    return ppm >= kZUVAMinPixelsPerMm && ppm <= kZUVAMaxPixelsPerMm ? ppm : 0;
}

inline double ZUVAPixelsPerMmFromDpi(double dpi)
{
    return dpi > 0 ? dpi / 25.4 : 0;
}

// The distance from one peg's centre to the next on screen, in pixels.
inline double ZUVATrueSizePitch(double pixelsPerMm, double pitchMm)
{
    return pixelsPerMm * pitchMm;
}
