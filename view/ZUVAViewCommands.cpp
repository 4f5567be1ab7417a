// The design commands of the menus, keys and toolbar that the view carries
// out; the document does the work and tells everyone what changed.
#include "commands/ZUVACommandIds.h"
#include "design/ZUVADrawing.h"
#include "document/ZUVADocument.h"
#include "view/ZUVAToolTable.h"
#include "view/ZUVAView.h"

// Answers only whether the view carries out the command, not whether it can run now. Tool ids come
// from the tool table, so a new tool row needs no case here, while any other new command needs one
// here and another in OnCommand, whose default does nothing.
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
    case ID_TOOL_MIRROR_H:
    case ID_TOOL_MIRROR_V:
    case ID_VIEW_FIT:
    case ID_VIEW_ZOOM_STEP_IN:
    case ID_VIEW_ZOOM_STEP_OUT:
    case ID_VIEW_BOARD_LINES:
    case ID_VIEW_TRACING_SHOW:
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
    case ID_EDIT_PASTE:
    case ID_EDIT_DELETE:
    case ID_EDIT_SELECT_ALL:
    case ID_TOOL_ROTATE:
        return true;
    default:
        return ZUVAFindToolRow(id) != nullptr;
    }
}

// Ids without a case come out as enabled, even ones the view doesn't handle. Paste is among them,
// so it finds out only when run whether the clipboard holds something usable.
bool CZUVAView::IsCommandEnabled(int id) const
{
    switch (id) {
    case ID_EDIT_UNDO:
        return GetData().CanUndo() != 0;
    case ID_EDIT_REDO:
        return GetData().CanRedo() != 0;
    case ID_VIEW_ZOOMIN:
        return GetData().CanZoomIn() != 0;
    case ID_VIEW_ZOOMOUT:
        return GetData().CanZoomOut() != 0;
    case ID_VIEW_ZOOM_STEP_IN:
        // Strict comparison: at the limit itself the step is off, one below it is still on.
        return GetData().GetPinSize() < CZUVAData::kMaxViewPinSize;
    case ID_VIEW_ZOOM_STEP_OUT:
        return GetData().GetPinSize() > CZUVAData::kMinViewPinSize;
    case ID_VIEW_TRACING_SHOW:
        return !m_Tracing.isNull();
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
    case ID_EDIT_DELETE:
    case ID_TOOL_ROTATE:
        // A floating paste is not yet part of the design, so these commands wait until it is set
        // down or dropped.
        return !m_Selection.IsEmpty() && !m_Float.active;
    default:
        return true;
    }
}

bool CZUVAView::IsCommandChecked(int id) const
{
    if (id == ID_VIEW_BOARD_LINES)
        return m_bBoardLines;
    // m_bTracingShown starts out true, so without the picture test the mark would be set before a
    // picture is loaded.
    if (id == ID_VIEW_TRACING_SHOW)
        return m_bTracingShown && !m_Tracing.isNull();
    return ZUVAFindToolRow(id) != nullptr && id == m_nToolId;
}

void CZUVAView::OnCommand(int id)
{
    // A disabled command does nothing, whichever way it arrives.
    if (!IsCommandEnabled(id))
        return;
    // SetTool emits CommandStatesChanged itself, so returning here skips no notice.
    if (ZUVAFindToolRow(id) != nullptr) {
        SetTool(id);
        return;
    }
    switch (id) {
    case ID_DESIGN_NEW:
        m_pDocument->NewDesign();
        break;
    case ID_DESIGN_OPEN:
        m_pDocument->OpenDesign();
        break;
    case ID_DESIGN_SAVE:
        m_pDocument->SaveDesign();
        break;
    case ID_DESIGN_SAVEAS:
        m_pDocument->SaveDesignAs();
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
        m_Printer.PrintDesign(id == ID_FILE_PRINT_DIRECT);
        break;
    case ID_TOOL_MIRROR_H:
    case ID_TOOL_MIRROR_V:
        // The selection when there is one, else the whole design.
        if (!m_Selection.IsEmpty())
            TurnSelection(id);
        else
            m_pDocument->ApplyEdit(ZUVAMirror(GetData(), id == ID_TOOL_MIRROR_H));
        break;
    case ID_TOOL_ROTATE:
        // Unlike mirroring, this has no whole-design branch; the check at the top lets it through
        // only with a selection and no floating paste.
        TurnSelection(id);
        break;
    case ID_EDIT_CUT:
    case ID_EDIT_COPY:
        CopySelection(id == ID_EDIT_CUT);
        break;
    case ID_EDIT_DELETE:
        DeleteSelection();
        break;
    case ID_EDIT_SELECT_ALL:
        // Dropped first, because a paste left floating would keep cut, copy, delete and rotate
        // disabled despite the new selection.
        DropFloat();
        SetSelection(ZUVASelectAll(GetData()));
        break;
    case ID_EDIT_PASTE:
        PasteFromClipboard();
        break;
    case ID_VIEW_FIT:
        ZoomToFit();
        break;
    case ID_VIEW_ZOOM_STEP_IN:
    case ID_VIEW_ZOOM_STEP_OUT:
        ZoomStep(id == ID_VIEW_ZOOM_STEP_IN ? 1 : -1);
        break;
    case ID_VIEW_BOARD_LINES:
        ToggleBoardLines();
        break;
    case ID_VIEW_TRACING_SHOW:
        // Reached only with a picture loaded, so this command can't flip the flag unseen.
        SetTracingShown(!m_bTracingShown);
        break;
    default:
        break;
    }
    // Sent even if the command changed nothing. The document's StateChanged is forwarded to the
    // same signal, so listeners may hear it more than once per command.
    emit CommandStatesChanged();
}

void CZUVAView::OnEditResize()
{
    // The document tells the canvas and the count labels to follow.
    m_pDocument->ChangeSize();
}

// Sets no zoom anchor: when ZoomChanged leads to LayOutBoard, the scroll bars keep their values
// within the new range instead of holding a cell in place.
void CZUVAView::OnViewZoomIn()
{
    m_pDocument->ZoomIn();
}

void CZUVAView::OnViewZoomOut()
{
    m_pDocument->ZoomOut();
}

// The selection and a floating paste are dropped first: after the cells go
// back, an outline where a move had put them would frame the wrong cells.
void CZUVAView::OnEditUndo()
{
    ForgetSelection();
    m_pDocument->Undo();
}

void CZUVAView::OnEditRedo()
{
    // Must come before Redo for the same reason as in OnEditUndo.
    ForgetSelection();
    m_pDocument->Redo();
}
