// The pin-count legend: a white strip with one entry per palette color from
// index 1 up, each a small pin in that color and the number of cells holding
// it. Entries stand eight to a column, 20 units apart; the columns are 90
// units apart, so the first two start at 10 and 100 from the strip's left
// edge, and palettes of more than 16 colors go on in further columns.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "design/ZUVAData.h"
#include "render/ZUVAPaletteLook.h"
#include "render/ZUVAPinFigure.h"
#include "render/ZUVADesignRenderer.h"
#include "render/ZUVAGeometry.h"

namespace {

constexpr int kMargin = 10;          // from the strip's top-left corner to the first entry
constexpr int kSwatchWidth = kZUVASwatchSize.width();  // the pin figure's box
constexpr int kSwatchHeight = kZUVASwatchSize.height();
constexpr int kCountWidth = kZUVACountWidth;  // the count box, right of the figure
constexpr int kEntryStep = kZUVASwatchRowStep;  // down from one entry to the next
constexpr int kEntriesPerColumn = 8;
constexpr int kColumnStep = 90;      // right from one column to the next

// 9 points at the screen's vertical resolution, whatever surface is drawn
// on; 12 at 96 dots per inch. On a printed page it scales with the page.
int LegendFontPixelHeight()
{
    int dpi = 96;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            dpi = qRound(screen->logicalDotsPerInchY());
    }
    return (dpi * 90) / 720;
}

QFont LegendFont()
{
    QFont font;
    font.setFamilies(ZUVAJapaneseFontFamilies(QStringLiteral("MS ゴシック"), QStringLiteral("IPAGothic")));
    font.setPixelSize(std::max(LegendFontPixelHeight(), 1));
    // Crisp digits, the same on every screen and in every export.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

int CZUVADesignRenderer::LegendWidthFor(int colorCount)
{
    if (colorCount <= 1)
        return 0;
    const int columns = (colorCount - 1 + kEntriesPerColumn - 1) / kEntriesPerColumn;
    return kMargin + (columns - 1) * kColumnStep + kSwatchWidth + kCountWidth + kMargin;
}

int CZUVADesignRenderer::DrawLegend(QPainter &painter, const QRect &rect) const
{
    if (!HasCanvas())
        return 0;
    painter.fillRect(rect, Qt::white);
    painter.save();
    painter.setFont(LegendFont());
    const QFontMetrics metrics = painter.fontMetrics();
    const int flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
    const int count = m_Data.GetColorCount();
    for (int i = 1; i < count; ++i) {
        const int column = (i - 1) / kEntriesPerColumn, row = (i - 1) % kEntriesPerColumn;
        const QRect swatch(rect.left() + kMargin + column * kColumnStep, rect.top() + kMargin + row * kEntryStep,
                           kSwatchWidth, kSwatchHeight);
        const auto index = static_cast<std::uint8_t>(i);
        ZUVADrawPinFigure(painter, swatch, Qt::black, zuvapalette::ToQColor(m_Data.GetColor(index)));

        // The count on white, right-aligned and centred in its box, cut off
        // at the box's edges.
        const QRect countBox = swatch.translated(kSwatchWidth, 0);
        const QString text = QString::number(m_Data.GetPinCount(index));
        painter.fillRect(metrics.boundingRect(countBox, flags, text).intersected(countBox), Qt::white);
        painter.save();
        painter.setClipRect(countBox, Qt::IntersectClip);
        painter.drawText(countBox, flags, text);
        painter.restore();
    }
    painter.restore();
    return 1;
}
