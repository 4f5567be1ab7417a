#include "view/ZUVADlgImageFile.h"

#include <QCheckBox>
#include <QGridLayout>
#include <algorithm>

CZUVADlgImageFile::CZUVADlgImageFile(const QString &folder, const QString &proposedName, bool withPng,
                                     QWidget *parent)
    : QFileDialog(parent, tr("画像ファイル出力"), folder)
{
    // Qt's own dialog, so the check box can live inside it.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters(Filters(withPng));
    setDefaultSuffix(QStringLiteral("bmp"));
    // A name typed without an extension gets the one of the chosen type.
    connect(this, &QFileDialog::filterSelected, this, [this](const QString &filter) {
        setDefaultSuffix(Filters(true).indexOf(filter) == 1 ? QStringLiteral("png") : QStringLiteral("bmp"));
    });
    selectFile(proposedName);

    m_pPinCount = new QCheckBox(tr("ピン数情報を付加する"), this);
    m_pPinCount->setObjectName(QStringLiteral("pinCountBox"));
    m_pPinCount->setChecked(false);
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(m_pPinCount, grid->rowCount(), 0, 1, grid->columnCount());
}

QStringList CZUVADlgImageFile::Filters(bool withPng)
{
    QStringList filters{QStringLiteral("BMP File (*.bmp)")};
    if (withPng)
        filters << QStringLiteral("PNG File (*.png)");
    return filters;
}

void CZUVADlgImageFile::accept()
{
    // Read when the name is confirmed; the overwrite question comes after.
    m_nFileType = std::max(0, static_cast<int>(nameFilters().indexOf(selectedNameFilter())));
    m_bAddPinCount = m_pPinCount->isChecked() ? 1 : 0;
    QFileDialog::accept();
}

#include "moc_ZUVADlgImageFile.cpp"
