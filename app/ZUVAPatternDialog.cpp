/*
 * Gathers the choices for a printed pattern and turns them into ZUVAPatternOptions. The list
 * entries carry names or page size numbers as item data, and Choice, Restore and Options work by
 * that data, not by the text shown or the position. Once SetDesign has given a design, changes to
 * the connected boxes run UpdatePageCount, which builds the options through the same Options
 * method that callers use and shows either the page count or the reason there is none. Choice and
 * Restore carry the settings to and from a kept ZUVAPatternChoice.
 */
#include "app/ZUVAPatternDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/ZUVABrandPalettes.h"
#include "commands/ZUVAAppTitle.h"
#include "design/ZUVAPegboard.h"
#include "import/ZUVAPaletteFolders.h"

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
    // Its data is kCustomBoard instead of a board's name; Options looks for that word before it
    // tries the named boards.
    m_pBoard->addItem(tr("自分のボード"), QString::fromUtf8(kCustomBoard));
    // A board of one's own, by its three numbers; the boxes hold only what a
    // board may be, so nothing typed there can be wrong.
    const ZUVANamedBoard &first = kZUVANamedBoards[0];
    // The three boxes are made without a parent: adding them to the layout of m_pCustomBoard below
    // makes that widget their owner.
    m_pColumns = new QSpinBox;
    m_pColumns->setRange(1, kZUVABoardMaxPegs);
    m_pColumns->setValue(first.columns);
    m_pRows = new QSpinBox;
    m_pRows->setRange(1, kZUVABoardMaxPegs);
    m_pRows->setValue(first.rows);
    m_pPitch = new QDoubleSpinBox;
    m_pPitch->setRange(kZUVABoardMinPitch, kZUVABoardMaxPitch);
    m_pPitch->setDecimals(2);
    m_pPitch->setSingleStep(0.01);
    m_pPitch->setValue(first.pitch);
    m_pPitch->setSuffix(QStringLiteral(" mm"));
    m_pCustomBoard = new QWidget(this);
    auto *custom = new QHBoxLayout(m_pCustomBoard);
    custom->setContentsMargins(0, 0, 0, 0);
    // The buddy makes the label's Alt key shortcut move the focus to its number box.
    auto addField = [&](const QString &text, QWidget *field) {
        auto *label = new QLabel(text);
        label->setBuddy(field);
        custom->addWidget(label);
        custom->addWidget(field);
    };
    addField(tr("列(&O)"), m_pColumns);
    addField(tr("行(&I)"), m_pRows);
    addField(tr("ピッチ(&T)"), m_pPitch);
    custom->addStretch();
    // The list starts on a named board, and the handler below runs only when the index changes, so
    // the starting state has to be set here.
    m_pCustomBoard->setEnabled(false);
    connect(m_pBoard, &QComboBox::currentIndexChanged, this,
            [this] { m_pCustomBoard->setEnabled(m_pBoard->currentData().toString() == kCustomBoard); });

    m_pPaper = new QComboBox(this);
    m_pPaper->addItem(QStringLiteral("A4"), int(QPageSize::A4));
    m_pPaper->addItem(tr("レター"), int(QPageSize::Letter));
    // Index 1 is Letter because of the order of the two addItem calls above; a paper put in before
    // it would shift this.
    m_pPaper->setCurrentIndex(ZUVADefaultPatternPaper() == QPageSize::Letter ? 1 : 0);

    m_pPalette = new QComboBox(this);
    // The empty data stands for the automatic choice and reaches ZUVASetPatternBrand as an empty
    // brand name.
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
    m_pPages = new QLabel(this);
    m_pPages->setWordWrap(true);
    m_pPages->setVisible(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pMirror);
    layout->addWidget(m_pBw);
    layout->addWidget(m_pPages);
    layout->addWidget(buttons);

    // Every choice that changes the pages counts them again.
    connect(m_pBoard, &QComboBox::currentIndexChanged, this, &CZUVAPatternDialog::UpdatePageCount);
    // A spin box reports each keystroke by default, so typing 29 over the old value counts the
    // pages for 2 and then for 29.
    connect(m_pColumns, &QSpinBox::valueChanged, this, &CZUVAPatternDialog::UpdatePageCount);
    connect(m_pRows, &QSpinBox::valueChanged, this, &CZUVAPatternDialog::UpdatePageCount);
    connect(m_pPitch, &QDoubleSpinBox::valueChanged, this, &CZUVAPatternDialog::UpdatePageCount);
    connect(m_pPaper, &QComboBox::currentIndexChanged, this, &CZUVAPatternDialog::UpdatePageCount);
    connect(m_pPalette, &QComboBox::currentIndexChanged, this, &CZUVAPatternDialog::UpdatePageCount);
    connect(m_pMirror, &QCheckBox::toggled, this, &CZUVAPatternDialog::UpdatePageCount);
}

