#pragma once
// The clipboard's side of cut, copy and paste: our cells (with their
// colors) for ZUVA, and a PNG of one pixel per pin for other programs
// (empty pins transparent); a picture from another program read back as
// cells in the design's nearest colors.
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "design/ZUVAClip.h"

class CZUVAData;
class QMimeData;

// The MIME type of our own cells on the clipboard.
inline constexpr char kZUVAClipMimeType[] = "application/x-zuva-cells";

// The clip's two forms, for QClipboard::setMimeData.
QMimeData *ZUVAClipToMime(const ZUVAClip &clip);
// The clip as a picture: one pixel per pin, holes and empty pins transparent.
QImage ZUVAClipToImage(const ZUVAClip &clip);

// Where the clip's colors go in a design: indexMap[i] is the design's index
// for the clip's index i; added are the colors the palette gets after its
// last entry. A color the palette holds is used as it is; one it lacks is
// added while there is room, else the nearest by CIEDE2000 stands in.
struct ZUVAPasteColors {
    std::vector<std::uint8_t> indexMap;
    std::vector<COLORREF> added;
};
ZUVAPasteColors ZUVAMapClipColors(const CZUVAData &data, const ZUVAClip &clip);

enum class ZUVAPasteRead { Cells, Nothing, TooLarge };
// What the clipboard holds, as a clip: our cells when they are there,
// otherwise a picture, each opaque pixel the design's nearest color by
// CIEDE2000 and each transparent one a hole. A picture wider or taller than
// kZUVAMaxClipSide is refused.
ZUVAPasteRead ZUVAClipFromMime(const QMimeData *mime, const CZUVAData &data, ZUVAClip *clip);
ZUVAPasteRead ZUVAClipFromImage(const QImage &picture, const CZUVAData &data, ZUVAClip *clip);
