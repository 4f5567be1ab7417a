#pragma once
// Printing the design: what one print carries from step to step, and how
// printing meets the person: the page setup and print dialogs, and the
// messages when there is no printer to print on.
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>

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

// What printing tells the person when it cannot print.
namespace zuvaprint {
inline constexpr char kNoPrinter[] = "プリンターがありません。プリンターを設定してから印刷してください。";
inline constexpr char kNoDefaultPrinter[] = "通常使うプリンターが設定されていません。";
// %1: the printer's name.
inline constexpr char kPrinterNotFound[] = "プリンター「%1」を開けません。印刷ジョブを開始できません。";
inline constexpr char kPrintFailed[] = "印刷ジョブを開始できません。";
inline constexpr char kPrintSystemSilent[] = "印刷システムが応答しません。印刷ジョブを開始できません。";
}  // namespace zuvaprint
