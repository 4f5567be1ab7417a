// The Beads menu's color tables of one's own: a table file checked whole and
// kept under a name, offered from then on wherever a bundled series is; and
// removed again.
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "app/ZUVABrandPalettes.h"
#include "app/ZUVAMainFrame.h"
#include "import/ZUVAUserPalettes.h"
#include "language/ZUVAAppTitleText.h"

namespace {

// A name offered for a file: its base name in the letters a name may hold.
QString NameFor(const QString &file)
{
    // Only the last suffix is dropped here, so "my.colors.csv" gives "my.colors", and the next
    // step turns the inner dot into a hyphen: "my-colors".
    QString name = QFileInfo(file).completeBaseName();
    // Each run of other characters becomes a single hyphen, however long the run is.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("-"));
    // A name made wholly of other letters, as "色表.csv", is now just "-"; this leaves it empty, and
    // the input box then opens blank.
    while (name.startsWith('-'))
        name.remove(0, 1);
    return name.left(40);
}

}  // namespace

void CMainFrame::OnAddColorTable()
{
    QFileDialog dialog(this, tr("色表の追加"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("色表 (*.csv *.txt)"), tr("すべてのファイル (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("色表の追加"), tr("色表の名前 (英数字、- と _):"), QLineEdit::Normal,
                              NameFor(file), &ok)
            .trimmed();
    if (!ok || name.isEmpty())
        return;
    // The person may have typed over the suggestion, so the name arrives here as typed, trimmed
    // but without NameFor's clean-up. An empty result means the table was added; any other text is
    // the reason shown.
    if (const std::string error = ZUVAAddUserPalette(file.toStdString(), name.toStdString()); !error.empty()) {
        QMessageBox::warning(this, ZUVAAppTitleText(),
                             tr("色表を追加できません。\n(%1)").arg(QString::fromStdString(error)));
        return;
    }
    // Reached only after a table was added, so a refused file or name leaves the loaded brands as
    // they were.
    ZUVAReloadUserBrands();
    QMessageBox::information(this, ZUVAAppTitleText(),
                             tr("色表 %1 を追加しました。ブランドを選ぶところで使えます。").arg(name));
}

void CMainFrame::OnRemoveColorTable()
{
    QStringList names;
    for (const std::string &name : ZUVAUserPaletteNames())
        names << QString::fromStdString(name);
    if (names.isEmpty()) {
        QMessageBox::information(this, ZUVAAppTitleText(), tr("追加した色表はありません。"));
        return;
    }
    bool ok = false;
    // The list is not editable (the false), so the answer is one of the names gathered above.
    const QString name = QInputDialog::getItem(this, tr("色表の削除"), tr("削除する色表(&T):"), names, 0, false, &ok);
    if (!ok || name.isEmpty())
        return;
    if (const std::string error = ZUVARemoveUserPalette(name.toStdString()); !error.empty()) {
        QMessageBox::warning(this, ZUVAAppTitleText(),
                             tr("色表を削除できません。\n(%1)").arg(QString::fromStdString(error)));
        return;
    }
    // Without this the brands in memory would still be those from before the removal.
    ZUVAReloadUserBrands();
}
