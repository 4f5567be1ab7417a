/*
 * Decides once, at construction, whether fills can go straight into the painter's image, and if so
 * takes over its bits, stride and bounds; otherwise Fill goes through the painter and Blit does
 * nothing. Bounds and the row band are held in picture coordinates, and the origins are subtracted
 * only when a pixel address is formed. Set the origin before the row band, because moving the
 * origin resets the band to every row the image holds.
 */
#include "render/ZUVADrawTarget.h"

#include <QImage>
#include <QPaintEngine>
#include <algorithm>
#include <cstring>

namespace {

// Writing pixels ourselves gives exactly what QPainter::fillRect would only
// when nothing stands between the painter's coordinates and the image's
// memory: identity transform, no clip, opaque replacement, 32-bit pixels.
QImage *DirectImageOf(QPainter &painter)
{
    if (!painter.isActive() || painter.device() == nullptr || painter.device()->devType() != QInternal::Image)
        return nullptr;
    if (painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::Raster)
        return nullptr;
    if (painter.hasClipping() || painter.opacity() != 1.0 || !painter.combinedTransform().isIdentity())
        return nullptr;
    const QPainter::CompositionMode mode = painter.compositionMode();
    // With opaque colors both modes simply replace the pixel, so a plain store matches either.
    if (mode != QPainter::CompositionMode_SourceOver && mode != QPainter::CompositionMode_Source)
        return nullptr;
    auto *image = static_cast<QImage *>(painter.device());
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    // bits() on a shared image would copy it away from under the painter.
    if (image->devicePixelRatio() != 1.0 || !image->isDetached())
        return nullptr;
    return image;
}

}  // namespace

CZUVADrawTarget::CZUVADrawTarget(QPainter &painter) : m_Painter(painter)
{
    if (QImage *image = DirectImageOf(painter)) {
        m_pBits = image->bits();
        m_nStride = image->bytesPerLine();
        m_nWidth = image->width();
        m_nHeight = image->height();
        m_nBandTop = 0;
        m_nBandBottom = m_nHeight;
    }
}

void CZUVADrawTarget::SetRowBand(int top, int bottom)
{
    // Clamping keeps Row() inside the buffer; a band wholly outside the image ends with top at or
    // past bottom, and nothing is written.
    m_nBandTop = std::max(top, m_nRowOrigin);
    m_nBandBottom = std::min(bottom, m_nHeight);
}

void CZUVADrawTarget::SetRowOrigin(int origin)
{
    if (!IsDirect())
        return;
    // The height counts from the picture's top, so every bound stays in picture rows.
    m_nHeight += origin - m_nRowOrigin;
    m_nRowOrigin = origin;
    SetRowBand(origin, m_nHeight);
}

void CZUVADrawTarget::SetOrigin(int left, int top)
{
    if (!IsDirect())
        return;
    // Adding the change in origin keeps repeated calls right: a 100-wide image moved to 300 ends
    // at 400, then moved to 50 ends at 150.
    m_nWidth += left - m_nColumnOrigin;
    m_nColumnOrigin = left;
    SetRowOrigin(top);
}

void CZUVADrawTarget::Fill(int left, int top, int width, int height, QRgb color)
{
    if (width <= 0 || height <= 0)
        return;
    if (!IsDirect()) {
        m_Painter.fillRect(QRect(left, top, width, height), QColor::fromRgb(color));
        return;
    }
    const int x0 = std::max(left, m_nColumnOrigin), x1 = std::min(left + width, m_nWidth);
    const int y0 = std::max(top, m_nBandTop), y1 = std::min(top + height, m_nBandBottom);
    if (x0 >= x1 || y0 >= y1)
        return;
    // Alpha is forced to 255, as QColor::fromRgb does on the painter path.
    const QRgb pixel = 0xFF000000u | color;
    for (int y = y0; y < y1; ++y) {
        QRgb *row = Row(y);
        std::fill(row + (x0 - m_nColumnOrigin), row + (x1 - m_nColumnOrigin), pixel);
    }
}

void CZUVADrawTarget::Blit(int left, int top, int width, int height, const QRgb *pixels)
{
    if (!IsDirect() || width <= 0 || height <= 0)
        return;
    const int x0 = std::max(left, m_nColumnOrigin), x1 = std::min(left + width, m_nWidth);
    const int y0 = std::max(top, m_nBandTop), y1 = std::min(top + height, m_nBandBottom);
    if (x0 >= x1 || y0 >= y1)
        return;
    for (int y = y0; y < y1; ++y) {
        QRgb *row = Row(y);
        // The source offset counts from the unclipped corner: with left = -3 and column origin 0,
        // copying starts at pixel 3 of each source row.
        std::memcpy(row + (x0 - m_nColumnOrigin), pixels + std::ptrdiff_t(y - top) * width + (x0 - left), sizeof(QRgb) * std::size_t(x1 - x0));
    }
}
