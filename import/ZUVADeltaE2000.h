#pragma once
// CIEDE2000 with all weights 1, the color difference every match is made by.
// It gives Little CMS's cmsCIE2000DeltaE to a few parts in a billion, but
// works the hues out from the colors' (a', b') vectors instead of their
// angles, so that a row of differences runs on the processor's vector units.
#include <cstddef>
#include <vector>

#include "import/ZUVALab.h"

// Colors laid out for ZUVADeltaE2000Row: each component in its own array.
class CZUVALabColumns {
public:
    CZUVALabColumns() = default;
    explicit CZUVALabColumns(const std::vector<ZUVALab> &colors);

    std::size_t Size() const { return m_L.size(); }
    ZUVALab At(std::size_t i) const { return {m_L[i], m_A[i], m_B[i]}; }

private:
    friend void ZUVADeltaE2000Row(const ZUVALab &x, const CZUVALabColumns &colors, double *out);
    std::vector<double> m_L, m_A, m_B, m_Chroma;
};

double ZUVADeltaE2000(const ZUVALab &x, const ZUVALab &y);

// out[i] = ZUVADeltaE2000(x, colors.At(i)) for every color.
void ZUVADeltaE2000Row(const ZUVALab &x, const CZUVALabColumns &colors, double *out);
