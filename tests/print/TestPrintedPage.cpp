// The printed page itself, printed into a PDF file by the view's own page
// steps and read back as a picture: where the design and its legend land,
// what the logical page's edge cuts off, and that the page is drawn, not a
// copied picture.
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "PrintTestSupport.h"
#include "tests/ZUVATestMain.h"
#include "render/ZUVAPaletteLook.h"
#include "tests/app/EditorFixture.h"
#include "print/ZUVAPageMapping.h"

namespace {

using printtest::Near;
using printtest::PageInPicture;

constexpr int kDpi = 150;
constexpr QRgb kPaper = 0xFFFFFFFFu;

QRgb ColorOf(const CZUVAData &data, int index)
{
    return ZUVAToQRgb(data.GetColor(static_cast<std::uint8_t>(index)));
}

// Prints the view's page on A4 into a PDF file with no page setup (no
// margins, the printer's paper); where the logical page lands at kDpi.
PageInPicture PrintToPdf(CZUVAView *view, const QString &pdf, QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    CZUVAPrintInfo info;
    if (view->Printer().PrintPage(printer, info) != 1)
        return {};
    // The page fills the paper's width (portrait) or height (landscape) from its corner.
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Inch).size() * kDpi;
    const double scale = orientation == QPageLayout::Portrait ? paper.width() / kZUVAPageWidth
                                                              : paper.height() / kZUVAPageHeight;
    return {QPointF(0, 0), scale};
}

// Dark enough to be text or an outline.
int DarkPixels(const QImage &picture, const PageInPicture &page, const QRect &logical)
{
    int dark = 0;
    const QRect area(QPoint(int(page.origin.x() + logical.left() * page.scale), int(page.origin.y() + logical.top() * page.scale)),
                     QPoint(int(page.origin.x() + (logical.right() + 1) * page.scale) - 1,
                            int(page.origin.y() + (logical.bottom() + 1) * page.scale) - 1));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 100)
                ++dark;
    return dark;
}

}  // namespace

class TestPrintedPage : public QObject {
    Q_OBJECT
private slots:
    // The default design (16 x 16 at pin size 12) from the paper's top-left
    // corner, its 16 legend entries under it, and nothing else on the page.
    void defaultDesignWithLegend()
    {
        EditorFixture f;
        f.view->PaintAt(0, 0, 2);
        f.view->PaintAt(15, 0, 3);
        f.view->PaintAt(0, 15, 6);
        f.view->PaintAt(15, 15, 16);
        const QString pdf = f.dir.filePath(QStringLiteral("page.pdf"));
        const PageInPicture page = PrintToPdf(f.view, pdf, QPageLayout::Portrait);
        QVERIFY(page.scale > 0);
        QCOMPARE(printtest::PdfPageCount(pdf), 1);
        // Drawn for the printer: shapes and text, no picture of the screen.
        QCOMPARE(printtest::PdfImageCount(pdf), 0);
        const QImage picture = printtest::PdfPicture(pdf, kDpi);
        QVERIFY(!picture.isNull());
        const CZUVAData &data = f.Data();

        // Corner cells in their colors, the design starting at the paper's corner.
        QVERIFY(Near(page.At(picture, 0.5, 0.5), ColorOf(data, 2)));
        QVERIFY(Near(page.At(picture, 6, 6), ColorOf(data, 2)));
        QVERIFY(Near(page.At(picture, 15 * 13 + 6, 6), ColorOf(data, 3)));
        QVERIFY(Near(page.At(picture, 6, 15 * 13 + 6), ColorOf(data, 6)));
        QVERIFY(Near(page.At(picture, 15 * 13 + 6, 15 * 13 + 6), ColorOf(data, 16)));
        // An empty cell: dark checker at its corner, the hole mark in its middle.
        QVERIFY(Near(page.At(picture, 13 + 1, 1), 0xFF404040u));
        QVERIFY(Near(page.At(picture, 13 + 6, 6), 0xFFA0A0A0u));
        // The design ends at 207 across; the legend strip under it is white
        // and the page is used down to 387 only.
        QVERIFY(Near(page.At(picture, 210, 100), kPaper));
        QVERIFY(Near(page.At(picture, 100, 209), kPaper));
        QVERIFY(Near(page.At(picture, 100, 395), kPaper));
        QCOMPARE(DarkPixels(picture, page, QRect(0, 390, 800, 210)), 0);

        // Sixteen entries, eight to a column: a pin in each color with an
        // outline, and its count beside it.
        for (int i = 1; i <= 16; ++i) {
            const int column = (i - 1) / 8, row = (i - 1) % 8;
            const int left = 10 + column * 90, top = 207 + 10 + row * 20;
            const QByteArray entry = "legend entry " + QByteArray::number(i);
            QVERIFY2(Near(page.At(picture, left + 20, top + 7.5), ColorOf(data, i)), entry);
            QVERIFY2(DarkPixels(picture, page, QRect(left + 10, top, 1, 15)) > 0, entry + " outline");
            QVERIFY2(DarkPixels(picture, page, QRect(left + 30, top, 30, 15)) > 3, entry + " count");
        }
        QCOMPARE(DarkPixels(picture, page, QRect(10, 207 + 10 + 8 * 20, 200, 20)), 0);
    }

    // A design larger than the logical page is cut at the page's edge, even
    // where the paper goes on.
    void cutAtTheLogicalEdge_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QPointF>("inside");
        QTest::addColumn<QPointF>("outside");
        // 64 across is 831 units wide; on landscape paper the page leaves room at its right.
        QTest::newRow("right edge") << QByteArray("[ZUVA]\nPINX=64\nPINY=16\nPINWIDTH=12\n") << int(QPageLayout::Landscape)
                                    << QPoint(61, 0) << QPointF(797, 6) << QPointF(803, 6);
        // 48 down is 623 units high; portrait paper goes on below the page.
        QTest::newRow("bottom edge") << QByteArray("[ZUVA]\nPINX=16\nPINY=48\nPINWIDTH=12\n") << int(QPageLayout::Portrait)
                                     << QPoint(0, 46) << QPointF(6, 599) << QPointF(6, 604);
    }
    void cutAtTheLogicalEdge()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, orientation);
        QFETCH(QPoint, cell);
        QFETCH(QPointF, inside);
        QFETCH(QPointF, outside);
        EditorFixture f(settings);
        f.view->PaintAt(cell.x(), cell.y(), 2);
        const QString pdf = f.dir.filePath(QStringLiteral("page.pdf"));
        const PageInPicture page = PrintToPdf(f.view, pdf, QPageLayout::Orientation(orientation));
        QVERIFY(page.scale > 0);
        const QImage picture = printtest::PdfPicture(pdf, kDpi);
        QVERIFY(Near(page.At(picture, inside.x(), inside.y()), ColorOf(f.Data(), 2)));
        QVERIFY(Near(page.At(picture, outside.x(), outside.y()), kPaper));
    }
};

ZUVA_REGISTER_TEST(TestPrintedPage)
#include "TestPrintedPage.moc"
