/*
 * Shows the beads owned of a series as an editable table and saves the changed counts, one file
 * per series. m_Stocks holds the working counts of the series visited and m_Read what was first
 * loaded for them; the table shows the entry of m_strShown, and KeepShown must copy its edits back
 * before another series is shown or anything is saved. Import and subtraction go the other way:
 * they replace the entry and let ShowSeries rebuild the table. Files are written only by Save,
 * which OK runs before closing.
 */
#include "app/ZUVADlgStock.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "app/ZUVABrandPalettes.h"

namespace {

// Counts are typed as whole numbers from 0 to what a stock file may hold.
class CountDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the box is made here: the base class moves the count between model and editor through
    // the spin box's value property.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *box = new QSpinBox(parent);
        box->setFrame(false);
        box->setRange(0, int(kZUVAMaxStockCount));
        return box;
    }
};

QIcon SwatchIcon(const ZUVABead &bead)
{
    // The transparent ground lets the row's background show around the circle, and the margin of
    // one pixel keeps its smoothed outline from being cut off.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(96, 96, 96));
    painter.setBrush(QColor(bead.r, bead.g, bead.b));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    return QIcon(pixmap);
}

}  // namespace

CZUVADlgStock::CZUVADlgStock(QWidget *parent, const std::string &series, std::function<void(const QString &)> tell)
    : QDialog(parent), m_Tell(std::move(tell))
{
    setWindowTitle(tr("手持ちのビーズ"));
    m_pSeries = new QComboBox(this);
    for (const ZUVABrand &brand : ZUVAOfferedBrands())
        m_pSeries->addItem(brand.title, QString::fromStdString(brand.name));
    // A series not offered leaves the first entry selected.
    if (const int at = m_pSeries->findData(QString::fromStdString(series)); at >= 0)
        m_pSeries->setCurrentIndex(at);
    m_pFilter = new QLineEdit(this);
    m_pFilter->setObjectName(QStringLiteral("filter"));
    m_pFilter->setClearButtonEnabled(true);
    m_pFilter->setPlaceholderText(tr("コードか名前の一部"));

    m_pModel = new QStandardItemModel(0, 5, this);
    m_pModel->setHorizontalHeaderLabels({tr("色"), tr("コード"), tr("名前"), tr("素材"), tr("個数")});
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Column -1 matches the text against all columns, so 12 also finds a row whose count contains
    // 12.
    m_pProxy->setFilterKeyColumn(-1);
    // Sorting compares UserRole, not the text shown, so each cell must carry a key there; the
    // swatch has no text to sort by.
    m_pProxy->setSortRole(Qt::UserRole);
    m_pTable = new QTableView(this);
    m_pTable->setModel(m_pProxy);
    m_pTable->setSortingEnabled(true);
    m_pTable->sortByColumn(-1, Qt::AscendingOrder);  // the series' own order until a heading is clicked
    m_pTable->setItemDelegateForColumn(Count, new CountDelegate(m_pTable));
    m_pTable->verticalHeader()->hide();
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_pTable->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);

    auto *importButton = new QPushButton(tr("CSV を読み込む(&I)..."), this);
    m_pSubtract = new QPushButton(tr("この図案の分を引く"), this);
    m_pSubtract->setEnabled(false);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &CZUVADlgStock::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(tr("シリーズ(&R):"), m_pSeries);
    form->addRow(tr("絞り込み(&F):"), m_pFilter);
    auto *actions = new QHBoxLayout;
    actions->addWidget(importButton);
    actions->addWidget(m_pSubtract);
    actions->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pTable, 1);
    layout->addLayout(actions);
    layout->addWidget(m_pButtons);
    resize(560, 560);

    // A count typed in sorts as a number.
    connect(m_pModel, &QStandardItemModel::itemChanged, this, [](QStandardItem *item) {
        // Setting the key emits itemChanged again; the comparison ends that second round, as both
        // roles are equal by then.
        if (item->column() == Count && item->data(Qt::UserRole) != item->data(Qt::EditRole))
            item->setData(item->data(Qt::EditRole), Qt::UserRole);
    });
    connect(m_pFilter, &QLineEdit::textChanged, m_pProxy, &QSortFilterProxyModel::setFilterFixedString);
    connect(m_pSeries, &QComboBox::currentIndexChanged, this, [this] {
        // The box already names the new series, but m_strShown and the table still belong to the
        // old one. ShowSeries first would lose the edits.
        KeepShown();
        ShowSeries();
    });
    connect(importButton, &QPushButton::clicked, this, &CZUVADlgStock::ImportChosenFile);
    connect(m_pSubtract, &QPushButton::clicked, this, &CZUVADlgStock::SubtractDesign);
    ShowSeries();
}

