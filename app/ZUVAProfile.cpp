/*
 * Keeps a short list of design paths and one page count in an INI file. Load fills the members,
 * AddRecentFile and the setter change them in memory only, and Save puts them on disk. Load, Save
 * and Remove each work out the path afresh through FilePath, so they agree on the file without
 * sharing an open handle.
 */
#include "app/ZUVAProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kRecentSection = QStringLiteral("Recent File List");
const QString kSettingsSection = QStringLiteral("Settings");
const QString kPreviewPages = QStringLiteral("PreviewPages");

QString RecentKey(int n)
{
    return QStringLiteral("File%1").arg(n);
}

}  // namespace

QString CZUVAProfile::ConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zuva");
}

QString CZUVAProfile::PerDesignFile(const QString &fileName)
{
    return QDir(ConfigFolder()).filePath(fileName);
}

// A relative path is first resolved against the current folder. "/home/a b/x.csv" becomes
// "%2Fhome%2Fa%20b%2Fx.csv", which is plain ASCII, so fromLatin1 loses nothing.
QString CZUVAProfile::PerDesignKey(const QString &designPath)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(designPath).absoluteFilePath()));
}

QString CZUVAProfile::FilePath()
{
    return ConfigFolder() + QStringLiteral("/profile.ini");
}

void CZUVAProfile::Load()
{
    QSettings settings(FilePath(), QSettings::IniFormat);
    m_recentFiles.clear();
    settings.beginGroup(kRecentSection);
    for (int n = 1; n <= kRecentFileCount; ++n) {
        // Gaps close up: with only File1 and File3 present, two names load, and the next Save
        // numbers them 1 and 2.
        const QString name = settings.value(RecentKey(n)).toString();
        if (!name.isEmpty())
            m_recentFiles << name;
    }
    settings.endGroup();
    m_nPreviewPages = settings.value(kSettingsSection + u'/' + kPreviewPages, 0).toInt();
}

bool CZUVAProfile::Save() const
{
    QSettings settings(FilePath(), QSettings::IniFormat);
    // Names left over from a longer list must not come back.
    settings.remove(kRecentSection);
    settings.beginGroup(kRecentSection);
    for (int n = 1; n <= m_recentFiles.size(); ++n)
        settings.setValue(RecentKey(n), m_recentFiles.at(n - 1));
    settings.endGroup();
    if (m_nPreviewPages != 0)
        settings.setValue(kSettingsSection + u'/' + kPreviewPages, m_nPreviewPages);
    // Without sync the write could wait until the destructor, and status() would not yet tell of a
    // failure.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    // QSettings writes no file for an empty profile; the profile exists
    // after every ordinary exit all the same.
    if (QFileInfo::exists(FilePath()))
        return true;
    QFile empty(FilePath());
    // The folder must exist before open can create the empty file; mkpath also succeeds when it is
    // already there.
    return QDir().mkpath(ConfigFolder()) && empty.open(QIODevice::WriteOnly);
}

void CZUVAProfile::AddRecentFile(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Taking the name out first makes it move up: A, B, C with C added becomes C, A, B, while a
    // new D gives D, A, B. Names match by exact text.
    m_recentFiles.removeAll(absolute);
    m_recentFiles.prepend(absolute);
    while (m_recentFiles.size() > kRecentFileCount)
        m_recentFiles.removeLast();
}

bool CZUVAProfile::Remove()
{
    const QString path = FilePath();
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return false;
    // rmdir refuses a folder that still holds something, the settings file
    // for one.
    QDir().rmdir(ConfigFolder());
    // A folder that stays behind is no failure, so the result of rmdir is not looked at.
    return true;
}
