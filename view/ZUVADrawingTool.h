#pragma once
// What the left button does on the board.
enum class ZUVADrawingTool {
    Pen,        // paints the cell under the mouse, click or drag (one step a cell)
    Fill,       // fills the region of one color under the click
    Line,       // press, drag, release: a straight line
    Rectangle,  // press, drag, release: a rectangle's outline
};