std::string CZUVADlgStock::Series() const
{
    return m_pSeries->currentData().toString().toStdString();
}

void CZUVADlgStock::SetDesignBeads(const std::string &series, const ZUVABeadStock &need)
{
    m_strDesignSeries = series;
    m_DesignNeed = need;
    // ShowSeries repeats this test, so the button follows when the person moves to another series
    // and back.
    m_pSubtract->setEnabled(!need.empty() && series == m_strShown);
}

ZUVABeadStock CZUVADlgStock::Shown() const
{
    ZUVABeadStock stock;
    // Reads the model behind the proxy, so rows hidden by the filter count too. Beads with a count
    // of 0 are left out: a missing code means none owned.
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const std::int64_t count = m_pModel->item(row, Count)->data(Qt::EditRole).toLongLong();
        if (count > 0)
            stock[m_pModel->item(row, Code)->text().toStdString()] = count;
    }
    return stock;
}

void CZUVADlgStock::KeepShown()
{
    if (!m_strShown.empty())
        m_Stocks[m_strShown] = Shown();
}

void CZUVADlgStock::ShowSeries()
{
    m_strShown = Series();
    const ZUVABrand *brand = ZUVAFindBrand(m_strShown);
    // The file is read on the first visit only; later visits find the entry in m_Stocks, with
    // edits not yet saved.
    if (!m_Stocks.contains(m_strShown)) {
        ZUVABeadStock stock;
        const std::string path = ZUVAStockPath(m_strShown);
        // No file yet is no beads yet; a file that cannot be read is said.
        if (QFileInfo::exists(QString::fromStdString(path))) {
            if (const std::string error = ZUVAReadStockFile(path, stock); !error.empty())
                m_Tell(QString::fromStdString(error));
        }
        m_Stocks[m_strShown] = stock;
        // Both copies start equal, so Save can tell a changed series from one merely looked at.
        m_Read[m_strShown] = stock;
    }
    const ZUVABeadStock &stock = m_Stocks[m_strShown];
    // Removing the rows keeps the headings, which the model's clear() would drop.
    m_pModel->removeRows(0, m_pModel->rowCount());
    if (brand != nullptr) {
        int order = 0;
        for (const ZUVABead &bead : brand->beads) {
            auto *swatch = new QStandardItem(SwatchIcon(bead), QString());
            swatch->setData(order++, Qt::UserRole);  // the series' order
            // Two hex digits per channel, padded with 0: 255, 128, 0 gives #ff8000.
            swatch->setToolTip(QStringLiteral("#%1%2%3")
                                   .arg(bead.r, 2, 16, QLatin1Char('0'))
                                   .arg(bead.g, 2, 16, QLatin1Char('0'))
                                   .arg(bead.b, 2, 16, QLatin1Char('0')));
            auto *code = new QStandardItem(QString::fromStdString(bead.code));
            code->setData(code->text(), Qt::UserRole);
            auto *name = new QStandardItem(QString::fromStdString(bead.name));
            name->setData(name->text(), Qt::UserRole);
            auto *material = new QStandardItem(ZUVAMaterialText(bead.material));
            material->setData(material->text(), Qt::UserRole);
            auto *count = new QStandardItem;
            const auto it = stock.find(bead.code);
            count->setData(qlonglong(it == stock.end() ? 0 : it->second), Qt::EditRole);
            // The sort key is set by hand because an item not yet in a model emits no itemChanged.
            count->setData(qlonglong(it == stock.end() ? 0 : it->second), Qt::UserRole);
            count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            for (QStandardItem *item : {swatch, code, name, material})
                item->setEditable(false);
            m_pModel->appendRow({swatch, code, name, material, count});
        }
    }
    m_pTable->resizeColumnToContents(Swatch);
    m_pTable->resizeColumnToContents(Code);
    m_pSubtract->setEnabled(!m_DesignNeed.empty() && m_strDesignSeries == m_strShown);
}

