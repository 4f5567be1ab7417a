#pragma once
// CZUVAColorSel: the clickable swatch that stands for one color index in the
// palette window. It paints a pin lying on its side (head on the right) in its
// color and, when clicked, posts a CZUVAColorSelectEvent with its index to the
// palette window; a double click on a color also says DoubleClicked (the
// bead chooser). It knows nothing of the design: its owner sets index and color.
#include <QWidget>
#include <cstdint>

#include "design/ZUVATypes.h"

class CZUVAColorSel : public QWidget {
    Q_OBJECT
public:
    explicit CZUVAColorSel(QWidget *parent = nullptr);

    // Stores both; the owner calls it before the swatch is first shown.
    void SetColor(std::uint8_t index, COLORREF color);
    std::uint8_t GetIndex() const { return m_nIndex; }
    COLORREF GetColor() const { return m_crColor; }

signals:
    void DoubleClicked(std::uint8_t index);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void PostColorSelect();

    std::uint8_t m_nIndex = 0;
    COLORREF m_crColor = 0;
    bool m_bPressed = false;  // a left press began on this swatch
};
