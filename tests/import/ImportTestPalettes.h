#pragma once
// The bead palettes that come with the program, read from the source tree.
#include <QtTest>
#include <string>

#include "import/ZUVABeadPalette.h"

inline ZUVABeadPalette BundledPalette(const char *name)
{
    ZUVABeadPalette palette;
    const std::string error =
        ZUVALoadBeadPalette(name, {QFINDTESTDATA("../../import/palettes").toStdString()}, palette);
    if (!error.empty())
        qFatal("%s", error.c_str());
    return palette;
}
