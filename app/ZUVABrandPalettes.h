#pragma once
// The bead series the editor offers: the bundled series of the catalog
// (import/ZUVABeadSeries.h), read once, then the person's own tables, read
// again whenever one is added or removed; with the words that name a
// brand, a material and a bead to the person.
#include <QString>
#include <string>
#include <vector>

#include "design/ZUVATypes.h"
#include "import/ZUVABeadPalette.h"
#include "import/ZUVABeadSeries.h"

struct ZUVABrand {
    std::string name;  // as zuvaimport's --palette takes it ("hama")
    QString shown;     // as a person knows it ("Hama")
    QString title;     // which of its beads ("Hama midi (5 mm)")
    ZUVABeadPalette beads;
    const ZUVABeadSeries *series = nullptr;  // null for a table of one's own
};

// The bundled series whose palette could be read, in catalog order, then
// the person's own tables by name. A reference stays good until the next
// ZUVAReloadUserBrands.
const std::vector<ZUVABrand> &ZUVAOfferedBrands();
const ZUVABrand *ZUVAFindBrand(const std::string &name);
// Reads the person's own tables again (after one is added or removed).
void ZUVAReloadUserBrands();

// A material as the person reads it.
QString ZUVAMaterialText(ZUVABeadMaterial material);

// "Hama H24 Translucent Purple (translucent)": brand, code, name, material.
QString ZUVADescribeBead(const ZUVABrand &brand, const ZUVABead &bead);

// The brand whose beads every color is exactly: preferred first (the brand
// last chosen for the design, maybe a table of one's own), then the bundled
// series as ZUVAGuessSeries orders them. Null when none; beads then stays
// empty, else it gets the bead of every color.
const ZUVABrand *ZUVARecognizeBrand(const std::vector<COLORREF> &colors, const std::string &preferred,
                                    std::vector<const ZUVABead *> &beads);
