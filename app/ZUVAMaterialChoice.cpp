/*
 * Shows a check box for each entry of kZUVABeadMaterials, four to a row, and turns their states
 * into a set of materials and back. Box i stands for entry i throughout, so the constructor must
 * fill m_Boxes before any other method uses it.
 */
#include "app/ZUVAMaterialChoice.h"

#include <QCheckBox>
#include <QGridLayout>

#include "app/ZUVABrandPalettes.h"

CZUVAMaterialChoice::CZUVAMaterialChoice(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    constexpr int kColumns = 4;
    for (std::size_t i = 0; i < kZUVABeadMaterials.size(); ++i) {
        auto *box = new QCheckBox(ZUVAMaterialText(kZUVABeadMaterials[i]), this);
        box->setObjectName(QString::fromUtf8(ZUVABeadMaterialWord(kZUVABeadMaterials[i])));
        // Box 5, for example, lands in row 1, column 1.
        grid->addWidget(box, int(i) / kColumns, int(i) % kColumns);
        connect(box, &QCheckBox::toggled, this, &CZUVAMaterialChoice::Changed);
        m_Boxes[i] = box;
    }
    SetMaterials({ZUVABeadMaterial::Solid, ZUVABeadMaterial::Pearl});
}

std::set<ZUVABeadMaterial> CZUVAMaterialChoice::Materials() const
{
    std::set<ZUVABeadMaterial> materials;
    for (std::size_t i = 0; i < kZUVABeadMaterials.size(); ++i)
        if (m_Boxes[i]->isChecked())
            materials.insert(kZUVABeadMaterials[i]);
    return materials;
}

void CZUVAMaterialChoice::SetMaterials(const std::set<ZUVABeadMaterial> &materials)
{
    // Each box that flips emits Changed at once, so going from solid and pearl to an empty set
    // emits it twice, and Materials() read at the first still holds pearl or solid.
    for (std::size_t i = 0; i < kZUVABeadMaterials.size(); ++i)
        m_Boxes[i]->setChecked(materials.contains(kZUVABeadMaterials[i]));
}

QCheckBox *CZUVAMaterialChoice::GetBox(ZUVABeadMaterial material) const
{
    for (std::size_t i = 0; i < kZUVABeadMaterials.size(); ++i)
        if (kZUVABeadMaterials[i] == material)
            return m_Boxes[i];
    return nullptr;
}

#include "moc_ZUVAMaterialChoice.cpp"
