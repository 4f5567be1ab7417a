// One print from the command to the paper, on the private CUPS server: the
// page setup once per run and its cancel, the print dialog, the paper,
// orientation and margins chosen, a printer that does not exist, and the
// real page setup dialog in front of a direct print.
#include <QPageSetupDialog>
#include <QPrinter>
#include <QtTest>

#include "PrintTestSupport.h"
#include "ScriptedPrintPrompts.h"
#include "render/ZUVAPaletteLook.h"
#include "commands/ZUVACommandIds.h"
#include "tests/ZUVATestMain.h"
#include "tests/app/EditorFixture.h"
#include "tests/app/ModalDriver.h"

namespace {

using printtest::Cups;
using printtest::Near;

constexpr QRgb kPaper = 0xFFFFFFFFu;

// The first column from the left, along row y, that is not paper.
int FirstInkColumn(const QImage &picture, int y)
{
    for (int x = 0; x < picture.width(); ++x)
        if (!Near(picture.pixel(x, y), kPaper, 40))
            return x;
    return -1;
}

int FirstInkRow(const QImage &picture, int x)
{
    for (int y = 0; y < picture.height(); ++y)
        if (!Near(picture.pixel(x, y), kPaper, 40))
            return y;
    return -1;
}

// The print with the print dialog: no menu, key or button sends it, so it
// goes to the view itself.
void PrintWithDialog(EditorFixture &f)
{
    f.view->OnCommand(ID_FILE_PRINT);
    QCoreApplication::processEvents();
}

// A print dialog answered with "print to file".
CScriptedPrintPrompts::Answer PrintToFile(const QString &pdf)
{
    return [pdf](QPrinter &printer) { printer.setOutputFileName(pdf); };
}

}  // namespace

