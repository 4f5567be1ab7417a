/*
 * Draws the heading, the legend bead and the grid of entry columns, with positions in millimetres
 * scaled through Sheet::Box. DrawEntryColumns only works out positions and calls back for the
 * content, so its callers draw their own cells. The other two leave their pen, font or brush set
 * on the shared painter, so whatever draws next must set its own.
 */
#include <QCoreApplication>
#include <algorithm>

#include "pattern/ZUVAPatternFonts.h"
#include "pattern/ZUVAPatternPages.h"
#include "pattern/ZUVAPatternText.h"

namespace zuvapattern {

void DrawHeading(Sheet &sheet, const QString &title, const QStringList &lines)
{
    QPainter &p = sheet.painter;
    const double width = sheet.area.width();
    p.setPen(Qt::black);
    p.setFont(ZUVAPatternTextFont(12, true));
    p.drawText(sheet.Box(0, 0, width - 30, 6), Qt::AlignLeft | Qt::AlignTop, title);
    p.setFont(ZUVAPatternTextFont(8));
    p.drawText(sheet.Box(width - 30, 0, 30, 6), Qt::AlignRight | Qt::AlignTop,
               ZUVAPatternText::tr("%1 / %2 ページ").arg(sheet.pageNumber).arg(sheet.pageCount));
    p.setFont(ZUVAPatternTextFont(7));
    double y = 6.5;
    for (const QString &line : lines) {
        p.drawText(sheet.Box(0, y, width, 3.5), Qt::AlignLeft | Qt::AlignTop, line);
        // The second line starts at 9.7 mm and a third would start at 12.9, just short of
        // kHeadHeight, where the page's content begins.
        y += 3.2;
    }
}

void DrawLegendBead(Sheet &sheet, const QPointF &centreMm, double diameterMm, const ZUVAPatternColor &color, bool bw)
{
    QPainter &p = sheet.painter;
    const QRectF box = sheet.Box(centreMm.x() - diameterMm / 2, centreMm.y() - diameterMm / 2, diameterMm, diameterMm);
    p.setPen(QPen(bw ? QColor(Qt::black) : color.color.darker(160), 0.12 * sheet.k));
    p.setBrush(bw ? QBrush(Qt::NoBrush) : QBrush(color.color));
    p.drawEllipse(box);
    p.setPen(bw ? QColor(Qt::black) : ZUVAContrastingInk(color.color));
    // Converts millimetres to points: a 4.2 mm bead gives 2.52 mm, about 7.1 pt, and a
    // two-character symbol shrinks to about 5.1 pt to stay inside the circle.
    p.setFont(ZUVAPatternSymbolFont(diameterMm * 0.6 * 72 / 25.4 / (color.symbol.size() > 1 ? 1.4 : 1.0)));
    p.drawText(box, Qt::AlignCenter, color.symbol);
}

void DrawEntryColumns(Sheet &sheet, double top, double columnWidth, int entryCount,
                      const std::function<void(double x)> &heading,
                      const std::function<void(double x, double y, int entry)> &entry)
{
    const int columns = std::max(1, int(sheet.area.width() / columnWidth));
    // One line is taken off for the column's heading. This must agree with EntriesThatFit, since
    // entries beyond the grid are not drawn.
    const int lines = std::max(1, int((sheet.area.height() - top) / kEntryHeight) - 1);
    // Fills downwards, then across: 12 entries at 9 lines put 0 to 8 in the first column and 9 to
    // 11 in the second. A column without entries gets no heading.
    for (int column = 0; column * lines < entryCount && column < columns; ++column) {
        const double x = column * columnWidth;
        heading(x);
        for (int line = 0; line < lines && column * lines + line < entryCount; ++line)
            entry(x, top + (line + 1) * kEntryHeight, column * lines + line);
    }
}

}  // namespace zuvapattern
