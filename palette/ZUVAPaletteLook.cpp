#include "palette/ZUVAPaletteLook.h"

#include <QStringList>

namespace zuvapalette {

QFont LabelFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS ゴシック"), QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"),
                      QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("TakaoGothic"), QStringLiteral("VL Gothic")});
    // Counts line up best in a fixed-pitch face if none of the above is there.
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

}  // namespace zuvapalette
