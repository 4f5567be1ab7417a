#include "app/ZUVAPatternDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/ZUVABrandPalettes.h"
#include "commands/ZUVAAppTitle.h"
#include "design/ZUVAPegboard.h"

namespace {

// The item of the board list that stands for a board of one's own.
constexpr char kCustomBoard[] = "custom";

}  // namespace

CZUVAPatternDialog::CZUVAPatternDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("図案"));
    m_pBoard = new QComboBox(this);
    for (const ZUVANamedBoard &board : kZUVANamedBoards)
        //: A pegboard in the list: its name, pegs across and down, pitch ("Hama midi, 29 x 29 pegs, 5.00 mm").
        m_pBoard->addItem(tr("%1、%2 × %3 ピン、%4 mm")
                              .arg(QString::fromUtf8(board.title))
                              .arg(board.columns)
                              .arg(board.rows)
                              .arg(board.pitch, 0, 'f', 2),
                          QString::fromUtf8(board.name));
    m_pBoard->addItem(tr("自分のボード (列x行@ピッチ)"), QString::fromUtf8(kCustomBoard));
    m_pCustomBoard = new QLineEdit(this);
    m_pCustomBoard->setPlaceholderText(QStringLiteral("32x32@5.1"));
    m_pCustomBoard->setEnabled(false);
    connect(m_pBoard, &QComboBox::currentIndexChanged, this,
            [this] { m_pCustomBoard->setEnabled(m_pBoard->currentData().toString() == kCustomBoard); });

    m_pPaper = new QComboBox(this);
    m_pPaper->addItem(QStringLiteral("A4"), int(QPageSize::A4));
    m_pPaper->addItem(tr("レター"), int(QPageSize::Letter));
    m_pPaper->setCurrentIndex(ZUVADefaultPatternPaper() == QPageSize::Letter ? 1 : 0);

    m_pPalette = new QComboBox(this);
    m_pPalette->addItem(tr("自動 (デザインの色を最も多く持つブランド)"), QString());
    for (const ZUVABrand &brand : ZUVAOfferedBrands())
        m_pPalette->addItem(brand.title, QString::fromStdString(brand.name));

    m_pMirror = new QCheckBox(tr("左右反転 (裏からアイロンをかける)(&M)"), this);
    m_pBw = new QCheckBox(tr("白黒 (ボードのページは記号と輪郭だけ)(&W)"), this);

    auto *form = new QFormLayout;
    form->addRow(tr("ボード(&B):"), m_pBoard);
    form->addRow(tr("自分のボード(&C):"), m_pCustomBoard);
    form->addRow(tr("用紙(&P):"), m_pPaper);
    form->addRow(tr("ビーズのブランド(&R):"), m_pPalette);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pMirror);
    layout->addWidget(m_pBw);
    layout->addWidget(buttons);
}

ZUVAPatternChoice CZUVAPatternDialog::Choice() const
{
    return {m_pBoard->currentData().toString(), m_pCustomBoard->text().trimmed(), m_pPaper->currentData().toInt(),
            m_pPalette->currentData().toString(), m_pMirror->isChecked(), m_pBw->isChecked()};
}

void CZUVAPatternDialog::Restore(const ZUVAPatternChoice &choice)
{
    if (choice.board.isEmpty())
        return;
    if (const int board = m_pBoard->findData(choice.board); board >= 0)
        m_pBoard->setCurrentIndex(board);
    m_pCustomBoard->setText(choice.customBoard);
    if (const int paper = m_pPaper->findData(choice.paper); paper >= 0)
        m_pPaper->setCurrentIndex(paper);
    if (const int palette = m_pPalette->findData(choice.palette); palette >= 0)
        m_pPalette->setCurrentIndex(palette);
    m_pMirror->setChecked(choice.mirror);
    m_pBw->setChecked(choice.bw);
}

bool CZUVAPatternDialog::Options(const CZUVAData &data, const std::vector<std::string> &folders,
                                 ZUVAPatternOptions &options, QString *error) const
{
    const QString board = m_pBoard->currentData().toString();
    const std::string text = (board == kCustomBoard ? m_pCustomBoard->text().trimmed() : board).toStdString();
    if (const ZUVAPegboardFault fault = ZUVACheckPegboard(text, options.board); fault.message) {
        const std::string why =
            ZUVAPegboardFaultText(fault, QCoreApplication::translate("ZUVADesign", fault.message).toStdString());
        if (error)
            *error = tr("ボードは 列x行@ピッチ (1 から 256 ピン、1.0 から 20.0 mm) で指定してください。例: 32x32@5.1\n(%1)")
                         .arg(QString::fromStdString(why));
        return false;
    }
    options.paper = QPageSize::PageSizeId(m_pPaper->currentData().toInt());
    options.mirror = m_pMirror->isChecked();
    options.bw = m_pBw->isChecked();
    const std::string brand = m_pPalette->currentData().toString().toStdString();
    if (const std::string why = ZUVASetPatternBrand(data, brand, folders, options); !why.empty()) {
        if (error)
            *error = tr("ビーズのパレットを読めません。\n(%1)").arg(QString::fromStdString(why));
        return false;
    }
    return true;
}
