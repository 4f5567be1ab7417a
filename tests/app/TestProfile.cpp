// The per-user profile, in a config folder of the test's own: the recent-file
// list, the preview page count, and removing the profile.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/ZUVATestMain.h"
#include "app/ZUVAProfile.h"

class TestProfile : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldConfigHome;
    bool m_hadConfigHome = false;

    QString ProfileText() const
    {
        QFile file(CZUVAProfile::FilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static CZUVAProfile Loaded()
    {
        CZUVAProfile profile;
        profile.Load();
        return profile;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path()));
        // Never the real ~/.config.
        QCOMPARE(CZUVAProfile::FilePath(), m_home.filePath("zuva/profile.ini"));
    }

    void cleanupTestCase()
    {
        if (m_hadConfigHome)
            qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    void init() { QDir(CZUVAProfile::ConfigFolder()).removeRecursively(); }

    // Reading makes nothing; an ordinary exit leaves a profile even when
    // there is nothing to keep in it.
    void missingProfile()
    {
        const CZUVAProfile profile = Loaded();
        QVERIFY(profile.RecentFiles().isEmpty());
        QCOMPARE(profile.PreviewPages(), 0);
        QVERIFY(!QFileInfo::exists(CZUVAProfile::ConfigFolder()));
        QVERIFY(profile.Save());
        QVERIFY(QFileInfo::exists(CZUVAProfile::FilePath()));
    }

    // Newest first, no name twice, three at most; relative names are kept
    // absolute, since the program may next start in another folder. The
    // folder is created by the first save.
    void recentFilesRoundTrip()
    {
        CZUVAProfile profile;
        profile.Load();
        for (const char *name : {"/d/a.csv", "/d/b.csv", "/d/a.csv", "/d/c.csv", "/d/e.csv"})
            profile.AddRecentFile(name);
        const QStringList expected{"/d/e.csv", "/d/c.csv", "/d/a.csv"};
        QCOMPARE(profile.RecentFiles(), expected);
        QVERIFY(profile.Save());
        QCOMPARE(Loaded().RecentFiles(), expected);

        profile.AddRecentFile("heart.csv");
        QCOMPARE(profile.RecentFiles().first(), QDir::current().absoluteFilePath("heart.csv"));
    }

    // Names that INI files and QSettings treat specially come back as they were.
    void awkwardNames()
    {
        const QStringList names{"/tmp/ハート, 2.csv", "/tmp/a;b=c \"d\".csv", "/tmp/[x]\\y%20.csv"};
        CZUVAProfile profile;
        for (auto it = names.crbegin(); it != names.crend(); ++it)
            profile.AddRecentFile(*it);
        QVERIFY(profile.Save());
        QCOMPARE(Loaded().RecentFiles(), names);
    }

    // The recent section is rewritten whole, so a shorter list leaves no old
    // names behind; other sections stay.
    void saveRewritesRecentSection()
    {
        {
            QSettings old(CZUVAProfile::FilePath(), QSettings::IniFormat);
            old.setValue("Recent File List/File1", "/old/1.csv");
            old.setValue("Recent File List/File2", "/old/2.csv");
            old.setValue("Recent File List/File3", "/old/3.csv");
            old.setValue("Recent File List/File9", "/old/9.csv");
            old.setValue("Other/Key", "kept");
        }
        CZUVAProfile profile = Loaded();
        QCOMPARE(profile.RecentFiles(), (QStringList{"/old/1.csv", "/old/2.csv", "/old/3.csv"}));
        CZUVAProfile fresh;
        fresh.AddRecentFile("/new.csv");
        QVERIFY(fresh.Save());
        QSettings now(CZUVAProfile::FilePath(), QSettings::IniFormat);
        now.beginGroup("Recent File List");
        QCOMPARE(now.childKeys(), QStringList{"File1"});
        now.endGroup();
        QCOMPARE(now.value("Other/Key").toString(), QStringLiteral("kept"));
    }

    void previewPagesOnlyWhenNotZero()
    {
        CZUVAProfile profile;
        QVERIFY(profile.Save());
        QVERIFY(!ProfileText().contains("PreviewPages"));

        profile.SetPreviewPages(2);
        QVERIFY(profile.Save());
        QCOMPARE(Loaded().PreviewPages(), 2);
    }

    // The folder goes only when the profile was the last thing in it: the
    // settings file may live there too and is not the profile's to delete.
    void remove()
    {
        CZUVAProfile profile;
        profile.AddRecentFile("/d/a.csv");
        QVERIFY(profile.Save());
        QVERIFY(CZUVAProfile::Remove());
        QVERIFY(!QFileInfo::exists(CZUVAProfile::ConfigFolder()));
        QVERIFY(CZUVAProfile::Remove());  // nothing to remove is no failure

        QVERIFY(profile.Save());
        QFile settings(CZUVAProfile::ConfigFolder() + "/zuva.ini");
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.close();
        QVERIFY(CZUVAProfile::Remove());
        QVERIFY(!QFileInfo::exists(CZUVAProfile::FilePath()));
        QCOMPARE(QDir(CZUVAProfile::ConfigFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{"zuva.ini"});
    }

    void unwritableFolder()
    {
        QVERIFY(QDir().mkpath(CZUVAProfile::ConfigFolder()));
        // A folder where the file should be: no user, root included, can
        // write the profile there.
        QVERIFY(QDir().mkpath(CZUVAProfile::FilePath()));
        CZUVAProfile profile;
        profile.AddRecentFile("/d/a.csv");
        QVERIFY(!profile.Save());
        QVERIFY(!CZUVAProfile::Remove());
    }
};

ZUVA_REGISTER_TEST(TestProfile)
#include "TestProfile.moc"
