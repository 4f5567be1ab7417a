// Printing: the design with its legend on one page, through Qt's print
// support (CUPS on Linux, so CUPS_SERVER and the user's lpoptions count as in
// any other program). The page is drawn at the printer's own resolution; the
// screen canvas is never copied onto it.
#include "print/ZUVADesignPrinter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "language/ZUVAAppTitleText.h"
#include "design/ZUVAData.h"
#include "print/ZUVAPageMapping.h"
#include "render/ZUVAOutputRender.h"
#include "print/ZUVAPrinterList.h"

CZUVAPrintInfo::CZUVAPrintInfo() = default;
CZUVAPrintInfo::~CZUVAPrintInfo() = default;

CZUVAQtPrintPrompts::CZUVAQtPrintPrompts(QWidget *parent) : m_pParent(parent) {}

bool CZUVAQtPrintPrompts::RunPageSetup(QPrinter &printer)
{
    // The page setup belongs to no window.
    QPageSetupDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

bool CZUVAQtPrintPrompts::RunPrintDialog(QPrinter &printer, int maxPage)
{
    QPrintDialog dialog(&printer, m_pParent);
    dialog.setMinMax(1, maxPage);
    return dialog.exec() == QDialog::Accepted;
}

QString zuvaprint::ZUVAPrintText(const char *text)
{
    return QCoreApplication::translate("ZUVAPrint", text);
}

void CZUVAQtPrintPrompts::ShowPrintError(const QString &message)
{
    QMessageBox box(QMessageBox::Warning, ZUVAAppTitleText(), message, QMessageBox::Ok, m_pParent);
    box.exec();
}

namespace {

// The page setup's margins and paper size in hundredths of a millimetre,
// the unit the page-setup dialog has in a metric locale; only their ratios
// are used.
void PageSetupValues(const QPageLayout &layout, QMargins *margins, QSize *paper)
{
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    *margins = QMargins(qRound(m.left() * 100), qRound(m.top() * 100), qRound(m.right() * 100),
                        qRound(m.bottom() * 100));
    *paper = QSize(qRound(full.width() * 100), qRound(full.height() * 100));
}

}  // namespace

CZUVADesignPrinter::CZUVADesignPrinter(const CZUVAData &data, QWidget *parent) : m_Data(data), m_pParent(parent) {}

CZUVADesignPrinter::~CZUVADesignPrinter() = default;

CZUVAPrintPrompts &CZUVADesignPrinter::PrintPrompts()
{
    if (m_pPrintPrompts != nullptr)
        return *m_pPrintPrompts;
    if (!m_pOwnPrintPrompts)
        m_pOwnPrintPrompts = std::make_unique<CZUVAQtPrintPrompts>(m_pParent ? m_pParent->window() : nullptr);
    return *m_pOwnPrintPrompts;
}

int CZUVADesignPrinter::PrintDesign(bool direct)
{
    m_nLastPrintResult = 0;
    CZUVAPrintInfo info;
    info.m_bDirect = direct;
    if (OnPreparePrinting(info) == 0)
        return 0;
    m_nLastPrintResult = PrintPage(*info.m_pPrinter, info);
    return m_nLastPrintResult;
}

bool CZUVADesignPrinter::FindPrinter(const CZUVAPrintInfo &info, QString *name)
{
    // Qt's own CUPS queries wait a minute or more on a server that never
    // answers; here they are bounded to seconds.
    const std::optional<ZUVAPrinterList> found = ZUVAListPrinters();
    if (!found) {
        PrintPrompts().ShowPrintError(zuvaprint::ZUVAPrintText(zuvaprint::kPrintSystemSilent));
        return false;
    }
    const QStringList &printers = found->names;
    if (info.m_bDirect && m_bDirectToNamedPrinter) {
        if (m_strDirectPrinter.isEmpty() || !printers.contains(m_strDirectPrinter)) {
            PrintPrompts().ShowPrintError(zuvaprint::ZUVAPrintText(zuvaprint::kPrinterNotFound).arg(m_strDirectPrinter));
            return false;
        }
        *name = m_strDirectPrinter;
        return true;
    }
    if (printers.isEmpty()) {
        PrintPrompts().ShowPrintError(zuvaprint::ZUVAPrintText(zuvaprint::kNoPrinter));
        return false;
    }
    *name = found->defaultName;
    if (name->isEmpty()) {
        // The print dialog lets the person choose; a direct print has nobody to ask.
        if (info.m_bDirect) {
            PrintPrompts().ShowPrintError(zuvaprint::ZUVAPrintText(zuvaprint::kNoDefaultPrinter));
            return false;
        }
        *name = printers.first();
    }
    return true;
}

int CZUVADesignPrinter::OnPreparePrinting(CZUVAPrintInfo &info)
{
    // Looked for before the page setup: without a printer Qt's page setup
    // dialog does not open and reports a cancel, which would end the print
    // without a word.
    QString printerName;
    if (!FindPrinter(info, &printerName))
        return 0;

    if (m_nPageSetupCount == 0) {
        if (!m_pPageSetupPrinter) {
            m_pPageSetupPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
            m_pPageSetupPrinter->setPrinterName(printerName);
            // The margins start at 0, whatever the printer could print in.
            m_pPageSetupPrinter->setFullPage(true);
            m_pPageSetupPrinter->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        }
        if (!PrintPrompts().RunPageSetup(*m_pPageSetupPrinter))
            return 0;  // no message; the page setup comes again at the next print
        m_nPageSetupCount = 1;
    }
    info.m_nMaxPage = 1;

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(printerName);
    const std::string &path = m_Data.GetPath();
    printer->setDocName(path.empty() ? QStringLiteral("ZUVA")
                                     : QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName());
    if (!info.m_bDirect && !PrintPrompts().RunPrintDialog(*printer, info.m_nMaxPage))
        return 0;
    info.m_pOwnPrinter = std::move(printer);
    info.m_pPrinter = info.m_pOwnPrinter.get();
    return 1;
}

void CZUVADesignPrinter::OnBeginPrinting(QPrinter &printer, CZUVAPrintInfo &)
{
    if (m_nPageSetupCount != 0 && m_pPageSetupPrinter) {
        const QPageLayout chosen = m_pPageSetupPrinter->pageLayout();
        printer.setPageSize(chosen.pageSize());
        printer.setPageOrientation(chosen.orientation());
    }
    // The page setup's margins are laid out by OnPrint, scaled into the
    // printable area; the printer keeps only the edges it cannot print on.
    printer.setFullPage(false);
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

void CZUVADesignPrinter::OnPrint(QPainter &painter, CZUVAPrintInfo &info)
{
    QMargins margins;
    QSize paper;
    if (m_nPageSetupCount != 0 && m_pPageSetupPrinter) {
        PageSetupValues(m_pPageSetupPrinter->pageLayout(), &margins, &paper);
    } else {
        // Never set up: no margins, and the printer's own paper.
        QPageLayout layout = info.m_pPrinter != nullptr ? info.m_pPrinter->pageLayout() : QPageLayout();
        PageSetupValues(layout, &margins, &paper);
        margins = QMargins();
    }
    const QRect page = ZUVAFitPageRect(info.m_rectDraw, margins, paper);
    const QSize logical(kZUVAPageWidth, kZUVAPageHeight);
    painter.setWindow(QRect(QPoint(0, 0), logical));
    painter.setViewport(ZUVAIsotropicViewport(page, logical));
    painter.setClipRect(QRect(QPoint(0, 0), logical));
    // The page is drawn from the design itself, whether or not the screen
    // could make a canvas for it.
    CZUVADesignRenderer renderer(m_Data);
    const QSize size = CZUVADesignRenderer::CanvasSizeFor(m_Data);
    renderer.SetCanvasSize(std::uint32_t(size.width()), std::uint32_t(size.height()));
    ZUVARenderForOutput(painter, renderer, 1);
}

void CZUVADesignPrinter::OnEndPrinting(QPrinter &, CZUVAPrintInfo &) {}

int CZUVADesignPrinter::PrintPage(QPrinter &printer, CZUVAPrintInfo &info)
{
    info.m_pPrinter = &printer;
    OnBeginPrinting(printer, info);
    int printed = 0;
    QPainter painter;
    if (painter.begin(&printer)) {
        info.m_rectDraw = QRect(0, 0, printer.width(), printer.height());
        OnPrint(painter, info);
        printed = painter.end() ? 1 : 0;
    }
    OnEndPrinting(printer, info);
    if (printed == 0)
        PrintPrompts().ShowPrintError(zuvaprint::ZUVAPrintText(zuvaprint::kPrintFailed));
    return printed;
}