class TestPrintFlow : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        PRINTTEST_REQUIRE_CUPS();
        Cups()->WaitForIdle();
    }

    void cancelledPageSetupPrintsNothingAndComesAgain()
    {
        EditorFixture f;
        CScriptedPrintPrompts person;
        f.view->Printer().SetPrintPrompts(&person);
        const int before = int(Cups()->OutFiles().size());

        person.pageSetups.push_back(nullptr);
        f.Run(ID_FILE_PRINT_DIRECT);
        // No message, no print dialog, no job.
        QCOMPARE(person.log, QStringList{QStringLiteral("page setup")});
        QCOMPARE(f.view->Printer().GetLastPrintResult(), 0);
        QCOMPARE(f.view->Printer().GetPageSetupCount(), 0);
        Cups()->WaitForIdle();
        QCOMPARE(int(Cups()->OutFiles().size()), before);

        person.pageSetups.push_back(CScriptedPrintPrompts::Ok());
        f.Run(ID_FILE_PRINT_DIRECT);
        QCOMPARE(person.log, (QStringList{QStringLiteral("page setup"), QStringLiteral("page setup")}));
        QCOMPARE(f.view->Printer().GetLastPrintResult(), 1);
        QCOMPARE(f.view->Printer().GetPageSetupCount(), 1);
        QCOMPARE(int(Cups()->WaitForFiles(before + 1).size()), before + 1);
    }

    // Landscape A4 with a tenth of each side as margins: the page is
    // landscape and the design starts where the margins end. The second
    // print of the run keeps that setup and asks for none.
    void pageSetupChoicesHoldForTheRun()
    {
        EditorFixture f;
        f.view->PaintAt(0, 0, 2);
        CScriptedPrintPrompts person;
        f.view->Printer().SetPrintPrompts(&person);
        person.pageSetups.push_back([](QPrinter &printer) {
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setPageMargins(QMarginsF(29.7, 21, 29.7, 21), QPageLayout::Millimeter);
        });
        const QString first = f.dir.filePath(QStringLiteral("first.pdf"));
        const QString second = f.dir.filePath(QStringLiteral("second.pdf"));
        person.printDialogs.push_back(PrintToFile(first));
        person.printDialogs.push_back(PrintToFile(second));

        PrintWithDialog(f);
        QCOMPARE(person.log, (QStringList{QStringLiteral("page setup"), QStringLiteral("print dialog 1-1")}));
        QCOMPARE(f.view->Printer().GetLastPrintResult(), 1);
        PrintWithDialog(f);
        QCOMPARE(person.log, (QStringList{QStringLiteral("page setup"), QStringLiteral("print dialog 1-1"),
                                          QStringLiteral("print dialog 1-1")}));
        QCOMPARE(f.view->Printer().GetLastPrintResult(), 1);

        for (const QString &pdf : {first, second}) {
            QCOMPARE(printtest::PdfPageCount(pdf), 1);
            const QImage picture = printtest::PdfPicture(pdf, 100);
            QVERIFY(picture.width() > picture.height());
            const int left = picture.width() / 10, top = picture.height() / 10;
            QVERIFY(std::abs(FirstInkColumn(picture, top + 5) - left) <= 2);
            QVERIFY(std::abs(FirstInkRow(picture, left + 5) - top) <= 2);
            QVERIFY(Near(picture.pixel(left + 5, top + 5), ZUVAToQRgb(f.Data().GetColor(2))));
        }
    }

    void cancelledPrintDialogPrintsNothing()
    {
        EditorFixture f;
        CScriptedPrintPrompts person;
        f.view->Printer().SetPrintPrompts(&person);
        person.pageSetups.push_back(CScriptedPrintPrompts::Ok());
        person.printDialogs.push_back(nullptr);
        PrintWithDialog(f);
        QCOMPARE(person.log, (QStringList{QStringLiteral("page setup"), QStringLiteral("print dialog 1-1")}));
        QCOMPARE(f.view->Printer().GetLastPrintResult(), 0);
        // The page setup stays confirmed.
        QCOMPARE(f.view->Printer().GetPageSetupCount(), 1);
    }

    // Told before any dialog; nothing printed.
    void printerThatDoesNotExist()
    {
        EditorFixture f;
        CScriptedPrintPrompts person;
        f.view->Printer().SetPrintPrompts(&person);
        person.pageSetups.push_back(CScriptedPrintPrompts::Ok());
        f.view->Printer().SetDirectPrinter(QStringLiteral("NoSuchPrinter"));
        f.Run(ID_FILE_PRINT_DIRECT);
        QCOMPARE(person.log, QStringList{QStringLiteral("error ") +
                                         QString::fromUtf8(zuvaprint::kPrinterNotFound).arg(QStringLiteral("NoSuchPrinter"))});
        QCOMPARE(f.view->Printer().GetLastPrintResult(), 0);
        QCOMPARE(f.view->Printer().GetPageSetupCount(), 0);
    }

    // Qt's own page setup dialog, confirmed, then the page on the default
    // printer without a print dialog: CUPS-PDF writes one page with the
    // design at its top-left corner.
    void realPageSetupDialogAndDirectPrint()
    {
        EditorFixture f;
        f.view->PaintAt(0, 0, 2);
        f.view->PaintAt(1, 1, 3);
        const int before = int(Cups()->OutFiles().size());
        bool shown = false;
        WhenShown<QPageSetupDialog>([&shown](QPageSetupDialog *dialog) {
            shown = true;
            dialog->accept();
        });
        f.Run(ID_FILE_PRINT_DIRECT);
        QVERIFY(shown);
        QCOMPARE(f.view->Printer().GetLastPrintResult(), 1);
        const QStringList files = Cups()->WaitForFiles(before + 1);
        QCOMPARE(int(files.size()), before + 1);
        Cups()->WaitForIdle();
        const QString pdf = files.last();
        QCOMPARE(printtest::PdfPageCount(pdf), 1);
        const QImage picture = printtest::PdfPicture(pdf, 100);
        // A4 portrait, the printer's default paper: the page spans its width.
        const double scale = picture.width() / 800.0;
        QVERIFY(Near(picture.pixel(int(6 * scale), int(6 * scale)), ZUVAToQRgb(f.Data().GetColor(2))));
        QVERIFY(Near(picture.pixel(int(19 * scale), int(19 * scale)), ZUVAToQRgb(f.Data().GetColor(3))));
        QCOMPARE(FirstInkColumn(picture, int(6 * scale)), 0);
    }
};

ZUVA_REGISTER_TEST(TestPrintFlow)
#include "TestPrintFlow.moc"
