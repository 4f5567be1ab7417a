#include "view/ZUVAScrollBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWidget>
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
    const QImage groove = copies ? Underlay(*bar, ratio, painter->renderHints(), true, widget) : QImage();
    if (groove.isNull()) {
        // A bar that promises to cover its pixels gets the window's
        // background first, should the style leave any of them see-through.
        if (control == CC_ScrollBar && widget != nullptr && widget->testAttribute(Qt::WA_OpaquePaintEvent))
            painter->fillRect(option->rect, option->palette.window());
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
    // across the bar, and the kept groove and arrows go down as one copy of
    // their rows. At ratio 2 the lines are filled outlines with up to three spans
    // a row and the groove is laid down a span a row, so a band is 30
    // device pixels long there and each band lays down its part of the
    // groove. The clip changes which pixels are written, never their values.
    const bool grooveInBands = pixelRatio != 1;
    const int bandLength = grooveInBands ? 30 / pixelRatio : 64;
    const bool vertical = rest.orientation == Qt::Vertical;
    const QRect whole = rest.rect;
    const int length = vertical ? whole.height() : whole.width();
    // A band draws the handle only where it reaches into it, with a margin
    // for an outline drawn just outside a part's rectangle, and an arrow the
    // handle reaches too (Fusion draws the arrows last). Fusion draws
    // nothing for the page areas: the groove holds them.
    constexpr SubControls kParts = SC_ScrollBarSubLine | SC_ScrollBarAddLine | SC_ScrollBarSlider;
    struct SPart {
        SubControl control;
        QRect rect;
    };
    std::vector<SPart> parts;
    for (SubControl control : {SC_ScrollBarSubLine, SC_ScrollBarAddLine, SC_ScrollBarSlider})
        if (rest.subControls & control)
            parts.push_back({control, subControlRect(CC_ScrollBar, &rest, control, widget).adjusted(-2, -2, 2, 2)});
    // Away from its ends, and from the groove's, every row across a long
    // handle is alike (its gradient and lines run along the bar): those
    // bands are copies of one kept picture, and only the bands at the
    // handle's ends are drawn by the style.
    const SAlong alike = AlikeAlongHandle(rest, widget);
    const auto inAlike = [&](const QRect &band) {
        const int start = vertical ? band.top() : band.left(), end = vertical ? band.bottom() : band.right();
        return start >= alike.first && end <= alike.last;
    };
    QImage middle;
    if (alike.last - alike.first + 1 >= bandLength)
        middle = HandleMiddle(rest, groove, (alike.first + alike.last) / 2, pixelRatio, widget);
    if (!grooveInBands)
        painter->drawImage(whole.topLeft(), groove);
    const auto inPicture = [&](const QRect &band) {
        return QRect((band.topLeft() - whole.topLeft()) * pixelRatio, band.size() * pixelRatio);
    };
    // The painter's own clip, if any, is intersected with each band's and
    // put back at the end (cheaper than saving its whole state each time).
    const bool clipped = painter->hasClipping();
    const QRegion clip = clipped ? painter->clipRegion() : QRegion();
    for (int start = 0; start < length; start += bandLength) {
        const int size = std::min(bandLength, length - start);
        const QRect band = vertical ? QRect(whole.left(), whole.top() + start, whole.width(), size)
                                    : QRect(whole.left() + start, whole.top(), size, whole.height());
        SubControls inBand;
        bool nearArrow = false;
        for (const SPart &candidate : parts) {
            if (candidate.rect.intersects(band)) {
                inBand |= candidate.control;
                nearArrow |= candidate.control != SC_ScrollBarSlider;
            }
        }
        const bool copiesMiddle = !middle.isNull() && !nearArrow && inAlike(band);
        const bool drawsParts = !copiesMiddle && (inBand & SC_ScrollBarSlider);
        // An arrow the style draws again goes over the groove alone: its
        // lines are partly see-through.
        const bool redrawsArrow = drawsParts && nearArrow;
        if (!grooveInBands && !drawsParts && !copiesMiddle)
            continue;
        if (clipped)
            painter->setClipRegion(clip & band);
        else
            painter->setClipRect(band);
        if (copiesMiddle)
            painter->drawImage(band.topLeft(), middle, inPicture(band));
        else if (redrawsArrow)
            painter->drawImage(band.topLeft(),
                               Underlay(rest, pixelRatio, painter->renderHints(), false, widget), inPicture(band));
        else if (grooveInBands)
            painter->drawImage(band.topLeft(), groove, inPicture(band));
        if (drawsParts) {
            QStyleOptionSlider part(rest);
            part.subControls = (rest.subControls & ~kParts) | inBand;
            QProxyStyle::drawComplexControl(CC_ScrollBar, &part, painter, widget);
        }
    }
    if (clipped)
        painter->setClipRegion(clip);
    else
        painter->setClipping(false);
}

