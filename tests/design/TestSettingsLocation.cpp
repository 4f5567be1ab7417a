// Where the settings file goes: beside the executable when the program can
// write it there, else in the user's config folder, by the permission bits
// (the tests may run as root, to whom access() says yes to everything).
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "DesignTestSupport.h"
#include "tests/ZUVATestMain.h"
#include "design/ZUVASettings.h"
#include "design/ZUVASettingsLocation.h"

class TestSettingsLocation : public QObject {
    Q_OBJECT

private slots:
    void choose_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");  // -1: no settings file yet
        QTest::addColumn<bool>("beside");
        QTest::newRow("writable folder, no file") << 0755 << -1 << true;
        QTest::newRow("writable folder and file") << 0755 << 0644 << true;
        QTest::newRow("read-only folder, no file") << 0555 << -1 << false;
        QTest::newRow("writable file in read-only folder") << 0555 << 0644 << true;
        QTest::newRow("read-only file in writable folder") << 0755 << 0444 << false;
    }

    void choose()
    {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QFETCH(bool, beside);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("bin"));
        const QString bin = dir.filePath("bin");
        WriteBytes(bin + "/zuva", "");
        if (fileMode >= 0) {
            WriteBytes(bin + "/zuva.ini", "[ZUVA]\nPINX=32\n");
            QVERIFY(::chmod(QFile::encodeName(bin + "/zuva.ini").constData(), mode_t(fileMode)) == 0);
        }
        QVERIFY(::chmod(QFile::encodeName(bin).constData(), mode_t(folderMode)) == 0);
        const QString config = dir.filePath("home/.config/zuva");

        const std::string chosen = ZUVAChooseSettingsPath(Std(bin + "/zuva"), Std(config));
        QCOMPARE(QString::fromStdString(chosen), beside ? bin + "/zuva.ini" : config + "/zuva.ini");
        // Wherever it is, the settings can be written there, the config
        // folder made for them included.
        ZUVAWriteDesignSettings(chosen, 64, 48, 15);
        QCOMPARE(ZUVAReadDesignSettings(chosen).pinsAcross, 64);
        QCOMPARE(QFileInfo::exists(config), !beside);
        QVERIFY(::chmod(QFile::encodeName(bin).constData(), 0755) == 0);  // so the folder can be cleaned up
    }

    // A link beside the executable is written where it points, so that
    // file decides.
    void linkToReadOnlyFile()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("bin");
        QDir(dir.path()).mkdir("etc");
        const QString bin = dir.filePath("bin");
        WriteBytes(dir.filePath("etc/zuva.ini"), "");
        QVERIFY(::chmod(QFile::encodeName(dir.filePath("etc/zuva.ini")).constData(), 0444) == 0);
        QVERIFY(QFile::link(dir.filePath("etc/zuva.ini"), bin + "/zuva.ini"));
        const std::string chosen = ZUVAChooseSettingsPath(Std(bin + "/zuva"), Std(dir.filePath("config")));
        QCOMPARE(QString::fromStdString(chosen), dir.filePath("config/zuva.ini"));
    }
};

ZUVA_REGISTER_TEST(TestSettingsLocation)
#include "TestSettingsLocation.moc"
