// The view's selection and floating paste: the outline that moves, the
// status text, cut, copy, paste, delete, turning and mirroring the selected
// cells, and the keys that move, set down or drop a paste. Every change to
// the design is one document call.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "commands/ZUVACommandIds.h"
#include "design/ZUVAData.h"
#include "document/ZUVADocument.h"
#include "view/ZUVAClipboard.h"
#include "view/ZUVAView.h"

// Keeps the two things laid over the board, the selection and a floating paste, and turns them
// into document edits. SetSelection is the common way to replace the selection, so the repaints,
// the outline timer and the signals stay together. A paste is read from the clipboard, held in
// m_Float with its own colors and position, moved by keys, and reaches the design only in
// SetDownFloat, which then selects the landed cells. The two Draw methods read this state during
// painting, so code that changes it must ask for a repaint of both the old and the new place.
void CZUVAView::SetSelection(const ZUVASelection &selection)
{
    // Asked for before the assignment, as the old bounds are lost after it and the old outline
    // would stay on the screen.
    RepaintSelection(m_Selection);
    m_Selection = selection;
    RepaintSelection(m_Selection);
    // The timer runs only while something is selected. A running one is left alone: starting it
    // again would begin its interval anew and hold the outline still during quick changes.
    if (m_Selection.IsEmpty())
        m_OutlineTimer.stop();
    else if (!m_OutlineTimer.isActive())
        m_OutlineTimer.start();
    emit SelectionChanged();
    emit CommandStatesChanged();
}

void CZUVAView::ForgetSelection()
{
    m_Float = Floating();
    m_bLeftHeld = false;
    // With no tools in the list there is no current one to cancel.
    if (!m_Tools.empty())
        CurrentTool().Cancel(*this);
    SetSelection(ZUVASelection());
}

// The sizes are those of the bounds, while the count is of selected cells, so an L of 5 cells
// within 3 x 3 gives 3, 3 and 5.
QString CZUVAView::SelectionText() const
{
    if (m_Selection.IsEmpty())
        return QString();
    return tr("選択: %1 x %2, %3 ピン")
        .arg(m_Selection.BoundsWidth())
        .arg(m_Selection.BoundsHeight())
        .arg(m_Selection.Count());
}

// Covers the whole bounding rectangle, gaps included; an empty selection asks for nothing.
void CZUVAView::RepaintSelection(const ZUVASelection &selection)
{
    if (!selection.IsEmpty())
        RepaintCells(selection.Left(), selection.Top(), selection.Right(), selection.Bottom());
}

// Both corners are inclusive: a clip 3 wide at column 5 covers columns 5 to 7. Call it before
// m_Float changes, while it still knows the old place.
void CZUVAView::RepaintFloat()
{
    if (m_Float.active && !m_Float.clip.IsEmpty())
        RepaintCells(m_Float.left, m_Float.top, m_Float.left + m_Float.clip.width - 1,
                     m_Float.top + m_Float.clip.height - 1);
}

void CZUVAView::CopySelection(bool cut)
{
    if (m_Selection.IsEmpty())
        return;
    // The cells are read before a cut clears them. The clipboard takes ownership of the mime data.
    QApplication::clipboard()->setMimeData(ZUVAClipToMime(ZUVACopyClip(GetData(), m_Selection)));
    if (cut)
        m_pDocument->ApplyEdit(ZUVAClearCells(m_Selection));
}

void CZUVAView::DeleteSelection()
{
    if (!m_Selection.IsEmpty())
        m_pDocument->ApplyEdit(ZUVAClearCells(m_Selection));
}

// Copies the selected cells, turns or mirrors the copy, and puts it back in one edit, so one
// document call both empties the old cells and fills the new ones.
void CZUVAView::TurnSelection(int id)
{
    if (m_Selection.IsEmpty())
        return;
    const ZUVAClip clip = ZUVACopyClip(GetData(), m_Selection);
    ZUVAClip turned;
    int left = m_Selection.Left(), top = m_Selection.Top();
    if (id == ID_TOOL_ROTATE) {
        turned = ZUVARotateClip(clip);
        // Turned about its middle, as near as whole cells allow.
        left += (clip.width - clip.height) / 2;
        // Both divisions round toward zero, so a clip 5 wide and 2 high moves 1 right and 1 up,
        // and turning the resulting 2 by 5 moves it back to where it began.
        top += (clip.height - clip.width) / 2;
    } else {
        // Any id other than ID_TOOL_ROTATE ends here, and any but ID_TOOL_MIRROR_H passes false.
        turned = ZUVAMirrorClip(clip, id == ID_TOOL_MIRROR_H);
    }
    const ZUVASelection after = ZUVAClipSelection(turned, left, top, GetData().GetWidth(), GetData().GetHeight());
    // m_Selection must still hold the old cells here, as they say what is moved; the new selection
    // is set only afterwards.
    m_pDocument->ApplyEdit(ZUVAMoveCells(GetData(), m_Selection, turned, left, top, false));
    SetSelection(after);
}

