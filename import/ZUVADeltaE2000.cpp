#include "import/ZUVADeltaE2000.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <limits>

static_assert(sizeof(ZUVALab) == sizeof(cmsCIELab), "handed to Little CMS as cmsCIELab");

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
constexpr double k25Pow7 = 6103515625.0;  // 25^7
// cos and sin of the angles in CIEDE2000's hue weighting T.
constexpr double kCos30 = 0.86602540378443864676, kSin30 = 0.5;
constexpr double kCos6 = 0.99452189536827333692, kSin6 = 0.10452846326765347140;
constexpr double kCos63 = 0.45399049973954679156, kSin63 = 0.89100652418836786236;

inline double Pow7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

// atan(n / d) for 0 <= n <= d, d > 0, to the last bit or so: a rational
// function (Moshier's) after atan t = pi/4 + atan((t - 1) / (t + 1)) above
// t = 0.66.
[[gnu::always_inline]] inline double AtanOfRatio(double n, double d)
{
    const bool high = n > 0.66 * d;
    const double x = (high ? n - d : n) / (high ? n + d : d);
    const double z = x * x;
    const double p = (((-8.750608600031904122785e-1 * z - 1.615753718733365076637e1) * z -
                       7.500855792314704667340e1) * z - 1.228866684490136173410e2) * z -
                     6.485021904942025371773e1;
    const double q = ((((z + 2.485846490142306297962e1) * z + 1.650270098316988542046e2) * z +
                       4.328810604912902668951e2) * z + 4.853903996359136964868e2) * z + 1.945506571482613964425e2;
    return (high ? kPi / 4 : 0.0) + x + x * z * p / q;
}

// The direction of (x, y) in degrees, 0 to 360; (x, y) is not (0, 0).
[[gnu::always_inline]] inline double DirectionInDegrees(double x, double y)
{
    const double ax = std::abs(x), ay = std::abs(y);
    double r = AtanOfRatio(std::min(ax, ay), std::max(ax, ay));
    r = ay > ax ? kPi / 2 - r : r;
    r = x < 0 ? kPi - r : r;
    r = y < 0 ? -r : r;
    const double h = r * (180 / kPi);
    return h < 0 ? h + 360 : h;
}

// exp(-u) for u >= 0: the series of exp(-u / 64), squared six times. Past
// u = 40 it stays at exp(-40), 4e-18, which is all the same to the one use.
[[gnu::always_inline]] inline double ExpOfMinus(double u)
{
    const double r = std::min(u, 40.0) / 64;
    double e = 1 - r * (1.0 / 16);
    e = 1 - e * r * (1.0 / 15);
    e = 1 - e * r * (1.0 / 14);
    e = 1 - e * r * (1.0 / 13);
    e = 1 - e * r * (1.0 / 12);
    e = 1 - e * r * (1.0 / 11);
    e = 1 - e * r * (1.0 / 10);
    e = 1 - e * r * (1.0 / 9);
    e = 1 - e * r * (1.0 / 8);
    e = 1 - e * r * (1.0 / 7);
    e = 1 - e * r * (1.0 / 6);
    e = 1 - e * r * (1.0 / 5);
    e = 1 - e * r * (1.0 / 4);
    e = 1 - e * r * (1.0 / 3);
    e = 1 - e * r * (1.0 / 2);
    e = 1 - e * r;
    e *= e;
    e *= e;
    e *= e;
    e *= e;
    e *= e;
    return e * e;
}

// sin x for 0 <= x <= pi / 3, by its series (the terms past x^19 are below
// the last bit).
[[gnu::always_inline]] inline double SinOfSmall(double x)
{
    const double z = x * x;
    double s = 1 - z * (1.0 / (19 * 18));
    s = 1 - s * z * (1.0 / (17 * 16));
    s = 1 - s * z * (1.0 / (15 * 14));
    s = 1 - s * z * (1.0 / (13 * 12));
    s = 1 - s * z * (1.0 / (11 * 10));
    s = 1 - s * z * (1.0 / (9 * 8));
    s = 1 - s * z * (1.0 / (7 * 6));
    s = 1 - s * z * (1.0 / (5 * 4));
    s = 1 - s * z * (1.0 / (3 * 2));
    return x * s;
}

