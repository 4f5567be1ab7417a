#pragma once
// Printing the design: what one print carries from step to step, and how
// printing meets the person: the page setup and print dialogs, and the
// messages when there is no printer to print on.
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>

#include "render/ZUVADesignRenderer.h"

class CZUVAData;
class QPainter;
class QPrinter;
class QWidget;

// One print, from its preparation to its end.
struct CZUVAPrintInfo {
    CZUVAPrintInfo();
    ~CZUVAPrintInfo();

    bool m_bDirect = false;   // no print dialog
    int m_nMaxPage = 0;       // the last page the print dialog offers
    // The printer being printed on; the preparation makes one and owns it.
    QPrinter *m_pPrinter = nullptr;
    std::unique_ptr<QPrinter> m_pOwnPrinter;
    // The printable area of the page in device units, origin at its top-left corner.
    QRect m_rectDraw;
};

class CZUVAPrintPrompts {
public:
    virtual ~CZUVAPrintPrompts() = default;
    // The page setup dialog on printer. True for OK: the printer then holds
    // the paper, orientation and margins chosen.
    virtual bool RunPageSetup(QPrinter &printer) = 0;
    // The print dialog on printer, offering pages 1 to maxPage. True for OK.
    virtual bool RunPrintDialog(QPrinter &printer, int maxPage) = 0;
    // A message with an OK button and the warning icon.
    virtual void ShowPrintError(const QString &message) = 0;
};

// The real dialogs and message boxes.
class CZUVAQtPrintPrompts : public CZUVAPrintPrompts {
public:
    // parent: the window the print dialog and the messages belong to.
    explicit CZUVAQtPrintPrompts(QWidget *parent);
    bool RunPageSetup(QPrinter &printer) override;
    bool RunPrintDialog(QPrinter &printer, int maxPage) override;
    void ShowPrintError(const QString &message) override;

private:
    QPointer<QWidget> m_pParent;
};

// What printing tells the person when it cannot print, in Japanese; shown
// translated in the context "ZUVAPrint" (ZUVAPrintText).
namespace zuvaprint {
inline constexpr char kNoPrinter[] = QT_TRANSLATE_NOOP("ZUVAPrint", "プリンターがありません。プリンターを設定してから印刷してください。");
inline constexpr char kNoDefaultPrinter[] = QT_TRANSLATE_NOOP("ZUVAPrint", "通常使うプリンターが設定されていません。");
// %1: the printer's name.
inline constexpr char kPrinterNotFound[] = QT_TRANSLATE_NOOP("ZUVAPrint", "プリンター「%1」を開けません。印刷ジョブを開始できません。");
inline constexpr char kPrintFailed[] = QT_TRANSLATE_NOOP("ZUVAPrint", "印刷ジョブを開始できません。");
inline constexpr char kPrintSystemSilent[] = QT_TRANSLATE_NOOP("ZUVAPrint", "印刷システムが応答しません。印刷ジョブを開始できません。");
// One of the texts above in the person's language.
QString ZUVAPrintText(const char *text);
}  // namespace zuvaprint

// Prints a design with its legend on one page, the way a print framework
// runs a print: OnPreparePrinting, and when that agrees OnBeginPrinting,
// OnPrint for the one page, OnEndPrinting. The page setup chosen once stays
// for the rest of the run.
class CZUVADesignPrinter {
public:
    // parent: the window the print dialog and the messages belong to.
    CZUVADesignPrinter(const CZUVAData &data, QWidget *parent);
    ~CZUVADesignPrinter();
    CZUVADesignPrinter(const CZUVADesignPrinter &) = delete;
    CZUVADesignPrinter &operator=(const CZUVADesignPrinter &) = delete;

    // direct: without the print dialog. Nonzero when a page was printed.
    int PrintDesign(bool direct);
    int OnPreparePrinting(CZUVAPrintInfo &info);
    void OnBeginPrinting(QPrinter &printer, CZUVAPrintInfo &info);
    void OnPrint(QPainter &painter, CZUVAPrintInfo &info);
    void OnEndPrinting(QPrinter &printer, CZUVAPrintInfo &info);
    // The page on a printer that is ready (the steps after the
    // preparation). Nonzero when the page was finished.
    int PrintPage(QPrinter &printer, CZUVAPrintInfo &info);
    // The printer the direct print goes to: the default one, or the one the
    // command line names.
    void SetDirectPrinterToDefault() { m_bDirectToNamedPrinter = false; m_strDirectPrinter.clear(); }
    void SetDirectPrinter(const QString &name) { m_bDirectToNamedPrinter = true; m_strDirectPrinter = name; }
    // How printing asks the person; null for the real dialogs.
    void SetPrintPrompts(CZUVAPrintPrompts *prompts) { m_pPrintPrompts = prompts; }
    int GetPageSetupCount() const { return m_nPageSetupCount; }
    // The printer holding the page setup's choices; null before the first page setup.
    const QPrinter *GetPageSetupPrinter() const { return m_pPageSetupPrinter.get(); }
    // Nonzero when the last print put out its page.
    int GetLastPrintResult() const { return m_nLastPrintResult; }

private:
    CZUVAPrintPrompts &PrintPrompts();
    // The printer a print starts on; false (the person told) when there is none.
    bool FindPrinter(const CZUVAPrintInfo &info, QString *name);

    const CZUVAData &m_Data;
    QPointer<QWidget> m_pParent;
    int m_nPageSetupCount = 0;
    // The page setup dialog's printer: the paper, orientation and margins
    // chosen in it stay in force for the rest of the run.
    std::unique_ptr<QPrinter> m_pPageSetupPrinter;
    CZUVAPrintPrompts *m_pPrintPrompts = nullptr;
    std::unique_ptr<CZUVAPrintPrompts> m_pOwnPrintPrompts;
    bool m_bDirectToNamedPrinter = false;
    QString m_strDirectPrinter;
    int m_nLastPrintResult = 0;
};
