#pragma once
// A shape dragged out from press to release (a line, a rectangle): shown as
// a preview in the current color while dragged, one undo step on release.
#include <cstdint>

#include "design/ZUVAData.h"
#include "document/ZUVADocument.h"
#include "view/ZUVATool.h"

class CZUVAShapeTool : public CZUVATool {
public:
    void Press(CZUVAToolHost &host, int x, int y, bool onBoard, Qt::KeyboardModifiers) override
    {
        if (!onBoard)
            return;
        m_bShaping = true;
        m_nStartX = m_nEndX = x;
        m_nStartY = m_nEndY = y;
        host.ShowPreview(Shape(host.Design(), x, y, x, y, host.Design().GetCurrentColor()));
    }
    void Move(CZUVAToolHost &host, int x, int y, Qt::KeyboardModifiers) override
    {
        if (!m_bShaping)
            return;
        m_nEndX = x;
        m_nEndY = y;
        ColorChanged(host);
    }
    void Release(CZUVAToolHost &host) override
    {
        if (!m_bShaping)
            return;
        m_bShaping = false;
        const std::vector<ZUVACellChange> shape =
            Shape(host.Design(), m_nStartX, m_nStartY, m_nEndX, m_nEndY, host.Design().GetCurrentColor());
        host.ShowPreview({});  // the preview's cells show the canvas again, which the edit draws next
        host.Document().ApplyEdit(shape);
    }
    void ColorChanged(CZUVAToolHost &host) override
    {
        if (m_bShaping)
            host.ShowPreview(Shape(host.Design(), m_nStartX, m_nStartY, m_nEndX, m_nEndY,
                                   host.Design().GetCurrentColor()));
    }
    void Cancel(CZUVAToolHost &host) override
    {
        m_bShaping = false;
        host.ShowPreview({});
    }

protected:
    virtual std::vector<ZUVACellChange> Shape(const CZUVAData &data, int x0, int y0, int x1, int y1,
                                              std::uint8_t index) const = 0;

private:
    bool m_bShaping = false;
    int m_nStartX = 0, m_nStartY = 0, m_nEndX = 0, m_nEndY = 0;
};
