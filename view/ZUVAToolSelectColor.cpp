// The color selection: the 4-connected region of one color under a click.
#include "view/ZUVASelectingTool.h"

namespace {

class CZUVASelectColorTool final : public CZUVASelectingTool {
protected:
    void Pick(CZUVAToolHost &host, int x, int y, bool first) override
    {
        if (!first)
            return;
        ZUVASelection selection = m_Base;
        selection.AddAll(ZUVASelectSameColor(host.Design(), x, y));
        host.SetSelection(selection);
    }
};

}  // namespace

std::unique_ptr<CZUVATool> ZUVAMakeSelectColorTool()
{
    return std::make_unique<CZUVASelectColorTool>();
}
