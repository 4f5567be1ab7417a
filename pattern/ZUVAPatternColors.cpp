/*
 * Matches the design's used palette colors to a brand's beads and turns their bead counts into
 * symbols, bags and display text. ZUVAPatternColors counts first, because the symbols are handed
 * out over the whole count table, and then builds one entry per color that has beads. A bead of
 * identical RGB wins, and the CIEDE2000 search runs only when there is none. ZUVAPatternBeadText
 * relies on the code, name, exact and deltaE fields filled there. Palette index 0 is the empty
 * cell, so the loops over the palette start at 1.
 */
#include "pattern/ZUVAPatternColors.h"

#include <algorithm>

#include <QCoreApplication>

#include "design/ZUVAData.h"
#include "import/ZUVANearestColor.h"
#include "pattern/ZUVAPatternSymbols.h"
#include "pattern/ZUVAPatternText.h"

namespace {

QColor ColorOf(COLORREF c)
{
    return QColor(ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c));
}

bool SameColor(const ZUVABead &bead, const QColor &color)
{
    return bead.r == color.red() && bead.g == color.green() && bead.b == color.blue();
}

}  // namespace

std::vector<ZUVAPatternColor> ZUVAPatternColors(const CZUVAData &data, const ZUVABeadPalette &brand, int beadsPerBag)
{
    // A bag size of zero or less counts as 1, which keeps the division for the bags valid.
    beadsPerBag = std::max(beadsPerBag, 1);
    std::vector<int> counts(data.GetColorCount(), 0);
    for (int i = 1; i < data.GetColorCount(); ++i)
        counts[std::size_t(i)] = data.GetPinCount(std::uint8_t(i));
    const std::vector<QString> symbols = ZUVAPatternSymbols(counts);

    CZUVALabConverter lab;
    // Runs parallel to brand, so one position serves both; converting here saves doing it again
    // for every design color.
    std::vector<ZUVALab> brandLabs;
    brandLabs.reserve(brand.size());
    for (const ZUVABead &bead : brand)
        brandLabs.push_back(lab.ToLab(ZUVALinearOf(bead.r, bead.g, bead.b)));

    std::vector<ZUVAPatternColor> colors;
    for (int i = 1; i < data.GetColorCount(); ++i) {
        if (counts[std::size_t(i)] <= 0)
            continue;
        ZUVAPatternColor c;
        c.index = i;
        c.color = ColorOf(data.GetColor(std::uint8_t(i)));
        c.symbol = symbols[std::size_t(i)];
        c.count = counts[std::size_t(i)];
        // Rounds up: with 1000 beads a bag, 1000 beads need 1 bag and 1001 need 2.
        c.bags = (c.count + beadsPerBag - 1) / beadsPerBag;
        int best = -1;
        for (std::size_t b = 0; b < brand.size() && best < 0; ++b)
            if (SameColor(brand[b], c.color))
                best = int(b);
        c.exact = best >= 0;
        if (!c.exact && !brand.empty()) {
            const ZUVALab own = lab.ToLab(ZUVALinearOf(std::uint8_t(c.color.red()), std::uint8_t(c.color.green()),
                                                       std::uint8_t(c.color.blue())));
            c.deltaE = -1;
            for (std::size_t b = 0; b < brand.size(); ++b) {
                const double d = ZUVADeltaE2000(own, brandLabs[b]);
                // The first bead is taken whatever its distance, so the starting -1 is never
                // compared. On a tie the earlier bead stays.
                if (best < 0 || d < c.deltaE) {
                    best = int(b);
                    c.deltaE = d;
                }
            }
        }
        // With an empty brand best is still -1; the code stays empty and the bead text falls back
        // to the hex color.
        if (best >= 0) {
            c.code = QString::fromStdString(brand[std::size_t(best)].code);
            c.name = QString::fromStdString(brand[std::size_t(best)].name);
        }
        colors.push_back(c);
    }
    return colors;
}

// The four texts go into a single arg call, so a percent sign in a code or name is not taken for a
// placeholder. Trimming removes the space an empty name leaves at the end.
QString ZUVAPatternBeadText(const ZUVAPatternColor &color)
{
    const QString hex = color.color.name(QColor::HexRgb).toUpper();
    if (color.code.isEmpty())
        return hex;
    if (color.exact)
        return color.name.isEmpty() ? color.code : color.code + ' ' + color.name;
    // The distance before the name: a narrow column cuts the name, not the distance.
    return ZUVAPatternText::tr("%1 ≈ %2 (ΔE %3) %4")
        .arg(hex, color.code, QString::number(color.deltaE, 'f', 1), color.name)
        .trimmed();
}

int ZUVAExactColorMatches(const CZUVAData &data, const ZUVABeadPalette &palette)
{
    int matches = 0;
    for (int i = 1; i < data.GetColorCount(); ++i) {
        if (data.GetPinCount(std::uint8_t(i)) <= 0)
            continue;
        const QColor color = ColorOf(data.GetColor(std::uint8_t(i)));
        // Stops at the first equal bead, so a color the palette lists twice still counts once.
        for (const ZUVABead &bead : palette)
            if (SameColor(bead, color)) {
                ++matches;
                break;
            }
    }
    return matches;
}

QColor ZUVAContrastingInk(const QColor &bead)
{
    // Relative luminance in linear light: above the middle grey's, black reads better.
    const double y = 0.2126 * ZUVASrgbToLinear(std::uint8_t(bead.red())) +
                     0.7152 * ZUVASrgbToLinear(std::uint8_t(bead.green())) +
                     0.0722 * ZUVASrgbToLinear(std::uint8_t(bead.blue()));
    // Full red has a luminance of 0.2126 and gets black ink, full blue has 0.0722 and gets white.
    return y > 0.18 ? Qt::black : Qt::white;
}
