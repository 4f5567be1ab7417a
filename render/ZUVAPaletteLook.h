#pragma once
// Colors and fonts shared by the palette window, the legend and the dialogs.
#include <QColor>
#include <QFont>
#include <QRgb>
#include <QString>
#include <QStringList>

#include "design/ZUVATypes.h"

// COLORREF keeps red in the low byte; Qt's opaque 0xAARRGGBB has it high.
inline QRgb ZUVAToQRgb(COLORREF color)
{
    return qRgb(ZUVAGetRValue(color), ZUVAGetGValue(color), ZUVAGetBValue(color));
}

// The families to ask for in place of a face of the Windows original:
// windowsFace where it is installed, else ipaFace (Debian's
// fonts-ipafont-gothic), else whichever font the system has for Japanese.
QStringList ZUVAJapaneseFontFamilies(const QString &windowsFace, const QString &ipaFace);

namespace zuvapalette {

constexpr COLORREF kOutlineBlack = 0x000000;
constexpr COLORREF kOutlineLight = 0xEFEFEF;  // outline of the "no pin" entry
constexpr COLORREF kNoPinColor = 0xA0A0A0;    // fill of the "no pin" entry

inline QColor ToQColor(COLORREF c)
{
    return QColor::fromRgb(ZUVAToQRgb(c));
}

// The labels' font: "MS ゴシック" 9 pt or its stand-in. The window is laid
// out in pixels, so the size is fixed at 12 px (9 pt at 96 dpi) whatever the
// screen's dpi.
QFont LabelFont();

}  // namespace zuvapalette
