// The Image File Output command: the save dialog, the picture (the same one
// zuvaexport makes), the file, and the message that tells how it went.
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "export/ZUVADlgImageFile.h"
#include "export/ZUVAExportPicture.h"
#include "export/ZUVAImageFileProc.h"
#include "view/ZUVAView.h"

namespace {

// Every export dialog starts in the documents folder, or the home folder
// where there is none.
QString ExportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

}  // namespace

int CZUVAView::ExportImage()
{
    if (m_strImageFolder.isEmpty() || !QFileInfo(m_strImageFolder).isDir())
        m_strImageFolder = ExportFolder();
    const QString proposed = QString::asprintf("dimg%02d", m_nImageFileNo);
    // Made before the dialog: the PNG entry follows the module present now.
    CZUVAImageFileProc writer;
    CZUVADlgImageFile dialog(m_strImageFolder, proposed, writer.IsPngAvailable() != 0, window());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return 0;
    const QString path = dialog.selectedFiles().constFirst();

    // Drawn strip by strip into the file's rows, exactly as zuvaexport draws it.
    const CZUVAExportPicture picture(m_Data, dialog.GetAddPinCount() != 0);
    const int result = writer.WriteImage(QFile::encodeName(path).toStdString(), dialog.GetFileType(), picture.Rows());
    const QString title = QStringLiteral("ヌラモ");
    if (result != 0) {
        QMessageBox::information(window(), title, QStringLiteral("%1 に出力しました。").arg(path));
        ++m_nImageFileNo;
    } else {
        QMessageBox box(QMessageBox::NoIcon, title, QStringLiteral("ファイルに出力できませんでした。"),
                        QMessageBox::Ok, window());
        box.exec();
    }
    return result;
}
