/*
 * Saves and recalls a picture and its opacity for each design, one INI group per design. Both
 * functions name the group through PerDesignKey, so a choice is found again only under the same
 * absolute path.
 */
#include "app/ZUVATracingMemory.h"

#include <QDir>
#include <QSettings>

#include "app/ZUVAProfile.h"

ZUVATracingChoice ZUVARecallTracing(const QString &designPath)
{
    ZUVATracingChoice choice;
    // An unsaved design has no path to serve as a key and gets the defaults.
    if (designPath.isEmpty())
        return choice;
    QSettings memory(CZUVAProfile::PerDesignFile(QStringLiteral("tracing.ini")), QSettings::IniFormat);
    memory.beginGroup(CZUVAProfile::PerDesignKey(designPath));
    choice.picture = memory.value(QStringLiteral("picture")).toString();
    bool ok = false;
    const int opacity = memory.value(QStringLiteral("opacity"), 40).toInt(&ok);
    // A value that is no number or lies outside 10 to 90 is replaced, not clamped: 95 gives 40,
    // not 90.
    choice.opacity = ok && opacity >= 10 && opacity <= 90 ? opacity : 40;
    return choice;
}

bool ZUVARememberTracing(const QString &designPath, const ZUVATracingChoice &choice)
{
    if (designPath.isEmpty())
        return false;
    QDir().mkpath(CZUVAProfile::ConfigFolder());
    QSettings memory(CZUVAProfile::PerDesignFile(QStringLiteral("tracing.ini")), QSettings::IniFormat);
    memory.beginGroup(CZUVAProfile::PerDesignKey(designPath));
    memory.setValue(QStringLiteral("picture"), choice.picture);
    memory.setValue(QStringLiteral("opacity"), choice.opacity);
    memory.endGroup();
    memory.sync();
    return memory.status() == QSettings::NoError;
}
