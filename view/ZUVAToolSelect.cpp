// The rectangle selection: the cells of a rectangle dragged on the board.
#include "view/ZUVASelectingTool.h"

namespace {

class CZUVASelectTool final : public CZUVASelectingTool {
protected:
    void Pick(CZUVAToolHost &host, int x, int y, bool first) override
    {
        if (first) {
            m_bDragging = true;
            m_nStartX = x;
            m_nStartY = y;
        }
        // Moves also arrive with the button up; without this check they would select cells.
        if (!m_bDragging)
            return;
        // Starting from m_Base each time lets the rectangle shrink: dragging from 2 to 6 and back
        // to 4 leaves columns 2 to 4, plus the base.
        ZUVASelection selection = m_Base;
        selection.AddRect(m_nStartX, m_nStartY, x, y);
        host.SetSelection(selection);
    }
    void Finish(CZUVAToolHost &) override { m_bDragging = false; }

private:
    bool m_bDragging = false;
    int m_nStartX = 0, m_nStartY = 0;
};

}  // namespace

std::unique_ptr<CZUVATool> ZUVAMakeSelectTool()
{
    return std::make_unique<CZUVASelectTool>();
}
