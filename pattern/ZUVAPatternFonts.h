#pragma once
// The fonts of the pattern's pages, loaded from the files the package
// depends on so that every machine draws and embeds the same glyphs:
// DejaVu Sans for symbols, codes and numbers, IPA Gothic for Japanese text.
#include <QFont>

struct ZUVAPatternFonts {
    QString symbols;   // family of the symbols and Latin text
    QString japanese;  // family of the Japanese text
    bool loaded = false;
};

// Loads both fonts once per process (a QGuiApplication must exist).
const ZUVAPatternFonts &ZUVALoadPatternFonts();

// A font for page text at a size in points: Latin glyphs from DejaVu Sans,
// the rest from IPA Gothic.
QFont ZUVAPatternTextFont(double points, bool bold = false);
// The font of the symbols alone.
QFont ZUVAPatternSymbolFont(double points);