void CZUVADlgStock::ImportChosenFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("手持ちのビーズの CSV"), QString(),
                                                      tr("CSV ファイル (*.csv *.txt);;すべてのファイル (*)"));
    if (!path.isEmpty())
        ImportFile(path);
}

bool CZUVADlgStock::ImportFile(const QString &path)
{
    ZUVABeadStock read;
    // The file goes into a local stock and is checked first, so a refused import leaves the counts
    // as they were.
    if (const std::string error = ZUVAReadStockFile(path.toStdString(), read); !error.empty()) {
        m_Tell(tr("CSV を読み込めません: %1").arg(QString::fromStdString(error)));
        return false;
    }
    const ZUVABrand *brand = ZUVAFindBrand(m_strShown);
    if (brand != nullptr) {
        // One foreign code refuses the whole file: it would get no row in the table, and Shown
        // would then drop it.
        if (const std::string code = ZUVAUnknownStockCode(read, brand->beads); !code.empty()) {
            m_Tell(tr("CSV のコード '%1' は %2 にありません。").arg(QString::fromStdString(code), brand->title));
            return false;
        }
    }
    m_Stocks[m_strShown] = read;  // the file is the whole stock: codes it lacks have none
    // KeepShown must not run before this, as it would put the table's old counts over the imported
    // ones.
    ShowSeries();
    return true;
}

bool CZUVADlgStock::SubtractDesign()
{
    if (m_DesignNeed.empty() || m_strDesignSeries != m_strShown)
        return false;
    // Starts from the table, since m_Stocks lacks the counts typed since the series was shown.
    ZUVABeadStock stock = Shown();
    QStringList short_;
    // All codes are checked before any is subtracted, so it is the whole design or nothing: with
    // 30 owned and 50 needed, the code is listed as 20 short and no count changes.
    for (const auto &[code, need] : m_DesignNeed) {
        const std::int64_t have = stock.contains(code) ? stock.at(code) : 0;
        if (have < need)
            short_ << tr("%1 (%2 個足りません)").arg(QString::fromStdString(code)).arg(qlonglong(need - have));
    }
    if (!short_.isEmpty()) {
        m_Tell(tr("手持ちが 0 より少なくなるので、この図案の分は引けません: %1").arg(short_.join(tr("、"))));
        return false;
    }
    // No count can fall below 0 after the check above; 50 owned and 50 needed leaves an entry of
    // 0, which the next KeepShown drops.
    for (const auto &[code, need] : m_DesignNeed)
        stock[code] -= need;
    m_Stocks[m_strShown] = stock;
    ShowSeries();
    return true;
}

bool CZUVADlgStock::Save()
{
    KeepShown();
    for (const auto &[series, stock] : m_Stocks) {
        // An unchanged series is skipped, so looking at one writes no file.
        if (stock == m_Read[series])
            continue;
        const ZUVABrand *brand = ZUVAFindBrand(series);
        const std::string error =
            ZUVAWriteStockFile(ZUVAStockPath(series), stock, brand != nullptr ? brand->beads : ZUVABeadPalette{});
        if (!error.empty()) {
            m_Tell(tr("手持ちのビーズを保存できません: %1").arg(QString::fromStdString(error)));
            // Series written before the failure stay written. m_Read is not updated, so a second
            // try writes them again.
            return false;
        }
    }
    return true;
}

void CZUVADlgStock::accept()
{
    // A failed save leaves the dialog open with its counts, so the person can try again or cancel.
    if (Save())
        QDialog::accept();
}

#include "moc_ZUVADlgStock.cpp"
