/*
 * Keeps one list of bead brands in two parts, the bundled series first and the user's own tables
 * after them. The first lookup fills both parts; a reload cuts the list back to the bundled part
 * and reads the user's files again. Recognizing a brand from a design's colors draws on this list
 * and on the catalog. Callers get pointers into the list, so they must fetch them again after a
 * reload.
 */
#include "app/ZUVABrandPalettes.h"

#include <QCoreApplication>

#include "import/ZUVAMatchToBrand.h"
#include "import/ZUVAPaletteFolders.h"
#include "import/ZUVAUserPalettes.h"

namespace {

std::vector<ZUVABrand> &Offered()
{
    static std::vector<ZUVABrand> brands;
    return brands;
}

std::size_t &BundledCount()
{
    static std::size_t count = 0;
    return count;
}

void ReadBundled()
{
    static bool read = false;
    if (read)
        return;
    // Set before the work is done, because ZUVAReloadUserBrands below calls this function again;
    // with the flag still false the two would call each other without end.
    read = true;
    const std::span<const ZUVABeadSeries> catalog = ZUVABeadSeriesCatalog();
    const std::vector<ZUVABeadPalette> &beads = ZUVABundledSeriesBeads();
    // Palette i belongs to catalog entry i, so the loop stops at the shorter of the two.
    for (std::size_t i = 0; i < catalog.size() && i < beads.size(); ++i)
        if (!beads[i].empty())  // a palette that cannot be read is simply not offered
            Offered().push_back({catalog[i].name, QString::fromUtf8(catalog[i].brand),
                                 QString::fromUtf8(catalog[i].title), beads[i], &catalog[i]});
    // Must be taken before the reload, which cuts the list to this count; at 0 it would drop the
    // bundled brands too.
    BundledCount() = Offered().size();
    ZUVAReloadUserBrands();
}

}  // namespace

const std::vector<ZUVABrand> &ZUVAOfferedBrands()
{
    ReadBundled();
    return Offered();
}

void ZUVAReloadUserBrands()
{
    ReadBundled();
    // With 6 bundled brands and 2 tables, 8 entries shrink to 6. This also removes what the nested
    // reload inside a first ReadBundled has just added, so no table is listed twice.
    Offered().resize(BundledCount());
    for (const std::string &name : ZUVAUserPaletteNames()) {
        ZUVABrand brand{name, QString::fromStdString(name), QString::fromStdString(name), {}, nullptr};
        // A table is offered only when the reader returns an empty result and at least one bead
        // was read.
        if (ZUVAReadBeadPaletteFile(ZUVAUserPalettePath(name), brand.beads).empty() && !brand.beads.empty()) {
            //: A table of the person's own in a list of bead series ("mybeads (own table)").
            brand.title = QCoreApplication::translate("ZUVABrandPalettes", "%1 (自分の色表)").arg(brand.shown);
            Offered().push_back(std::move(brand));
        }
    }
}

const ZUVABrand *ZUVAFindBrand(const std::string &name)
{
    // The first match wins, so a bundled brand comes before a user's table of the same name.
    for (const ZUVABrand &brand : ZUVAOfferedBrands())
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
    const ZUVABrand *first = ZUVAFindBrand(preferred);
    if (first && !first->series) {  // a table of one's own: the catalog does not know it
        beads = ZUVAExactBeads(colors, first->beads);
        if (!beads.empty())
            return first;
    }
    const ZUVASeriesGuess guess = ZUVAGuessSeries(colors, preferred, ZUVABundledSeriesBeads());
    if (!guess.whole)
        return nullptr;
    const ZUVABrand *brand = ZUVAFindBrand(guess.series->name);
    if (brand)
        beads = ZUVAExactBeads(colors, brand->beads);
    // An empty beads covers both a brand that is not offered and one without the exact beads.
    return beads.empty() ? nullptr : brand;
}
