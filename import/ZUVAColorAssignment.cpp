/*
 * Matches cells to a fixed set of colors, by nearest color in CIELAB or with Floyd-Steinberg error
 * diffusion. The constructor prepares the nearest-color search once, and Assign picks the way.
 * Plain matching handles repeated colors together, while diffusion goes cell by cell, since each
 * result changes the cells after it. Both return indices into the colors given, and -1 for empty
 * cells.
 */
#include "import/ZUVAColorAssignment.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

// Flat areas repeat one color many times: each distinct one is matched once.
struct RgbHash {
    std::size_t operator()(const ZUVALinearRgb &c) const
    {
        const float values[3] = {c.r + 0.0f, c.g + 0.0f, c.b + 0.0f};  // -0 and +0 alike, as == has them
        std::uint32_t bits[3];
        std::memcpy(bits, values, sizeof bits);
        // The channels are mixed in differently, because a plain XOR would give colors with
        // swapped channels, such as (0.2, 0.5, 0) and (0.5, 0.2, 0), the same hash.
        return std::size_t((std::uint64_t(bits[0]) * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(bits[1]) << 21) ^
                           bits[2]);
    }
};

float Clamp01(float v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace

std::vector<ZUVALab> ZUVALabsOf(const CZUVALabConverter &converter, const std::vector<ZUVALinearRgb> &colors)
{
    std::vector<ZUVALab> labs(colors.size());
    converter.ToLab(colors.data(), labs.data(), colors.size());
    return labs;
}

// The search is built from the colors in their given order, so an index it returns also fits
// m_Colors.
CZUVAColorAssigner::CZUVAColorAssigner(const CZUVALabConverter &converter,
                                       const std::vector<ZUVALinearRgb> &colors)
    : m_Converter(converter), m_Colors(colors), m_Nearest(ZUVALabsOf(converter, colors))
{
}

std::vector<int> CZUVAColorAssigner::Assign(const ZUVACellGrid &cells, ZUVADither dither) const
{
    return dither == ZUVADither::FloydSteinberg ? AssignDiffused(cells) : AssignNearest(cells);
}

// Runs in three passes: number the distinct colors, convert and match those in one go, then hand
// the matches out. Cells A, empty, B, A give the distinct list A, B and the slots 0, unused, 1, 0.
std::vector<int> CZUVAColorAssigner::AssignNearest(const ZUVACellGrid &cells) const
{
    std::vector<int> result(cells.color.size(), -1);
    std::unordered_map<ZUVALinearRgb, int, RgbHash> first;  // color -> its first cell
    std::vector<ZUVALinearRgb> distinct;
    std::vector<std::size_t> slot(cells.color.size());
    for (std::size_t i = 0; i < cells.color.size(); ++i) {
        if (cells.empty[i])
            continue;
        // The number stored is the color's place in distinct, which is why the size is read before
        // the push. For a color seen before, emplace changes nothing and returns the earlier
        // place.
        const auto [it, added] = first.emplace(cells.color[i], int(distinct.size()));
        if (added)
            distinct.push_back(cells.color[i]);
        slot[i] = std::size_t(it->second);
    }
    const std::vector<ZUVALab> labs = ZUVALabsOf(m_Converter, distinct);
    std::vector<int> nearest(labs.size());
    for (std::size_t k = 0; k < labs.size(); ++k)
        nearest[k] = m_Nearest.Nearest(labs[k]);
    // The slot of an empty cell was never set and still reads 0, so the test for empty has to be
    // repeated here.
    for (std::size_t i = 0; i < cells.color.size(); ++i)
        if (!cells.empty[i])
            result[i] = nearest[slot[i]];
    return result;
}

std::vector<int> CZUVAColorAssigner::AssignDiffused(const ZUVACellGrid &cells) const
{
    const int w = cells.width, h = cells.height;
    std::vector<int> result(cells.color.size(), -1);
    // A copy that collects the errors; its values may leave the range 0 to 1.
    std::vector<ZUVALinearRgb> work = cells.color;
    // Error meant for an empty cell is lost: holes show no color to correct.
    auto spread = [&](int x, int y, const ZUVALinearRgb &error, float share) {
        // No test for y below 0 is needed, as errors go to the same row or the next. Shares that
        // fall outside the grid are dropped.
        if (x < 0 || x >= w || y >= h)
            return;
        const std::size_t i = cells.Index(x, y);
        if (cells.empty[i])
            return;
        work[i].r += error.r * share;
        work[i].g += error.g * share;
        work[i].b += error.b * share;
    };
    // Left to right and top to bottom is required: errors go right and down, to cells not yet
    // matched.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = cells.Index(x, y);
            if (cells.empty[i])
                continue;
            // The color matched is a real one (no light below black or
            // above white), but the error carried on is the whole error:
            // cutting it off would brighten dark areas and darken light ones.
            const ZUVALinearRgb want = work[i];
            const int chosen =
                m_Nearest.Nearest(m_Converter.ToLab({Clamp01(want.r), Clamp01(want.g), Clamp01(want.b)}));
            result[i] = chosen;
            const ZUVALinearRgb &got = m_Colors[std::size_t(chosen)];
            const ZUVALinearRgb error = {want.r - got.r, want.g - got.g, want.b - got.b};
            // The four shares add up to 16/16. An error of 0.2 sends 0.0875 right, 0.0375 below
            // left, 0.0625 below and 0.0125 below right.
            spread(x + 1, y, error, 7.0f / 16);
            spread(x - 1, y + 1, error, 3.0f / 16);
            spread(x, y + 1, error, 5.0f / 16);
            spread(x + 1, y + 1, error, 1.0f / 16);
        }
    }
    return result;
}
