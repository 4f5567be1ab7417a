/*
 * Turns materials into words and back, with one switch as the single source of the spelling, so
 * parsing and the list in messages follow it.
 */
#include "import/ZUVABeadMaterial.h"

#include <cctype>

const char *ZUVABeadMaterialWord(ZUVABeadMaterial material)
{
    switch (material) {
    case ZUVABeadMaterial::Solid: return "solid";
    case ZUVABeadMaterial::Pearl: return "pearl";
    case ZUVABeadMaterial::Translucent: return "translucent";
    case ZUVABeadMaterial::Neon: return "neon";
    case ZUVABeadMaterial::Glitter: return "glitter";
    case ZUVABeadMaterial::Metallic: return "metallic";
    case ZUVABeadMaterial::Glow: return "glow";
    }
    // Reached just for a value that is none of the enumerators.
    return "solid";
}

bool ZUVAParseBeadMaterial(std::string_view word, ZUVABeadMaterial &material)
{
    for (const ZUVABeadMaterial candidate : kZUVABeadMaterials) {
        const std::string_view known = ZUVABeadMaterialWord(candidate);
        if (word.size() != known.size())
            continue;
        bool same = true;
        // Lowercases the input alone, so the words in the switch must stay lower case. The cast
        // keeps std::tolower from getting a negative char, which is undefined.
        for (std::size_t i = 0; i < word.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(word[i])) == known[i];
        if (same) {
            material = candidate;
            return true;
        }
    }
    return false;
}

std::string ZUVABeadMaterialWords()
{
    std::string words;
    for (std::size_t i = 0; i < kZUVABeadMaterials.size(); ++i) {
        // The joiner goes before a word: " and " before the last, a comma before the others.
        if (i > 0)
            words += i + 1 == kZUVABeadMaterials.size() ? " and " : ", ";
        words += ZUVABeadMaterialWord(kZUVABeadMaterials[i]);
    }
    return words;
}
