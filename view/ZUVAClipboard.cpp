/*
 * Turns a clip into clipboard data and back, and fits its colors to a design's palette. Writing
 * puts the same clip out as cell bytes, as PNG bytes and as a Qt image. Reading tries those forms
 * in that order, and both picture forms end in ZUVAClipFromImage. The design is only read here:
 * ZUVAMapClipColors reports the colors to add, and its indexes hold only once the caller has
 * appended them in that order.
 */
#include "view/ZUVAClipboard.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QMimeData>
#include <algorithm>

#include "design/ZUVAData.h"
#include "import/ZUVANearestColor.h"

namespace {

ZUVALab LabOf(const CZUVALabConverter &converter, COLORREF color)
{
    return converter.ToLab(ZUVALinearOf(ZUVAGetRValue(color), ZUVAGetGValue(color), ZUVAGetBValue(color)));
}

// The design's colors 1.. (0 is no pin) as CIELAB, for the nearest search.
std::vector<ZUVALab> PaletteLabs(const CZUVALabConverter &converter, const CZUVAData &data)
{
    std::vector<ZUVALab> labs;
    // Color 1 lands at position 0, so callers add 1 to a search result to get the palette index.
    for (int i = 1; i < data.GetColorCount(); ++i)
        labs.push_back(LabOf(converter, data.GetColor(std::uint8_t(i))));
    return labs;
}

}  // namespace

QImage ZUVAClipToImage(const ZUVAClip &clip)
{
    // An image with a zero side would be null, so an empty clip becomes one transparent pixel.
    QImage image(std::max(1, clip.width), std::max(1, clip.height), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < clip.height; ++y)
        for (int x = 0; x < clip.width; ++x) {
            const int index = clip.At(x, y);
            // Holes, empty pins and indexes beyond the clip's color table all keep the transparent
            // fill.
            if (index <= 0 || std::size_t(index) >= clip.colors.size())
                continue;
            const COLORREF c = clip.colors[std::size_t(index)];
            image.setPixel(x, y, qRgb(ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c)));
        }
    return image;
}

// The caller owns the result until it hands it to the clipboard.
QMimeData *ZUVAClipToMime(const ZUVAClip &clip)
{
    auto *mime = new QMimeData;
    const std::string bytes = ZUVAClipToBytes(clip);
    mime->setData(QString::fromLatin1(kZUVAClipMimeType), QByteArray(bytes.data(), qsizetype(bytes.size())));
    const QImage image = ZUVAClipToImage(clip);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    mime->setData(QStringLiteral("image/png"), png);
    mime->setImageData(image);
    return mime;
}

ZUVAPasteColors ZUVAMapClipColors(const CZUVAData &data, const ZUVAClip &clip)
{
    ZUVAPasteColors result;
    result.indexMap.assign(clip.colors.size(), 0);
    // Only colors that some cell uses are mapped, so unused table entries take no palette room and
    // stay 0.
    std::vector<bool> used(clip.colors.size(), false);
    for (std::int16_t cell : clip.cells)
        if (cell > 0 && std::size_t(cell) < used.size())
            used[std::size_t(cell)] = true;
    const int count = data.GetColorCount();
    std::unique_ptr<CZUVALabConverter> converter;
    std::unique_ptr<CZUVANearestColor> nearest;
    for (std::size_t i = 1; i < clip.colors.size(); ++i) {
        if (!used[i])
            continue;
        // The top byte is dropped so that only red, green and blue are compared.
        const COLORREF color = clip.colors[i] & 0xFFFFFF;
        // The same index first: a paste into its own design keeps every index.
        if (int(i) < count && data.GetColor(std::uint8_t(i)) == color) {
            result.indexMap[i] = std::uint8_t(i);
            continue;
        }
        int found = -1;
        for (int j = 1; j < count && found < 0; ++j)
            if (data.GetColor(std::uint8_t(j)) == color)
                found = j;
        // Two clip indexes with the same new color share one added entry. With 5 palette colors
        // and 2 already added, the next new color gets index 7.
        for (std::size_t j = 0; j < result.added.size() && found < 0; ++j)
            if (result.added[j] == color)
                found = count + int(j);
        if (found < 0 && count + int(result.added.size()) < CZUVAData::kMaxPaletteCount) {
            found = count + int(result.added.size());
            result.added.push_back(color);
        }
        // The palette is full here. The search covers the design's present colors, not the added
        // ones, and its tables are built once, on first need.
        if (found < 0 && count > 1) {
            if (!nearest) {
                converter = std::make_unique<CZUVALabConverter>();
                nearest = std::make_unique<CZUVANearestColor>(PaletteLabs(*converter, data));
            }
            found = 1 + nearest->Nearest(LabOf(*converter, color));
        }
        // A color that found no place maps to 0, no pin.
        result.indexMap[i] = std::uint8_t(std::max(0, found));
    }
    return result;
}

