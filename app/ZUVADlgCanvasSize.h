#pragma once
// The board size dialog of "キャンバスの大きさ": the width and height typed
// (1 to 256) or chosen from multiples of the pegboard, and which of nine
// places the design keeps while rows and columns are added or cut.
#include <QDialog>

class QButtonGroup;
class QComboBox;
class QSpinBox;

class CZUVADlgCanvasSize : public QDialog {
    Q_OBJECT
public:
    // width, height: the board now; boardColumns, boardRows: the pegboard
    // whose multiples are offered beside the standard 29-peg one.
    CZUVADlgCanvasSize(int width, int height, int boardColumns, int boardRows, QWidget *parent = nullptr);

    int GetWidth() const;
    int GetHeight() const;
    // 0 left (top), 1 centre, 2 right (bottom).
    int GetAnchorX() const;
    int GetAnchorY() const;
    void SetAnchor(int anchorX, int anchorY);
    void SetSize(int width, int height);

private:
    QComboBox *MultiplesFor(QSpinBox *box, int board);

    QSpinBox *m_pWidth = nullptr;
    QSpinBox *m_pHeight = nullptr;
    QButtonGroup *m_pAnchors = nullptr;
};
