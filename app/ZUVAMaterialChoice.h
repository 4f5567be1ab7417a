#pragma once
// The materials a design may use, one check box each; solid and pearl
// checked to begin with, as a picture import has them.
#include <QWidget>
#include <array>
#include <set>

#include "import/ZUVABeadMaterial.h"

class QCheckBox;

class CZUVAMaterialChoice : public QWidget {
    Q_OBJECT
public:
    explicit CZUVAMaterialChoice(QWidget *parent = nullptr);

    std::set<ZUVABeadMaterial> Materials() const;
    void SetMaterials(const std::set<ZUVABeadMaterial> &materials);
    QCheckBox *GetBox(ZUVABeadMaterial material) const;

signals:
    void Changed();

private:
    std::array<QCheckBox *, kZUVABeadMaterials.size()> m_Boxes{};
};
