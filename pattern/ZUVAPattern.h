#pragma once
// The bead pattern: a design as pages to build it from at the pegboard's true
// size. An overview (the design with the board map over it and the legend of
// symbols, bead codes, counts and bags), then one page for every board that
// holds a bead, cell over peg, with the counts of that board. Drawn onto any
// paged device: a QPdfWriter for a file, a QPrinter for the print system.
#include <QPageSize>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "design/ZUVAPegboard.h"
#include "import/ZUVABeadPalette.h"
#include "import/ZUVABeadSeries.h"

class CZUVAData;
class QPagedPaintDevice;

struct ZUVAPatternOptions {
    ZUVAPegboard board{"hama-midi", 29, 29, 5.00};
    QPageSize::PageSizeId paper = QPageSize::A4;
    ZUVABeadPalette palette;  // the brand whose codes and names the pattern shows; empty: hex colors only
    QString paletteTitle;     // the brand's name for the overview ("Hama midi (5 mm)")
    int beadsPerBag = 1000;   // the legend's bags: the series' bag, 1000 for a table of one's own
    const ZUVABeadSeries *series = nullptr;  // the bundled series of the palette, if it is one
    bool seriesBoard = false;  // the design is wholly that series' beads (or it was named): its board fits
    bool mirror = false;      // left to right, for ironing from the back
    bool bw = false;          // board pages without color fills: symbols and outlines only
    QString title;            // the design's name for the page heads
    // Told before each page is drawn: the pages drawn so far and how many
    // there are to draw. Returning false stops the drawing (cancelled: the
    // drawing fails with an empty error). Empty: nobody is told.
    std::function<bool(int done, int total)> progress;
};

// The paper for the system's locale: letter in the US and Canada, else A4.
QPageSize::PageSizeId ZUVADefaultPatternPaper();

// The printable area of the PDF's pages on this paper, in millimetres.
QSizeF ZUVAPatternPdfPrintable(QPageSize::PageSizeId paper);

// The number of pages the pattern takes on paper whose printable area is
// printableMm (millimetres), or 0 with the reason in error when the board is
// larger than the printable area (a pattern is never scaled). A design
// without a bead has the overview alone.
int ZUVAPatternPageCount(const CZUVAData &data, const ZUVAPatternOptions &options, const QSizeF &printableMm,
                         QString *error);

// Draws pages fromPage to toPage (1-based, inclusive; 0 for the last) onto
// the device, whose page layout gives the paper and the printable area.
// Returns false with the reason in error when nothing could be drawn, or
// with an empty error when options.progress stopped it.
bool ZUVADrawPattern(const CZUVAData &data, const ZUVAPatternOptions &options, QPagedPaintDevice &device,
                     QString *error, int fromPage = 1, int toPage = 0);

// The whole pattern as a PDF file through the safe writer: a failed write
// leaves no partial file and the file it would replace as it was, as does
// one that options.progress stops. The
// page count written goes to pages when given.
bool ZUVAWritePatternPdf(const CZUVAData &data, const ZUVAPatternOptions &options, const std::string &path,
                         QString *error, int *pages = nullptr);

// Sets the options' palette, its title, series and bag: brand is a bundled
// series' name, a palette file or a table of one's own; empty, the bundled
// series that holds most of the design's used colors exactly
// (ZUVAGuessSeries; the first readable one when none holds any). Where no
// bundled palette can be read the palette is left empty: the pattern then
// shows the design's own colors. Returns an empty text, else why the
// palette cannot be read.
std::string ZUVASetPatternBrand(const CZUVAData &data, const std::string &brand,
                                const std::vector<std::string> &folders, ZUVAPatternOptions &options);
