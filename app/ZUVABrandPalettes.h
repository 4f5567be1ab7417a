#pragma once
// The bead brands the editor offers: the bundled palettes, read once, with
// the words that name a brand, a material and a bead to the person.
#include <QString>
#include <string>
#include <vector>

#include "design/ZUVATypes.h"
#include "import/ZUVABeadPalette.h"

struct ZUVABrand {
    std::string name;  // as zuvaimport's --palette takes it ("hama")
    QString shown;     // as a person knows it ("Hama")
    QString title;     // which of its beads ("Hama midi (5 mm)")
    ZUVABeadPalette beads;
};

// The bundled brands whose palette could be read, in the bundled order.
const std::vector<ZUVABrand> &ZUVABundledBrands();
const ZUVABrand *ZUVAFindBrand(const std::string &name);

// A material as the person reads it.
QString ZUVAMaterialText(ZUVABeadMaterial material);

// "Hama H24 Translucent Purple (translucent)": brand, code, name, material.
QString ZUVADescribeBead(const ZUVABrand &brand, const ZUVABead &bead);

// The brand whose beads every color is exactly: preferred first (the brand
// last chosen for the design), then the bundled brands in order. Null when
// none; beads then stays empty, else it gets the bead of every color.
const ZUVABrand *ZUVARecognizeBrand(const std::vector<COLORREF> &colors, const std::string &preferred,
                                    std::vector<const ZUVABead *> &beads);
