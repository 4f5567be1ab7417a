#pragma once
// Which beads of a palette a design may use: the materials wanted, codes
// left out, or only the codes the user owns. The palette is narrowed before
// any color is matched, so a bead left out can never be chosen.
#include <set>
#include <string>
#include <string_view>

#include "import/ZUVABeadPalette.h"

struct ZUVABeadSelection {
    std::set<ZUVABeadMaterial> materials = {ZUVABeadMaterial::Solid, ZUVABeadMaterial::Pearl};
    std::set<std::string, std::less<>> excluded;  // codes never to use
    bool onlyListed = false;                       // use only the codes in listed
    std::set<std::string, std::less<>> listed;
};

// Reads a comma list of material words ("solid,pearl"). Returns an empty
// text on success, else what is wrong.
std::string ZUVAParseMaterialList(std::string_view text, std::set<ZUVABeadMaterial> &materials);

// The codes of a comma list, each trimmed; empty entries are skipped.
std::set<std::string, std::less<>> ZUVASplitCodeList(std::string_view text);

// Reads a file of codes, one a line (spaces around a code, empty lines and
// lines starting with '#' skipped). Returns an empty text on success, else
// what is wrong.
std::string ZUVAReadCodeFile(const std::string &path, std::set<std::string, std::less<>> &codes);

// Narrows palette to the beads selection allows, keeping their order. Returns
// an empty text on success, else what is wrong: codes of which none is in
// the palette, or no bead left.
std::string ZUVASelectBeads(ZUVABeadPalette &palette, const ZUVABeadSelection &selection);
