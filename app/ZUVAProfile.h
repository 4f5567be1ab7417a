#pragma once
// The per-user profile: the recent-file list and the print preview's page
// count, in an INI file of its own in the user's config folder
// (~/.config/zuva/profile.ini). The program's own settings are not kept here
// but in the settings file.
//
// The profile is read once at start and written once at an ordinary exit:
// the recent-file section is then deleted and rewritten whole, and
// PreviewPages is written only when it is not 0.
#include <QString>
#include <QStringList>

class CZUVAProfile {
public:
    static constexpr int kRecentFileCount = 3;

    // Reads the file; a missing file or value gives an empty list and 0.
    void Load();
    // Writes the file, creating its folder as needed. False when it could
    // not be written.
    bool Save() const;

    // Newest first, at most kRecentFileCount names.
    const QStringList &RecentFiles() const { return m_recentFiles; }
    // Puts the file's absolute path first; a name already on the list moves
    // up instead of appearing twice, and the oldest falls off the end.
    void AddRecentFile(const QString &path);

    int PreviewPages() const { return m_nPreviewPages; }
    void SetPreviewPages(int pages) { m_nPreviewPages = pages; }

    // ~/.config/zuva (the XDG config folder), shared with the settings file
    // when the program's own folder cannot be written.
    static QString ConfigFolder();
    static QString FilePath();
    // A file of what is remembered per design, in the config folder, and a
    // design's path as one key of it (the slashes of a path would make groups).
    static QString PerDesignFile(const QString &fileName);
    static QString PerDesignKey(const QString &designPath);
    // Deletes the profile, and then its folder when nothing else is left in
    // it. True when no profile is left afterwards.
    static bool Remove();

private:
    QStringList m_recentFiles;
    int m_nPreviewPages = 0;
};