CZUVAScrollBarStyle::SAlong CZUVAScrollBarStyle::AlikeAlongHandle(const QStyleOptionSlider &bar,
                                                                  const QWidget *widget) const
{
    if (!(bar.subControls & SC_ScrollBarSlider))
        return {};
    // Fusion's outline lies one pixel outside the handle and its inner line
    // on its edge; the groove's own edge lines end two pixels inside it.
    // Three pixels clear of both, nothing changes along the bar.
    constexpr int kClear = 3;
    const QRect handle = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
    const QRect groove = subControlRect(CC_ScrollBar, &bar, SC_ScrollBarGroove, widget);
    const bool vertical = bar.orientation == Qt::Vertical;
    const int first = std::max(vertical ? handle.top() : handle.left(), vertical ? groove.top() : groove.left());
    const int last =
        std::min(vertical ? handle.bottom() : handle.right(), vertical ? groove.bottom() : groove.right());
    return {first + kClear, last - kClear};
}

QImage CZUVAScrollBarStyle::HandleMiddle(const QStyleOptionSlider &bar, const QImage &groove, int at, int pixelRatio,
                                         const QWidget *widget) const
{
    SKeptPicture wanted = KeyOf(bar, pixelRatio);
    wanted.parts = SC_ScrollBarSlider;
    wanted.active = int(bar.activeSubControls & SC_ScrollBarSlider);
    if (const QImage *found = Find(m_KeptMiddles, wanted))
        return *found;

    // One row across the handle (a column, along a horizontal bar), drawn
    // over the groove where the handle is now, then repeated along the bar.
    const bool vertical = bar.orientation == Qt::Vertical;
    const QRect whole = bar.rect;
    QImage sample((vertical ? QSize(whole.width(), 1) : QSize(1, whole.height())) * pixelRatio,
                  QImage::Format_RGB32);
    sample.setDevicePixelRatio(pixelRatio);
    {
        QPainter painter(&sample);
        painter.translate(vertical ? QPoint(-whole.left(), -at) : QPoint(-at, -whole.top()));
        painter.drawImage(whole.topLeft(), groove);
        QStyleOptionSlider handle(bar);
        handle.subControls = SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(CC_ScrollBar, &handle, &painter, widget);
    }
    QImage picture(whole.size() * pixelRatio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(pixelRatio);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        if (vertical) {
            const auto *from = reinterpret_cast<const QRgb *>(sample.constScanLine(y % pixelRatio));
            std::copy(from, from + picture.width(), row);
        } else {
            const auto *from = reinterpret_cast<const QRgb *>(sample.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                row[x] = from[x % pixelRatio];
        }
    }
    return Keep(m_KeptMiddles, std::move(wanted), picture);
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

bool CZUVAScrollBarStyle::SKeptPicture::operator==(const SKeptPicture &other) const
{
    return size == other.size && orientation == other.orientation && palette == other.palette &&
           colorGroup == other.colorGroup && state == other.state && direction == other.direction &&
           pixelRatio == other.pixelRatio && parts == other.parts && active == other.active && hints == other.hints;
}

CZUVAScrollBarStyle::SKeptPicture CZUVAScrollBarStyle::KeyOf(const QStyleOptionSlider &bar, qreal pixelRatio)
{
    return {QImage(),
            bar.rect.size(),
            int(bar.orientation),
            bar.palette.cacheKey(),
            int(bar.palette.currentColorGroup()),
            int(bar.state),
            int(bar.direction),
            pixelRatio};
}

const QImage *CZUVAScrollBarStyle::Find(std::vector<SKeptPicture> &kept, const SKeptPicture &wanted)
{
    const auto found = std::find(kept.begin(), kept.end(), wanted);
    if (found == kept.end())
        return nullptr;
    std::rotate(kept.begin(), found, found + 1);
    return &kept.front().picture;
}

QImage CZUVAScrollBarStyle::Keep(std::vector<SKeptPicture> &kept, SKeptPicture wanted, const QImage &picture)
{
    constexpr std::size_t kKept = 8;
    wanted.picture = picture;
    kept.insert(kept.begin(), std::move(wanted));
    if (kept.size() > kKept)
        kept.pop_back();
    return picture;
}

QImage CZUVAScrollBarStyle::Underlay(const QStyleOptionSlider &bar, qreal pixelRatio, QPainter::RenderHints hints,
                                     bool withArrows, const QWidget *widget) const
{
    constexpr SubControls kArrows = SC_ScrollBarSubLine | SC_ScrollBarAddLine;
    QStyleOptionSlider under(bar);
    under.rect.moveTopLeft(QPoint(0, 0));
    // The arrows' look depends on the handle's width across the bar only.
    under.subControls = SC_ScrollBarGroove | (withArrows ? bar.subControls & kArrows : SubControls());
    SKeptPicture wanted = KeyOf(bar, pixelRatio);
    wanted.parts = int(under.subControls);
    wanted.active = int(bar.activeSubControls & under.subControls);
    wanted.hints = int(hints);
    if (const QImage *found = Find(m_Kept, wanted))
        return *found;

    QImage drawn(bar.rect.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(pixelRatio);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHints(hints);  // the arrows are pictures, scaled as on the bar
        QProxyStyle::drawComplexControl(CC_ScrollBar, &under, &painter, widget);
    }
    // An opaque picture is laid down as a plain copy of its rows; one with
    // any see-through pixel would need blending, so that bar is drawn by
    // the style as usual (a null picture says so).
    QImage picture;
    if (IsOpaque(drawn)) {
        picture = drawn.convertToFormat(QImage::Format_RGB32);
        picture.setDevicePixelRatio(pixelRatio);
    }
    return Keep(m_Kept, wanted, picture);
}
