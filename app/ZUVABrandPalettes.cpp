#include "app/ZUVABrandPalettes.h"

#include <QCoreApplication>
#include <QDir>

#include "import/ZUVAMatchToBrand.h"
#include "import/ZUVAPaletteFolders.h"

namespace {

// What a brand is called on its boxes, by the name of its palette.
QString ShownName(const std::string &name)
{
    if (name == "hama")
        return QStringLiteral("Hama");
    if (name == "perler")
        return QStringLiteral("Perler");
    if (name == "artkal-s")
        return QStringLiteral("Artkal");
    if (name == "nabbi")
        return QStringLiteral("Nabbi");
    return QString::fromStdString(name);
}

}  // namespace

const std::vector<ZUVABrand> &ZUVABundledBrands()
{
    static const std::vector<ZUVABrand> brands = [] {
        std::vector<ZUVABrand> read;
        const std::vector<std::string> folders = ZUVABundledPaletteFolders();
        for (const ZUVABundledPalette &bundled : kZUVABundledPalettes) {
            ZUVABrand brand{bundled.name, ShownName(bundled.name), QString::fromUtf8(bundled.title), {}};
            // A palette that cannot be read is simply not offered.
            if (ZUVALoadBeadPalette(bundled.name, folders, brand.beads).empty() && !brand.beads.empty())
                read.push_back(std::move(brand));
        }
        return read;
    }();
    return brands;
}

const ZUVABrand *ZUVAFindBrand(const std::string &name)
{
    for (const ZUVABrand &brand : ZUVABundledBrands())
        if (brand.name == name)
            return &brand;
    return nullptr;
}

QString ZUVAMaterialText(ZUVABeadMaterial material)
{
    switch (material) {
    case ZUVABeadMaterial::Solid:
        return QCoreApplication::translate("ZUVABeadMaterial", "不透明");
    case ZUVABeadMaterial::Pearl:
        return QCoreApplication::translate("ZUVABeadMaterial", "パール");
    case ZUVABeadMaterial::Translucent:
        return QCoreApplication::translate("ZUVABeadMaterial", "半透明");
    case ZUVABeadMaterial::Neon:
        return QCoreApplication::translate("ZUVABeadMaterial", "ネオン");
    case ZUVABeadMaterial::Glitter:
        return QCoreApplication::translate("ZUVABeadMaterial", "ラメ");
    case ZUVABeadMaterial::Metallic:
        return QCoreApplication::translate("ZUVABeadMaterial", "メタリック");
    case ZUVABeadMaterial::Glow:
        return QCoreApplication::translate("ZUVABeadMaterial", "蓄光");
    }
    return {};
}

QString ZUVADescribeBead(const ZUVABrand &brand, const ZUVABead &bead)
{
    //: A bead: brand, code, name and material ("Hama H24 Translucent Purple (translucent)").
    return QCoreApplication::translate("ZUVABrandPalettes", "%1 %2 %3 (%4)")
        .arg(brand.shown, QString::fromStdString(bead.code), QString::fromStdString(bead.name),
             ZUVAMaterialText(bead.material));
}

const ZUVABrand *ZUVARecognizeBrand(const std::vector<COLORREF> &colors, const std::string &preferred,
                                    std::vector<const ZUVABead *> &beads)
{
    beads.clear();
    if (colors.empty())
        return nullptr;
    std::vector<const ZUVABrand *> order;
    if (const ZUVABrand *first = ZUVAFindBrand(preferred))
        order.push_back(first);
    for (const ZUVABrand &brand : ZUVABundledBrands())
        order.push_back(&brand);
    for (const ZUVABrand *brand : order) {
        beads = ZUVAExactBeads(colors, brand->beads);
        if (!beads.empty())
            return brand;
    }
    return nullptr;
}
