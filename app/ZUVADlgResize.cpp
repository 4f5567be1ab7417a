#include "app/ZUVADlgResize.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "app/ZUVADialogFont.h"
#include "design/ZUVAData.h"
#include "ui_ZUVADlgResize.h"

namespace {

constexpr int kSizeStep = 16;
constexpr int kMaxSize = CZUVAData::kMaxBoardSide;

void FillSizes(QComboBox *list, std::uint16_t current)
{
    for (int v = kSizeStep; v <= kMaxSize; v += kSizeStep)
        list->addItem(QString::number(v));
    // Only an exact entry is selected; any other size shows no selection.
    list->setCurrentIndex(list->findText(QString::number(current), Qt::MatchExactly));
}

// The chosen entry of list, or keep when the list shows no selection (a
// design whose size is not in the list, before the person picks one).
std::uint16_t Chosen(const QComboBox *list, std::uint16_t keep)
{
    if (list->currentIndex() < 0)
        return keep;
    return static_cast<std::uint16_t>(list->currentText().toInt());
}

// The form's labels are as wide as their Japanese words; a translation
// that is longer ("Across") widens its label to the right instead of being cut.
void WidenToText(QLabel *label)
{
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

}  // namespace

CZUVADlgResize::CZUVADlgResize(std::uint16_t pinsAcross, std::uint16_t pinsDown, const QString &caption,
                               QWidget *parent)
    : QDialog(parent), m_pUi(std::make_unique<Ui::ZUVADlgResize>()), m_nPinsAcross(pinsAcross),
      m_nPinsDown(pinsDown)
{
    setFont(ZUVADialogFont());
    m_pUi->setupUi(this);
    for (QLabel *label : {m_pUi->pinsLabel, m_pUi->acrossLabel, m_pUi->downLabel})
        WidenToText(label);
    setFixedSize(size());
    FillSizes(m_pUi->acrossList, m_nPinsAcross);
    FillSizes(m_pUi->downList, m_nPinsDown);
    setWindowTitle(caption);
    m_pUi->okButton->setFocus();
}

CZUVADlgResize::~CZUVADlgResize() = default;

int CZUVADlgResize::DoModal()
{
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CZUVADlgResize::accept()
{
    m_nPinsAcross = Chosen(m_pUi->acrossList, m_nPinsAcross);
    m_nPinsDown = Chosen(m_pUi->downList, m_nPinsDown);
    QDialog::accept();
}

#include "moc_ZUVADlgResize.cpp"
