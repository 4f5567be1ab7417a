#pragma once
// The symbols that tell the colors apart on a pattern without their color:
// one a color, shapes first, then letters and signs chosen so that no two
// are taken for each other (no 0 and O, no 1, l and I, no 5 and S).
#include <QString>
#include <vector>

// The symbol of the n-th color used in a design (0-based, in palette order):
// one character while the list lasts, then a letter with a digit.
QString ZUVAPatternSymbol(int n);

// Every palette index of a design with its symbol; indices with no bead
// (and index 0) get an empty text.
std::vector<QString> ZUVAPatternSymbols(const std::vector<int> &countsByIndex);
