/*
 * Turns a design into pages on a paged device or in a PDF file, and picks the bead palette they
 * are labelled with. Counting and drawing both go through zuvapattern::LayOut, so they agree when
 * given the same options and printable area. The PDF writer draws into memory first and hands the
 * finished bytes to the safe file writer. The brand is set in the options beforehand, since
 * drawing takes them as const.
 */
#include "pattern/ZUVAPattern.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>

#include "design/ZUVAData.h"
#include "design/ZUVAFileException.h"
#include "design/ZUVASafeFile.h"
#include "pattern/ZUVAPatternColors.h"
#include "pattern/ZUVAPatternFonts.h"
#include "pattern/ZUVAPatternLayout.h"
#include "pattern/ZUVAPatternPages.h"
#include "pattern/ZUVAPatternText.h"

namespace {

// The margin of the PDF's pages: what most printers can print up to.
constexpr double kPdfMarginMm = 10;
// Fine enough that a peg's position rounds to well under 0.01 mm.
constexpr int kPdfResolution = 1200;

QSizeF PrintableMm(const QPagedPaintDevice &device)
{
    // paintRect is the page less its margins, so this size already leaves them out.
    return device.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

}  // namespace

QPageSize::PageSizeId ZUVADefaultPatternPaper()
{
    const QLocale::Territory territory = QLocale::system().territory();
    return territory == QLocale::UnitedStates || territory == QLocale::Canada ? QPageSize::Letter : QPageSize::A4;
}

// Uses the same margin and portrait page as ZUVAWritePatternPdf, so a count can be had before a
// writer exists. A4, 210 by 297 mm, gives 190 by 277 mm.
QSizeF ZUVAPatternPdfPrintable(QPageSize::PageSizeId paper)
{
    const QSizeF size = QPageSize(paper).size(QPageSize::Millimeter);
    return {size.width() - 2 * kPdfMarginMm, size.height() - 2 * kPdfMarginMm};
}

int ZUVAPatternPageCount(const CZUVAData &data, const ZUVAPatternOptions &options, const QSizeF &printableMm,
                         QString *error)
{
    zuvapattern::Book book;
    if (!zuvapattern::LayOut(data, options, printableMm, book, error))
        return 0;
    return int(book.pages.size());
}

bool ZUVADrawPattern(const CZUVAData &data, const ZUVAPatternOptions &options, QPagedPaintDevice &device,
                     QString *error, int fromPage, int toPage)
{
    ZUVALoadPatternFonts();
    zuvapattern::Book book;
    if (!zuvapattern::LayOut(data, options, PrintableMm(device), book, error))
        return false;
    const int count = int(book.pages.size());
    // The range is clamped to the pages there are: of 5 pages, 3 to 9 becomes 3 to 5, and 1 to 0
    // becomes 1 to 5. A start of 6 stays past the end and is refused below.
    fromPage = std::max(1, fromPage);
    toPage = toPage <= 0 ? count : std::min(toPage, count);
    if (fromPage > toPage) {
        // The print dialog's paper may have made the pattern shorter than
        // the pages asked for.
        if (error)
            *error = ZUVAPatternText::tr("この用紙では図案は %1 ページです。%2 ページ目からは印刷できません。")
                         .arg(count)
                         .arg(fromPage);
        return false;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        if (error)
            *error = ZUVAPatternText::tr("図案のページを描き始められませんでした。");
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale is device units per millimetre: 1200 dpi gives about 47.24. The page number 0 is
    // replaced in the loop before anything is drawn.
    zuvapattern::Sheet sheet{painter, device.logicalDpiX() / 25.4, 0, count, book.printable};
    for (int n = fromPage; n <= toPage; ++n) {
        // Counts within the requested range: for pages 3 to 5 the calls are (0, 3), (1, 3) and (2,
        // 3). The cleared error tells a cancelled run from a failed one.
        if (options.progress && !options.progress(n - fromPage, toPage - fromPage + 1)) {
            if (error)
                error->clear();
            return false;
        }
        // The painter begins on a page that is already open; a newPage before the first would
        // leave a blank sheet.
        if (n > fromPage && !device.newPage()) {
            if (error)
                *error = ZUVAPatternText::tr("新しいページを始められませんでした。");
            return false;
        }
        sheet.pageNumber = n;
        const zuvapattern::Page &page = book.pages[std::size_t(n - 1)];
        if (page.kind == zuvapattern::Page::Kind::Overview)
            zuvapattern::DrawOverviewPage(sheet, data, options, book, page);
        else
            zuvapattern::DrawBoardPage(sheet, data, options, book, page);
    }
    // Ended by hand because the painter's destructor could not report a failure.
    if (!painter.end()) {
        if (error)
            *error = ZUVAPatternText::tr("図案のページを書き終えられませんでした。");
        return false;
    }
    return true;
}

bool ZUVAWritePatternPdf(const CZUVAData &data, const ZUVAPatternOptions &options, const std::string &path,
                         QString *error, int *pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block so that it is gone before the buffer's bytes are read.
        // A failed or cancelled drawing returns from here, before the path is touched.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("ZUVA"));
        writer.setTitle(options.title);
        writer.setPageLayout(QPageLayout(QPageSize(options.paper), QPageLayout::Portrait,
                                         QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                                         QPageLayout::Millimeter));
        if (!ZUVADrawPattern(data, options, writer, error))
            return false;
        if (pages)
            *pages = ZUVAPatternPageCount(data, options, PrintableMm(writer), nullptr);
    }
    const QByteArray &bytes = buffer.data();
    try {
        ZUVAWriteFileSafely(path, {std::string_view(bytes.constData(), std::size_t(bytes.size()))});
    } catch (const CZUVAFileException &) {
        // errno is copied first, as building the message may change it.
        const int cause = errno;
        if (error)
            *error = ZUVAPatternText::tr("%1 に書き込めません: %2")
                         .arg(QString::fromStdString(path), QString::fromStdString(ZUVAFileErrorText(cause)));
        return false;
    }
    return true;
}

namespace {

// The colors the design uses, the ones its pattern shows.
std::vector<COLORREF> UsedColors(const CZUVAData &data)
{
    // Index 0 is no pin and is skipped. Two palette entries of the same color both go in if both
    // are used.
    std::vector<COLORREF> colors;
    for (int i = 1; i < data.GetColorCount(); ++i)
        if (data.GetPinCount(std::uint8_t(i)) > 0)
            colors.push_back(data.GetColor(std::uint8_t(i)));
    return colors;
}

}  // namespace

std::string ZUVASetPatternBrand(const CZUVAData &data, const std::string &brand,
                                const std::vector<std::string> &folders, ZUVAPatternOptions &options)
{
    // Cleared first, so nothing of an earlier brand's series or palette is carried over. If
    // loading fails below, the title and bag size keep their previous values.
    options.series = nullptr;
    options.seriesBoard = false;
    options.palette.clear();
    if (brand.empty()) {
        const std::vector<ZUVABeadPalette> &beads = ZUVABundledSeriesBeads();
        const ZUVASeriesGuess guess = ZUVAGuessSeries(UsedColors(data), {}, beads);
        options.series = guess.series;
        options.seriesBoard = guess.whole;
        const std::span<const ZUVABeadSeries> catalog = ZUVABeadSeriesCatalog();
        // Runs only when the guess found no series. The catalog and the bead tables run in
        // parallel: if table 0 is empty and table 1 is not, series 1 is taken.
        for (std::size_t i = 0; !options.series && i < catalog.size() && i < beads.size(); ++i)
            if (!beads[i].empty())
                options.series = &catalog[i];
        // The series pointer's distance from the start of the catalog is its index in beads, so it
        // has to point into that catalog.
        if (options.series)
            options.palette = beads[std::size_t(options.series - catalog.data())];
    } else {
        if (std::string error = ZUVALoadBeadPalette(brand, folders, options.palette); !error.empty())
            return error;
        options.series = ZUVAFindBeadSeries(brand);
        // A bundled series asked for by name counts as fitting its board without a look at the
        // design's colors; a table of one's own has no series and does not.
        options.seriesBoard = options.series != nullptr;
    }
    // Without a series the title is the brand text as given, which is empty when no bundled
    // palette could be used.
    options.paletteTitle = options.series ? QString::fromUtf8(options.series->title) : QString::fromStdString(brand);
    options.beadsPerBag = options.series ? options.series->beadsPerBag : kZUVABeadsPerBag;
    return {};
}
