#pragma once
// The colors a pattern lists: every color the design uses with its symbol,
// the brand's bead for it (exactly that color, or the nearest by CIEDE2000
// with the distance), its count and the bags to buy.
#include <QColor>
#include <QString>
#include <vector>

#include "import/ZUVABeadPalette.h"

class CZUVAData;

inline constexpr int kZUVABeadsPerBag = 1000;

struct ZUVAPatternColor {
    int index = 0;        // in the design's palette
    QColor color;         // the design's color
    QString symbol;
    QString code;         // the brand's bead; empty without a brand
    QString name;
    bool exact = false;   // the bead is exactly the design's color
    double deltaE = 0;    // CIEDE2000 from the design's color to the bead's
    int count = 0;        // beads in the whole design
    int bags = 0;
};

// The used colors in palette order; symbols by that order; bags of
// beadsPerBag beads each.
std::vector<ZUVAPatternColor> ZUVAPatternColors(const CZUVAData &data, const ZUVABeadPalette &brand,
                                                int beadsPerBag = kZUVABeadsPerBag);

// The bead as the pages name it: "H18 Black", or for a color the brand does
// not have "#1A2B3C ≈ H18 (ΔE 2.3) Black", or the hex color alone.
QString ZUVAPatternBeadText(const ZUVAPatternColor &color);

// How many of the design's used colors the palette holds exactly.
int ZUVAExactColorMatches(const CZUVAData &data, const ZUVABeadPalette &palette);

// The ink that stands out on a bead of this color: black or white.
QColor ZUVAContrastingInk(const QColor &bead);
