// The Edit menu's commands that ask or tell the person something: a paste
// refused, and the board size with an anchor.
#include <QMessageBox>

#include "app/ZUVADlgCanvasSize.h"
#include "app/ZUVAMainFrame.h"
#include "design/ZUVAData.h"
#include "document/ZUVADocument.h"
#include "language/ZUVAAppTitleText.h"
#include "view/ZUVAClipboard.h"
#include "view/ZUVAView.h"

void CMainFrame::OnPaste()
{
    if (m_pView->PasteFromClipboard() != int(ZUVAPasteRead::TooLarge))
        return;
    QMessageBox::warning(this, ZUVAAppTitleText(),
                         tr("クリップボードの画像が大きすぎます。貼り付けられるのは %1 x %1 ピンまでです。")
                             .arg(kZUVAMaxClipSide));
}

void CMainFrame::OnCanvasSize()
{
    const CZUVAData &data = m_pDocument->Data();
    CZUVADlgCanvasSize dialog(data.GetWidth(), data.GetHeight(), m_ShownBoard.columns, m_ShownBoard.rows, this);
    dialog.setObjectName(QStringLiteral("CanvasSizeDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_pDocument->ResizeCanvas(dialog.GetWidth(), dialog.GetHeight(), dialog.GetAnchorX(), dialog.GetAnchorY());
}
