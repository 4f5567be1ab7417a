/*
 * Paints the design first, then, when withLegend is nonzero, the legend in a strip starting just
 * below the canvas's last row.
 */
#include "render/ZUVAOutputRender.h"

#include "render/ZUVADesignRenderer.h"

int ZUVARenderForOutput(QPainter &painter, const CZUVADesignRenderer &renderer, int withLegend)
{
    const int width = static_cast<int>(renderer.GetCanvasWidth());
    const int height = static_cast<int>(renderer.GetCanvasHeight());
    renderer.DrawDesign(painter);
    if (withLegend != 0)
        renderer.DrawLegend(painter, QRect(0, height, width, kZUVALegendStripHeight));
    return 1;
}
