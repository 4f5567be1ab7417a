/*
 * Registers the font files with Qt and builds page fonts from the family names Qt reports for
 * them. Both builders go through ZUVALoadPatternFonts, so no separate loading call is needed
 * before them. The families are held in a static that is filled on the first call and shared from
 * then on.
 */
#include "pattern/ZUVAPatternFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString LoadFamily(const QString &path, const QString &fallback)
{
    // A file that cannot be loaded gives a negative id; the fallback name then lets Qt look for an
    // installed font of that family.
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? fallback : families.first();
}

}  // namespace

const ZUVAPatternFonts &ZUVALoadPatternFonts()
{
    static const ZUVAPatternFonts fonts = [] {
        ZUVAPatternFonts f;
        // Registered only so that bold text finds a real bold face; its family name is not needed.
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
        f.symbols = LoadFamily(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                               QStringLiteral("DejaVu Sans"));
        f.japanese = LoadFamily(QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"),
                                QStringLiteral("IPAGothic"));
        f.loaded = true;
        return f;
    }();
    return fonts;
}

QFont ZUVAPatternTextFont(double points, bool bold)
{
    const ZUVAPatternFonts &fonts = ZUVALoadPatternFonts();
    QFont font;
    font.setFamilies({fonts.symbols, fonts.japanese});
    font.setPointSizeF(points);
    font.setBold(bold);
    // Hinting would move glyphs off the positions a scaled page expects.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont ZUVAPatternSymbolFont(double points)
{
    QFont font;
    font.setFamilies({ZUVALoadPatternFonts().symbols});
    font.setPointSizeF(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
