/*
 * Keeps the pattern choices in pattern.ini, one group per design under the key made from its path.
 * Reading and writing use the same file, group and value names, so a change to one must be made in
 * the other. An untitled design, with an empty path, is neither read nor written.
 */
#include "app/ZUVAPatternMemory.h"

#include <QDir>
#include <QSettings>

#include "app/ZUVAProfile.h"

ZUVAPatternChoice ZUVARecallPatternChoice(const QString &designPath)
{
    ZUVAPatternChoice choice;
    if (designPath.isEmpty())
        return choice;
    QSettings memory(CZUVAProfile::PerDesignFile(QStringLiteral("pattern.ini")), QSettings::IniFormat);
    memory.beginGroup(CZUVAProfile::PerDesignKey(designPath));
    // Text is cut to 64 characters, so a damaged file cannot pass on a huge string.
    choice.board = memory.value(QStringLiteral("board")).toString().left(64);
    choice.customBoard = memory.value(QStringLiteral("custom")).toString().left(64);
    bool ok = false;
    choice.paper = memory.value(QStringLiteral("paper"), -1).toInt(&ok);
    // Text that is no number reads as 0, which is itself a page size, so it is set to -1, not
    // kept.
    if (!ok)
        choice.paper = -1;
    choice.palette = memory.value(QStringLiteral("palette")).toString().left(64);
    choice.mirror = memory.value(QStringLiteral("mirror"), false).toBool();
    choice.bw = memory.value(QStringLiteral("bw"), false).toBool();
    return choice;
}

bool ZUVARememberPatternChoice(const QString &designPath, const ZUVAPatternChoice &choice)
{
    if (designPath.isEmpty())
        return false;
    QDir().mkpath(CZUVAProfile::ConfigFolder());
    QSettings memory(CZUVAProfile::PerDesignFile(QStringLiteral("pattern.ini")), QSettings::IniFormat);
    memory.beginGroup(CZUVAProfile::PerDesignKey(designPath));
    memory.setValue(QStringLiteral("board"), choice.board);
    memory.setValue(QStringLiteral("custom"), choice.customBoard);
    memory.setValue(QStringLiteral("paper"), choice.paper);
    memory.setValue(QStringLiteral("palette"), choice.palette);
    memory.setValue(QStringLiteral("mirror"), choice.mirror);
    memory.setValue(QStringLiteral("bw"), choice.bw);
    memory.endGroup();
    // Written out now, so that the status below covers this write; otherwise QSettings would write
    // later and a failure would go unreported.
    memory.sync();
    return memory.status() == QSettings::NoError;
}
