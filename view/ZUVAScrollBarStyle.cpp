#include "view/ZUVAScrollBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

CZUVAScrollBarStyle *CZUVAScrollBarStyle::ForApplicationStyle(QObject *parent)
{
    // Fusion fills the groove opaquely over the whole bar before anything
    // else, so its picture does not depend on what lies under the bar; the
    // pixel-for-pixel test holds it to that. Other styles draw as they do.
    const QString name = QApplication::style()->name();
    if (name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return nullptr;
    auto *style = new CZUVAScrollBarStyle(name);
    style->setParent(parent);
    return style;
}

CZUVAScrollBarStyle::CZUVAScrollBarStyle(const QString &baseName) : QProxyStyle(baseName) {}

void CZUVAScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                             QPainter *painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    // The kept picture goes down as a straight copy of its pixels only
    // where the painter neither turns nor stretches beyond the pixel ratio,
    // and at ratios 1 and 2, which Qt copies directly; anything else is
    // drawn as the style draws it.
    const QTransform toDevice = painter->deviceTransform();
    const qreal ratio = toDevice.m11();
    const bool copies = control == CC_ScrollBar && bar != nullptr && (bar->subControls & SC_ScrollBarGroove) &&
                        toDevice.type() <= QTransform::TxScale && toDevice.m22() == ratio &&
                        (ratio == 1.0 || ratio == 2.0) && painter->opacity() == 1.0 &&
                        painter->compositionMode() == QPainter::CompositionMode_SourceOver && !bar->rect.isEmpty();
    const QImage groove = copies ? Groove(*bar, ratio, widget) : QImage();
    if (groove.isNull()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider rest(*bar);
    rest.subControls &= ~SC_ScrollBarGroove;
    DrawInBands(groove, rest, painter, widget, int(ratio));
}

void CZUVAScrollBarStyle::DrawInBands(const QImage &groove, const QStyleOptionSlider &rest, QPainter *painter,
                                      const QWidget *widget, int pixelRatio) const
{
    // The bar is drawn in bands across it, short enough that no fill of
    // Qt's raster engine reaches the thread pool, which it does from 96
    // spans on. At pixel ratio 1 Fusion's lines are drawn a span for each
    // pixel along them, so a band of 64 stays below that with the spans
    // across the bar, and the kept groove goes down as one copy of its
    // rows. At ratio 2 the lines are filled outlines with up to three spans
    // a row and the groove is laid down a span a row, so a band is 30
    // device pixels long there and each band lays down its part of the
    // groove. The clip changes which pixels are written, never their values.
    const bool grooveInBands = pixelRatio != 1;
    const int bandLength = grooveInBands ? 30 / pixelRatio : 64;
    const bool vertical = rest.orientation == Qt::Vertical;
    const QRect whole = rest.rect;
    const int length = vertical ? whole.height() : whole.width();
    // A band draws the handle and the arrows only where they reach into it,
    // with a margin for an outline drawn just outside a part's rectangle.
    // Fusion draws nothing for the page areas: the groove holds them.
    constexpr SubControls kParts = SC_ScrollBarSubLine | SC_ScrollBarAddLine | SC_ScrollBarSlider;
    struct SPart {
        SubControl control;
        QRect rect;
    };
    std::vector<SPart> parts;
    for (SubControl control : {SC_ScrollBarSubLine, SC_ScrollBarAddLine, SC_ScrollBarSlider})
        if (rest.subControls & control)
            parts.push_back({control, subControlRect(CC_ScrollBar, &rest, control, widget).adjusted(-2, -2, 2, 2)});
    if (!grooveInBands)
        painter->drawImage(whole.topLeft(), groove);
    // The painter's own clip, if any, is intersected with each band's and
    // put back at the end (cheaper than saving its whole state each time).
    const bool clipped = painter->hasClipping();
    const QRegion clip = clipped ? painter->clipRegion() : QRegion();
    for (int start = 0; start < length; start += bandLength) {
        const int size = std::min(bandLength, length - start);
        const QRect band = vertical ? QRect(whole.left(), whole.top() + start, whole.width(), size)
                                    : QRect(whole.left() + start, whole.top(), size, whole.height());
        QStyleOptionSlider part(rest);
        part.subControls &= ~kParts;
        for (const SPart &candidate : parts)
            if (candidate.rect.intersects(band))
                part.subControls |= candidate.control;
        const bool drawsParts = (part.subControls & kParts) != 0;
        if (!grooveInBands && !drawsParts)
            continue;
        if (clipped)
            painter->setClipRegion(clip & band);
        else
            painter->setClipRect(band);
        if (grooveInBands)
            painter->drawImage(whole.topLeft(), groove);
        if (drawsParts)
            QProxyStyle::drawComplexControl(CC_ScrollBar, &part, painter, widget);
    }
    if (clipped)
        painter->setClipRegion(clip);
    else
        painter->setClipping(false);
}

namespace {

bool IsOpaque(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        if (!std::all_of(row, row + picture.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

}  // namespace

bool CZUVAScrollBarStyle::SKeptGroove::operator==(const SKeptGroove &other) const
{
    return size == other.size && orientation == other.orientation && palette == other.palette &&
           colorGroup == other.colorGroup && state == other.state && direction == other.direction &&
           pixelRatio == other.pixelRatio;
}

QImage CZUVAScrollBarStyle::Groove(const QStyleOptionSlider &bar, qreal pixelRatio, const QWidget *widget) const
{
    constexpr std::size_t kKept = 6;
    SKeptGroove wanted{QImage(),
                       bar.rect.size(),
                       int(bar.orientation),
                       bar.palette.cacheKey(),
                       int(bar.palette.currentColorGroup()),
                       int(bar.state),
                       int(bar.direction),
                       pixelRatio};
    const auto found = std::find(m_Kept.begin(), m_Kept.end(), wanted);
    if (found != m_Kept.end()) {
        std::rotate(m_Kept.begin(), found, found + 1);
        return m_Kept.front().picture;
    }

    QImage drawn(bar.rect.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(pixelRatio);
    drawn.fill(Qt::transparent);
    QStyleOptionSlider groove(bar);
    groove.rect.moveTopLeft(QPoint(0, 0));
    groove.subControls = SC_ScrollBarGroove;
    {
        QPainter painter(&drawn);
        QProxyStyle::drawComplexControl(CC_ScrollBar, &groove, &painter, widget);
    }
    // An opaque picture is laid down as a plain copy of its rows; one with
    // any see-through pixel would need blending, so that bar is drawn by
    // the style as usual (a null picture says so).
    QImage picture;
    if (IsOpaque(drawn)) {
        picture = drawn.convertToFormat(QImage::Format_RGB32);
        picture.setDevicePixelRatio(pixelRatio);
    }
    wanted.picture = picture;
    m_Kept.insert(m_Kept.begin(), std::move(wanted));
    if (m_Kept.size() > kKept)
        m_Kept.pop_back();
    return picture;
}
