#pragma once
// The pattern's own texts (page texts and its messages), translated in the
// context "ZUVAPattern": ZUVAPatternText::tr("...").
#include <QCoreApplication>

struct ZUVAPatternText {
    Q_DECLARE_TR_FUNCTIONS(ZUVAPattern)
};
