/*
 * Draws a grid of palette indexes into a cached image and paints that image centered in the
 * widget. A new design or a new size redraws the cache, painting only copies it, and a click is
 * turned back into a cell by undoing the same centering and cell size. While the image is null,
 * nothing is drawn and clicks are ignored.
 */
#include "app/ZUVABeadPreview.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Every bead has a faint rim, so that a white bead stands out from the board.
const QColor kRim(0, 0, 0, 70);
constexpr int kSmallestBead = 5;    // below this a bead shows no hole

}  // namespace

CZUVABeadPreview::CZUVABeadPreview(QWidget *parent) : QWidget(parent)
{
    // Small enough for a dialog on a 1024 x 768 screen at twice the scale.
    setMinimumSize(80, 80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CZUVABeadPreview::SetDesign(const std::vector<int> &pins, int width, int height, const ZUVABeadPalette &palette)
{
    m_Pins = pins;
    m_nWidth = width;
    m_nHeight = height;
    m_Palette = palette;
    Render();
    update();
}

void CZUVABeadPreview::Clear()
{
    m_Pins.clear();
    m_nWidth = m_nHeight = 0;
    m_Image = QImage();
    update();
}

void CZUVABeadPreview::resizeEvent(QResizeEvent *)
{
    Render();
}

void CZUVABeadPreview::Render()
{
    // Requiring exactly width * height pins lets the loops below index m_Pins without a check.
    if (m_nWidth <= 0 || m_nHeight <= 0 || m_Pins.size() != std::size_t(m_nWidth) * std::size_t(m_nHeight)) {
        m_Image = QImage();
        return;
    }
    // The largest whole cell size that fits both ways: a 58 x 29 design in a 400 x 300 widget gets
    // min(6, 10) = 6, an image of 348 x 174. With more cells than pixels the size stays 1, and the
    // image is larger than the widget.
    const int cell = std::max(1, std::min(width() / m_nWidth, height() / m_nHeight));
    m_Image = QImage(m_nWidth * cell, m_nHeight * cell, QImage::Format_RGB32);
    m_Image.fill(kBoard);
    QPainter painter(&m_Image);
    const bool beads = cell >= kSmallestBead;
    painter.setRenderHint(QPainter::Antialiasing, beads);
    painter.setPen(Qt::NoPen);
    const double hole = cell / 3.0;
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            const int pin = m_Pins[std::size_t(y) * std::size_t(m_nWidth) + std::size_t(x)];
            // Skips -1 and also an index past the palette's end; the cell keeps the board color.
            if (pin < 0 || std::size_t(pin) >= m_Palette.size())
                continue;
            const ZUVABead &bead = m_Palette[std::size_t(pin)];
            const QColor color(bead.r, bead.g, bead.b);
            if (!beads) {
                painter.fillRect(x * cell, y * cell, cell, cell, color);
                continue;
            }
            const QRectF square(x * cell, y * cell, cell, cell);
            painter.setPen(QPen(kRim, 1));
            painter.setBrush(color);
            painter.drawEllipse(square.adjusted(0.5, 0.5, -0.5, -0.5));
            painter.setBrush(kBoard);
            painter.drawEllipse(square.center(), hole / 2, hole / 2);
            painter.setPen(Qt::NoPen);
        }
    }
}

void CZUVABeadPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_Image.isNull())
        return;
    painter.drawImage(QPoint((width() - m_Image.width()) / 2, (height() - m_Image.height()) / 2), m_Image);
}

void CZUVABeadPreview::mousePressEvent(QMouseEvent *event)
{
    if (m_Image.isNull() || event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint() -
                      QPoint((width() - m_Image.width()) / 2, (height() - m_Image.height()) / 2);
    // Gives back Render's cell size. A non-null image means that m_nWidth is above 0.
    const int cell = m_Image.width() / m_nWidth;
    // Negative positions must go before the division: -3 / 6 is 0, which would count as the first
    // column.
    if (at.x() < 0 || at.y() < 0 || at.x() >= m_Image.width() || at.y() >= m_Image.height() || cell <= 0)
        return;
    emit CellClicked(at.x() / cell, at.y() / cell);
}

#include "moc_ZUVABeadPreview.cpp"
