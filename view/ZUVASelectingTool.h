#pragma once
// What both selection tools share: a press inside the selection drags it
// to another place (the cells it leaves become empty; with Ctrl held it is
// copied instead), one undo step on release; a press elsewhere picks cells,
// Shift adding them to the selection.
#include "design/ZUVAClip.h"
#include "design/ZUVAData.h"
#include "design/ZUVASelection.h"
#include "document/ZUVADocument.h"
#include "view/ZUVATool.h"

class CZUVASelectingTool : public CZUVATool {
public:
    void Press(CZUVAToolHost &host, int x, int y, bool onBoard, Qt::KeyboardModifiers modifiers) override
    {
        if (!onBoard)
            return;
        if (!(modifiers & Qt::ShiftModifier) && host.Selection().Contains(x, y)) {
            m_bMoving = true;
            m_bCopy = m_bCopyAtPress = (modifiers & Qt::ControlModifier) != 0;
            m_nStartX = m_nEndX = x;
            m_nStartY = m_nEndY = y;
            m_Clip = ZUVACopyClip(host.Design(), host.Selection());
            return;
        }
        m_Base = (modifiers & Qt::ShiftModifier) ? host.Selection()
                                                 : ZUVASelection(host.Design().GetWidth(), host.Design().GetHeight());
        Pick(host, x, y, true);
    }
    void Move(CZUVAToolHost &host, int x, int y, Qt::KeyboardModifiers modifiers) override
    {
        if (m_bMoving) {
            m_nEndX = x;
            m_nEndY = y;
            // Ctrl held at the press or now copies.
            m_bCopy = m_bCopyAtPress || (modifiers & Qt::ControlModifier) != 0;
            host.ShowPreview(Moved(host));
            return;
        }
        Pick(host, x, y, false);
    }
    void Release(CZUVAToolHost &host) override
    {
        if (m_bMoving) {
            m_bMoving = false;
            if (m_nEndX == m_nStartX && m_nEndY == m_nStartY)
                return;
            const std::vector<ZUVACellChange> cells = Moved(host);
            const ZUVASelection &from = host.Selection();
            const ZUVASelection to = ZUVAClipSelection(m_Clip, from.Left() + m_nEndX - m_nStartX,
                                                       from.Top() + m_nEndY - m_nStartY, from.BoardWidth(),
                                                       from.BoardHeight());
            host.ShowPreview({});
            host.Document().ApplyEdit(cells);
            host.SetSelection(to);
            return;
        }
        Finish(host);
    }
    void Cancel(CZUVAToolHost &host) override
    {
        if (m_bMoving)
            host.ShowPreview({});
        m_bMoving = false;
        Finish(host);
    }

protected:
    // The cells a press at (x, y) picks (first: the press itself; otherwise
    // the drag has reached (x, y)); the base selection is already in m_Base.
    virtual void Pick(CZUVAToolHost &host, int x, int y, bool first) = 0;
    virtual void Finish(CZUVAToolHost &host) { (void)host; }

    ZUVASelection m_Base;

private:
    std::vector<ZUVACellChange> Moved(CZUVAToolHost &host) const
    {
        const ZUVASelection &from = host.Selection();
        return ZUVAMoveCells(host.Design(), from, m_Clip, from.Left() + m_nEndX - m_nStartX,
                             from.Top() + m_nEndY - m_nStartY, m_bCopy);
    }

    bool m_bMoving = false;
    bool m_bCopy = false;
    bool m_bCopyAtPress = false;
    int m_nStartX = 0, m_nStartY = 0, m_nEndX = 0, m_nEndY = 0;
    ZUVAClip m_Clip;
};
