/*
 * Keeps the picture at full size and a copy scaled to the pane. Render rebuilds the copy when the
 * picture or the size changes, always from the original so that repeated resizing does not blur
 * it, and painting only draws the copy.
 */
#include "app/ZUVAPicturePane.h"

#include <QPainter>

#include "app/ZUVABeadPreview.h"

CZUVAPicturePane::CZUVAPicturePane(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(80, 80);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CZUVAPicturePane::SetPicture(const QImage &picture)
{
    m_Picture = picture;
    Render();
    update();
}

void CZUVAPicturePane::resizeEvent(QResizeEvent *)
{
    Render();
}

void CZUVAPicturePane::Render()
{
    if (m_Picture.isNull() || width() <= 0 || height() <= 0) {
        m_Shown = QImage();
        return;
    }
    const QImage scaled = m_Picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // This format has no alpha, so transparent parts take the board color filled in next.
    m_Shown = QImage(scaled.size(), QImage::Format_RGB32);
    m_Shown.fill(CZUVABeadPreview::kBoard);
    QPainter(&m_Shown).drawImage(0, 0, scaled);
}

void CZUVAPicturePane::paintEvent(QPaintEvent *)
{
    if (m_Shown.isNull())
        return;
    // Centered: a 200 x 200 copy in a 300 x 200 pane is drawn at (50, 0).
    QPainter(this).drawImage(QPoint((width() - m_Shown.width()) / 2, (height() - m_Shown.height()) / 2), m_Shown);
}

#include "moc_ZUVAPicturePane.cpp"
