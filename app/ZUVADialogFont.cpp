#include "app/ZUVADialogFont.h"

#include <QFontDatabase>
#include <QStringList>

QFont ZUVADialogFont()
{
    QStringList families{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")};
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    if (!japanese.isEmpty())
        families << japanese.first();
    QFont font;
    font.setFamilies(families);
    font.setPointSize(9);
    return font;
}
