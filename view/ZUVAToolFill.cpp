// The fill: the region of one color under the click, one undo step.
#include "design/ZUVAData.h"
#include "design/ZUVADrawing.h"
#include "document/ZUVADocument.h"
#include "view/ZUVATool.h"

namespace {

class CZUVAFillTool final : public CZUVATool {
public:
    void Press(CZUVAToolHost &host, int x, int y, bool onBoard, Qt::KeyboardModifiers) override
    {
        if (onBoard)
            host.Document().ApplyEdit(ZUVAFloodFill(host.Design(), x, y, host.Design().GetCurrentColor()));
    }
};

}  // namespace

std::unique_ptr<CZUVATool> ZUVAMakeFillTool()
{
    return std::make_unique<CZUVAFillTool>();
}
