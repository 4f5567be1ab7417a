/*
 * Lets a person pick one bead out of a brand's beads. A new series rebuilds the list, while a new
 * search text or material only hides and shows items; both paths end in the filter step, which
 * also picks the current item and enables the buttons. Each item carries its bead's index, so the
 * list must have been filled from the brand now selected. Finishing stores a pointer into the
 * offered brands and not a copy, so the result must be used before the user's tables are reloaded.
 */
#include "app/ZUVABeadChooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "import/ZUVABeadMaterial.h"

namespace {

// Stored as the data of the first material entry, so that Filter reads it back the same way as a
// material's number.
constexpr int kAnyMaterial = -1;

QIcon BeadIcon(const ZUVABead &bead)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(QColor(bead.r, bead.g, bead.b));
    // Both circles center on (12, 12), the middle of the pixmap: 2.5 + 19 / 2 here and 8.5 + 7 / 2
    // for the hole.
    painter.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(8.5, 8.5, 7, 7));  // the bead's hole
    return QIcon(pixmap);
}

}  // namespace

CZUVABeadChooser::CZUVABeadChooser(const std::string &brand, bool canAdd, QWidget *parent)
    : QDialog(parent), m_bCanAdd(canAdd)
{
    setWindowTitle(tr("ビーズを選ぶ"));
    m_pSeries = new QComboBox(this);
    for (const ZUVABrand &offered : ZUVAOfferedBrands())
        m_pSeries->addItem(offered.title, QString::fromStdString(offered.name));
    // findData gives -1 for a name that is not offered, and max turns that into entry 0.
    m_pSeries->setCurrentIndex(std::max(0, m_pSeries->findData(QString::fromStdString(brand))));
    m_pSearch = new QLineEdit(this);
    m_pSearch->setPlaceholderText(tr("コードか名前 (例: C13、Red)"));
    m_pSearch->setClearButtonEnabled(true);
    m_pMaterial = new QComboBox(this);
    m_pMaterial->addItem(tr("すべての素材"), kAnyMaterial);
    for (const ZUVABeadMaterial material : kZUVABeadMaterials)
        m_pMaterial->addItem(ZUVAMaterialText(material), int(material));
    m_pList = new QListWidget(this);
    m_pList->setViewMode(QListView::IconMode);
    m_pList->setFlow(QListView::LeftToRight);
    m_pList->setWrapping(true);
    m_pList->setResizeMode(QListView::Adjust);
    m_pList->setUniformItemSizes(true);
    m_pList->setIconSize(QSize(24, 24));
    m_pList->setGridSize(QSize(120, 56));
    m_pList->setWordWrap(true);
    m_pList->setMovement(QListView::Static);
    m_pList->setMinimumSize(520, 320);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_pChoose = buttons->addButton(tr("選ぶ"), QDialogButtonBox::AcceptRole);
    m_pAdd = buttons->addButton(tr("パレットに追加"), QDialogButtonBox::ActionRole);
    m_pAdd->setToolTip(canAdd ? tr("このビーズを新しい色としてパレットに加える")
                              : tr("パレットはいっぱいです (254 色)"));
    connect(m_pChoose, &QPushButton::clicked, this, [this] { Finish(false); });
    connect(m_pAdd, &QPushButton::clicked, this, [this] { Finish(true); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pList, &QListWidget::itemActivated, this, [this] { Finish(false); });
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] {
        const bool any = m_pList->currentItem() != nullptr && !m_pList->currentItem()->isHidden();
        m_pChoose->setEnabled(any);
        m_pAdd->setEnabled(any && m_bCanAdd);
    });
    // Connected only now, since adding the first entry to an empty box already changes its index,
    // and the slots use widgets that did not exist then. The constructor calls FillBeads itself
    // once everything is in place.
    connect(m_pSeries, &QComboBox::currentIndexChanged, this, [this] { FillBeads(); });
    connect(m_pSearch, &QLineEdit::textChanged, this, [this] { Filter(); });
    connect(m_pMaterial, &QComboBox::currentIndexChanged, this, [this] { Filter(); });

    auto *form = new QFormLayout;
    form->addRow(tr("シリーズ(&S):"), m_pSeries);
    form->addRow(tr("検索(&F):"), m_pSearch);
    form->addRow(tr("素材(&M):"), m_pMaterial);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pList, 1);
    layout->addWidget(buttons);
    FillBeads();
    m_pSearch->setFocus();
}

const ZUVABrand *CZUVABeadChooser::Brand() const
{
    return ZUVAFindBrand(m_pSeries->currentData().toString().toStdString());
}

void CZUVABeadChooser::FillBeads()
{
    m_pList->clear();
    if (const ZUVABrand *brand = Brand())
        for (std::size_t i = 0; i < brand->beads.size(); ++i) {
            const ZUVABead &bead = brand->beads[i];
            // Passing the list as the parent appends the item and hands over its ownership, so
            // clear() deletes it.
            auto *item = new QListWidgetItem(
                BeadIcon(bead), QString::fromStdString(bead.code) + '\n' + QString::fromStdString(bead.name), m_pList);
            item->setData(Qt::UserRole, int(i));
            item->setToolTip(ZUVADescribeBead(*brand, bead));
        }
    Filter();
}

// An item shows when its material and the text both match; the text may stand anywhere in the code
// or the name, in either case. With no text the first bead of the material becomes current, and
// with no match at all there is no current item and both buttons are disabled.
void CZUVABeadChooser::Filter()
{
    const ZUVABrand *brand = Brand();
    const QString wanted = m_pSearch->text().trimmed();
    const int material = m_pMaterial->currentData().toInt();
    QListWidgetItem *first = nullptr, *exact = nullptr;
    for (int row = 0; brand && row < m_pList->count(); ++row) {
        QListWidgetItem *item = m_pList->item(row);
        const ZUVABead &bead = brand->beads[std::size_t(item->data(Qt::UserRole).toInt())];
        const QString code = QString::fromStdString(bead.code);
        const bool shown = (material == kAnyMaterial || int(bead.material) == material) &&
                           (wanted.isEmpty() || code.contains(wanted, Qt::CaseInsensitive) ||
                            QString::fromStdString(bead.name).contains(wanted, Qt::CaseInsensitive));
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
        if (shown && !exact && code.compare(wanted, Qt::CaseInsensitive) == 0)
            exact = item;
    }
    // A code typed whole is the bead meant ("C13", not "C130").
    m_pList->setCurrentItem(exact ? exact : first);
    // Done here as well as in the currentRowChanged slot, because that signal is not sent when the
    // current row stays the same.
    const bool any = m_pList->currentItem() != nullptr;
    m_pChoose->setEnabled(any);
    m_pAdd->setEnabled(any && m_bCanAdd);
}

void CZUVABeadChooser::Finish(bool add)
{
    const ZUVABrand *brand = Brand();
    QListWidgetItem *item = m_pList->currentItem();
    // Activating an item comes here without passing a button, so the buttons' conditions are
    // tested again.
    if (!brand || !item || item->isHidden() || (add && !m_bCanAdd))
        return;
    m_pChosen = &brand->beads[std::size_t(item->data(Qt::UserRole).toInt())];
    m_bAdd = add;
    accept();
}

#include "moc_ZUVABeadChooser.cpp"
