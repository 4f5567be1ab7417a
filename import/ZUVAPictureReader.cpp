#include "import/ZUVAPictureReader.h"

#include <sys/stat.h>

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string_view>

#include "import/ZUVACapturedMessages.h"
#include "import/ZUVAPictureCompleteness.h"
#include "import/ZUVAPictureDevice.h"
#include "import/ZUVAPictureFile.h"
#include "design/ZUVASafeFile.h"

namespace {

// What a decoder said that marks the picture as damaged although Qt hands
// back an image (libjpeg fills a cut-short JPEG with gray and only warns).
bool SaysDamaged(std::string said)
{
    std::transform(said.begin(), said.end(), said.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return said.find("premature end") != std::string::npos || said.find("bad huffman") != std::string::npos;
}

// The decoder's messages on one line, as the cause in ours.
std::string OneLine(std::string_view said)
{
    std::string line;
    while (!said.empty() && line.size() < 300) {
        const std::size_t end = said.find('\n');
        const std::string_view message = said.substr(0, end);
        said.remove_prefix(end == std::string_view::npos ? said.size() : end + 1);
        if (message.empty())
            continue;
        line += (line.empty() ? "" : "; ") + std::string(message);
    }
    return line;
}

std::string SizeText(QSize s)
{
    return std::to_string(s.width()) + " x " + std::to_string(s.height());
}

}  // namespace

CZUVAPictureReader::CZUVAPictureReader(const std::string &path) : m_strPath(path) {}

CZUVAPictureReader::~CZUVAPictureReader() = default;

bool CZUVAPictureReader::Fail(const std::string &why)
{
    m_strError = "cannot read picture '" + m_strPath + "': " + why;
    return false;
}

bool CZUVAPictureReader::Open()
{
    // A FIFO or a device would hang the reader or never end.
    struct stat st;
    if (::stat(m_strPath.c_str(), &st) != 0)
        return Fail(ZUVAFileErrorText(errno));
    if (!S_ISREG(st.st_mode))
        return Fail(ZUVAFileErrorText(S_ISDIR(st.st_mode) ? EISDIR : kZUVAErrNotRegularFile));

    // The pixel limit is ours; Qt's own allocation limit must not refuse first,
    // also where a picture decodes to wide pixels (16-bit PNG and TIFF to 8
    // bytes a pixel, floating-point TIFF to 16).
    constexpr qint64 kWidestPixelBytes = 16;
    QImageReader::setAllocationLimit(int(kMaxPixels * kWidestPixelBytes / (1024 * 1024)) + 64);
    // A GIF with more after its trailer is shown to Qt only up to the trailer.
    CZUVAPictureFile bytes(m_strPath);
    if (const std::uint64_t end = ZUVAFindPictureEnd(bytes); end < bytes.Size()) {
        m_pDevice = std::make_unique<CZUVAPictureDevice>(QFile::decodeName(m_strPath.c_str()), qint64(end));
        m_pReader = std::make_unique<QImageReader>(m_pDevice.get(), "gif");
    } else {
        m_pReader = std::make_unique<QImageReader>(QFile::decodeName(m_strPath.c_str()));
    }
    m_pReader->setAutoTransform(true);
    CZUVACapturedMessages messages;
    const bool canRead = m_pReader->canRead();
    if (canRead) {
        m_StoredSize = m_pReader->size();
        m_bTurned = (m_pReader->transformation() & QImageIOHandler::TransformationRotate90) != 0;
    }
    m_strHeaderSaid = messages.Finish();
    if (!canRead) {
        QFile probe(QFile::decodeName(m_strPath.c_str()));
        if (!probe.open(QIODevice::ReadOnly))
            return Fail(probe.errorString().toStdString());
        return Fail(st.st_size == 0 ? "the file is empty" : "not a picture in a format that can be read");
    }
    m_Size = m_bTurned ? m_StoredSize.transposed() : m_StoredSize;
    if (m_StoredSize.isValid()) {
        if (m_StoredSize.isEmpty())
            return Fail("the picture has no pixels (" + SizeText(m_Size) + ")");
        if (qint64(m_StoredSize.width()) * m_StoredSize.height() > kMaxPixels)
            return Fail("the picture is " + SizeText(m_Size) + " pixels, more than the " +
                        std::to_string(kMaxPixels / 1'000'000) + " million that can be read");
    }
    return true;
}

QSize CZUVAPictureReader::ReducedJpegSize(QSize minShown) const
{
    if (m_pReader->format() != "jpeg" || !m_StoredSize.isValid() || minShown.isEmpty())
        return {};
    const QSize need = m_bTurned ? minShown.transposed() : minShown;
    // libjpeg scales by M/8 while decoding. Qt picks the M from the size
    // asked for and resamples only when the result differs from it, so ask
    // for exactly what M/8 gives, rounded down: then M is the one chosen.
    for (int m = 1; m < 8; ++m) {
        const QSize s(int(qint64(m_StoredSize.width()) * m / 8), int(qint64(m_StoredSize.height()) * m / 8));
        if (s.width() >= need.width() && s.height() >= need.height())
            return s;
    }
    return {};
}

bool CZUVAPictureReader::Read(QSize minSize, QImage &picture)
{
    const QSize reduced = ReducedJpegSize(minSize);
    if (reduced.isValid())
        m_pReader->setScaledSize(reduced);
    const std::string format = m_pReader->format().toStdString();
    // Cut-short pictures Qt reads without a word, and JPEG scans without end.
    if (const std::string wrong = ZUVACheckPictureStructure(m_strPath, format); !wrong.empty())
        return Fail(wrong);

    CZUVACapturedMessages messages;
    picture = m_pReader->read();
    const std::string said = m_strHeaderSaid + messages.Finish();
    if (picture.isNull()) {
        std::string why = m_pReader->errorString().toStdString();
        if (!said.empty())
            why += " (" + OneLine(said) + ")";
        return Fail("the picture is damaged or cut short: " + why);
    }
    if (SaysDamaged(said))
        return Fail("the picture is damaged or cut short (" + OneLine(said) + ")");
    if (picture.width() <= 0 || picture.height() <= 0)
        return Fail("the picture has no pixels");
    if (!m_StoredSize.isValid() && qint64(picture.width()) * picture.height() > kMaxPixels)
        return Fail("the picture is " + SizeText(picture.size()) + " pixels, more than the " +
                    std::to_string(kMaxPixels / 1'000'000) + " million that can be read");
    // Phones write Display P3 and cameras Adobe RGB: the palette is sRGB.
    const QColorSpace space = picture.colorSpace();
    if (space.isValid() && space != QColorSpace(QColorSpace::SRgb))
        picture.convertToColorSpace(QColorSpace::SRgb);
    return true;
}
