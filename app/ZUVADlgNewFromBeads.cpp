/*
 * Asks for a bead series and the size of an empty design. The series drives the rest: it decides
 * whether OK is enabled, proposes a board's size and words the note on how many colors the palette
 * takes. m_bSizeTouched tells a size the person set from one the dialog proposed, so that a
 * proposal does not replace the person's own.
 */
#include "app/ZUVADlgNewFromBeads.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ZUVABrandPalettes.h"
#include "design/ZUVAData.h"
#include "design/ZUVAPegboard.h"
#include "import/ZUVAImportDesign.h"

namespace {

// A series' own board is the size a new design of its beads starts at; a
// table of one's own has none, so the first board's.
QSize StartingSize(const ZUVABrand &brand)
{
    const ZUVANamedBoard &board = kZUVANamedBoards[0];
    if (brand.series == nullptr)
        return QSize(board.columns, board.rows);
    const ZUVAPegboard own = ZUVASeriesBoard(*brand.series);
    return QSize(own.columns, own.rows);
}

}  // namespace

CZUVADlgNewFromBeads::CZUVADlgNewFromBeads(const std::string &series, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("ビーズで新規作成"));
    m_pSeries = new QComboBox(this);
    for (const ZUVABrand &brand : ZUVAOfferedBrands())
        m_pSeries->addItem(brand.title, QString::fromStdString(brand.name));
    // findData gives -1 for a series not offered; max turns that into 0, the first entry, where -1
    // would leave nothing selected.
    m_pSeries->setCurrentIndex(std::max(0, m_pSeries->findData(QString::fromStdString(series))));
    auto sideBox = [this] {
        auto *box = new QSpinBox(this);
        // The range goes before the connection: it moves the value from 0 to 1, and a connected
        // signal would take that for the person's size and keep SeriesChanged from filling in the
        // first proposal.
        box->setRange(1, CZUVAData::kMaxBoardSide);
        connect(box, &QSpinBox::valueChanged, this, [this] { m_bSizeTouched = true; });
        return box;
    };
    m_pAcross = sideBox();
    m_pDown = sideBox();
    m_pCount = new QLabel(this);
    m_pCount->setWordWrap(true);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(tr("シリーズ(&R):"), m_pSeries);
    form->addRow(tr("横のピン数(&W):"), m_pAcross);
    form->addRow(tr("縦のピン数(&H):"), m_pDown);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pCount);
    layout->addWidget(m_pButtons);

    connect(m_pSeries, &QComboBox::currentIndexChanged, this, &CZUVADlgNewFromBeads::SeriesChanged);
    SeriesChanged();
    m_bSizeTouched = false;
}

std::string CZUVADlgNewFromBeads::BrandName() const
{
    return m_pSeries->currentData().toString().toStdString();
}

int CZUVADlgNewFromBeads::Across() const
{
    return m_pAcross->value();
}

int CZUVADlgNewFromBeads::Down() const
{
    return m_pDown->value();
}

void CZUVADlgNewFromBeads::SeriesChanged()
{
    const ZUVABrand *brand = ZUVAFindBrand(BrandName());
    m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(brand != nullptr && !brand->beads.empty());
    if (brand == nullptr)
        return;
    // Touching one box keeps both: after 40 is typed across, the value down stays too when the
    // series changes.
    if (!m_bSizeTouched) {
        const QSize size = StartingSize(*brand);
        m_pAcross->setValue(size.width());
        m_pDown->setValue(size.height());
        // The setValue calls raise the flag through the boxes' own signal. Left raised, the first
        // proposal would pass for the person's size and no later series could propose its board.
        m_bSizeTouched = false;
    }
    // A palette holds fewer colors than the largest series has beads: the
    // rest are left out, and the person is told so before choosing.
    const int beads = int(brand->beads.size());
    m_pCount->setText(beads > kZUVADesignMaxColors
                          ? tr("パレットは %1 色までなので、このシリーズの %2 色のうち最初の %1 色が入ります。")
                                .arg(kZUVADesignMaxColors)
                                .arg(beads)
                          : tr("パレットにこのシリーズの %1 色が入ります。").arg(beads));
}

#include "moc_ZUVADlgNewFromBeads.cpp"
