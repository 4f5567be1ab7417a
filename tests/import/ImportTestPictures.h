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

}  // namespace importtest
