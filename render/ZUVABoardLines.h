#pragma once
// The pegboards' edges over the board on screen: where the printed pattern
// splits the design, each board's label (A1, B1, ...) in its top-left corner.
#include <QPainter>
#include <QRect>

struct ZUVABoardPlan;

// The board's cells of one board in the canvas of a board drawn at pitch
// (pin and grid line), its last grid line left out.
QRect ZUVABoardCanvasRect(const ZUVABoardPlan &plan, int index, int pitch, int gridWidth);

// Draws every board of plan that meets area (canvas coordinates) onto
// painter, which draws in canvas coordinates.
void ZUVADrawBoardLines(QPainter &painter, const ZUVABoardPlan &plan, int pitch, int gridWidth, const QRect &area);
