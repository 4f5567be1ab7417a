#pragma once
// The plain background a picture sits on (a white page, a sprite's flat
// backdrop), left out of the design before any color is chosen, so that no
// bead and no color of a limited set is spent on it.
#include <cstddef>
#include <vector>

#include "import/ZUVACellAverage.h"
#include "import/ZUVALab.h"
#include "import/ZUVALinearLight.h"

struct ZUVABackground {
    enum class Mode { None, Auto, Color };
    Mode mode = Mode::None;
    ZUVALinearRgb color;       // the background, for Mode::Color
    double tolerance = 10;     // CIEDE2000: a cell at most this far from the background is part of it
    static constexpr double kMaxTolerance = 100;
    bool operator==(const ZUVABackground &) const = default;
};

// What removing the background did.
struct ZUVABackgroundResult {
    bool found = false;         // Auto: false when the corners do not agree on one color
    std::size_t removed = 0;    // cells made empty
};

// Empties the background cells of cells: those joined through their four
// neighbours to the edge of the grid whose colors lie within the tolerance
// of the background color. labs: every cell's color in CIELAB, cell order.
// Auto takes the mean (in linear light) of the filled corner cells when
// each of them lies within the tolerance of it; otherwise nothing changes.
// Cells of the background's color that the picture encloses stay.
ZUVABackgroundResult ZUVARemoveBackground(ZUVACellGrid &cells, const std::vector<ZUVALab> &labs,
                                          const ZUVABackground &background);
