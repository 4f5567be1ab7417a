// The overview: the whole design small with the board map over it, then the
// legend of every color with its symbol, bead, count and bags.
#include <QCoreApplication>
#include <QImage>
#include <algorithm>

#include "design/ZUVAData.h"
#include "pattern/ZUVAPatternFonts.h"
#include "pattern/ZUVAPatternPages.h"
#include "pattern/ZUVAPatternText.h"

namespace zuvapattern {

namespace {

// The design as the boards show it, one pixel a cell; empty cells white.
QImage DesignPicture(const CZUVAData &data, bool mirror)
{
    QImage picture(data.GetWidth(), data.GetHeight(), QImage::Format_RGB32);
    for (int y = 0; y < data.GetHeight(); ++y) {
        // In Format_RGB32 every pixel is one 32-bit QRgb, so a scan line can be written as an
        // array of them.
        QRgb *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < data.GetWidth(); ++x) {
            // Mirroring swaps columns only: in a design 10 wide, x = 0 reads column 9.
            const std::uint8_t index = data.GetPin(mirror ? data.GetWidth() - 1 - x : x, y);
            const COLORREF c = data.GetColor(index);
            // Index 0 is drawn white whatever color the palette holds for it.
            line[x] = index == 0 ? qRgb(255, 255, 255) : qRgb(ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c));
        }
    }
    return picture;
}

// Paints in layers: the picture, then for each board a veil if it is empty, its outline and its
// label. The scale comes from mapHeight, so the map takes exactly the room LayOut kept for it.
void DrawMap(Sheet &sheet, const CZUVAData &data, const ZUVAPatternOptions &options, const Book &book)
{
    QPainter &p = sheet.painter;
    const double cell = book.mapHeight / data.GetHeight();
    const double top = kHeadHeight;
    const QRectF picture = sheet.Box(0, top, cell * data.GetWidth(), book.mapHeight);
    p.drawImage(picture, DesignPicture(data, options.mirror));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::gray, 0.1 * sheet.k));
    p.drawRect(picture);

    for (const ZUVABoardArea &board : book.plan.boards) {
        // The start counts whole boards while the size counts only the used cells, so a partly
        // used board is outlined just as far as it is used. With 29 columns and 1.5 mm cells,
        // board column 2 starts at 87 mm.
        const double x = board.boardColumn * options.board.columns * cell;
        const double y = top + board.boardRow * options.board.rows * cell;
        const double w = board.usedColumns * cell, h = board.usedRows * cell;
        const QRectF area = sheet.Box(x, y, w, h);
        // The translucent white fades the picture under an empty board. It comes before the
        // outline and label so that those keep their full strength.
        if (board.empty)
            p.fillRect(area, QColor(255, 255, 255, 170));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 0.3 * sheet.k));
        p.drawRect(area);
        // A label needs a few millimetres; a map of tiny boards shows only their lines.
        const double side = std::min(w, h);
        if (side < 4)
            continue;
        const QString label = board.empty ? ZUVAPatternText::tr("%1 空").arg(QString::fromStdString(board.label))
                                          : QString::fromStdString(board.label);
        // The label is 22 % of the shorter side, converted to points: 20 mm gives about 12.5 pt,
        // and the 14 pt cap takes over from about 22.4 mm. The font must be set before
        // boundingRect, which measures with it.
        p.setFont(ZUVAPatternTextFont(std::min(14.0, side * 0.22 * 72 / 25.4), true));
        QRectF text = p.boundingRect(area, Qt::AlignCenter, label);
        text.adjust(-0.6 * sheet.k, -0.2 * sheet.k, 0.6 * sheet.k, 0.2 * sheet.k);
        p.setPen(Qt::NoPen);
        // A nearly opaque plate, slightly larger than the text, keeps the label readable over any
        // bead color.
        p.setBrush(QColor(255, 255, 255, 215));
        p.drawRoundedRect(text, 0.8 * sheet.k, 0.8 * sheet.k);
        p.setPen(board.empty ? Qt::darkGray : Qt::black);
        p.drawText(area, Qt::AlignCenter, label);
    }
}

