// One board's page: its pegs at the board's pitch, exactly to scale, every
// bead with its color's symbol, the design's column and row numbers along the
// edges, a 100 mm line to check the print's scale, and this board's counts.
#include <QCoreApplication>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>

#include "design/ZUVAData.h"
#include "pattern/ZUVAPatternFonts.h"
#include "pattern/ZUVAPatternPages.h"
#include "pattern/ZUVAPatternText.h"

namespace zuvapattern {

namespace {

constexpr double kBeadShare = 0.86;       // a bead's diameter in pitches: a gap shows between neighbours
constexpr double kEmptyPegShare = 0.28;   // an empty peg's
constexpr double kSymbolShare = 0.55;     // a one-character symbol's em in pitches
constexpr double kPairSymbolShare = 0.42; // a two-character symbol's

// A symbol's glyphs, placed around the centre of a cell.
struct SymbolGlyphs {
    QRawFont font;
    QList<quint32> glyphs;
    QList<QPointF> offsets;  // from the cell's centre to each glyph's origin, device units
};

SymbolGlyphs Shape(const QString &symbol, double pitchUnits)
{
    QFont font = ZUVAPatternSymbolFont(10);
    const double em = pitchUnits * (symbol.size() > 1 ? kPairSymbolShare : kSymbolShare);
    font.setPixelSize(std::max(1, int(em + 0.5)));
    SymbolGlyphs shaped;
    shaped.font = QRawFont::fromFont(font);
    shaped.glyphs = shaped.font.glyphIndexesForString(symbol);
    const QList<QPointF> advances = shaped.font.advancesForGlyphIndexes(shaped.glyphs);
    // Centred across by the advances (as text tools measure it), down by the ink.
    double width = 0;
    QRectF ink;
    for (int i = 0; i < shaped.glyphs.size(); ++i) {
        ink |= shaped.font.boundingRect(shaped.glyphs[i]).translated(width, 0);
        width += advances[i].x();
    }
    double x = -width / 2;
    for (int i = 0; i < shaped.glyphs.size(); ++i) {
        shaped.offsets.push_back({x, -ink.center().y()});
        x += advances[i].x();
    }
    return shaped;
}

void DrawNumbers(Sheet &sheet, const ZUVAPatternOptions &options, const ZUVABoardArea &board, double left,
                 double top)
{
    QPainter &p = sheet.painter;
    const double pitch = options.board.pitch;
    const int step = pitch >= 4 ? 5 : 10;
    p.setPen(Qt::black);
    p.setFont(ZUVAPatternTextFont(5.5));
    for (int peg = 0; peg < board.usedColumns; ++peg) {
        const int column = ZUVABoardDesignColumn(board, peg) + 1;
        if (column != 1 && column % step != 0)
            continue;
        const double x = left + (peg + 0.5) * pitch;
        p.drawText(sheet.Box(x - 6, top - kColumnNumbers, 12, kColumnNumbers - 0.4), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::number(column));
    }
    for (int peg = 0; peg < board.usedRows; ++peg) {
        const int row = board.firstRow + peg + 1;
        if (row != 1 && row % step != 0)
            continue;
        const double y = top + (peg + 0.5) * pitch;
        p.drawText(sheet.Box(0, y - 3, left - 0.8, 6), Qt::AlignRight | Qt::AlignVCenter, QString::number(row));
    }
}

void DrawPegs(Sheet &sheet, const CZUVAData &data, const ZUVAPatternOptions &options, const Book &book,
              const ZUVABoardArea &board, double left, double top)
{
    QPainter &p = sheet.painter;
    const double pitch = options.board.pitch * sheet.k;
    const double bead = pitch * kBeadShare, peg = pitch * kEmptyPegShare;
    const QPointF origin = sheet.At(left, top);
    const std::size_t colors = book.colors.size();
    std::vector<QList<QPointF>> centres(colors);
    QList<QPointF> empty;
    for (int row = 0; row < options.board.rows; ++row) {
        for (int column = 0; column < options.board.columns; ++column) {
            const QPointF centre = origin + QPointF((column + 0.5) * pitch, (row + 0.5) * pitch);
            int color = -1;
            if (column < board.usedColumns && row < board.usedRows)
                color = book.colorOfIndex[data.GetPin(ZUVABoardDesignColumn(board, column), board.firstRow + row)];
            if (color < 0)
                empty.push_back(centre);
            else
                centres[std::size_t(color)].push_back(centre);
        }
    }
    // Each circle is a dot: a round-capped pen as wide as the circle, drawn
    // at its centre. A ring is a dot of its outer edge with a white one of
    // its inner edge on top. A page of 841 beads then takes two points a bead
    // instead of four curves, a quarter of the file a pattern used to take.
    const auto dots = [&p](const QList<QPointF> &at, const QColor &color, double diameter) {
        if (at.isEmpty() || diameter <= 0)
            return;
        p.setPen(QPen(color, diameter, Qt::SolidLine, Qt::RoundCap));
        p.drawPoints(at.constData(), int(at.size()));
    };
    const double line = 0.1 * sheet.k;
    p.setBrush(Qt::NoBrush);
    dots(empty, QColor(190, 190, 190), peg + line);
    dots(empty, Qt::white, peg - line);
    for (std::size_t c = 0; c < colors; ++c) {
        if (centres[c].isEmpty())
            continue;
        const ZUVAPatternColor &color = book.colors[c];
        if (options.bw) {
            dots(centres[c], Qt::black, bead + 0.15 * sheet.k);
            dots(centres[c], Qt::white, bead - 0.15 * sheet.k);
        } else {
            dots(centres[c], color.color.darker(160), bead + line);
            dots(centres[c], color.color, bead - line);
        }
        // Every symbol of one color is one run of glyphs: one text object on the page.
        const SymbolGlyphs symbol = Shape(color.symbol, pitch);
        QList<quint32> glyphs;
        QList<QPointF> positions;
        glyphs.reserve(centres[c].size() * symbol.glyphs.size());
        positions.reserve(glyphs.capacity());
        for (const QPointF &centre : centres[c])
            for (int g = 0; g < symbol.glyphs.size(); ++g) {
                glyphs.push_back(symbol.glyphs[g]);
                positions.push_back(centre + symbol.offsets[g]);
            }
        QGlyphRun run;
        run.setRawFont(symbol.font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        p.setPen(options.bw ? QColor(Qt::black) : ZUVAContrastingInk(color.color));
        p.drawGlyphRun(QPointF(0, 0), run);
    }
}

// A line of exactly 100 mm with square ends that do not reach past it, so
// that a ruler (or a program) measures the line alone.
void DrawCalibration(Sheet &sheet, double left, double top)
{
    QPainter &p = sheet.painter;
    const double y = top + kCalibrationBand / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(sheet.Box(left, y - 0.15, kCalibrationLength, 0.3));
    p.drawRect(sheet.Box(left, y - 1.5, 0.3, 3));
    p.drawRect(sheet.Box(left + kCalibrationLength - 0.3, y - 1.5, 0.3, 3));
    p.setPen(Qt::black);
    p.setFont(ZUVAPatternTextFont(7));
    p.drawText(sheet.Box(left + kCalibrationLength + 2, y - 3, sheet.area.width() - left - kCalibrationLength - 2, 6),
               Qt::AlignLeft | Qt::AlignVCenter, ZUVAPatternText::tr("100 mm: 印刷が等倍か定規で確かめてください"));
}

void DrawCounts(Sheet &sheet, const ZUVAPatternOptions &options, const Book &book, const Page &page, double top)
{
    QPainter &p = sheet.painter;
    const std::vector<BoardEntry> &entries = book.boardEntries[std::size_t(page.board)];
    const QFont font = ZUVAPatternTextFont(7.5);
    const QFontMetricsF metrics(font, p.device());
    const auto heading = [&](double x) {
        p.setPen(Qt::black);
        p.setFont(ZUVAPatternTextFont(6.5, true));
        p.drawText(sheet.Box(x, top, 9, kEntryHeight), Qt::AlignLeft | Qt::AlignVCenter, ZUVAPatternText::tr("記号"));
        p.drawText(sheet.Box(x + 12, top, 34, kEntryHeight), Qt::AlignLeft | Qt::AlignVCenter, ZUVAPatternText::tr("ビーズ"));
        p.drawText(sheet.Box(x + 47, top, 13, kEntryHeight), Qt::AlignRight | Qt::AlignVCenter, ZUVAPatternText::tr("個数"));
    };
    const auto entry = [&](double x, double y, int n) {
        const BoardEntry &e = entries[std::size_t(page.firstEntry + n)];
        const ZUVAPatternColor &color = book.colors[std::size_t(e.color)];
        DrawLegendBead(sheet, {x + 2.2, y + kEntryHeight / 2}, 4.2, color, options.bw);
        p.setPen(Qt::black);
        p.setFont(font);
        const QRectF bead = sheet.Box(x + 12, y, 34, kEntryHeight);
        p.drawText(bead, Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(ZUVAPatternBeadText(color), Qt::ElideRight, bead.width()));
        p.drawText(sheet.Box(x + 47, y, 13, kEntryHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(e.count));
    };
    DrawEntryColumns(sheet, top, kCountsColumnWidth, page.entryCount, heading, entry);
}

}  // namespace

void DrawBoardPage(Sheet &sheet, const CZUVAData &data, const ZUVAPatternOptions &options, const Book &book,
                   const Page &page)
{
    const ZUVABoardArea &board = book.plan.boards[std::size_t(page.board)];
    const ZUVAPegboard &pegboard = options.board;
    const QString label = QString::fromStdString(board.label);
    int beads = 0;
    for (const BoardEntry &e : book.boardEntries[std::size_t(page.board)])
        beads += e.count;
    QStringList lines;
    lines << ZUVAPatternText::tr("デザインの列 %1–%2、行 %3–%4 · ビーズ %5 個、%6 色")
                 .arg(board.firstColumn + 1)
                 .arg(board.lastColumn + 1)
                 .arg(board.firstRow + 1)
                 .arg(board.lastRow + 1)
                 .arg(beads)
                 .arg(book.boardEntries[std::size_t(page.board)].size());
    lines << ZUVAPatternText::tr("%1 · ボード %2 (%3 × %4 ピン、ピッチ %5 mm)%6")
                 // In one pass: a design named "heart%3" keeps its name.
                 .arg(options.title.isEmpty() ? ZUVAPatternText::tr("ビーズ図案") : options.title,
                      QString::fromStdString(pegboard.name.empty() ? ZUVAPegboardText(pegboard) : pegboard.name),
                      QString::number(pegboard.columns), QString::number(pegboard.rows),
                      QString::number(pegboard.pitch, 'f', 2),
                      options.mirror ? ZUVAPatternText::tr(" · 左右反転 (裏から見た図)") : QString());
    const QString title =
        page.continued ? ZUVAPatternText::tr("ボード %1 (続き)").arg(label) : ZUVAPatternText::tr("ボード %1").arg(label);
    DrawHeading(sheet, title, lines);
    double top = kHeadHeight;
    if (!page.continued) {
        const double left = kRowNumbers;
        top += kColumnNumbers;
        DrawNumbers(sheet, options, board, left, top);
        DrawPegs(sheet, data, options, book, board, left, top);
        top += pegboard.rows * pegboard.pitch;
        DrawCalibration(sheet, left, top);
        top += kCalibrationBand;
    }
    DrawCounts(sheet, options, book, page, top);
}

}  // namespace zuvapattern
