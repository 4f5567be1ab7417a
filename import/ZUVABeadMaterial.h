#pragma once
// What a bead is made of, as far as it matters to the look of a design:
// a translucent or glowing bead does not show its color like a solid one.
#include <array>
#include <string>
#include <string_view>

enum class ZUVABeadMaterial { Solid, Pearl, Translucent, Neon, Glitter, Metallic, Glow };

inline constexpr std::array<ZUVABeadMaterial, 7> kZUVABeadMaterials = {
    ZUVABeadMaterial::Solid,  ZUVABeadMaterial::Pearl,    ZUVABeadMaterial::Translucent, ZUVABeadMaterial::Neon,
    ZUVABeadMaterial::Glitter, ZUVABeadMaterial::Metallic, ZUVABeadMaterial::Glow};

// The word of a material in palette files and on the command line ("pearl").
const char *ZUVABeadMaterialWord(ZUVABeadMaterial material);

// The material of a word, in any case; false for a word that names none.
bool ZUVAParseBeadMaterial(std::string_view word, ZUVABeadMaterial &material);

// "solid, pearl, ... and glow": for messages that list the choices.
std::string ZUVABeadMaterialWords();
