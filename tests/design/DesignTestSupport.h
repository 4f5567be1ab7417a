#pragma once
// Small helpers shared by the design core's tests.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "design/ZUVAData.h"

inline std::string ReadBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::string();
    const QByteArray b = f.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
}

inline void WriteBytes(const QString &path, const std::string &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes.data(), qint64(bytes.size()));
}

inline std::string Std(const QString &s)
{
    return s.toStdString();
}

// The entries of a folder other than . and ..: to see that nothing was left behind.
inline QStringList FolderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The grid as rows of two-digit hex cells, "01,00|02,00".
inline QString GridText(const CZUVAData &d)
{
    QStringList rows;
    for (int y = 0; y < d.GetHeight(); ++y) {
        QStringList cells;
        for (int x = 0; x < d.GetWidth(); ++x)
            cells << QString::asprintf("%02x", d.GetPin(x, y));
        rows << cells.join(',');
    }
    return rows.join('|');
}

// Whether every pin count equals the number of cells holding its index.
inline bool CountsMatchCells(const CZUVAData &d)
{
    std::vector<int> tally(CZUVAData::kTableSize, 0);
    for (int y = 0; y < d.GetHeight(); ++y)
        for (int x = 0; x < d.GetWidth(); ++x)
            ++tally[d.GetPin(x, y)];
    for (int i = 1; i < CZUVAData::kTableSize; ++i)
        if (d.GetPinCount(std::uint8_t(i)) != tally[std::size_t(i)])
            return false;
    return true;
}

inline void Parse(CZUVAData &d, const std::string &text)
{
    d.ParseCsv(text.data(), text.size());
}
