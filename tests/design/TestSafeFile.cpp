// Replacing files safely: the old file survives every failure, and no
// temporary file is left behind.
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "DesignTestSupport.h"
#include "tests/FileSizeLimit.h"
#include "tests/ZUVATestMain.h"
#include "design/ZUVAFileException.h"
#include "design/ZUVASafeFile.h"

namespace {

mode_t ModeOf(const QString &path)
{
    struct stat st;
    if (::lstat(path.toLocal8Bit().constData(), &st) != 0)
        return 0;
    return st.st_mode;
}

}  // namespace

class TestSafeFile : public QObject {
    Q_OBJECT

private slots:
    void writesNewFileFromParts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("new.txt");
        ZUVAWriteFileSafely(Std(path), {"one,", "", "two\n"});
        QCOMPARE(ReadBytes(path), std::string("one,two\n"));
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(ModeOf(path) & 07777, mode_t(0666 & ~mask));
        QCOMPARE(FolderEntries(dir.path()), QStringList{"new.txt"});
    }

    void replacingKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("design.csv");
        WriteBytes(path, "old content that is longer than the new one");
        QVERIFY(::chmod(path.toLocal8Bit().constData(), 0604) == 0);
        ZUVAWriteFileSafely(Std(path), {"new"});
        QCOMPARE(ReadBytes(path), std::string("new"));
        QCOMPARE(ModeOf(path) & 07777, mode_t(0604));
        QCOMPARE(FolderEntries(dir.path()), QStringList{"design.csv"});
    }

    // The temporary file's name must fit wherever the target's name fits.
    void longestNameWorks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString(251, 'a') + ".csv");
        ZUVAWriteFileSafely(Std(path), {"x"});
        QCOMPARE(ReadBytes(path), std::string("x"));
        QCOMPARE(FolderEntries(dir.path()).size(), 1);
    }

    void writingThroughLinkKeepsLink()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath("real.csv");
        WriteBytes(real, "old");
        QVERIFY(QFile::link(real, dir.filePath("link.csv")));
        ZUVAWriteFileSafely(Std(dir.filePath("link.csv")), {"new"});
        QVERIFY(S_ISLNK(ModeOf(dir.filePath("link.csv"))));
        QCOMPARE(ReadBytes(real), std::string("new"));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder missing") << "nowhere/file.csv";
        QTest::newRow("target is a folder") << "folder";
        QTest::newRow("no name") << "";
        QTest::newRow("read-only file") << "folder/inside";
    }

    void failures()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("folder");
        WriteBytes(dir.filePath("folder/inside"), "kept");
        QVERIFY(QFile::setPermissions(dir.filePath("folder/inside"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const std::string path = name.isEmpty() ? std::string() : Std(dir.filePath(name));
        QVERIFY_THROWS_EXCEPTION(CZUVAFileException, ZUVAWriteFileSafely(path, {"content"}));
        QCOMPARE(FolderEntries(dir.path()), QStringList{"folder"});
        QCOMPARE(FolderEntries(dir.filePath("folder")), QStringList{"inside"});
        QCOMPARE(ReadBytes(dir.filePath("folder/inside")), std::string("kept"));
    }

    // A write that fails half way (here: the file size limit) leaves the old
    // file as it was and removes the incomplete temporary file.
    void failureHalfWayKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("design.csv");
        const std::string old(100, 'o');
        WriteBytes(path, old);
        {
            FileSizeLimit limit(1000);
            const std::string big(5000, 'n');
            QVERIFY_THROWS_EXCEPTION(CZUVAFileException, ZUVAWriteFileSafely(Std(path), {big}));
        }
        QCOMPARE(ReadBytes(path), old);
        QCOMPARE(FolderEntries(dir.path()), QStringList{"design.csv"});
    }
};

ZUVA_REGISTER_TEST(TestSafeFile)
#include "TestSafeFile.moc"
