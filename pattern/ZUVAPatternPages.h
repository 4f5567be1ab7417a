#pragma once
// Drawing the pattern's pages onto a painter whose origin is the top left of
// the printable area; positions are given in millimetres and turned into
// the device's units here, so that a peg lands where the board has it.
#include <QPainter>
#include <functional>

#include "pattern/ZUVAPatternLayout.h"

class CZUVAData;

namespace zuvapattern {

struct Sheet {
    QPainter &painter;
    double k;  // device units per millimetre
    int pageNumber;
    int pageCount;
    QSizeF area;  // the printable area in millimetres
    QPointF At(double x, double y) const { return {x * k, y * k}; }
    QRectF Box(double x, double y, double w, double h) const { return {x * k, y * k, w * k, h * k}; }
};

void DrawOverviewPage(Sheet &sheet, const CZUVAData &data, const ZUVAPatternOptions &options, const Book &book,
                      const Page &page);
void DrawBoardPage(Sheet &sheet, const CZUVAData &data, const ZUVAPatternOptions &options, const Book &book,
                   const Page &page);

// Shared by both kinds of page.
void DrawHeading(Sheet &sheet, const QString &title, const QStringList &lines);
// A bead of the legend or the counts: its color (or only its outline) with its symbol.
void DrawLegendBead(Sheet &sheet, const QPointF &centreMm, double diameterMm, const ZUVAPatternColor &color, bool bw);
// A table of entries in columns from top down, each column under its own
// heading line: as many columns as the width holds and as many lines as the
// height below top holds, the count the layout gave the page.
void DrawEntryColumns(Sheet &sheet, double top, double columnWidth, int entryCount,
                      const std::function<void(double x)> &heading,
                      const std::function<void(double x, double y, int entry)> &entry);

}  // namespace zuvapattern
