#include "import/ZUVACellAverage.h"

#include <algorithm>
#include <cmath>

namespace {

// How much of picture pixel `pixel` falls in cell `cell` along one axis.
struct Share {
    int pixel;
    int cell;
    double weight;  // in pixels: 1 for a pixel wholly inside the cell
};

// The shares along an axis of `pixels` pixels cut into `cells` cells,
// ordered by pixel.
std::vector<Share> SharesOf(int pixels, int cells)
{
    std::vector<Share> shares;
    shares.reserve(std::size_t(pixels + cells));
    const double step = double(pixels) / cells;  // pixels per cell
    for (int p = 0; p < pixels; ++p) {
        // Rounding may put the first cell one too early; its share is then 0.
        for (int c = std::max(0, int(std::floor(p / step)) - 1); c < cells && c * step < p + 1; ++c) {
            const double lo = std::max<double>(p, c * step);
            const double hi = std::min<double>(p + 1, (c + 1) * step);
            if (hi > lo)
                shares.push_back({p, c, hi - lo});
        }
    }
    return shares;
}

// Running sums of one cell, or of one row's part of it.
struct Sum {
    double r = 0, g = 0, b = 0;
    double solid = 0;  // weight of pixels that are not holes
    double holes = 0;  // weight of fully transparent pixels
};

}  // namespace

ZUVACellGrid ZUVAAverageCells(const QImage &picture, int width, int height)
{
    ZUVACellGrid grid;
    grid.width = width;
    grid.height = height;
    const std::size_t cells = std::size_t(width) * std::size_t(height);
    grid.color.assign(cells, {});
    grid.empty.assign(cells, 1);

    // Straight (not premultiplied) 8-bit channels; RGB32 reads as opaque.
    QImage source = picture;
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32)
        source.convertTo(QImage::Format_ARGB32);

    const std::vector<Share> across = SharesOf(source.width(), width);
    const std::vector<Share> down = SharesOf(source.height(), height);
    std::vector<Sum> sums(cells);
    std::vector<Sum> row(static_cast<std::size_t>(width));

    const float *linear = ZUVASrgbToLinearTable();
    std::size_t d = 0;
    for (int y = 0; y < source.height(); ++y) {
        std::fill(row.begin(), row.end(), Sum{});
        const QRgb *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (const Share &s : across) {
            const QRgb px = line[s.pixel];
            Sum &sum = row[std::size_t(s.cell)];
            const int alpha = qAlpha(px);
            if (alpha == 0) {
                sum.holes += s.weight;
                continue;
            }
            double r = linear[qRed(px)], g = linear[qGreen(px)], b = linear[qBlue(px)];
            if (alpha != 255) {  // laid over white, in linear light
                const double a = alpha / 255.0, over = 1.0 - a;
                r = a * r + over;
                g = a * g + over;
                b = a * b + over;
            }
            sum.r += s.weight * r;
            sum.g += s.weight * g;
            sum.b += s.weight * b;
            sum.solid += s.weight;
        }
        for (; d < down.size() && down[d].pixel == y; ++d) {
            Sum *target = &sums[std::size_t(down[d].cell) * std::size_t(width)];
            const double w = down[d].weight;
            for (int x = 0; x < width; ++x) {
                target[x].r += w * row[std::size_t(x)].r;
                target[x].g += w * row[std::size_t(x)].g;
                target[x].b += w * row[std::size_t(x)].b;
                target[x].solid += w * row[std::size_t(x)].solid;
                target[x].holes += w * row[std::size_t(x)].holes;
            }
        }
    }

    for (std::size_t i = 0; i < cells; ++i) {
        const Sum &s = sums[i];
        if (s.solid <= s.holes)
            continue;
        grid.empty[i] = 0;
        grid.color[i] = {float(s.r / s.solid), float(s.g / s.solid), float(s.b / s.solid)};
    }
    return grid;
}
