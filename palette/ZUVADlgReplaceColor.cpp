/*
 * Asks which palette color is to become which, and only reads the design. Both lists are built
 * alike, each entry carrying its color index as item data, and the getters and setters go by that
 * index, not by row. OK merely closes the dialog; the choice stays readable through GetFrom and
 * GetTo. The design is held by reference, so it must outlive the dialog.
 */
#include "palette/ZUVADlgReplaceColor.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "design/ZUVAData.h"
#include "render/ZUVAGeometry.h"
#include "render/ZUVAPaletteLook.h"
#include "render/ZUVAPinFigure.h"

namespace {

QIcon SwatchIcon(std::uint8_t index, COLORREF color)
{
    QPixmap pixmap(kZUVASwatchSize);
    // A new pixmap starts with undefined contents, so it is cleared before the figure is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const COLORREF outline = index == 0 ? zuvapalette::kOutlineLight : zuvapalette::kOutlineBlack;
    ZUVADrawPinFigure(painter, pixmap.rect(), zuvapalette::ToQColor(outline), zuvapalette::ToQColor(color));
    return QIcon(pixmap);
}

}  // namespace

CZUVADlgReplaceColor::CZUVADlgReplaceColor(const CZUVAData &data, QWidget *parent) : QDialog(parent), m_Data(data)
{
    setWindowTitle(tr("色の置き換え"));
    m_pFrom = MakeList(data);
    m_pTo = MakeList(data);
    auto *layout = new QFormLayout(this);
    auto *fromLabel = new QLabel(tr("置き換える色(&F):"), this);
    fromLabel->setBuddy(m_pFrom);
    auto *toLabel = new QLabel(tr("新しい色(&T):"), this);
    toLabel->setBuddy(m_pTo);
    layout->addRow(fromLabel, m_pFrom);
    layout->addRow(toLabel, m_pTo);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
    // Must precede the loop, which reads GetFrom back. With colors 1 to 3, replacing 1 suggests 2,
    // and replacing 3 suggests 1.
    SetFrom(data.GetCurrentColor());
    // A color is what one mostly replaces with: the first one that is not
    // the color replaced.
    std::uint8_t to = 0;
    for (int i = 1; i < data.GetColorCount() && to == 0; ++i)
        if (std::uint8_t(i) != GetFrom())
            to = std::uint8_t(i);
    SetTo(to);
}

void CZUVADlgReplaceColor::DescribeColors(const std::vector<QString> &beads)
{
    for (QComboBox *list : {m_pFrom, m_pTo})
        for (int row = 0; row < list->count(); ++row) {
            const int index = list->itemData(row).toInt();
            // The clearing entry (index 0) keeps its text, as do colors past the end of beads.
            if (index <= 0 || std::size_t(index) >= beads.size() || beads[std::size_t(index)].isEmpty())
                continue;
            list->setItemText(row, QStringLiteral("%1 (%2)")
                                       .arg(beads[std::size_t(index)])
                                       .arg(m_Data.GetPinCount(std::uint8_t(index))));
        }
}

QComboBox *CZUVADlgReplaceColor::MakeList(const CZUVAData &data)
{
    auto *list = new QComboBox(this);
    list->setIconSize(kZUVASwatchSize);
    // Rows and indices differ: with colors 1 to 3, rows 0 to 2 hold 1 to 3 and row 3 holds 0.
    for (int i = 1; i < data.GetColorCount(); ++i) {
        const auto index = std::uint8_t(i);
        list->addItem(SwatchIcon(index, data.GetColor(index)),
                      QStringLiteral("%1 (%2)").arg(i).arg(data.GetPinCount(index)), i);
    }
    // The entry that clears cells comes last, as in the palette window.
    list->addItem(SwatchIcon(0, zuvapalette::kNoPinColor), tr("外す"), 0);
    return list;
}

std::uint8_t CZUVADlgReplaceColor::GetFrom() const
{
    return std::uint8_t(m_pFrom->currentData().toInt());
}

std::uint8_t CZUVADlgReplaceColor::GetTo() const
{
    return std::uint8_t(m_pTo->currentData().toInt());
}

void CZUVADlgReplaceColor::SetFrom(std::uint8_t index)
{
    // findData gives -1 for an index without an entry. Passing that on would leave nothing
    // selected, and GetFrom would then read 0, the clearing entry; the first row is taken instead.
    const int row = m_pFrom->findData(int(index));
    m_pFrom->setCurrentIndex(row >= 0 ? row : 0);
}

void CZUVADlgReplaceColor::SetTo(std::uint8_t index)
{
    const int row = m_pTo->findData(int(index));
    m_pTo->setCurrentIndex(row >= 0 ? row : 0);
}

#include "moc_ZUVADlgReplaceColor.cpp"
