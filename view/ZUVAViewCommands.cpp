// The design commands of the menus, keys and toolbar that the view carries out.
#include "design/ZUVAData.h"
#include "palette/ZUVADlgColor.h"
#include "res/ZUVACommandIds.h"
#include "view/ZUVAView.h"

bool CZUVAView::HandlesCommand(int id) const
{
    switch (id) {
    case ID_DESIGN_NEW:
    case ID_DESIGN_OPEN:
    case ID_DESIGN_SAVE:
    case ID_DESIGN_SAVEAS:
    case ID_IMAGE_EXPORT:
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
    case ID_EDIT_RESIZE:
    case ID_VIEW_ZOOMIN:
    case ID_VIEW_ZOOMOUT:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
        return true;
    default:
        return false;
    }
}

bool CZUVAView::IsCommandEnabled(int id) const
{
    switch (id) {
    case ID_EDIT_UNDO:
        return m_Data.CanUndo() != 0;
    case ID_EDIT_REDO:
        return m_Data.CanRedo() != 0;
    case ID_VIEW_ZOOMIN:
        return m_Data.CanZoomIn() != 0;
    case ID_VIEW_ZOOMOUT:
        return m_Data.CanZoomOut() != 0;
    default:
        return true;
    }
}

void CZUVAView::OnCommand(int id)
{
    // A disabled command does nothing, whichever way it arrives.
    if (!IsCommandEnabled(id))
        return;
    switch (id) {
    case ID_DESIGN_NEW:
        OnDesignNew();
        break;
    case ID_DESIGN_OPEN:
        OnDesignOpen();
        break;
    case ID_DESIGN_SAVE:
        m_Data.SaveDesign();
        break;
    case ID_DESIGN_SAVEAS:
        m_Data.SaveDesignAs();
        break;
    case ID_IMAGE_EXPORT:
        ExportImage();
        break;
    case ID_EDIT_UNDO:
        OnEditUndo();
        break;
    case ID_EDIT_REDO:
        OnEditRedo();
        break;
    case ID_EDIT_RESIZE:
        OnEditResize();
        break;
    case ID_VIEW_ZOOMIN:
        OnViewZoomIn();
        break;
    case ID_VIEW_ZOOMOUT:
        OnViewZoomOut();
        break;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
        PrintDesign(id == ID_FILE_PRINT_DIRECT);
        break;
    default:
        break;
    }
    emit CommandStatesChanged();
}

void CZUVAView::OnDesignNew()
{
    if (m_Data.NewDesign(1) != 0)
        RecreatePaletteWindow();
}

void CZUVAView::OnDesignOpen()
{
    if (m_Data.OpenDesign() != 0)
        RecreatePaletteWindow();
}

void CZUVAView::OnEditResize()
{
    if (m_Data.ChangeSize() != 0) {
        // The counts of the cells that were cut off are gone: every label changes.
        if (m_pPaletteWindow)
            m_pPaletteWindow->UpdateAllCounts();
        RebuildCanvas();
    }
}

void CZUVAView::OnViewZoomIn()
{
    if (m_Data.ZoomIn() != 0)
        RebuildCanvas();
}

void CZUVAView::OnViewZoomOut()
{
    if (m_Data.ZoomOut() != 0)
        RebuildCanvas();
}

void CZUVAView::OnEditUndo()
{
    HistoryRecord record;
    if (!m_Data.CanUndo())
        return;
    m_Data.PopUndo(&record);
    ApplyHistoryRecord(record, record.before);
}

void CZUVAView::OnEditRedo()
{
    HistoryRecord record;
    if (!m_Data.CanRedo())
        return;
    m_Data.PopRedo(&record);
    ApplyHistoryRecord(record, record.after);
}

// Puts index back where the record says, recording nothing: undo and redo
// leave the modified flag as it is.
void CZUVAView::ApplyHistoryRecord(const HistoryRecord &record, std::uint8_t index)
{
    if (record.kind == HR_PIN) {
        PaintAt(record.x, record.y, index, 0);
    } else if (record.kind == HR_CURCOLOR) {
        m_Data.SetCurrentColor(index, 0);
        RepaintCurrentColor();
    }
}
