#include "design/ZUVAZoom.h"

#include <algorithm>
#include <iterator>

#include "design/ZUVAData.h"

namespace {

// Small sizes change the picture a lot per pixel, large ones little: the
// steps above the zoom commands' range grow with the size.
constexpr int kSteps[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24, 28, 32, 40, 48};

}  // namespace

int ZUVANextZoomPinSize(int pinSize, int direction)
{
    if (direction > 0) {
        const int *next = std::upper_bound(std::begin(kSteps), std::end(kSteps), pinSize);
        return next == std::end(kSteps) ? std::max(pinSize, kSteps[std::size(kSteps) - 1]) : *next;
    }
    if (direction < 0) {
        const int *next = std::lower_bound(std::begin(kSteps), std::end(kSteps), pinSize);
        return next == std::begin(kSteps) ? std::min(pinSize, kSteps[0]) : *(next - 1);
    }
    return pinSize;
}

int ZUVAFitPinSize(int across, int down, int gridWidth, int width, int height)
{
    // The canvas is n * (p + g) - g wide: the last cell has no line after it.
    auto fits = [&](int p) {
        const long long s = p + gridWidth;
        return across * s - gridWidth <= width && down * s - gridWidth <= height;
    };
    if (across <= 0 || down <= 0)
        return CZUVAData::kMinViewPinSize;
    for (int p = CZUVAData::kMaxViewPinSize; p > CZUVAData::kMinViewPinSize; --p)
        if (fits(p))
            return p;
    return CZUVAData::kMinViewPinSize;
}
