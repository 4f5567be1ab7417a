// The Beads menu's pattern commands: the design as pages at the pegboard's
// true size, printed or written to a PDF file.
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "app/ZUVAMainFrame.h"
#include "app/ZUVAPatternDialog.h"
#include "app/ZUVAPatternProgress.h"
#include "commands/ZUVAAppTitle.h"
#include "language/ZUVAAppTitleText.h"
#include "document/ZUVADocument.h"
#include "design/ZUVAData.h"
#include "import/ZUVABeadSeries.h"
#include "import/ZUVAPaletteFolders.h"
#include "print/ZUVADesignPrinter.h"
#include "print/ZUVAPrinterList.h"
#include "print/ZUVAPrintJobs.h"

namespace {

// The pattern's choices from the person, with the design's name for the page
// heads; false when they cancel or a choice cannot be used (already said).
bool AskPatternOptions(QWidget *parent, const CZUVAData &data, ZUVAPatternOptions &options)
{
    CZUVAPatternDialog dialog(parent);
    // The board the design's beads are made for is offered first.
    std::vector<COLORREF> used;
    for (int i = 1; i < data.GetColorCount(); ++i)
        if (data.GetPinCount(std::uint8_t(i)) > 0)
            used.push_back(data.GetColor(std::uint8_t(i)));
    if (const ZUVASeriesGuess guess = ZUVAGuessSeries(used, {}, ZUVABundledSeriesBeads()); guess.whole)
        if (const int board = dialog.BoardBox()->findData(QString::fromUtf8(guess.series->board)); board >= 0)
            dialog.BoardBox()->setCurrentIndex(board);
    // The last choices for this design file come back.
    const QString designPath = QString::fromStdString(data.GetPath());
    dialog.Restore(ZUVARecallPatternChoice(designPath));
    // The pages these choices make, counted as they change.
    dialog.SetDesign(&data);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ZUVARememberPatternChoice(designPath, dialog.Choice());
    QString error;
    if (!dialog.Options(data, ZUVABundledPaletteFolders(), options, &error)) {
        QMessageBox::warning(parent, ZUVAAppTitleText(), error);
        return false;
    }
    options.title = data.GetPath().empty() ? QString()
                                           : QFileInfo(QString::fromStdString(data.GetPath())).completeBaseName();
    return true;
}

}  // namespace

void CMainFrame::OnPrintPattern()
{
    const CZUVAData &data = m_pDocument->Data();
    ZUVAPatternOptions options;
    if (!AskPatternOptions(this, data, options))
        return;
    RememberPatternBoard(options.board, options.mirror);
    // Making a printer already asks the print system; one that does not
    // answer would hold the window for minutes.
    if (!ZUVAListPrinters()) {
        QMessageBox::warning(this, ZUVAAppTitleText(), zuvaprint::ZUVAPrintText(zuvaprint::kPrintSystemSilent));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(options.paper));
    printer.setDocName(options.title.isEmpty() ? tr("ビーズ図案") : options.title);
    QString error;
    const int pages = ZUVAPatternPageCount(data, options, printer.pageLayout().paintRect(QPageLayout::Millimeter).size(),
                                           &error);
    if (pages == 0) {
        QMessageBox::warning(this, ZUVAAppTitleText(), error);
        return;
    }
    printer.setFromTo(1, pages);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The print dialog may have chosen other paper: the pattern is laid out
    // again for it, and a board it cannot hold is refused, not scaled.
    const bool range = printer.printRange() == QPrinter::PageRange;
    // A cancelled print to a printer is withdrawn from it: the jobs there
    // now are not this one.
    const bool toPrinter = printer.outputFormat() == QPrinter::NativeFormat;
    const std::optional<int> lastJob = toPrinter ? ZUVANewestPrintJob(printer.printerName()) : std::nullopt;
    CZUVAPatternProgress progress(this, tr("図案を印刷しています..."));
    options.progress = progress.Reporter([&printer] { printer.abort(); });
    if (ZUVADrawPattern(data, options, printer, &error, range ? printer.fromPage() : 1, range ? printer.toPage() : 0))
        return;
    if (!error.isEmpty()) {
        QMessageBox::warning(this, ZUVAAppTitleText(), error);
        return;
    }
    // Cancelled. Qt's output cannot abort: the pages drawn so far are
    // closed into the file, or sent to the printer, as the drawing ends. A
    // print to a file leaves no file and one to a printer no job, rather
    // than part of a pattern.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        QFile::remove(printer.outputFileName());
    else if (toPrinter && lastJob)
        ZUVACancelPrintJob(printer.printerName(), printer.docName(), *lastJob);
}

void CMainFrame::OnExportPattern()
{
    const CZUVAData &data = m_pDocument->Data();
    ZUVAPatternOptions options;
    if (!AskPatternOptions(this, data, options))
        return;
    RememberPatternBoard(options.board, options.mirror);
    QString error;
    if (ZUVAPatternPageCount(data, options, ZUVAPatternPdfPrintable(options.paper), &error) == 0) {
        QMessageBox::warning(this, ZUVAAppTitleText(), error);
        return;
    }
    QFileDialog dialog(this, tr("図案のPDF出力"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF ファイル (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QFileInfo design(QString::fromStdString(data.GetPath()));
    if (!data.GetPath().empty()) {
        dialog.setDirectory(design.absolutePath());
        dialog.selectFile(design.completeBaseName() + QStringLiteral(".pdf"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Cancelled, the file is not written: an old one stays as it was.
    CZUVAPatternProgress progress(this, tr("図案を書き出しています..."));
    options.progress = progress.Reporter();
    if (!ZUVAWritePatternPdf(data, options, dialog.selectedFiles().first().toStdString(), &error) && !error.isEmpty())
        QMessageBox::warning(this, ZUVAAppTitleText(), error);
}
