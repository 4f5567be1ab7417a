#include "export/ZUVAExportPicture.h"

#include <QPainter>
#include <algorithm>

#include "design/ZUVAData.h"
#include "export/ZUVADibAllocator.h"
#include "view/ZUVADesignRenderer.h"

namespace {
constexpr int kLegendHeight = 180;
}

QImage ZUVAMakeExportPicture(const CZUVAData &data, bool withLegend)
{
    const QSize canvas = CZUVADesignRenderer::CanvasSizeFor(data);
    if (canvas.isEmpty())
        return QImage();
    int width = canvas.width();
    int height = canvas.height();
    if (withLegend) {
        // One untouched row between the design and the legend strip; a strip
        // that needs more room than the design widens the picture rather
        // than losing entries at the right edge.
        height += kLegendHeight;
        width = std::max(width, CZUVADesignRenderer::LegendWidthFor(data.GetColorCount()));
    }
    QImage picture(width, height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    // A large picture is touched from end to end: huge pages spare most of the page faults.
    ZUVAAskHugePages(picture.bits(), std::size_t(picture.sizeInBytes()));
    // A new picture starts black; whatever the drawing leaves alone stays so.
    picture.fill(Qt::black);

    CZUVADesignRenderer renderer(data);
    renderer.SetCanvasSize(static_cast<std::uint32_t>(canvas.width()), static_cast<std::uint32_t>(canvas.height()));
    {
        QPainter painter(&picture);
        renderer.DrawDesign(painter);
        if (withLegend)
            renderer.DrawLegend(painter, QRect(0, canvas.height() + 1, width, kLegendHeight));
    }
    return picture;
}
