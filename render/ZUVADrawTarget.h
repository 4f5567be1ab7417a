#pragma once
// Where the renderer's solid fills land. On a plain 32-bit QImage painted
// without transform, clip or blending the pixels are written straight into
// the image (a 5375 x 5375 canvas is rebuilt in a few dozen milliseconds);
// on anything else (a printer, a transformed painter) every fill goes
// through QPainter::fillRect. Both give the same pixels on a QImage.
#include <QPainter>
#include <QRgb>
#include <cstddef>

class CZUVADrawTarget {
public:
    explicit CZUVADrawTarget(QPainter &painter);

    // True when fills are written straight into the image.
    bool IsDirect() const { return m_pBits != nullptr; }
    // Direct targets only: the right and bottom edges of the image in the
    // picture's coordinates (its size while the origin is 0, 0), and its
    // left edge.
    int GetImageWidth() const { return m_nWidth; }
    int GetImageHeight() const { return m_nHeight; }
    int GetColumnOrigin() const { return m_nColumnOrigin; }
    // Direct targets only: the pixels of picture row y, or null outside the
    // row band. Element 0 is picture column GetColumnOrigin().
    QRgb *RowPixels(int y) const
    {
        if (y < m_nBandTop || y >= m_nBandBottom)
            return nullptr;
        return Row(y);
    }

    // Direct targets only: confine writes to rows [top, bottom), so the
    // design can be drawn band by band while the band is in the cache.
    void SetRowBand(int top, int bottom);
    // Direct targets only: the image holds rows [origin, origin + its
    // height) of a taller picture, so a picture can be drawn strip by strip
    // without ever existing whole. Rows outside the strip are left alone.
    void SetRowOrigin(int origin);
    // Direct targets only: the image holds the rectangle of a larger picture
    // whose top-left corner is origin, so any part of a picture can be drawn
    // on its own. Pixels outside the image are left alone.
    void SetOrigin(int left, int top);

    // Fills width x height pixels at (left, top) with an opaque color.
    void Fill(int left, int top, int width, int height, QRgb color);
    // Direct targets only: copies a width x height block of opaque pixels,
    // rows stored one after another, to (left, top).
    void Blit(int left, int top, int width, int height, const QRgb *pixels);

private:
    QRgb *Row(int y) const { return reinterpret_cast<QRgb *>(m_pBits + std::ptrdiff_t(y - m_nRowOrigin) * m_nStride); }

    QPainter &m_Painter;
    unsigned char *m_pBits = nullptr;
    std::ptrdiff_t m_nStride = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBandTop = 0;
    int m_nBandBottom = 0;
    int m_nRowOrigin = 0;
    int m_nColumnOrigin = 0;
};