void DrawLegend(Sheet &sheet, const Book &book, const Page &page, double top)
{
    QPainter &p = sheet.painter;
    const QFont font = ZUVAPatternTextFont(7.5);
    // Measured for the painter's own device, so that text widths are in the same units as the box
    // they are compared with when the text is cut.
    const QFontMetricsF metrics(font, p.device());
    // The offsets here and in entry must change together. The last cell ends at 93 mm, inside the
    // 95 mm of kLegendColumnWidth.
    const auto heading = [&](double x) {
        p.setPen(Qt::black);
        p.setFont(ZUVAPatternTextFont(6.5, true));
        p.drawText(sheet.Box(x, top, 9, kEntryHeight), Qt::AlignLeft | Qt::AlignVCenter, ZUVAPatternText::tr("記号"));
        p.drawText(sheet.Box(x + 11, top, 50, kEntryHeight), Qt::AlignLeft | Qt::AlignVCenter, ZUVAPatternText::tr("ビーズ"));
        p.drawText(sheet.Box(x + 66, top, 15, kEntryHeight), Qt::AlignRight | Qt::AlignVCenter, ZUVAPatternText::tr("個数"));
        p.drawText(sheet.Box(x + 81, top, 12, kEntryHeight), Qt::AlignRight | Qt::AlignVCenter, ZUVAPatternText::tr("袋"));
    };
    const auto entry = [&](double x, double y, int n) {
        // n counts from the top of this page: with firstEntry 12, n = 3 is colors[15].
        const ZUVAPatternColor &color = book.colors[std::size_t(page.firstEntry + n)];
        DrawLegendBead(sheet, {x + 2.2, y + kEntryHeight / 2}, 4.2, color, false);
        // DrawLegendBead has left its symbol's pen and font behind, so the swatch and the text
        // below set their own.
        p.setPen(QPen(Qt::black, 0.1 * sheet.k));
        p.setBrush(color.color);
        p.drawRect(sheet.Box(x + 5.5, y + 0.9, 3.2, 3.2));
        p.setPen(Qt::black);
        p.setFont(font);
        const QRectF bead = sheet.Box(x + 11, y, 55, kEntryHeight);
        // A text wider than its cell loses its end, so it cannot run into the count beside it.
        p.drawText(bead, Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(ZUVAPatternBeadText(color), Qt::ElideRight, bead.width()));
        p.drawText(sheet.Box(x + 66, y, 15, kEntryHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(color.count));
        p.drawText(sheet.Box(x + 81, y, 12, kEntryHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(color.bags));
    };
    DrawEntryColumns(sheet, top, kLegendColumnWidth, page.entryCount, heading, entry);
}

}  // namespace

// A continued page has no map and gives the whole height under the heading to the legend, matching
// the larger box LayOut used for later pages.
void DrawOverviewPage(Sheet &sheet, const CZUVAData &data, const ZUVAPatternOptions &options, const Book &book,
                      const Page &page)
{
    const ZUVAPegboard &board = options.board;
    const QString boardName = QString::fromStdString(board.name.empty() ? ZUVAPegboardText(board) : board.name);
    // plan.pages is taken as the number of boards with beads; the remainder is reported as empty.
    const int empty = int(book.plan.boards.size()) - book.plan.pages;
    QStringList lines;
    lines << ZUVAPatternText::tr("%1 × %2 マス · ボード %3 (%4 × %5 ピン、ピッチ %6 mm) が %7 × %8 枚、うちビーズのないもの %9 枚")
                 .arg(data.GetWidth())
                 .arg(data.GetHeight())
                 .arg(boardName)
                 .arg(board.columns)
                 .arg(board.rows)
                 .arg(board.pitch, 0, 'f', 2)
                 .arg(book.plan.across)
                 .arg(book.plan.down)
                 .arg(empty);
    // The bag size is clamped just as in ZUVAPatternColors, so the text states the size the bags
    // were counted with. The palette title is filled in last, so a percent sign in it cannot be
    // taken for a placeholder.
    lines << ZUVAPatternText::tr("%1 色、合計 %2 個 · 袋は 1 袋 %3 個で数えています · ビーズ: %4")
                 .arg(book.colors.size())
                 .arg(book.totalBeads)
                 .arg(std::max(options.beadsPerBag, 1))
                 .arg(options.paletteTitle.isEmpty() ? ZUVAPatternText::tr("指定なし (デザインの色)") : options.paletteTitle);
    // Added to the second line instead of making a third, which would run into the map below the
    // heading.
    if (options.mirror)
        lines.last() += ZUVAPatternText::tr(" · 左右反転 (裏から見た図)");
    const QString title = options.title.isEmpty() ? ZUVAPatternText::tr("ビーズ図案") : ZUVAPatternText::tr("%1 — ビーズ図案").arg(options.title);
    DrawHeading(sheet, page.continued ? ZUVAPatternText::tr("%1 (続き)").arg(title) : title, lines);
    double top = kHeadHeight;
    if (!page.continued) {
        DrawMap(sheet, data, options, book);
        // Has to equal the offset behind firstLegend in LayOut; a larger one would leave fewer
        // lines than the entries given to this page.
        top += book.mapHeight + kEntryHeight;
    }
    DrawLegend(sheet, book, page, top);
}

}  // namespace zuvapattern
