#pragma once
// COLORREF (0x00BBGGRR, red in the low byte) to Qt's opaque 0xAARRGGBB.
#include <QRgb>

#include "design/ZUVATypes.h"

inline QRgb ZUVAToQRgb(COLORREF color)
{
    return qRgb(ZUVAGetRValue(color), ZUVAGetGValue(color), ZUVAGetBValue(color));
}
