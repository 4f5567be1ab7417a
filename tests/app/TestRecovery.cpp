// Recovery copies: written while a design has unsaved changes and only when
// it changed, gone after a save or a close without saving, and offered at
// the next start: taken back, declined, or set aside when damaged.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "EditorFixture.h"
#include "tests/PeakMemory.h"
#include "app/ZUVARecovery.h"
#include "document/ZUVADocument.h"
#include "design/ZUVARecoveryFile.h"
#include "commands/ZUVACommandIds.h"
#include "tests/ZUVATestMain.h"

namespace {

QString Folder(const EditorFixture &f)
{
    return f.dir.filePath(QStringLiteral("state/zuva/recovery"));
}

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

ino_t InodeOf(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A copy as an editor that ended by a signal leaves it: the design painted,
// written, and the editor gone (its lock given up).
std::string LeaveCopy(const QString &folder, const std::string &content, const std::string &originalPath)
{
    CZUVARecoveryFile left(folder.toStdString());
    left.Write(content, originalPath);
    return left.CopyPath();
}

std::string PaintedDesign()
{
    CZUVAData design;
    design.ResetToNewDesign(24, 8);
    design.SetPin(3, 2, 5, 1);
    design.SetPin(23, 7, 16, 1);
    return design.FormatCsv();
}

// A file of size bytes that takes no room on the disk.
bool MakeSparse(const std::string &path, off_t size)
{
    return ::truncate(path.c_str(), 0) == 0 && ::truncate(path.c_str(), size) == 0;
}

const QString kRestore = QStringLiteral("ask ") + QString::fromUtf8(CZUVARecovery::RestoreQuestion());

}  // namespace

class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void copyFollowsUnsavedChangesOnTheTimer()
    {
        EditorFixture f;
        CZUVARecovery recovery(f.frame->GetDocument(), &f.person, Folder(f).toStdString(), 20);
        recovery.Start();
        QTest::qWait(80);
        QVERIFY2(!recovery.File().HasCopy(), "a design without changes needs no copy");
        const std::string copy = recovery.File().CopyPath();

        f.Click(Qt::LeftButton, 1, 1);
        QTRY_VERIFY(QFileInfo::exists(QString::fromStdString(copy)));
        std::string content;
        QVERIFY(ZUVAReadRecoveryCopy(copy, content));
        QCOMPARE(content, f.Data().FormatCsv());
        // Nothing changed: the copy is not written again.
        const ino_t written = InodeOf(copy);
        QTest::qWait(80);
        QCOMPARE(InodeOf(copy), written);
        // A change: written again within the interval.
        f.Click(Qt::LeftButton, 2, 1);
        QTRY_VERIFY(InodeOf(copy) != written);
        QVERIFY(ZUVAReadRecoveryCopy(copy, content));
        QCOMPARE(content, f.Data().FormatCsv());
        // No half-written temporary files are left around it.
        QTRY_COMPARE(FilesIn(Folder(f)).filter(QStringLiteral(".tmp")), QStringList());
    }

