// The rectangle's outline: press, drag, release.
#include "design/ZUVADrawing.h"
#include "view/ZUVAShapeTool.h"

namespace {

class CZUVARectangleTool final : public CZUVAShapeTool {
protected:
    // Called for every preview and once more on release, so it only computes cells; the corners
    // come in drag order, so x1 may be below x0.
    std::vector<ZUVACellChange> Shape(const CZUVAData &data, int x0, int y0, int x1, int y1,
                                      std::uint8_t index) const override
    {
        return ZUVARectangle(data, x0, y0, x1, y1, index);
    }
};

}  // namespace

std::unique_ptr<CZUVATool> ZUVAMakeRectangleTool()
{
    return std::make_unique<CZUVARectangleTool>();
}