// Starts a floating paste and leaves the design as it is. The result is the ZUVAPasteRead value as
// an int; for anything but Cells the view is unchanged.
int CZUVAView::PasteFromClipboard()
{
    ZUVAClip clip;
    const ZUVAPasteRead read = ZUVAClipFromMime(QApplication::clipboard()->mimeData(), GetData(), &clip);
    if (read != ZUVAPasteRead::Cells)
        return int(read);
    // Where the pointer is, else the window's top-left cell.
    int x = m_nPointerCellX, y = m_nPointerCellY;
    if (x < 0 || y < 0)
        PointToCell(QPoint(0, 0), &x, &y);
    // Clamped so that the paste's corner never starts left of or above the board.
    FloatClip(clip, std::max(0, x), std::max(0, y));
    return int(read);
}

// A paste already floating is replaced, not set down; an empty clip returns first and leaves it
// floating.
void CZUVAView::FloatClip(const ZUVAClip &clip, int left, int top)
{
    if (clip.IsEmpty())
        return;
    RepaintFloat();
    CurrentTool().Cancel(*this);
    m_Float = Floating();
    m_Float.active = true;
    m_Float.clip = clip;
    const ZUVAPasteColors colors = ZUVAMapClipColors(GetData(), clip);
    m_Float.indexMap = colors.indexMap;
    m_Float.added = colors.added;
    // Holds one screen color for each of the clip's own color indexes, so DrawFloat can look a
    // cell up directly.
    m_Float.shown.resize(clip.colors.size());
    const int count = GetData().GetColorCount();
    for (std::size_t i = 0; i < clip.colors.size(); ++i) {
        // Mapped indexes from count upward mean colors still to be added: with 10 colors in the
        // design, index 12 is added[2]. Lower ones are already in the design's palette.
        const int index = i < colors.indexMap.size() ? colors.indexMap[i] : 0;
        const COLORREF c = index >= count && std::size_t(index - count) < colors.added.size()
                               ? colors.added[std::size_t(index - count)]
                               : GetData().GetColor(std::uint8_t(index));
        m_Float.shown[i] = qRgb(ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c));
    }
    // The float is already active when this sends its signals, so listeners that look at the
    // view's state find the paste.
    SetSelection(ZUVASelection());
    MoveFloat(left, top);
}

// The position has no limits, so a paste may hang over the board's edge. SelectionChanged is sent
// for the move too, though the selection itself stays the same.
void CZUVAView::MoveFloat(int left, int top)
{
    if (!m_Float.active)
        return;
    RepaintFloat();
    m_Float.left = left;
    m_Float.top = top;
    RepaintFloat();
    emit SelectionChanged();
}

void CZUVAView::SetDownFloat()
{
    if (!m_Float.active)
        return;
    // Works from a copy, as m_Float is emptied before the edit; a repaint the edit causes then no
    // longer draws the paste over the landed cells.
    const Floating floating = m_Float;
    RepaintFloat();
    m_Float = Floating();
    const CZUVAData &data = GetData();
    // The palette may have changed while the paste floated: its colors are matched again.
    const ZUVAPasteColors colors = ZUVAMapClipColors(data, floating.clip);
    const ZUVASelection landed =
        ZUVAClipSelection(floating.clip, floating.left, floating.top, data.GetWidth(), data.GetHeight());
    // The index map may point into colors.added, so the cells and the new colors go to the
    // document together.
    m_pDocument->ApplyEditWithColors(ZUVAPlaceClip(floating.clip, floating.left, floating.top, colors.indexMap,
                                                   data.GetWidth(), data.GetHeight()),
                                     colors.added);
    SetSelection(landed);
}

