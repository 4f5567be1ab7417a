#pragma once
// Colors and font shared by the swatches and the palette window.
#include <QColor>
#include <QFont>

#include "design/ZUVATypes.h"

namespace zuvapalette {

constexpr COLORREF kOutlineBlack = 0x000000;
constexpr COLORREF kOutlineLight = 0xEFEFEF;  // outline of the "no pin" entry
constexpr COLORREF kNoPinColor = 0xA0A0A0;    // fill of the "no pin" entry

// COLORREF keeps red in the low byte; QColor wants it spelled out.
inline QColor ToQColor(COLORREF c)
{
    return QColor(ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c));
}

// The labels' font: "MS ゴシック" 9 pt where it exists, else IPA Gothic, else
// whatever CJK font the system offers. The window is laid out in pixels, so
// the size is fixed at 12 px (9 pt at 96 dpi) whatever the screen's dpi.
QFont LabelFont();

}  // namespace zuvapalette
