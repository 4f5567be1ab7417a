#include "app/ZUVAQtPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>
#include <system_error>

#include "app/ZUVADlgResize.h"
#include "app/ZUVAYesNoBox.h"
#include "language/ZUVAAppTitleText.h"
#include "view/ZUVADocumentsFolder.h"

namespace {

// Texts are UTF-8 in Japanese, shown in the person's language (the design
// level marks them in the context "ZUVADesign"); paths are bytes in the file
// system's encoding.
QString FromUtf8(const std::string &text)
{
    return QCoreApplication::translate("ZUVADesign", text.c_str());
}

QString PathToQt(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathFromQt(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// The folder the file dialog opens in: that of the initial name when the
// name has one that exists, else the initial folder.
QString StartFolder(const QString &initialFolder, const QString &initialName)
{
    if (initialName.contains(QLatin1Char('/'))) {
        const QString folder = QFileInfo(initialName).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return initialFolder;
}

}  // namespace

CZUVAQtPrompts::CZUVAQtPrompts(QWidget *parent) : m_pParent(parent) {}

QString CZUVAQtPrompts::Title()
{
    return ZUVAAppTitleText();
}

QStringList CZUVAQtPrompts::NameFilters()
{
    // "*.*" alone would hide names without a dot here; the second pattern
    // lets "All Files" show every file, as it does on Windows.
    return {QStringLiteral("Design File (*.csv)"), QStringLiteral("All Files (*.* *)")};
}

bool CZUVAQtPrompts::AskYesNo(const std::string &question)
{
    CZUVAYesNoBox box(Title(), FromUtf8(question), m_pParent);
    return box.exec() == QMessageBox::Yes;
}

void CZUVAQtPrompts::ShowError(const std::string &message)
{
    QMessageBox box(QMessageBox::Warning, Title(), FromUtf8(message), QMessageBox::Ok, m_pParent);
    box.exec();
}

bool CZUVAQtPrompts::RunSizeDialog(const std::string &caption, std::uint16_t &across, std::uint16_t &down)
{
    CZUVADlgResize dlg(across, down, FromUtf8(caption), m_pParent);
    if (dlg.DoModal() != CZUVADlgResize::IDOK)
        return false;
    across = dlg.GetPinsAcross();
    down = dlg.GetPinsDown();
    return true;
}

bool CZUVAQtPrompts::RunFileDialog(FileDialogKind kind, const std::string &initialFolder,
                                   const std::string &initialName, std::string &chosenPath)
{
    const QString name = PathToQt(initialName);
    QFileDialog dlg(m_pParent);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setNameFilters(NameFilters());
    dlg.setDefaultSuffix(QStringLiteral("csv"));
    if (kind == FileDialogKind::Save) {
        dlg.setAcceptMode(QFileDialog::AcceptSave);  // asks before replacing a file
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        // A name that does not exist is accepted here and fails when read.
        dlg.setFileMode(QFileDialog::AnyFile);
    }
    dlg.setDirectory(StartFolder(PathToQt(initialFolder), name));
    if (!name.isEmpty())
        dlg.selectFile(QFileInfo(name).fileName());
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty())
        return false;
    chosenPath = PathFromQt(files.first());
    return true;
}

std::string CZUVAQtPrompts::DocumentsFolder()
{
    return PathFromQt(ZUVADocumentsFolder());
}

bool CZUVAQtPrompts::FolderExists(const std::string &path)
{
    if (path.empty())
        return false;
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}
