/*
 * Settles the design size by how many sides were asked for; only a request for one side can be
 * refused here.
 */
#include "import/ZUVADesignSize.h"

#include <algorithm>
#include <cmath>

#include "import/ZUVAImportLimits.h"

namespace {

// The other side in proportion, at least 1: width 100 on a 640 x 480 picture gives height 75.
int Follow(int given, int givenSide, int otherSide)
{
    return std::max(1, int(std::lround(double(given) * otherSide / givenSide)));
}

}  // namespace

std::string ZUVADesignSize(QSize picture, int width, int height, QSize &design)
{
    const int pw = picture.width(), ph = picture.height();
    if (width > 0 && height > 0) {
        design = QSize(width, height);
    } else if (width > 0 || height > 0) {
        design = width > 0 ? QSize(width, Follow(width, pw, ph)) : QSize(Follow(height, ph, pw), height);
        // design is already set when the refusal is returned: width 100 on a 100 x 400 picture
        // leaves 100 x 400 in it.
        if (design.width() > kZUVAImportMaxSide || design.height() > kZUVAImportMaxSide)
            return (width > 0 ? "--width " + std::to_string(width) : "--height " + std::to_string(height)) +
                   " makes the design " + std::to_string(design.width()) + " x " + std::to_string(design.height()) +
                   " pins for this " + std::to_string(pw) + " x " + std::to_string(ph) +
                   " picture, larger than 256: give a smaller size, or both --width and --height";
    } else if (pw <= kZUVAImportMaxSide && ph <= kZUVAImportMaxSide) {
        design = picture;
    } else {
        // The tighter side sets the scale: 1000 x 500 gives 0.256, so 256 x 128. The clamp keeps a
        // thin picture's short side from rounding to 0.
        const double scale = std::min(double(kZUVAImportMaxSide) / pw, double(kZUVAImportMaxSide) / ph);
        design = QSize(std::clamp(int(std::lround(pw * scale)), 1, kZUVAImportMaxSide),
                       std::clamp(int(std::lround(ph * scale)), 1, kZUVAImportMaxSide));
    }
    return {};
}
