#include "export/ZUVAExportPicture.h"

#include <QPainter>
#include <algorithm>

#include "design/ZUVAData.h"
#include "render/ZUVAGeometry.h"

CZUVAExportPicture::CZUVAExportPicture(const CZUVAData &data, bool withLegend)
    : m_Renderer(data), m_Canvas(CZUVADesignRenderer::CanvasSizeFor(data)), m_bLegend(withLegend)
{
    if (m_Canvas.isEmpty())
        return;
    m_Size = m_Canvas;
    if (withLegend) {
        // One untouched row between the design and the legend strip; a strip
        // that needs more room than the design widens the picture rather
        // than losing entries at the right edge.
        m_Size.rheight() += kZUVALegendStripHeight;
        m_Size.setWidth(std::max(m_Size.width(), CZUVADesignRenderer::LegendWidthFor(data.GetColorCount())));
    }
    m_Renderer.SetCanvasSize(static_cast<std::uint32_t>(m_Canvas.width()),
                             static_cast<std::uint32_t>(m_Canvas.height()));
}

void CZUVAExportPicture::DrawRows(QImage &strip, int top) const
{
    // A new picture starts black; whatever the drawing leaves alone stays so.
    strip.fill(Qt::black);
    const int bottom = top + strip.height();
    if (top < m_Canvas.height())
        m_Renderer.DrawDesignRows(strip, top);
    const int legendTop = m_Canvas.height() + 1;
    if (m_bLegend && bottom > legendTop) {
        QPainter painter(&strip);
        painter.translate(0, -top);
        m_Renderer.DrawLegend(painter, QRect(0, legendTop, m_Size.width(), kZUVALegendStripHeight));
    }
}

QImage ZUVAMakeExportPicture(const CZUVAData &data, bool withLegend)
{
    const CZUVAExportPicture source(data, withLegend);
    if (source.Size().isEmpty())
        return QImage();
    QImage picture(source.Size(), QImage::Format_RGB32);
    if (!picture.isNull())
        source.DrawRows(picture, 0);
    return picture;
}
