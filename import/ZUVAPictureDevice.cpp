#include "import/ZUVAPictureDevice.h"

#include <algorithm>


CZUVAPictureDevice::CZUVAPictureDevice(const QString &path, qint64 end) : QFile(path), m_nEnd(end)
{
    // Unbuffered, so that pos() is where the next read starts in the file.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 CZUVAPictureDevice::size() const
{
    return std::min(QFile::size(), m_nEnd);
}

bool CZUVAPictureDevice::atEnd() const
{
    return pos() >= size();
}

qint64 CZUVAPictureDevice::readData(char *data, qint64 maxSize)
{
    const qint64 left = m_nEnd - pos();
    return left <= 0 ? 0 : QFile::readData(data, std::min(maxSize, left));
}
