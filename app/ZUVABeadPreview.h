#pragma once
// A design shown as beads: each cell a round bead with its hole, as large
// as the preview's area allows; cells too small for a bead are squares.
#include <QColor>
#include <QImage>
#include <QWidget>
#include <vector>

#include "import/ZUVABeadPalette.h"

class CZUVABeadPreview : public QWidget {
    Q_OBJECT
public:
    explicit CZUVABeadPreview(QWidget *parent = nullptr);

    // The pegboard between beads.
    static inline const QColor kBoard{232, 232, 232};

    // pins: palette index of every cell, row by row, -1 for an empty cell.
    void SetDesign(const std::vector<int> &pins, int width, int height, const ZUVABeadPalette &palette);
    void Clear();
    // The picture painted (empty while there is none), for tests.
    const QImage &GetImage() const { return m_Image; }

signals:
    // A click on the cell (x, y) of the design shown.
    void CellClicked(int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void Render();

    std::vector<int> m_Pins;
    int m_nWidth = 0;
    int m_nHeight = 0;
    ZUVABeadPalette m_Palette;
    QImage m_Image;
};
