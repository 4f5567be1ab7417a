#pragma once
// CZUVAScrollBarStyle: the look of the view's scroll bars, pixel for pixel
// the application's own (Fusion), with the groove and arrows drawn once and
// kept.
//
// A zoom or a scroll moves and resizes the handle only, yet the style paints
// the whole bar again, and the groove of a tall vertical bar is a gradient
// and lines a thousand rows long. Qt's raster engine hands every fill of
// that many rows to its thread pool in pieces of 64 rows, and waking those
// threads cost more than drawing the board itself. The kept groove and
// arrows are laid down as a copy of their pixels, and the style draws the
// handle's ends over them as it always does, in bands along the bar too
// short for the pool. The middle of a long handle is alike all along, so
// it too is a copy.
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <vector>

class CZUVAScrollBarStyle : public QProxyStyle {
public:
    // A style for scroll bars that look like the application's, or null when
    // the application's style is not one whose groove is known to be a plain
    // picture of the bar's size and colors (then the bars keep their own).
    static CZUVAScrollBarStyle *ForApplicationStyle(QObject *parent);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    explicit CZUVAScrollBarStyle(const QString &baseName);

    // A kept picture of one bar, and what it was drawn for.
    struct SKeptPicture {
        QImage picture;
        QSize size;
        int orientation = 0;
        qint64 palette = 0;
        int colorGroup = -1;
        int state = 0;
        int direction = -1;
        qreal pixelRatio = 0;
        int parts = 0;    // the parts drawn
        int active = -1;  // of those, the ones under the mouse or pressed
        int hints = 0;
        bool operator==(const SKeptPicture &other) const;
    };
    static SKeptPicture KeyOf(const QStyleOptionSlider &bar, qreal pixelRatio);
    static const QImage *Find(std::vector<SKeptPicture> &kept, const SKeptPicture &wanted);
    static QImage Keep(std::vector<SKeptPicture> &kept, SKeptPicture wanted, const QImage &picture);

    // The bar without its handle: the groove, with or without the arrows,
    // drawn with the bar painter's hints.
    QImage Underlay(const QStyleOptionSlider &bar, qreal pixelRatio, QPainter::RenderHints hints, bool withArrows,
                    const QWidget *widget) const;
    // Lays down the kept groove and arrows and draws what lies over them.
    void DrawInBands(const QImage &groove, const QStyleOptionSlider &rest, QPainter *painter, const QWidget *widget,
                     int pixelRatio) const;
    // The stretch along the bar, first to last pixel, where every row (or
    // column) across the handle is alike; empty for a short handle.
    struct SAlong {
        int first = 0;
        int last = -1;
    };
    SAlong AlikeAlongHandle(const QStyleOptionSlider &bar, const QWidget *widget) const;
    // The bar as a handle's middle looks across it, along its whole length.
    QImage HandleMiddle(const QStyleOptionSlider &bar, const QImage &groove, int at, int pixelRatio,
                        const QWidget *widget) const;

    // The latest pictures under the handle drawn, newest first: a view has a
    // bar of each direction, each bar takes one of two lengths as its
    // neighbour comes and goes with the zoom, and the groove alone is drawn
    // too where the handle meets an arrow. And the latest handles' middles.
    mutable std::vector<SKeptPicture> m_Kept;
    mutable std::vector<SKeptPicture> m_KeptMiddles;
};
