/*
 * Makes the pictures and picture files for the import tests in memory, so that no sample files are
 * needed. One group paints a scene and encodes it through Qt; a second takes finished PNG or JPEG
 * bytes and returns a changed copy; a third writes GIF and PNG files byte by byte, for forms that
 * are easier to build by hand. The functions share no state, and the output of an encoder is the
 * input of the functions that alter a file. Those rely on the plain layout that encoders write and
 * do not check for a damaged input.
 */
#include "ImportTestPictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>
#include <zlib.h>

namespace importtest {

// The scene is laid out on a canvas of 640 by 480 and painted from back to front, so the order of
// the shapes decides what covers what.
QImage PaintedScene(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Every coordinate below is in canvas units. At 320 by 240 both factors are 0.5; a size of
    // another shape stretches the scene instead of cropping it.
    p.scale(width / 640.0, height / 480.0);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(40, 90, 180));
    sky.setColorAt(1, QColor(170, 210, 240));
    p.fillRect(QRectF(0, 0, 640, 480), sky);
    QRadialGradient sun(520, 90, 60);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(0.6, QColor(255, 220, 80));
    // The same yellow with alpha 0 at the rim lets the sun fade into the sky without a hard edge.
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
    // The painter must let go of the image before it is returned.
    p.end();
    return image;
}

