// Any bytes as a picture file for zuvaimport's structure checks: the BMP
// and GIF completeness checks, the end of a GIF and the JPEG scan count
// never crash or read outside the bytes, and bytes after a complete
// picture change none of them. A picture that Qt decodes and the check
// finds complete was decoded whole: shown to Qt as zuvaimport shows it (a
// GIF up to its trailer), it decodes the same when more bytes follow, so
// Qt used none beyond what the check says the picture holds.
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "import/ZUVAJpegScans.h"
#include "import/ZUVAPictureBytes.h"
#include "import/ZUVAPictureCompleteness.h"

namespace {

// What follows a picture in the padded copy: bytes that no pixel row or
// data block of a whole picture would read as black or as an end.
constexpr std::size_t kPadding = 4096;

QImage Decode(const QByteArray &bytes, const char *format)
{
    QImage image;
    image.loadFromData(bytes, format);
    return image;
}

void Quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// The bytes as zuvaimport shows them to Qt: only as far as the picture goes.
QByteArray AsShown(std::string_view bytes)
{
    CZUVAPictureBytesInMemory picture(bytes);
    return QByteArray::fromRawData(bytes.data(), qsizetype(ZUVAFindPictureEnd(picture)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(Quiet);
    // Small pictures decode in a blink; a fuzzed header may claim a huge one.
    QImageReader::setAllocationLimit(16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char *>(data), size);
    std::string padded(content);
    padded.append(kPadding, '\xA5');

    CZUVAPictureBytesInMemory bytes(content);
    const std::size_t scans = ZUVACountJpegScans(bytes, kZUVAMaxJpegScans);
    Check(scans <= kZUVAMaxJpegScans + 1);
    Check(ZUVACountJpegScans(bytes, 0) == std::min<std::size_t>(scans, 1));

    const std::uint64_t end = ZUVAFindPictureEnd(bytes);
    Check(end <= size);
    CZUVAPictureBytesInMemory paddedBytes(padded);
    const std::uint64_t paddedEnd = ZUVAFindPictureEnd(paddedBytes);
    Check(paddedEnd == (end < size ? end : padded.size()) || (end == size && paddedEnd >= size));

    for (const char *format : {"bmp", "gif"}) {
        const std::string missing = ZUVAFindMissingPictureData(format, content);
        if (!missing.empty())
            continue;
        Check(ZUVAFindMissingPictureData(format, padded).empty());
        const bool isFormat = format[0] == 'b' ? content.starts_with("BM") : content.starts_with("GIF8");
        if (!isFormat)
            continue;
        if (format[0] == 'g')
            Check(end < std::uint64_t(size) + 1 && end > 0 && content[end - 1] == ';');
        const QImage image = Decode(AsShown(content), format);
        if (image.isNull())
            continue;
        Check(Decode(AsShown(padded), format) == image);
    }
    return 0;
}
