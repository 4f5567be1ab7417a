#include "ImportTestPictures.h"

#include <QBuffer>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>

namespace importtest {

QImage PaintedScene(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width / 640.0, height / 480.0);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(40, 90, 180));
    sky.setColorAt(1, QColor(170, 210, 240));
    p.fillRect(QRectF(0, 0, 640, 480), sky);
    QRadialGradient sun(520, 90, 60);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(0.6, QColor(255, 220, 80));
    sun.setColorAt(1, QColor(255, 220, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(520, 90), 60, 60);
    QPainterPath hills;
    hills.moveTo(0, 330);
    hills.cubicTo(160, 250, 300, 360, 640, 280);
    hills.lineTo(640, 480);
    hills.lineTo(0, 480);
    QLinearGradient grass(0, 260, 0, 480);
    grass.setColorAt(0, QColor(90, 160, 60));
    grass.setColorAt(1, QColor(30, 80, 30));
    p.setBrush(grass);
    p.drawPath(hills);
    p.setBrush(QColor(200, 60, 50));  // roof
    p.drawPolygon(QPolygonF({QPointF(150, 250), QPointF(230, 190), QPointF(310, 250)}));
    p.setBrush(QColor(235, 225, 200));  // wall
    p.drawRect(QRectF(165, 250, 130, 90));
    p.setBrush(QColor(110, 70, 40));  // door
    p.drawRect(QRectF(215, 290, 30, 50));
    p.setBrush(QColor(100, 60, 30));  // trunk
    p.drawRect(QRectF(440, 250, 20, 90));
    p.setBrush(QColor(40, 120, 50));  // crown
    p.drawEllipse(QPointF(450, 230), 55, 50);
    p.end();
    return image;
}

QByteArray Encode(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray WithExifOrientation(const QByteArray &jpeg, int orientation)
{
    // APP1 "Exif": a little-endian TIFF header and one IFD with one entry,
    // Orientation (0x0112), a SHORT.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const char ifd[] = {1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, char(orientation), 0, 0, 0, 0, 0, 0, 0};
    tiff.append(ifd, sizeof ifd);
    QByteArray app1("\xFF\xE1", 2);
    const quint16 length = quint16(2 + 6 + tiff.size());
    app1.append(char(length >> 8)).append(char(length & 0xFF));
    app1.append("Exif\0\0", 6).append(tiff);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

namespace {

quint32 Crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace

QByteArray WithPngSize(const QByteArray &png, quint32 width, quint32 height)
{
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, ...; the
    // chunk's CRC covers its type and data (17 bytes from offset 12).
    QByteArray out = png;
    qToBigEndian(width, out.data() + 16);
    qToBigEndian(height, out.data() + 20);
    qToBigEndian(Crc32(out.mid(12, 17)), out.data() + 29);
    return out;
}

QByteArray WithJpegSize(const QByteArray &jpeg, quint16 width, quint16 height)
{
    QByteArray out = jpeg;
    for (int i = 2; i + 9 < out.size();) {
        const quint8 marker = quint8(out[i + 1]);
        if (marker == 0xC0 || marker == 0xC2) {  // start of frame: length, precision, height, width
            qToBigEndian(height, out.data() + i + 5);
            qToBigEndian(width, out.data() + i + 7);
            break;
        }
        i += 2 + qFromBigEndian<quint16>(out.constData() + i + 2);
    }
    return out;
}

}  // namespace importtest