    void saveOrCloseWithoutSavingRemovesTheCopy_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("close answered No") << false;
    }

    void saveOrCloseWithoutSavingRemovesTheCopy()
    {
        QFETCH(bool, save);
        EditorFixture f;
        CZUVARecovery recovery(f.frame->GetDocument(), &f.person, Folder(f).toStdString());
        f.Click(Qt::LeftButton, 0, 0);
        recovery.Update();
        const QString copy = QString::fromStdString(recovery.File().CopyPath());
        QVERIFY(QFileInfo::exists(copy));
        if (save) {
            f.person.files = {{true, f.Path("saved.csv")}};
            f.Run(ID_DESIGN_SAVE);
            QVERIFY(QFileInfo::exists(QString::fromStdString(f.Path("saved.csv"))));
        } else {
            f.person.answers = {false};
            QVERIFY(f.frame->close());
            recovery.Finish();
        }
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(FilesIn(Folder(f)).filter(QStringLiteral(".csv")), QStringList());
    }

    void aCopyLeftBehindIsOffered_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("original");
        QTest::newRow("Yes, a design with a file") << true << QStringLiteral("/home/someone/heart.csv");
        QTest::newRow("Yes, a design without a file") << true << QString();
        QTest::newRow("No") << false << QStringLiteral("/home/someone/heart.csv");
    }

    void aCopyLeftBehindIsOffered()
    {
        QFETCH(bool, restore);
        QFETCH(QString, original);
        EditorFixture f;
        const std::string content = PaintedDesign();
        const std::string left = LeaveCopy(Folder(f), content, original.toStdString());
        const std::string fresh = f.Data().FormatCsv();

        CZUVARecovery recovery(f.frame->GetDocument(), &f.person, Folder(f).toStdString());
        f.person.answers = {restore};
        recovery.OfferLeftCopies();
        QCoreApplication::processEvents();
        QCOMPARE(f.person.log, QStringList{kRestore});
        QVERIFY(!QFileInfo::exists(QString::fromStdString(left)));
        if (restore) {
            QCOMPARE(f.Data().FormatCsv(), content);
            QCOMPARE(f.Data().GetWidth(), 24);
            QCOMPARE(f.Data().GetPinCount(5), 1);
            QCOMPARE(QString::fromStdString(f.Data().GetPath()), original);
            QCOMPARE(f.Data().IsModified(), 1);
            QCOMPARE(f.Title(), CZUVADocument::TitleFor(original.toStdString(), 1));
            // The palette window and the canvas follow the design taken back.
            QCOMPARE(f.view->BoardPicture().width(), 24 * 13 - 1);
            // The copy is this editor's own now, and the next start will not offer it
            // while this one runs.
            QVERIFY(recovery.File().HasCopy());
            QVERIFY(ZUVAFindLeftCopies(Folder(f).toStdString()).empty());
        } else {
            QCOMPARE(f.Data().FormatCsv(), fresh);
            QCOMPARE(f.Data().IsModified(), 0);
            QCOMPARE(FilesIn(Folder(f)).filter(QStringLiteral(".csv")), QStringList());
        }
    }

    void aDamagedCopyIsReportedAndKeptAside()
    {
        EditorFixture f;
        std::string content = PaintedDesign();
        const std::string left = LeaveCopy(Folder(f), content.substr(0, content.size() / 2), "/x/heart.csv");
        const std::string aside = left.substr(0, left.size() - 4) + ".damaged.csv";
        CZUVARecovery recovery(f.frame->GetDocument(), &f.person, Folder(f).toStdString());
        recovery.OfferLeftCopies();
        QCOMPARE(f.person.log.size(), 1);
        QVERIFY(f.person.log.first().startsWith(QStringLiteral("error ")));
        QVERIFY(f.person.log.first().endsWith(QString::fromStdString(aside)));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(left)));
        QFile kept(QString::fromStdString(aside));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll().toStdString(), content.substr(0, content.size() / 2));
        QCOMPARE(f.Data().IsModified(), 0);
        // Not offered again.
        f.person.log.clear();
        recovery.OfferLeftCopies();
        QCOMPARE(f.person.log, QStringList());
    }

    // A copy or a path file larger than any the editor writes is set aside
    // as damaged, and read no further than that size: the start-up costs
    // no more memory for a gigabyte there.
    void anOversizedCopyIsSetAsideUnread_data()
    {
        QTest::addColumn<bool>("pathFile");
        QTest::newRow("the copy") << false;
        QTest::newRow("the path file") << true;
    }

    void anOversizedCopyIsSetAsideUnread()
    {
        QFETCH(bool, pathFile);
        EditorFixture f;
        const std::string left = LeaveCopy(Folder(f), PaintedDesign(), "/x/heart.csv");
        const std::string stem = left.substr(0, left.size() - 4);
        QVERIFY(MakeSparse(pathFile ? stem + ".path" : left, off_t(1) << 30));
        CZUVARecovery recovery(f.frame->GetDocument(), &f.person, Folder(f).toStdString());
        const PeakMemory peak;
        recovery.OfferLeftCopies();
        QVERIFY2(peak.GrowthMiB() < 16, qPrintable(QStringLiteral("%1 MiB").arg(peak.GrowthMiB())));
        QCOMPARE(f.person.log.size(), 1);
        QVERIFY(f.person.log.first().endsWith(QString::fromStdString(stem + ".damaged.csv")));
        QCOMPARE(f.Data().IsModified(), 0);
    }

    // Copies made one right after the other (within one millisecond) each
    // have files and a lock of their own.
    void copiesMadeTogetherKeepApart()
    {
        EditorFixture f;
        const std::string folder = Folder(f).toStdString();
        std::vector<std::unique_ptr<CZUVARecoveryFile>> files;
        for (int i = 0; i < 20; ++i)
            files.push_back(std::make_unique<CZUVARecoveryFile>(folder));
        std::set<std::string> paths;
        for (const auto &file : files) {
            QVERIFY(file->IsUsable());
            paths.insert(file->CopyPath());
        }
        QCOMPARE(paths.size(), files.size());
    }

    // A lock belongs to a running editor only: it goes when the editor
    // ends, by a signal too, and one left by a crash goes at the next start
    // with the path file whose copy is gone; a running editor's stay.
    void locksGoWithTheirEditor()
    {
        EditorFixture f;
        const QString folder = Folder(f);
        const std::string left = LeaveCopy(folder, PaintedDesign(), "/x/heart.csv");
        QCOMPARE(FilesIn(folder).filter(QStringLiteral(".lock")), QStringList());

        // As an editor that crashed leaves them: a copy with its lock, and
        // a lock and a path file without a copy.
        const std::string crashed = left.substr(0, left.size() - 4);
        QFile(QString::fromStdString(crashed + ".lock")).open(QIODevice::WriteOnly);
        QFile(folder + QStringLiteral("/1-2.lock")).open(QIODevice::WriteOnly);
        QFile(folder + QStringLiteral("/1-2.path")).open(QIODevice::WriteOnly);
        CZUVARecoveryFile running(folder.toStdString());
        running.Write(PaintedDesign(), "/x/running.csv");
        const QString runningLock = QFileInfo(QString::fromStdString(running.CopyPath())).completeBaseName() + ".lock";

        CZUVARecovery recovery(f.frame->GetDocument(), &f.person, folder.toStdString());
        const QString ownLock = QFileInfo(QString::fromStdString(recovery.File().CopyPath())).completeBaseName() + ".lock";
        QCOMPARE(ZUVAFindLeftCopies(folder.toStdString()).size(), size_t(1));
        QStringList side{QFileInfo(QString::fromStdString(left)).completeBaseName() + ".path", ownLock, runningLock,
                         QFileInfo(QString::fromStdString(running.CopyPath())).completeBaseName() + ".path"};
        side.sort();
        QCOMPARE(FilesIn(folder).filter(QRegularExpression(QStringLiteral("\\.(lock|path)$"))), side);

        // Ending with unsaved changes keeps the copy, not the lock.
        f.Click(Qt::LeftButton, 0, 0);
        recovery.Finish();
        QVERIFY(recovery.File().HasCopy());
        QVERIFY(!FilesIn(folder).contains(ownLock));
        QVERIFY(FilesIn(folder).contains(runningLock));
    }

    void aRunningEditorsCopyIsNotOffered()
    {
        QTemporaryDir dir;
        const std::string folder = dir.filePath("recovery").toStdString();
        CZUVARecoveryFile running(folder);
        QVERIFY(running.IsUsable());
        running.Write(PaintedDesign(), "/x/a.csv");
        QVERIFY(ZUVAFindLeftCopies(folder).empty());
        // The folder is this user's only: it holds designs.
        QCOMPARE(QFileInfo(QString::fromStdString(folder)).permissions() & 0x0077, QFileDevice::Permissions());
    }

    void folderFollowsXdgStateHome()
    {
        const QByteArray state = qgetenv("XDG_STATE_HOME"), home = qgetenv("HOME");
        qputenv("XDG_STATE_HOME", "/s/state");
        QCOMPARE(ZUVARecoveryFolder(), std::string("/s/state/zuva/recovery"));
        qunsetenv("XDG_STATE_HOME");
        qputenv("HOME", "/h/me");
        QCOMPARE(ZUVARecoveryFolder(), std::string("/h/me/.local/state/zuva/recovery"));
        qputenv("XDG_STATE_HOME", "relative/is/ignored");
        QCOMPARE(ZUVARecoveryFolder(), std::string("/h/me/.local/state/zuva/recovery"));
        if (state.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", state);
        qputenv("HOME", home);
    }
};

ZUVA_REGISTER_TEST(TestRecovery)
#include "TestRecovery.moc"
