#include "render/ZUVAPaletteLook.h"

#include <QFontDatabase>

QStringList ZUVAJapaneseFontFamilies(const QString &windowsFace, const QString &ipaFace)
{
    // Asking the font database is slow, and its answer does not change.
    static const QString anyJapanese = [] {
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        return japanese.isEmpty() ? QString() : japanese.first();
    }();
    QStringList families{windowsFace, ipaFace};
    if (!anyJapanese.isEmpty())
        families << anyJapanese;
    return families;
}

namespace zuvapalette {

QFont LabelFont()
{
    QFont font;
    font.setFamilies(ZUVAJapaneseFontFamilies(QStringLiteral("MS ゴシック"), QStringLiteral("IPAGothic")));
    // Counts line up best in a fixed-pitch face if none of the above is there.
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

}  // namespace zuvapalette
