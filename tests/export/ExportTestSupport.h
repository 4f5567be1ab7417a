#pragma once
// Small helpers shared by the export tests: distinct test pictures, file
// reading, a folder listing and the PNG module's file in the build.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <string>

#include "export/ZUVAImageFileProc.h"

namespace exporttest {

// Every pixel a different, opaque color, so that row order and byte order show.
inline QImage DistinctPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((10 + 40 * x) % 256, (20 + 50 * y) % 256, (30 + 7 * x + 11 * y) % 256));
    return image;
}

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteText(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

inline QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

inline std::string Std(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

inline QString ModulePath()
{
    return QCoreApplication::applicationDirPath() + "/" + CZUVAImageFileProc::kModuleFileName;
}

inline std::uint32_t LE32(const QByteArray &bytes, int offset)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + offset;
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

inline std::uint16_t LE16(const QByteArray &bytes, int offset)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + offset;
    return std::uint16_t(p[0] | (p[1] << 8));
}

}  // namespace exporttest