// CIEDE2000 of colors 1 and 2 (c: the chroma, sqrt(a^2 + b^2)). The terms
// Little CMS takes from the hue angles come from the (a', b') vectors here:
//   the hue difference's term 2 sqrt(C1' C2') sin(dh'/2) is, squared,
//   2 (C1' C2' - v1.v2), or 2 (v1 x v2)^2 / (C1' C2' + v1.v2) where that
//   cancels less; its sign is the sign of v1 x v2;
//   the mean hue is the direction of v1/C1' + v2/C2', and the cosines in T
//   follow from its cos and sin by the multiple-angle formulas.
// NaN where that cannot stand in for the angles: a color without chroma,
// or two colors of (nearly) opposite hue, whose mean hue Little CMS takes
// by a rule of its own.
[[gnu::always_inline]] inline double Difference(double l1, double a1, double b1, double c1, double l2, double a2,
                                                double b2, double c2)
{
    const double meanC7 = Pow7((c1 + c2) / 2);
    const double g = 1 + 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + k25Pow7)));
    const double ap1 = g * a1, ap2 = g * a2;
    const double cp1 = std::sqrt(ap1 * ap1 + b1 * b1), cp2 = std::sqrt(ap2 * ap2 + b2 * b2);
    const double dot = ap1 * ap2 + b1 * b2, cross = ap1 * b2 - b1 * ap2, cc = cp1 * cp2;

    const double dH2 = dot > 0 ? 2 * cross * cross / (cc + dot) : 2 * (cc - dot);
    const double dH = std::copysign(std::sqrt(dH2), cross);

    const double inverse12 = 1 / cc, i1 = cp2 * inverse12, i2 = cp1 * inverse12;
    const double mx = ap1 * i1 + ap2 * i2, my = b1 * i1 + b2 * i2;
    const double m2 = mx * mx + my * my;
    const bool plain = cc > 0 && m2 > 1e-10;
    const double im = 1 / std::sqrt(m2);
    const double c1h = mx * im, s1h = my * im;
    const double c2h = c1h * c1h - s1h * s1h, s2h = 2 * s1h * c1h;
    const double c3h = c2h * c1h - s2h * s1h, s3h = s2h * c1h + c2h * s1h;
    const double c4h = c2h * c2h - s2h * s2h, s4h = 2 * s2h * c2h;
    const double t = 1 - 0.17 * (c1h * kCos30 + s1h * kSin30) + 0.24 * c2h + 0.32 * (c3h * kCos6 - s3h * kSin6) -
                     0.2 * (c4h * kCos63 + s4h * kSin63);

    const double meanL = (l1 + l2) / 2 - 50;
    const double sl = 1 + 0.015 * meanL * meanL / std::sqrt(20 + meanL * meanL);
    const double meanCp = (cp1 + cp2) / 2;
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;

    const double q = (DirectionInDegrees(mx, my) - 275) * (1.0 / 25);
    const double rotation = 30 * ExpOfMinus(q * q);
    const double meanCp7 = Pow7(meanCp);
    const double rt = -SinOfSmall(2 * rotation * kDegree) * 2 * std::sqrt(meanCp7 / (meanCp7 + k25Pow7));

    const double scsh = sc * sh, inverse = 1 / (sl * scsh);
    const double dl = (l2 - l1) * scsh * inverse, dc = (cp2 - cp1) * sl * sh * inverse, dh = dH * sl * sc * inverse;
    const double squared = dl * dl + dc * dc + dh * dh + rt * dc * dh;
    return plain ? std::sqrt(squared) : std::numeric_limits<double>::quiet_NaN();
}

double LittleCms(const ZUVALab &x, const ZUVALab &y)
{
    return cmsCIE2000DeltaE(reinterpret_cast<const cmsCIELab *>(&x), reinterpret_cast<const cmsCIELab *>(&y), 1, 1,
                            1);
}

double Chroma(const ZUVALab &c)
{
    return std::sqrt(c.a * c.a + c.b * c.b);
}

// The loop the vector units take: one build each for processors with
// AVX-512 and with AVX2 and one for any x86-64, picked when the program
// starts. None contracts into fused multiply-adds (the file is built with
// -ffp-contract=off), so all give the same bits.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void DifferencesOf(double l, double a, double b, double c, const double *__restrict ls, const double *__restrict as,
                   const double *__restrict bs, const double *__restrict cs, double *__restrict out, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        out[i] = Difference(l, a, b, c, ls[i], as[i], bs[i], cs[i]);
}

}  // namespace

CZUVALabColumns::CZUVALabColumns(const std::vector<ZUVALab> &colors)
{
    for (const ZUVALab &c : colors) {
        m_L.push_back(c.L);
        m_A.push_back(c.a);
        m_B.push_back(c.b);
        m_Chroma.push_back(Chroma(c));
    }
}

double ZUVADeltaE2000(const ZUVALab &x, const ZUVALab &y)
{
    const double d = Difference(x.L, x.a, x.b, Chroma(x), y.L, y.a, y.b, Chroma(y));
    return std::isnan(d) ? LittleCms(x, y) : d;
}

void ZUVADeltaE2000Row(const ZUVALab &x, const CZUVALabColumns &colors, double *out)
{
    const std::size_t n = colors.Size();
    DifferencesOf(x.L, x.a, x.b, Chroma(x), colors.m_L.data(), colors.m_A.data(), colors.m_B.data(),
                  colors.m_Chroma.data(), out, n);
    for (std::size_t i = 0; i < n; ++i)
        if (std::isnan(out[i]))
            out[i] = LittleCms(x, colors.At(i));
}
