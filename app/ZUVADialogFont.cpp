/*
 * Takes the family list from the palette renderer's helper and sets 9 points.
 */
#include "app/ZUVADialogFont.h"

#include "render/ZUVAPaletteLook.h"

QFont ZUVADialogFont()
{
    QFont font;
    font.setFamilies(ZUVAJapaneseFontFamilies(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")));
    font.setPointSize(9);
    return font;
}
