#pragma once
// A tool of the board: turns the left button's press, drags and release into
// edits through the document, and draws what it would do until then. The
// tools are listed once, in ZUVAToolTable.cpp; the view hands each mouse
// event to the current one and keeps the editing state (the selection, a
// floating paste) for all of them.
#include <QPainter>
#include <Qt>
#include <vector>

#include "design/ZUVAChange.h"

class CZUVAData;
class CZUVADocument;
class CZUVADesignRenderer;
class ZUVASelection;

// What a tool may reach: the view gives it this and nothing more.
class CZUVAToolHost {
public:
    virtual const CZUVAData &Design() const = 0;
    virtual CZUVADocument &Document() = 0;
    // The cells the tool would set, drawn over the board until replaced.
    virtual void ShowPreview(std::vector<ZUVACellChange> cells) = 0;
    virtual const ZUVASelection &Selection() const = 0;
    virtual void SetSelection(const ZUVASelection &selection) = 0;
    // Repaints the board cells from (x0, y0) to (x1, y1), corners in any order.
    virtual void RepaintCells(int x0, int y0, int x1, int y1) = 0;

protected:
    ~CZUVAToolHost() = default;
};

class CZUVATool {
public:
    virtual ~CZUVATool() = default;
    // The left button went down over cell (x, y); onBoard is false when the
    // cell lies outside the board (the pen still paints nothing there).
    virtual void Press(CZUVAToolHost &host, int x, int y, bool onBoard, Qt::KeyboardModifiers modifiers) = 0;
    // The mouse moved into another board cell, button held or not.
    virtual void Move(CZUVAToolHost &host, int x, int y, Qt::KeyboardModifiers modifiers)
    {
        (void)host, (void)x, (void)y, (void)modifiers;
    }
    virtual void Release(CZUVAToolHost &host) { (void)host; }
    // The current color changed while the tool may be showing a preview.
    virtual void ColorChanged(CZUVAToolHost &host) { (void)host; }
    // Another tool was chosen, or the design went: whatever was under way stops.
    virtual void Cancel(CZUVAToolHost &host) { (void)host; }
    // Draws what only the tool shows (beyond the preview cells) over the
    // board's part area; painter is in board coordinates.
    virtual void DrawOver(QPainter &painter, const CZUVADesignRenderer &renderer, const QRect &area) const
    {
        (void)painter, (void)renderer, (void)area;
    }
};
