#pragma once
// Colors compared as people see them: CIELAB and the CIEDE2000 color
// difference, both from Little CMS.
#include <cstddef>
#include <vector>

#include "import/ZUVADeltaE2000.h"
#include "import/ZUVALab.h"
#include "import/ZUVALinearLight.h"

// Linear-light sRGB to CIELAB (D50 white, as in ICC profiles).
class CZUVALabConverter {
public:
    CZUVALabConverter();
    ~CZUVALabConverter();
    CZUVALabConverter(const CZUVALabConverter &) = delete;
    CZUVALabConverter &operator=(const CZUVALabConverter &) = delete;

    ZUVALab ToLab(const ZUVALinearRgb &color) const;
    void ToLab(const ZUVALinearRgb *colors, ZUVALab *labs, std::size_t count) const;

private:
    void *m_hTransform = nullptr;  // a cmsHTRANSFORM
};

// A cheap number never above ZUVADeltaE2000(x, y): the search below skips
// every color whose bound is already worse than the best found.
double ZUVADeltaE2000LowerBound(const ZUVALab &x, const ZUVALab &y);

// The nearest of a fixed set of colors by CIEDE2000: always the same answer
// as computing the difference to every color (the lowest index among equals).
// A set of up to kRowLimit colors is tried whole, a row at a time on the
// vector units; in a larger one most colors are ruled out by the bound
// without their difference.
class CZUVANearestColor {
public:
    explicit CZUVANearestColor(const std::vector<ZUVALab> &colors);
    int Nearest(const ZUVALab &lab, double *difference = nullptr) const;
    std::size_t Size() const { return m_Colors.size(); }

    // How many full differences the searches so far computed (for the benchmark).
    std::size_t GetDifferencesComputed() const { return m_nComputed; }

    // Past this many colors the bound saves more than the vector units do.
    static constexpr std::size_t kRowLimit = 128;

private:
    struct Color {
        ZUVALab lab;
        double chroma;
    };
    struct Candidate {
        double bound;  // squared
        int index;
        bool refined;  // the full bound, not the lightness alone
    };
    std::vector<Color> m_Colors;
    CZUVALabColumns m_Columns;               // the colors, while tried whole
    mutable std::vector<double> m_Row;       // scratch of one search: every difference
    mutable std::vector<Candidate> m_Queue;  // scratch of one search: a heap
    mutable std::size_t m_nComputed = 0;
};
