/*
 * Lets the person pick a bead brand and materials, and turns the two into the palette of beads
 * that both allow. A change in either control works that palette out anew, and OK is enabled only
 * while it holds a bead. The palette is not stored: each call computes it from the controls, so it
 * matches what they show at that moment.
 */
#include "app/ZUVADlgMatchBrand.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ZUVABrandPalettes.h"
#include "app/ZUVAMaterialChoice.h"
#include "import/ZUVABeadSelection.h"

CZUVADlgMatchBrand::CZUVADlgMatchBrand(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("ブランドの色に合わせる"));
    m_pBrand = new QComboBox(this);
    for (const ZUVABrand &brand : ZUVAOfferedBrands())
        m_pBrand->addItem(brand.title, QString::fromStdString(brand.name));
    m_pMaterials = new CZUVAMaterialChoice(this);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(tr("ブランド(&R):"), m_pBrand);
    form->addRow(tr("素材:"), m_pMaterials);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pButtons);

    connect(m_pBrand, &QComboBox::currentIndexChanged, this, &CZUVADlgMatchBrand::UpdateOkButton);
    connect(m_pMaterials, &CZUVAMaterialChoice::Changed, this, &CZUVADlgMatchBrand::UpdateOkButton);
    // The first brand became current before the signals were connected, so OK gets its starting
    // state here.
    UpdateOkButton();
}

std::string CZUVADlgMatchBrand::BrandName() const
{
    return m_pBrand->currentData().toString().toStdString();
}

ZUVABeadPalette CZUVADlgMatchBrand::Beads() const
{
    const ZUVABrand *brand = ZUVAFindBrand(BrandName());
    if (brand == nullptr)
        return {};
    ZUVABeadPalette beads = brand->beads;
    ZUVABeadSelection selection;
    selection.materials = m_pMaterials->Materials();
    // A message from the selection gives an empty palette, just as an unknown brand does, so
    // UpdateOkButton needs one test for both.
    if (!ZUVASelectBeads(beads, selection).empty())
        return {};
    return beads;
}

void CZUVADlgMatchBrand::UpdateOkButton()
{
    // No bead to match to: nothing to do.
    m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(!Beads().empty());
}

#include "moc_ZUVADlgMatchBrand.cpp"