// A format that Qt cannot write gives an empty array.
QByteArray Encode(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// An unreadable file and an empty one both give an empty array, so a caller cannot tell them
// apart.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held before. A partial write counts as a failure.
bool WriteAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The new segment goes right behind the two-byte start marker, ahead of all other segments, so the
// input must begin with that marker.
QByteArray WithExifOrientation(const QByteArray &jpeg, int orientation)
{
    // APP1 "Exif": a little-endian TIFF header and one IFD with one entry,
    // Orientation (0x0112), a SHORT.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    // In order: one entry, the tag, type 3, one value, the orientation padded to four bytes, and a
    // zero offset because no other IFD follows.
    const char ifd[] = {1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, char(orientation), 0, 0, 0, 0, 0, 0, 0};
    tiff.append(ifd, sizeof ifd);
    QByteArray app1("\xFF\xE1", 2);
    // The length counts its own two bytes, the six of the Exif mark and the TIFF data, but not the
    // marker: 2 + 6 + 26 = 34, written high byte first as 00 22.
    const quint16 length = quint16(2 + 6 + tiff.size());
    app1.append(char(length >> 8)).append(char(length & 0xFF));
    app1.append("Exif\0\0", 6).append(tiff);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

namespace {

// The CRC that PNG uses, worked out bit by bit without a table. The subtraction in the loop turns
// the lowest bit into a mask of all ones or all zeros, so the polynomial is applied only when that
// bit is set.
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
    // This must come after both sizes are written, since the sum covers them. With a stale CRC a
    // decoder could reject the chunk before it looks at the size.
    qToBigEndian(Crc32(out.mid(12, 17)), out.data() + 29);
    return out;
}

QByteArray WithJpegSize(const QByteArray &jpeg, quint16 width, quint16 height)
{
    QByteArray out = jpeg;
    // The walk starts behind the start marker and steps from segment to segment. The bound keeps
    // the width, at i + 7 and i + 8, inside the data; a file without a matching frame comes back
    // unchanged.
    for (int i = 2; i + 9 < out.size();) {
        const quint8 marker = quint8(out[i + 1]);
        if (marker == 0xC0 || marker == 0xC2) {  // start of frame: length, precision, height, width
            qToBigEndian(height, out.data() + i + 5);
            qToBigEndian(width, out.data() + i + 7);
            break;
        }
        // A segment's length includes its own two bytes but not the marker. A segment at 2 with
        // length 16 puts the next marker at 2 + 2 + 16 = 20.
        i += 2 + qFromBigEndian<quint16>(out.constData() + i + 2);
    }
    return out;
}

QByteArray EncodeGif(const QImage &image)
{
    QList<QRgb> colors;
    QByteArray indices;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque, so pixels that differ only in alpha share one table
            // entry.
            const QRgb c = image.pixel(x, y) | 0xFF000000u;
            if (!colors.contains(c))
                colors.append(c);
            indices.append(char(colors.indexOf(c)));
        }
    if (colors.size() > 4)
        qFatal("EncodeGif takes up to 4 colors");
    // The header announces four entries, so a picture with fewer colors is padded with black.
    colors.resize(4, qRgb(0, 0, 0));
    QByteArray gif("GIF89a");
    // GIF stores numbers low byte first: 300 becomes 2C 01.
    const auto put16 = [&gif](int v) { gif.append(char(v & 0xFF)).append(char(v >> 8)); };
    put16(image.width());
    put16(image.height());
    gif.append(char(0x81)).append('\0').append('\0');  // a global table of 4 colors
    for (QRgb c : colors)
        gif.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    gif.append(',');
    put16(0);
    put16(0);
    put16(image.width());
    put16(image.height());
    gif.append('\0').append(char(2));  // no local table; LZW codes of 3 bits (2 + 1)
    // Codes of 3 bits, least significant bit first; a clear code (4) before
    // every two pixels keeps the code size from growing.
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    // Collects codes from the low bits up and writes each full byte. The codes 4, 0, 1 give 4 + (1
    // << 6) = 0x44 with 9 bits held; one byte goes out and one bit stays for the next code.
    const auto code = [&](int c) {
        bits |= quint32(c) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    };
    for (qsizetype i = 0; i < indices.size(); ++i) {
        if (i % 2 == 0)
            code(4);
        code(indices[i]);
    }
    code(5);  // end of information
    if (count > 0)
        data.append(char(bits & 0xFF));
    // Image data is stored in blocks of at most 255 bytes, each behind its length: 600 bytes
    // become 255, 255 and 90. The zero byte after the loop ends the list.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append('\0').append(';');
    return gif;
}

// Goes through QImageWriter because QImage::save has no switch for progressive output.
QByteArray EncodeProgressiveJpeg(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes;
}

QByteArray WithLastScanRepeated(const QByteArray &jpeg, int times)
{
    // Walk the markers; a scan's part of the file runs from the first
    // marker after the previous scan's data (its tables) to the end of its
    // own entropy-coded data, which ends at the next marker that is not a
    // stuffed 0xFF or a restart.
    const auto byte = [&](qsizetype i) { return quint8(jpeg[i]); };
    // The first part starts behind the start marker, so it takes in every header before the first
    // scan. In a file with a single scan, those headers are repeated too.
    qsizetype partStart = 2, lastStart = -1, lastEnd = -1;
    for (qsizetype i = 2; i + 3 < jpeg.size();) {
        const quint8 marker = byte(i + 1);
        // The end marker has no length field, so the walk must stop before it reads one.
        if (marker == 0xD9)
            break;
        i += 2 + qFromBigEndian<quint16>(jpeg.constData() + i + 2);
        if (marker != 0xDA)
            continue;
        // The scan header's length does not cover the coded data, so its end has to be searched
        // for. FF 00 and FF D3 are passed over, while FF C4 or FF DA stops the search.
        while (i + 1 < jpeg.size() && !(byte(i) == 0xFF && byte(i + 1) != 0 && (byte(i + 1) & 0xF8) != 0xD0))
            ++i;
        lastStart = partStart;
        lastEnd = i;
        partStart = i;
    }
    if (lastStart < 0)
        qFatal("no scan in the JPEG");
    const QByteArray scan = jpeg.mid(lastStart, lastEnd - lastStart);
    return jpeg.left(lastEnd) + scan.repeated(times) + jpeg.mid(lastEnd);
}

namespace {

// The length field counts the data alone, but the CRC covers the four letters of the type as well.
QByteArray PngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    const QByteArray typed = QByteArray(type, 4) + data;
    chunk += typed;
    QByteArray crc(4, '\0');
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))), crc.data());
    return chunk + crc;
}

}  // namespace

// Feeds the same zero row to the compressor again and again, so the picture is never held unpacked
// in memory. The header bytes left at zero mean standard compression, standard filters and no
// interlacing.
QByteArray DeepBlackPng(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 16;  // bits a channel
    header[9] = 2;   // red, green, blue
    // Every row: filter type 0, then zero bytes.
    const QByteArray row(qsizetype(width) * 6 + 1, '\0');
    QByteArray data;
    z_stream z{};
    deflateInit(&z, 1);
    QByteArray out(1 << 20, '\0');
    // Runs once more than there are rows; the extra turn brings no input and only finishes the
    // stream.
    for (quint32 y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        z.avail_in = last ? 0 : uInt(row.size());
        // A completely filled output buffer may mean that more is waiting, so the compressor is
        // called until it leaves room.
        do {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(out.constData(), out.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", data) +
           PngChunk("IEND", {});
}

}  // namespace importtest
