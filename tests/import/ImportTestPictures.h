#pragma once
// Pictures for the import tests, made in the test: a painted scene that
// stands in for a photo, and damaged or doctored picture files.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace importtest {

// A landscape of sky, sun, hills, a house and a tree, with gradients and
// soft edges as a photo has them.
QImage PaintedScene(int width, int height);

QByteArray Encode(const QImage &image, const char *format, int quality = -1);
QByteArray ReadAll(const QString &path);
bool WriteAll(const QString &path, const QByteArray &content);

// A JPEG whose EXIF data asks for the given orientation (1 to 8).
QByteArray WithExifOrientation(const QByteArray &jpeg, int orientation);
// A PNG or JPEG whose header claims another size (the pixels stay).
QByteArray WithPngSize(const QByteArray &png, quint32 width, quint32 height);
QByteArray WithJpegSize(const QByteArray &jpeg, quint16 width, quint16 height);

// A GIF of a picture of up to 4 colors (Qt reads GIF but cannot write it),
// its data coded without compression: a clear code every two pixels.
QByteArray EncodeGif(const QImage &image);

// A progressive JPEG, and the same with its last scan repeated, as a file
// made to cost the decoder that many times the work.
QByteArray EncodeProgressiveJpeg(const QImage &image, int quality);
QByteArray WithLastScanRepeated(const QByteArray &jpeg, int times);

// A black PNG of 16 bits a channel (red, green, blue): a picture of many
// pixels that decodes to 8 bytes a pixel, in a file of a few hundred KB.
QByteArray DeepBlackPng(quint32 width, quint32 height);

}  // namespace importtest
