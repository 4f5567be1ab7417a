// Replacing files safely: the old file survives every failure, and no
// temporary file is left behind.
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <functional>
#include <optional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

ino_t InodeOf(const QString &path)
{
    struct stat st;
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
}

// The errno a failed write leaves (0 for success), cut to an exit status.
int WriteAndTell(const std::string &path, const std::string &content)
{
    try {
        ZUVAWriteFileSafely(path, {content});
        return 0;
    } catch (const CZUVAFileException &) {
        return errno & 0xFF;
    }
}

// Runs work in a child process as an ordinary user: as nobody when the tests
// run as root, whom permission bits do not stop. Returns work's result.
int AsOrdinaryUser(const std::function<int()> &work)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(200);
        ::_exit(work());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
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
        QTest::addColumn<int>("sizeLimit");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("cause");
        QTest::newRow("folder missing") << "nowhere/file.csv" << 0 << ENOENT << "No such file or directory";
        QTest::newRow("target is a folder") << "folder" << 0 << EISDIR << "is a folder";
        QTest::newRow("no name") << "" << 0 << ENOENT << "no file name";
        QTest::newRow("read-only file") << "folder/inside" << 0 << kZUVAErrReadOnlyFile << "read-only file";
        QTest::newRow("a FIFO") << "fifo" << 0 << kZUVAErrNotRegularFile << "not a regular file";
        QTest::newRow("beyond the size limit") << "new.csv" << 4 << EFBIG << "file too large";
    }

    // The old file stays, nothing is left behind, and both the message and
    // errno name the real cause.
    void failures()
    {
        QFETCH(QString, name);
        QFETCH(int, sizeLimit);
        QFETCH(int, error);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("folder");
        QCOMPARE(::mkfifo(Std(dir.filePath("fifo")).c_str(), 0600), 0);
        WriteBytes(dir.filePath("folder/inside"), "kept");
        QVERIFY(QFile::setPermissions(dir.filePath("folder/inside"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const std::string path = name.isEmpty() ? std::string() : Std(dir.filePath(name));
        std::string message;
        errno = 0;
        {
            std::optional<FileSizeLimit> limit;
            if (sizeLimit > 0)
                limit.emplace(rlim_t(sizeLimit));
            try {
                ZUVAWriteFileSafely(path, {"content"});
            } catch (const CZUVAFileException &e) {
                message = e.what();
            }
        }
        QCOMPARE(errno, error);
        if (!path.empty())  // what a caller who sees only errno would say
            QCOMPARE(QString::fromStdString(ZUVAFileErrorText(errno)), cause);
        QVERIFY2(message.find(Std(cause)) != std::string::npos && message.find(path) != std::string::npos,
                 message.c_str());
        QCOMPARE(FolderEntries(dir.path()), QStringList({"fifo", "folder"}));
        QCOMPARE(FolderEntries(dir.filePath("folder")), QStringList{"inside"});
        QCOMPARE(ReadBytes(dir.filePath("folder/inside")), std::string("kept"));
    }

    // Links are followed to the end of their chain, as open(O_CREAT) follows
    // them; relative targets count from the link's own folder. "X" in a
    // target stands for the test folder.
    void writingThroughLinks_data()
    {
        QTest::addColumn<QStringList>("links");  // "name>target"
        QTest::addColumn<QString>("written");     // the file that gets the content; empty: the write fails
        QTest::addColumn<int>("error");
        QTest::newRow("dangling chain a -> b -> c creates c") << QStringList{"a>b", "b>c"} << "c" << 0;
        QTest::newRow("relative to the link's folder") << QStringList{"sub/link>../made"} << "made" << 0;
        QTest::newRow("absolute, dangling") << QStringList{"abs>X/sub/real"} << "sub/real" << 0;
        QTest::newRow("loop la <-> lb") << QStringList{"la>lb", "lb>la"} << "" << ELOOP;
        QStringList chain;
        for (int i = 0; i < 40; ++i)
            chain << QString("l%1>l%2").arg(i).arg(i + 1);
        QTest::newRow("40 links are followed") << chain << "l40" << 0;
        QTest::newRow("41 links are a loop") << (chain << "l40>l41") << "" << ELOOP;
    }

    void writingThroughLinks()
    {
        QFETCH(QStringList, links);
        QFETCH(QString, written);
        QFETCH(int, error);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("sub");
        QStringList names;
        for (const QString &link : links) {
            const QString name = link.section('>', 0, 0);
            const QString target = link.section('>', 1).replace("X", dir.path());
            QCOMPARE(::symlink(Std(target).c_str(), Std(dir.filePath(name)).c_str()), 0);
            names << name;
        }
        errno = 0;
        QCOMPARE(WriteAndTell(Std(dir.filePath(names.first())), "new"), error);
        for (const QString &link : links) {
            const QString name = link.section('>', 0, 0);
            QVERIFY2(QFileInfo(dir.filePath(name)).isSymLink(), qPrintable(name));
        }
        if (!written.isEmpty())
            QCOMPARE(ReadBytes(dir.filePath(written)), std::string("new"));
        int files = 0;  // everything in the folder that is neither a link nor "sub"
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            files += !it.fileInfo().isSymLink() && it.fileName() != "sub";
        }
        QCOMPARE(files, written.isEmpty() ? 0 : 1);
    }

    // A folder that may not be written can still hold a file that may: that
    // file is written in place, where a rename could not replace it. Where
    // the folder allows it, the file is replaced as ever (a new inode). Run
    // as nobody, since permission bits do not stop root.
    void writableFileInFolderThatIsNot_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("sizeLimit");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("sameInode");
        QTest::newRow("read-only folder: in place") << 0555 << 0666 << 0 << 0 << true;
        QTest::newRow("sticky folder, another's file: in place") << 01777 << 0666 << 0 << 0 << true;
        QTest::newRow("writable folder: replaced") << 0777 << 0666 << 0 << 0 << false;
        QTest::newRow("in place beyond the size limit: old file kept") << 0555 << 0666 << 10 << EFBIG << true;
        QTest::newRow("read-only file too") << 0555 << 0444 << 0 << (kZUVAErrReadOnlyFile & 0xFF) << true;
    }

    void writableFileInFolderThatIsNot()
    {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QFETCH(int, sizeLimit);
        QFETCH(int, error);
        QFETCH(bool, sameInode);
        if (folderMode & S_ISVTX && ::geteuid() != 0)
            QSKIP("needs a file of another user, which only root can make");
        QTemporaryDir top;
        QVERIFY(::chmod(Std(top.path()).c_str(), 0755) == 0);  // nobody may look inside
        const QString folder = top.filePath("shared");
        const QString path = folder + "/design.csv";
        QVERIFY(QDir(top.path()).mkdir("shared"));
        WriteBytes(path, "old");
        QVERIFY(::chmod(Std(path).c_str(), mode_t(fileMode)) == 0);
        QVERIFY(::chmod(Std(folder).c_str(), mode_t(folderMode)) == 0);
        const ino_t before = InodeOf(path);

        const std::string content(100, 'n');  // longer than the old content
        const int result = AsOrdinaryUser([&] {
            std::optional<FileSizeLimit> limit;
            if (sizeLimit > 0)
                limit.emplace(rlim_t(sizeLimit));
            return WriteAndTell(Std(path), content);
        });
        ::chmod(Std(folder).c_str(), 0755);  // so that the folder can be removed
        QCOMPARE(result, error);
        QCOMPARE(ReadBytes(path), error ? std::string("old") : content);
        QCOMPARE(InodeOf(path) == before, sameInode);
        QCOMPARE(ModeOf(path) & 07777, mode_t(fileMode));
        QCOMPARE(FolderEntries(folder), QStringList{"design.csv"});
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
