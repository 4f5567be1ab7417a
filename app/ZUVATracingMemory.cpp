#include "app/ZUVATracingMemory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include "app/ZUVAProfile.h"

namespace {

QString MemoryPath()
{
    return QDir(CZUVAProfile::ConfigFolder()).filePath(QStringLiteral("tracing.ini"));
}

// A design's path as one key: the slashes of a path would make groups.
QString KeyFor(const QString &designPath)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(designPath).absoluteFilePath()));
}

}  // namespace

ZUVATracingChoice ZUVARecallTracing(const QString &designPath)
{
    ZUVATracingChoice choice;
    if (designPath.isEmpty())
        return choice;
    QSettings memory(MemoryPath(), QSettings::IniFormat);
    memory.beginGroup(KeyFor(designPath));
    choice.picture = memory.value(QStringLiteral("picture")).toString();
    bool ok = false;
    const int opacity = memory.value(QStringLiteral("opacity"), 40).toInt(&ok);
    choice.opacity = ok && opacity >= 10 && opacity <= 90 ? opacity : 40;
    return choice;
}

bool ZUVARememberTracing(const QString &designPath, const ZUVATracingChoice &choice)
{
    if (designPath.isEmpty())
        return false;
    QDir().mkpath(CZUVAProfile::ConfigFolder());
    QSettings memory(MemoryPath(), QSettings::IniFormat);
    memory.beginGroup(KeyFor(designPath));
    memory.setValue(QStringLiteral("picture"), choice.picture);
    memory.setValue(QStringLiteral("opacity"), choice.opacity);
    memory.endGroup();
    memory.sync();
    return memory.status() == QSettings::NoError;
}
