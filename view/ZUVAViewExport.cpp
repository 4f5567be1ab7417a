// The Image File Output command: the save dialog, the picture (the same one
// zuvaexport makes), the file, and the message that tells how it went.
#include <QFileInfo>
#include <QMessageBox>

#include "view/ZUVADlgImageFile.h"
#include "export/ZUVAExportPicture.h"
#include "export/ZUVAImageFileProc.h"
#include "language/ZUVAAppTitleText.h"
#include "view/ZUVADocumentsFolder.h"
#include "view/ZUVAView.h"

int CZUVAView::ExportImage()
{
    if (m_strImageFolder.isEmpty() || !QFileInfo(m_strImageFolder).isDir())
        m_strImageFolder = ZUVADocumentsFolder();  // every export dialog starts there
    const QString proposed = QString::asprintf("dimg%02d", m_nImageFileNo);
    // Made before the dialog: the PNG entry follows the module present now.
    CZUVAImageFileProc writer;
    CZUVADlgImageFile dialog(m_strImageFolder, proposed, writer.IsPngAvailable() != 0, window());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return 0;
    const QString path = dialog.selectedFiles().constFirst();

    // Drawn strip by strip into the file's rows, exactly as zuvaexport draws it.
    const CZUVAExportPicture picture(GetData(), dialog.GetAddPinCount() != 0);
    const int result = writer.WriteImage(QFile::encodeName(path).toStdString(), dialog.GetFileType(), picture.Rows());
    const QString title = ZUVAAppTitleText();
    if (result != 0) {
        QMessageBox::information(window(), title, tr("%1 に出力しました。").arg(path));
        ++m_nImageFileNo;
    } else {
        QMessageBox box(QMessageBox::NoIcon, title, tr("ファイルに出力できませんでした。"),
                        QMessageBox::Ok, window());
        box.exec();
    }
    return result;
}
