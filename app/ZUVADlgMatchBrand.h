#pragma once
// "ブランドの色に合わせる": the brand and the materials whose beads the
// design's colors are to become.
#include <QDialog>
#include <string>

#include "import/ZUVABeadPalette.h"

class CZUVAMaterialChoice;
class QComboBox;
class QDialogButtonBox;

class CZUVADlgMatchBrand : public QDialog {
    Q_OBJECT
public:
    explicit CZUVADlgMatchBrand(QWidget *parent);

    // The chosen brand's name ("perler") and the beads of it the chosen
    // materials allow.
    std::string BrandName() const;
    ZUVABeadPalette Beads() const;

    QComboBox *BrandBox() const { return m_pBrand; }
    CZUVAMaterialChoice *Materials() const { return m_pMaterials; }
    QDialogButtonBox *Buttons() const { return m_pButtons; }

private:
    void UpdateOkButton();

    QComboBox *m_pBrand = nullptr;
    CZUVAMaterialChoice *m_pMaterials = nullptr;
    QDialogButtonBox *m_pButtons = nullptr;
};
