#include "import/ZUVANearestColor.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

static_assert(sizeof(ZUVALinearRgb) == 3 * sizeof(float), "handed to Little CMS as packed RGB floats");
static_assert(sizeof(ZUVALab) == sizeof(cmsCIELab), "handed back by Little CMS as cmsCIELab");

namespace {

cmsHTRANSFORM MakeTransform()
{
    // sRGB's primaries and white with a straight tone curve: linear light.
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    const cmsCIExyYTRIPLE primaries = {{0.6400, 0.3300, 1.0}, {0.3000, 0.6000, 1.0}, {0.1500, 0.0600, 1.0}};
    cmsToneCurve *straight = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve *curves[3] = {straight, straight, straight};
    cmsHPROFILE linear = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM transform = nullptr;
    if (linear && lab)
        transform = cmsCreateTransform(linear, TYPE_RGB_FLT, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsFreeToneCurve(straight);
    if (linear)
        cmsCloseProfile(linear);
    if (lab)
        cmsCloseProfile(lab);
    if (!transform)
        throw std::runtime_error("Little CMS cannot make the color transform to CIELAB");
    return transform;
}

double Chroma(const ZUVALab &c)
{
    return std::sqrt(c.a * c.a + c.b * c.b);
}

double Pow7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

constexpr double k25Pow7 = 6103515625.0;  // 25^7

// CIEDE2000 is sqrt(dL^2 + dC^2 + dH^2 + RT dC dH), each term divided by its
// weight SL, SC, SH. Since |RT dC dH| <= |RT| (dC^2 + dH^2) / 2, and SH < SC
// always (T stays below 2), and dC'^2 + dH'^2 is the squared distance in the
// (a', b') plane, the square of the difference is at least
//   (dL / SL)^2 + (1 - |RT|max / 2) * |d(a', b')|^2 / SC^2,
// and stays so with SL and SC replaced by numbers above them: SL by
// 1 + 0.015 |L - 50|, SC by 1 + 0.045 (1 + G) C (C' <= (1 + G) C). RT
// reaches 0.866 RC only for mean hues near 275 degrees; two colors with
// b >= 0 both have hues of 0 to 180, whose mean is so far from it that
// |RT| < 2e-6. Returns the square of the bound: square roots cost.
double SquaredLowerBound(const ZUVALab &x, double cx, const ZUVALab &y, double cy)
{
    const double meanC = (cx + cy) / 2;
    const double meanC7 = Pow7(meanC);
    const double g = 1.0 + 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + k25Pow7)));
    const double da = g * (y.a - x.a), db = y.b - x.b;
    const double meanCpAbove = g * meanC;
    const double sc = 1.0 + 0.045 * meanCpAbove;
    double rtMax = 2e-6;
    if (x.b < 0 || y.b < 0) {
        const double c7 = Pow7(meanCpAbove);
        rtMax = 0.8661 * 2.0 * std::sqrt(c7 / (c7 + k25Pow7));
    }
    const double dL = (y.L - x.L) / (1.0 + 0.015 * std::abs((x.L + y.L) / 2 - 50));
    // A hair below the exact bound, for the rounding of both computations.
    return (dL * dL + (1.0 - rtMax / 2) * (da * da + db * db) / (sc * sc)) * (1.0 - 1e-9);
}

}  // namespace

CZUVALabConverter::CZUVALabConverter() : m_hTransform(MakeTransform()) {}

CZUVALabConverter::~CZUVALabConverter()
{
    cmsDeleteTransform(static_cast<cmsHTRANSFORM>(m_hTransform));
}

ZUVALab CZUVALabConverter::ToLab(const ZUVALinearRgb &color) const
{
    ZUVALab lab;
    ToLab(&color, &lab, 1);
    return lab;
}

void CZUVALabConverter::ToLab(const ZUVALinearRgb *colors, ZUVALab *labs, std::size_t count) const
{
    // Little CMS counts pixels in 32 bits.
    constexpr std::size_t kChunk = 1 << 20;
    for (std::size_t done = 0; done < count; done += kChunk)
        cmsDoTransform(static_cast<cmsHTRANSFORM>(m_hTransform), colors + done, labs + done,
                       cmsUInt32Number(std::min(kChunk, count - done)));
}

double ZUVADeltaE2000LowerBound(const ZUVALab &x, const ZUVALab &y)
{
    return std::sqrt(SquaredLowerBound(x, Chroma(x), y, Chroma(y)));
}

CZUVANearestColor::CZUVANearestColor(const std::vector<ZUVALab> &colors)
{
    m_Colors.reserve(colors.size());
    for (const ZUVALab &c : colors)
        m_Colors.push_back({c, Chroma(c)});
    if (colors.size() <= kRowLimit) {
        m_Columns = CZUVALabColumns(colors);
        m_Row.resize(colors.size());
    }
    m_Queue.reserve(colors.size());
}

int CZUVANearestColor::Nearest(const ZUVALab &lab, double *difference) const
{
    if (!m_Colors.empty() && m_Colors.size() <= kRowLimit) {
        ZUVADeltaE2000Row(lab, m_Columns, m_Row.data());
        m_nComputed += m_Row.size();
        const auto best = std::min_element(m_Row.begin(), m_Row.end());  // the first of equals
        if (difference)
            *difference = *best;
        return int(best - m_Row.begin());
    }
    // Candidates ordered by a bound on the squared difference, smallest
    // first. Each starts with the lightness term alone, which costs next to
    // nothing; when it comes to the top it is refined to the full bound, and
    // only a refined candidate on top has its difference computed. Once the
    // top bound exceeds the best difference found, nothing left can win or
    // tie.
    const double chroma = Chroma(lab);
    m_Queue.clear();
    for (std::size_t i = 0; i < m_Colors.size(); ++i) {
        const ZUVALab &c = m_Colors[i].lab;
        const double dL = (c.L - lab.L) / (1.0 + 0.015 * std::abs((c.L + lab.L) / 2 - 50));
        m_Queue.push_back({dL * dL * (1.0 - 1e-9), int(i), false});
    }
    const auto later = [](const Candidate &x, const Candidate &y) { return x.bound > y.bound; };
    std::make_heap(m_Queue.begin(), m_Queue.end(), later);

    int best = -1;
    double bestDifference = std::numeric_limits<double>::infinity();
    double bestSquared = bestDifference;
    while (!m_Queue.empty() && m_Queue.front().bound <= bestSquared) {
        std::pop_heap(m_Queue.begin(), m_Queue.end(), later);
        Candidate c = m_Queue.back();
        m_Queue.pop_back();
        const Color &color = m_Colors[std::size_t(c.index)];
        if (!c.refined) {
            c.bound = SquaredLowerBound(lab, chroma, color.lab, color.chroma);
            c.refined = true;
            m_Queue.push_back(c);
            std::push_heap(m_Queue.begin(), m_Queue.end(), later);
            continue;
        }
        const double d = ZUVADeltaE2000(lab, color.lab);
        ++m_nComputed;
        if (d < bestDifference || (d == bestDifference && c.index < best)) {
            bestDifference = d;
            bestSquared = d * d;
            best = c.index;
        }
    }
    if (difference)
        *difference = bestDifference;
    return best;
}