// Only the pointer is kept, so the count reads the design as it stands at each change. With null
// the label is hidden and UpdatePageCount returns at once.
void CZUVAPatternDialog::SetDesign(const CZUVAData *data)
{
    m_pData = data;
    m_pPages->setVisible(data != nullptr);
    UpdatePageCount();
}

void CZUVAPatternDialog::UpdatePageCount()
{
    if (m_pData == nullptr)
        return;
    // Counted as the PDF lays them out; a printer's margins seldom change the count.
    ZUVAPatternOptions options;
    QString error;
    int pages = 0;
    // Options must run first: it sets options.paper, from which the printable area is taken. If it
    // fails, pages stays 0 and error holds its reason.
    if (Options(*m_pData, ZUVABundledPaletteFolders(), options, &error))
        pages = ZUVAPatternPageCount(*m_pData, options, ZUVAPatternPdfPrintable(options.paper), &error);
    // Both a failure in Options and a count of 0 end up here with pages at 0, so the label shows
    // the error text instead of a number.
    m_pPages->setText(pages > 0 ? tr("%n ページ", nullptr, pages) : error);
}

ZUVAPatternChoice CZUVAPatternDialog::Choice() const
{
    // The three numbers are kept even while a named board is chosen, so a board of one's own is
    // still there when the person goes back to it.
    const ZUVAPegboard custom{{}, m_pColumns->value(), m_pRows->value(), m_pPitch->value()};
    return {m_pBoard->currentData().toString(), QString::fromStdString(ZUVAPegboardText(custom)),
            m_pPaper->currentData().toInt(),
            m_pPalette->currentData().toString(), m_pMirror->isChecked(), m_pBw->isChecked()};
}

void CZUVAPatternDialog::Restore(const ZUVAPatternChoice &choice)
{
    // An empty board means nothing was kept, so all the boxes stay as they are, the two check
    // boxes included.
    if (choice.board.isEmpty())
        return;
    // findData gives -1 for a name no longer in the list, and the current board then stays.
    if (const int board = m_pBoard->findData(choice.board); board >= 0)
        m_pBoard->setCurrentIndex(board);
    // Kept as COLSxROWS@PITCH; one that does not read keeps the boxes as they are.
    if (ZUVAPegboard custom; !ZUVACheckPegboard(choice.customBoard.toStdString(), custom).message) {
        // With a design already set, each value that changes here counts the pages again.
        m_pColumns->setValue(custom.columns);
        m_pRows->setValue(custom.rows);
        m_pPitch->setValue(custom.pitch);
    }
    // A paper of -1 (not kept) matches neither entry, so the default chosen in the constructor
    // stays.
    if (const int paper = m_pPaper->findData(choice.paper); paper >= 0)
        m_pPaper->setCurrentIndex(paper);
    if (const int palette = m_pPalette->findData(choice.palette); palette >= 0)
        m_pPalette->setCurrentIndex(palette);
    m_pMirror->setChecked(choice.mirror);
    m_pBw->setChecked(choice.bw);
}

// Fills options from the boxes step by step, so after a false return it may be partly filled and
// should not be used. error may be null; it is written only on failure.
bool CZUVAPatternDialog::Options(const CZUVAData &data, const std::vector<std::string> &folders,
                                 ZUVAPatternOptions &options, QString *error) const
{
    const QString board = m_pBoard->currentData().toString();
    if (board == kCustomBoard) {
        options.board = ZUVAPegboard{{}, m_pColumns->value(), m_pRows->value(), m_pPitch->value()};
    } else if (const ZUVAPegboardFault fault = ZUVACheckPegboard(board.toStdString(), options.board); fault.message) {
        // Only the names of the list are offered: this cannot happen.
        if (error)
            *error = QString::fromStdString(
                ZUVAPegboardFaultText(fault, QCoreApplication::translate("ZUVADesign", fault.message).toStdString()));
        return false;
    }
    // The constructor stored the page size as an int in the item data; this turns it back.
    options.paper = QPageSize::PageSizeId(m_pPaper->currentData().toInt());
    options.mirror = m_pMirror->isChecked();
    options.bw = m_pBw->isChecked();
    const std::string brand = m_pPalette->currentData().toString().toStdString();
    // An empty answer means the brand was set. The design goes along because the automatic choice
    // depends on its colors.
    if (const std::string why = ZUVASetPatternBrand(data, brand, folders, options); !why.empty()) {
        if (error)
            *error = tr("ビーズのパレットを読めません。\n(%1)").arg(QString::fromStdString(why));
        return false;
    }
    return true;
}

#include "moc_ZUVAPatternDialog.cpp"
