// The pen: a click paints the cell under it, a drag each cell it enters,
// each cell one undo step.
#include "design/ZUVAData.h"
#include "document/ZUVADocument.h"
#include "view/ZUVATool.h"

namespace {

class CZUVAPenTool final : public CZUVATool {
public:
    void Press(CZUVAToolHost &host, int x, int y, bool, Qt::KeyboardModifiers) override
    {
        host.Document().PaintCell(x, y, host.Design().GetCurrentColor());
        m_bPainting = true;
    }
    void Move(CZUVAToolHost &host, int x, int y, Qt::KeyboardModifiers) override
    {
        if (m_bPainting)
            host.Document().PaintCell(x, y, host.Design().GetCurrentColor());
    }
    void Release(CZUVAToolHost &) override { m_bPainting = false; }
    void Cancel(CZUVAToolHost &) override { m_bPainting = false; }

private:
    bool m_bPainting = false;
};

}  // namespace

std::unique_ptr<CZUVATool> ZUVAMakePenTool()
{
    return std::make_unique<CZUVAPenTool>();
}