// Needs no edit, since the floating cells were never in the design.
void CZUVAView::DropFloat()
{
    if (!m_Float.active)
        return;
    RepaintFloat();
    m_Float = Floating();
    emit SelectionChanged();
    emit CommandStatesChanged();
}

// Returns true only for a key it used; keyPressEvent hands the others on, so arrows without a
// paste reach the scroll area.
bool CZUVAView::SelectionKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape undoes one thing at a time: the paste first, the selection at a later press.
        if (m_Float.active)
            DropFloat();
        else if (!m_Selection.IsEmpty())
            SetSelection(ZUVASelection());
        else
            return false;
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_Float.active)
            return false;
        SetDownFloat();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!m_Float.active)
            return false;
        const int dx = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        const int dy = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
        MoveFloat(m_Float.left + dx, m_Float.top + dy);
        return true;
    }
    default:
        return false;
    }
}

void CZUVAView::DrawFloat(QPainter &painter, const QRect &area) const
{
    if (!m_Float.active)
        return;
    const ZUVAClip &clip = m_Float.clip;
    for (int y = 0; y < clip.height; ++y)
        for (int x = 0; x < clip.width; ++x) {
            const int index = clip.At(x, y);
            const int bx = m_Float.left + x, by = m_Float.top + y;
            // Index 0 marks an empty cell, which lets the design show through; cells beyond the
            // board are skipped.
            if (index <= 0 || bx < 0 || by < 0 || bx >= GetData().GetWidth() || by >= GetData().GetHeight())
                continue;
            const QRect rect = m_Renderer.CellRect(bx, by);
            if (rect.intersects(area))
                painter.fillRect(rect, QColor::fromRgb(m_Float.shown[std::size_t(index)]));
        }
    // Its edge, so an empty part of it is seen too.
    const QRect around = m_Renderer.CellRect(m_Float.left, m_Float.top)
                             .united(m_Renderer.CellRect(m_Float.left + clip.width - 1, m_Float.top + clip.height - 1));
    // White below black dashes keeps the edge visible on light and dark beads.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(around.adjusted(-1, -1, 0, 0));
    QPen dashed(Qt::black, 1, Qt::DashLine);
    painter.setPen(dashed);
    painter.drawRect(around.adjusted(-1, -1, 0, 0));
}

// Draws a side only where a selected cell meets an unselected one, so holes and separate pieces
// get their own outline.
void CZUVAView::DrawSelection(QPainter &painter, const QRect &area) const
{
    if (m_Selection.IsEmpty())
        return;
    const int s = GetData().GetCellPitch();
    if (s <= 0)
        return;
    // Only the cells under the area: the outline costs what the window shows.
    const int x0 = std::max(m_Selection.Left(), area.left() / s - 1);
    // One cell more on each side, as an outline reaches outside its cell. With a pitch of 10, an
    // area from 100 to 199 looks at columns 9 to 20, within the selection's bounds.
    const int x1 = std::min(m_Selection.Right(), area.right() / s + 1);
    const int y0 = std::max(m_Selection.Top(), area.top() / s - 1);
    const int y1 = std::min(m_Selection.Bottom(), area.bottom() / s + 1);
    QVector<QLine> edges;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!m_Selection.Contains(x, y))
                continue;
            const QRect r = m_Renderer.CellRect(x, y).adjusted(-1, -1, 0, 0);
            if (!m_Selection.Contains(x - 1, y))
                edges << QLine(r.topLeft(), r.bottomLeft());
            if (!m_Selection.Contains(x + 1, y))
                edges << QLine(r.topRight(), r.bottomRight());
            if (!m_Selection.Contains(x, y - 1))
                edges << QLine(r.topLeft(), r.topRight());
            if (!m_Selection.Contains(x, y + 1))
                edges << QLine(r.bottomLeft(), r.bottomRight());
        }
    if (edges.isEmpty())
        return;
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLines(edges);
    QPen dashed(Qt::black, 1, Qt::CustomDashLine);
    dashed.setDashPattern({4, 4});
    // The pattern repeats every 8 pixels, so a changing phase makes the dashes travel.
    dashed.setDashOffset(m_nOutlinePhase);
    painter.setPen(dashed);
    painter.drawLines(edges);
}