ZUVAPasteRead ZUVAClipFromImage(const QImage &picture, const CZUVAData &data, ZUVAClip *clip)
{
    // A palette with only entry 0 offers no color to match.
    if (picture.isNull() || data.GetColorCount() <= 1)
        return ZUVAPasteRead::Nothing;
    if (picture.width() > kZUVAMaxClipSide || picture.height() > kZUVAMaxClipSide)
        return ZUVAPasteRead::TooLarge;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const CZUVALabConverter converter;
    const CZUVANearestColor nearest(PaletteLabs(converter, data));
    // Pictures hold few colors: each is matched once.
    QHash<QRgb, std::int16_t> matched;
    // Filled locally and moved out at the end, so a refused picture leaves *clip untouched.
    ZUVAClip read;
    read.width = argb.width();
    read.height = argb.height();
    read.cells.assign(std::size_t(read.width) * std::size_t(read.height), ZUVAClip::kHole);
    read.colors.resize(CZUVAData::kTableSize);
    // The whole table is copied, so cell values are the design's own indexes.
    for (int i = 0; i < CZUVAData::kTableSize; ++i)
        read.colors[std::size_t(i)] = data.GetColor(std::uint8_t(i));
    for (int y = 0; y < read.height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < read.width; ++x) {
            // Alpha 127 leaves a hole, 128 makes a pin.
            if (qAlpha(row[x]) < 128)
                continue;
            // Alpha is forced to opaque so that pixels differing only in it share one match.
            const QRgb rgb = row[x] | 0xFF000000u;
            auto it = matched.constFind(rgb);
            if (it == matched.constEnd()) {
                const ZUVALab lab = converter.ToLab(ZUVALinearOf(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)),
                                                                 std::uint8_t(qBlue(rgb))));
                it = matched.insert(rgb, std::int16_t(1 + nearest.Nearest(lab)));
            }
            read.cells[std::size_t(y) * read.width + x] = it.value();
        }
    }
    *clip = std::move(read);
    return ZUVAPasteRead::Cells;
}

ZUVAPasteRead ZUVAClipFromMime(const QMimeData *mime, const CZUVAData &data, ZUVAClip *clip)
{
    if (mime == nullptr)
        return ZUVAPasteRead::Nothing;
    const QString own = QString::fromLatin1(kZUVAClipMimeType);
    if (mime->hasFormat(own)) {
        const QByteArray bytes = mime->data(own);
        // Cell bytes that cannot be read fall through to the picture forms.
        if (ZUVAClipFromBytes(bytes.constData(), std::size_t(bytes.size()), clip))
            return ZUVAPasteRead::Cells;
    }
    QImage picture;
    if (mime->hasFormat(QStringLiteral("image/png"))) {
        // The size is read before the pixels: a huge picture is refused
        // without ever being held in memory.
        QByteArray png = mime->data(QStringLiteral("image/png"));
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "PNG");
        const QSize size = reader.size();
        // An unknown size is negative and passes; ZUVAClipFromImage checks the decoded picture
        // again.
        if (size.width() > kZUVAMaxClipSide || size.height() > kZUVAMaxClipSide)
            return ZUVAPasteRead::TooLarge;
        picture = reader.read();
    }
    // Reached with no PNG or one that failed to decode.
    if (picture.isNull() && mime->hasImage())
        picture = qvariant_cast<QImage>(mime->imageData());
    return ZUVAClipFromImage(picture, data, clip);
}
