// The file commands with a scripted person: which questions and dialogs come
// in which order, what a cancel or a failure leaves behind, and that no
// failed save costs the previous file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ScriptedPerson.h"
#include "tests/FileSizeLimit.h"
#include "tests/ZUVATestMain.h"
#include "design/ZUVAData.h"

namespace {

// Each entry is one whole log line: the kind of prompt, then its text. Tests compare complete
// logs, so a changed word or a changed order of prompts fails them.
const QString kAskSave = QStringLiteral("ask デザインが変更されています。保存しますか？");
const QString kAskShrink = QStringLiteral("ask 一部のデータが失われますが、サイズを変更しますか？");
const QString kSaveFailed = QStringLiteral("error ファイルの保存に失敗しました。");
const QString kReadFailed = QStringLiteral("error ファイルの読み込みに失敗しました。");

// Builds the log line expected from the size dialog. The numbers are the size the dialog proposes,
// not the one the person answers: a 32 x 32 design resized to 48 x 64 logs "32x32".
QString SizeDialog(const char *caption, int across, int down)
{
    return QStringLiteral("size %1 %2x%3").arg(QString::fromUtf8(caption)).arg(across).arg(down);
}

// Returns an empty array for an empty path and for anything that cannot be opened as a file, such
// as a missing file or a folder. Before-and-after comparisons therefore work in those states too,
// but a missing file looks the same as an empty one.
QByteArray ReadBytes(const std::string &path)
{
    if (path.empty())
        return {};
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A design in its start-up state (16 x 16, nothing asked), with a temporary
// folder holding "Documents" for the person's documents folder.
struct Fixture {
    // The member order matters: destruction runs in reverse, so data goes before the person it was
    // given a pointer to, and the folder is removed last.
    QTemporaryDir dir;
    CScriptedPerson person;
    CZUVAData data;

    Fixture()
    {
        QDir(dir.path()).mkdir(QStringLiteral("Documents"));
        person.documents = Path("Documents");
        // Set before NewDesign so that the person is in place from the first command on.
        data.SetPrompts(&person);
        data.NewDesign(0);
    }
    // Only joins strings; nothing is created on disk, so a test can also name files and folders
    // that do not exist.
    std::string Path(const QString &name) const { return (dir.path() + QLatin1Char('/') + name).toStdString(); }
    // Read from the person at each call, so expected lines built after a test changes
    // person.documents carry the new folder.
    QString Documents() const { return QString::fromStdString(person.documents); }
    // The name is the design's full path, or empty for a design that was never saved or opened.
    QString SaveDialog(const std::string &name) const
    {
        // The two-argument arg() fills both places in one pass, so a percent sign in the folder
        // cannot be taken for a placeholder.
        return QStringLiteral("save in %1 name %2").arg(Documents(), QString::fromStdString(name));
    }
    QString OpenDialog(const std::string &name) const
    {
        return QStringLiteral("open in %1 name %2").arg(Documents(), QString::fromStdString(name));
    }
    // One recorded edit: cell (3, 4) gets color 2 and the design is modified.
    void Edit() { data.SetPin(3, 4, 2, 1); }
    // Saves the design as name (through Save As), then edits it again.
    std::string SavedAndEdited(const QString &name)
    {
        const std::string path = Path(name);
        // Answers are queued before the command runs. A file dialog that finds no queued answer
        // counts as cancelled, which many tests here rely on.
        person.files.push_back({true, path});
        // The Qt test macros contain a bare return and cannot be used in a function that returns a
        // value, so a failure here is only printed.
        if (data.SaveDesignAs() != 1)
            qWarning("could not save %s", path.c_str());
        // The file was written before this edit, so the design now differs from its file and is
        // modified.
        Edit();
        // Drops the Save As dialog from the log, so the caller sees just the prompts of its own
        // command.
        person.log.clear();
        return path;
    }
};

}  // namespace

// Every test builds its own design and temporary folder, so none depends on another. A slot ending
// in _data supplies the rows for the test of the same name.
class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    void startupDesignComesFromSettingsWithoutQuestions()
    {
        QTemporaryDir dir;
        const QString ini = dir.path() + "/zuva.ini";
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[ZUVA]\r\nPINX=64\r\nPINY=48\r\nPINWIDTH=15\r\nGRIDWIDTH=3\r\n");
        file.close();
        CScriptedPerson person;
        CZUVAData data;
        // The path has to be known before NewDesign(0), which takes the sizes from this file: 64 x
        // 48 here instead of the 16 x 16 seen in the other tests.
        data.SetSettingsPath(ini.toStdString());
        // With a person attached, the empty log below proves that nothing was asked; without one
        // there would be no log to check.
        data.SetPrompts(&person);
        QCOMPARE(data.NewDesign(0), 1);
        QCOMPARE(person.log, QStringList());
        QCOMPARE(data.GetWidth(), 64);
        QCOMPARE(data.GetHeight(), 48);
        QCOMPARE(data.GetPinSize(), 15);
        QCOMPARE(data.GetGridWidth(), 3);
        QCOMPARE(data.GetColorCount(), 17);
        QCOMPARE(data.GetCurrentColor(), 1);
        QCOMPARE(data.IsModified(), 0);
        QVERIFY(data.GetPath().empty());
    }

    // The rows follow the order of prompts: the save question if modified, the name dialog after a
    // Yes, then the size dialog. A cancel at any of them gives result 0.
    void newDesign_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("saveAs");  // the name dialog, when asked, is answered
        QTest::addColumn<bool>("sizeOk");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("log");  // %SAVE% stands for the save dialog

        const QString size = SizeDialog("新規作成", 16, 16);
        QTest::newRow("unmodified, OK") << false << QList<bool>{} << false << true << 1 << QStringList{size};
        QTest::newRow("unmodified, size cancelled") << false << QList<bool>{} << false << false << 0 << QStringList{size};
        QTest::newRow("modified, No, OK") << true << QList<bool>{false} << false << true << 1
                                         << QStringList{kAskSave, size};
        QTest::newRow("modified, No, size cancelled") << true << QList<bool>{false} << false << false << 0
                                                     << QStringList{kAskSave, size};
        // The log ends at the save dialog: the size dialog must not appear once the save is
        // cancelled, although an OK for it is queued.
        QTest::newRow("modified, Yes, Save As cancelled") << true << QList<bool>{true} << false << true << 0
                                                         << QStringList{kAskSave, "%SAVE%"};
        QTest::newRow("modified, Yes, saved, OK") << true << QList<bool>{true} << true << true << 1
                                                 << QStringList{kAskSave, "%SAVE%", size};
    }
    void newDesign()
    {
        QFETCH(bool, modified);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, saveAs);
        QFETCH(bool, sizeOk);
        QFETCH(int, result);
        QFETCH(QStringList, log);

        Fixture f;
        f.data.SetViewSizes(15, 2);
        // The cell gets its color in both cases; the last argument decides whether the edit marks
        // the design as modified.
        f.data.SetPin(3, 4, 2, modified ? 1 : 0);
        const std::string saved = f.Path("saved.csv");
        f.person.answers.assign(answers.begin(), answers.end());
        if (saveAs)
            f.person.files.push_back({true, saved});
        // Width and height differ from each other and from 16, so swapped or ignored values would
        // show.
        f.person.sizes.push_back({sizeOk, 32, 64});

        QCOMPARE(f.data.NewDesign(1), result);
        // The temporary folder differs from run to run and is unknown when the rows are built, so
        // the placeholder is filled in here.
        log.replaceInStrings("%SAVE%", f.SaveDialog(""));
        QCOMPARE(f.person.log, log);
        QCOMPARE(QFile::exists(QString::fromStdString(saved)), saveAs);
        if (result == 1) {
            QCOMPARE(f.data.GetWidth(), 32);
            QCOMPARE(f.data.GetHeight(), 64);
            QCOMPARE(f.data.GetPin(3, 4), 0);
            QCOMPARE(f.data.GetPinCount(2), 0);
            QCOMPARE(f.data.IsModified(), 0);
            // In the "saved, OK" row the design has just been saved as saved.csv; the new design
            // must not keep that path, or a later save would overwrite the old one.
            QVERIFY(f.data.GetPath().empty());
        } else {
            QCOMPARE(f.data.GetWidth(), 16);
            QCOMPARE(f.data.GetPin(3, 4), 2);
            QCOMPARE(f.data.IsModified(), modified ? 1 : 0);
        }
        // Only the start-up design takes the view sizes from the settings.
        QCOMPARE(f.data.GetPinSize(), 15);
        QCOMPARE(f.data.GetGridWidth(), 2);
    }

    // Each row starts from a 32 x 32 design. Shrinking either direction is enough for the
    // question: 16 x 48 loses (20, 20) by its column and 48 x 16 by its row, leaving one of the
    // two pins.
    void changeSize_data()
    {
        QTest::addColumn<bool>("sizeOk");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("count");  // of color 5, at (1, 1) and (20, 20) before

        QTest::newRow("larger") << true << 48 << 64 << false << false << 1 << true << 2;
        QTest::newRow("same size") << true << 32 << 32 << false << false << 1 << false << 2;
        QTest::newRow("narrower only, Yes") << true << 16 << 48 << true << true << 1 << true << 1;
        QTest::newRow("shorter only, Yes") << true << 48 << 16 << true << true << 1 << false << 1;
        QTest::newRow("smaller, No") << true << 16 << 16 << true << false << 0 << true << 2;
        // A smaller size is entered but the dialog is cancelled, so the question about lost data
        // must not follow.
        QTest::newRow("cancelled") << false << 16 << 16 << false << false << 0 << true << 2;
    }
    void changeSize()
    {
        QFETCH(bool, sizeOk);
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(bool, asked);
        QFETCH(bool, yes);
        QFETCH(int, result);
        QFETCH(bool, modified);
        QFETCH(int, count);

        Fixture f;
        f.person.sizes.push_back({true, 32, 32});
        // The fresh design is unmodified, so this takes the queued 32 x 32 without a save
        // question.
        QCOMPARE(f.data.NewDesign(1), 1);
        f.data.SetPin(20, 20, 5, 1);
        f.data.SetPin(1, 1, 5, 1);
        // Set after the two edits, which mark the design as modified themselves; otherwise the
        // rows expecting a clear flag could not start with one.
        f.data.SetModified(modified ? 1 : 0);
        f.person.log.clear();
        // The casts are needed because an int may not be narrowed inside a braced initializer.
        f.person.sizes.push_back({sizeOk, std::uint16_t(across), std::uint16_t(down)});
        // Queued even when no question is expected; the log comparison below tells whether one was
        // asked.
        f.person.answers.push_back(yes);

        QCOMPARE(f.data.ChangeSize(), result);
        QStringList log{SizeDialog("編集サイズの変更", 32, 32)};
        if (asked)
            log << kAskShrink;
        QCOMPARE(f.person.log, log);
        QCOMPARE(f.data.GetWidth(), result ? across : 32);
        QCOMPARE(f.data.GetHeight(), result ? down : 32);
        QCOMPARE(f.data.GetPin(1, 1), 5);
        // Dropped cells take their pins with them; the flag is not touched.
        QCOMPARE(f.data.GetPinCount(5), count);
        QCOMPARE(f.data.IsModified(), modified ? 1 : 0);
        // A resize that goes through empties the undo history, even to the same size. After a
        // cancel or a No, the two edits can still be undone.
        QCOMPARE(f.data.CanUndo(), result ? 0 : 1);
    }

    void saveWritesOverTheDesignsFile()
    {
        Fixture f;
        const std::string path = f.SavedAndEdited("design.csv");
        QCOMPARE(f.data.SaveDesign(), 1);
        QCOMPARE(f.person.log, QStringList());
        QCOMPARE(f.data.IsModified(), 0);
        // The file held the design without the edit, so equality with the current CSV text shows
        // that it was really rewritten.
        QCOMPARE(ReadBytes(path), QByteArray::fromStdString(f.data.FormatCsv()));
    }

    void saveAsksForANameWhen_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("never saved") << "new";
        QTest::newRow("file deleted") << "deleted";
        QTest::newRow("file read-only") << "read-only";
        QTest::newRow("file replaced by a folder") << "folder";
    }
    void saveAsksForANameWhen()
    {
        QFETCH(QString, state);
        Fixture f;
        std::string path;
        QByteArray before;
        // The path stays empty here, so the dialog is expected with an empty name and ReadBytes
        // gives an empty result before and after.
        if (state == "new") {
            f.Edit();
        } else {
            path = f.SavedAndEdited("design.csv");
            const QString file = QString::fromStdString(path);
            if (state == "read-only")
                QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            else
                QVERIFY(QFile::remove(file));
            // The file was removed just above, since a folder cannot be created while a file has
            // its name.
            if (state == "folder")
                QVERIFY(QDir().mkdir(file));
            // Holds the old CSV for the read-only file and is empty for the deleted file and the
            // folder.
            before = ReadBytes(path);
        }
        // The name dialog comes, with the design's path as the name; cancelled.
        QCOMPARE(f.data.SaveDesign(), 0);
        QCOMPARE(f.person.log, QStringList{f.SaveDialog(path)});
        QCOMPARE(f.data.GetPath(), path);
        QCOMPARE(f.data.IsModified(), 1);
        QCOMPARE(ReadBytes(path), before);

        // Answered: the design goes to the new name and takes it.
        const std::string other = f.Path("other.csv");
        // The same command again, now with an answer queued: the dialog returns because the old
        // path still cannot be written.
        f.person.files.push_back({true, other});
        QCOMPARE(f.data.SaveDesign(), 1);
        QCOMPARE(f.data.GetPath(), other);
        QCOMPARE(f.data.IsModified(), 0);
        QCOMPARE(ReadBytes(other), QByteArray::fromStdString(f.data.FormatCsv()));
        // Saving under the new name must leave whatever is at the old path as it was.
        QCOMPARE(ReadBytes(path), before);
    }

    void failedSaveKeepsThePreviousFile_data()
    {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("Save As into a missing folder") << false;
        QTest::newRow("Save over the file") << true;
    }
    void failedSaveKeepsThePreviousFile()
    {
        QFETCH(bool, inPlace);
        Fixture f;
        std::string path;
        if (inPlace) {
            // The disk fills up while the new content is written: the old
            // file must survive.
            path = f.Path("design.csv");
            CZUVAData other;
            // A size other than the start-up 16 x 16, so the file's content differs from the
            // design the fixture starts with.
            other.ResetToNewDesign(20, 10);
            QFile file(QString::fromStdString(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(other.FormatCsv().c_str());
            file.close();
            f.person.files.push_back({true, path});
            // Opening gives the design its path, so SaveDesign below goes straight to that file
            // without a name dialog.
            QCOMPARE(f.data.OpenDesign(), 1);
            f.Edit();
            f.person.log.clear();
        } else {
            path = f.SavedAndEdited("design.csv");
            f.data.SetPin(5, 5, 3, 1);
            // The folder "missing" is never created, so the file cannot be written there.
            f.person.files.push_back({true, f.Path("missing/design.csv")});
        }
        const QByteArray before = ReadBytes(path);
        // ReadBytes also returns nothing on failure; without this check, two failed reads would
        // pass as an unchanged file.
        QVERIFY(!before.isEmpty());

        // Starts at a value that is neither success (1) nor failure (0).
        int result = -1;
        {
            // The block confines the limit to the save itself, so it is gone before the checks
            // read files.
            FileSizeLimit full(64);
            result = inPlace ? f.data.SaveDesign() : f.data.SaveDesignAs();
        }
        QCOMPARE(result, 0);
        QStringList log{kSaveFailed};
        // Save As shows its dialog, proposing the current path, before it can fail; a plain save
        // reports just the error.
        if (!inPlace)
            log.prepend(f.SaveDialog(path));
        QCOMPARE(f.person.log, log);
        QCOMPARE(f.data.GetPath(), path);
        QCOMPARE(f.data.IsModified(), 1);
        QCOMPARE(ReadBytes(path), before);
        // The one file is design.csv; "Documents" is a folder and is not counted.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files).size(), 1);  // no temporary left behind
    }

    // A read-only file is not replaced, although its folder would allow it.
    void saveAsOntoReadOnlyFileFails()
    {
        Fixture f;
        const std::string path = f.SavedAndEdited("design.csv");
        const QString locked = QString::fromStdString(f.Path("locked.csv"));
        QFile file(locked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
        file.close();
        // Locked only after its content is written, since the open for writing above would fail
        // otherwise.
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner));
        f.person.files.push_back({true, locked.toStdString()});

        QCOMPARE(f.data.SaveDesignAs(), 0);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(f.person.log, (QStringList{f.SaveDialog(path), kSaveFailed}));
        QCOMPARE(ReadBytes(locked.toStdString()), QByteArray("keep me"));
        QCOMPARE(f.data.GetPath(), path);
        QCOMPARE(f.data.IsModified(), 1);
    }

    void openReadsTheChosenFile()
    {
        Fixture f;
        const std::string path = f.Path("elsewhere.csv");
        {
            CZUVAData other;
            other.ResetToNewDesign(40, 24);
            // (39, 23) is the last cell of a 40 x 24 design and lies outside the 16 x 16 one being
            // replaced, so it is found only if the size is taken over along with the pins.
            other.SetPin(39, 23, 7, 0);
            QCOMPARE(other.WriteCsv(path), 1);
        }
        f.person.files.push_back({true, path});
        QCOMPARE(f.data.OpenDesign(), 1);
        QCOMPARE(f.person.log, QStringList{f.OpenDialog("")});
        QCOMPARE(f.data.GetWidth(), 40);
        QCOMPARE(f.data.GetPin(39, 23), 7);
        // The count per color must match the pins that were read, not those of the previous
        // design.
        QCOMPARE(f.data.GetPinCount(7), 1);
        QCOMPARE(f.data.GetPath(), path);
        QCOMPARE(f.data.IsModified(), 0);
    }

    void openThatStops_data()
    {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QString>("chosen");  // empty: the dialog is cancelled
        QTest::addColumn<QStringList>("log");  // %OPEN% / %SAVE%: the dialogs

        QTest::newRow("No, open cancelled") << QList<bool>{false} << "" << QStringList{kAskSave, "%OPEN%"};
        // A cancelled save ends the command, so the open dialog never appears.
        QTest::newRow("Yes, Save As cancelled") << QList<bool>{true} << "" << QStringList{kAskSave, "%SAVE%"};
        QTest::newRow("No, file missing") << QList<bool>{false} << "missing.csv"
                                          << QStringList{kAskSave, "%OPEN%", kReadFailed};
        QTest::newRow("No, a folder chosen") << QList<bool>{false} << "Documents"
                                             << QStringList{kAskSave, "%OPEN%", kReadFailed};
    }
    void openThatStops()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(QString, chosen);
        QFETCH(QStringList, log);

        Fixture f;
        f.data.SetPin(3, 4, 2, 1);
        f.person.answers.assign(answers.begin(), answers.end());
        // Open and save dialogs draw on the same queue of file answers.
        if (!chosen.isEmpty())
            f.person.files.push_back({true, f.Path(chosen)});
        const std::string before = f.data.FormatCsv();

        QCOMPARE(f.data.OpenDesign(), 0);
        log.replaceInStrings("%OPEN%", f.OpenDialog(""));
        log.replaceInStrings("%SAVE%", f.SaveDialog(""));
        QCOMPARE(f.person.log, log);
        // A No to saving discards nothing by itself: until a file has been read successfully, the
        // pins, their count, the path and the modified flag all stay.
        QCOMPARE(f.data.FormatCsv(), before);
        QCOMPARE(f.data.GetPinCount(2), 1);
        QVERIFY(f.data.GetPath().empty());
        QCOMPARE(f.data.IsModified(), 1);
    }

    void canClose_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("chosen");  // the Save As answer; empty: cancelled
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("log");

        QTest::newRow("unmodified") << false << false << "" << 1 << QStringList{};
        QTest::newRow("No") << true << false << "" << 1 << QStringList{kAskSave};
        QTest::newRow("Yes, saved") << true << true << "kept.csv" << 1 << QStringList{kAskSave, "%SAVE%"};
        QTest::newRow("Yes, Save As cancelled") << true << true << "" << 0 << QStringList{kAskSave, "%SAVE%"};
        // A failed save counts like a cancel: the result is 0, so unsaved work is not closed away.
        QTest::newRow("Yes, save failed") << true << true << "missing/kept.csv" << 0
                                          << QStringList{kAskSave, "%SAVE%", kSaveFailed};
    }
    void canClose()
    {
        QFETCH(bool, modified);
        QFETCH(bool, yes);
        QFETCH(QString, chosen);
        QFETCH(int, result);
        QFETCH(QStringList, log);

        Fixture f;
        f.data.SetPin(3, 4, 2, modified ? 1 : 0);
        f.person.answers.push_back(yes);
        if (!chosen.isEmpty())
            f.person.files.push_back({true, f.Path(chosen)});

        QCOMPARE(f.data.CanClose(), result);
        log.replaceInStrings("%SAVE%", f.SaveDialog(""));
        QCOMPARE(f.person.log, log);
        // Whenever closing is allowed the flag ends up clear, also after a No, where nothing was
        // saved. This differs from NewDesign and OpenDesign, which leave it set when they stop
        // after a No.
        QCOMPARE(f.data.IsModified(), result ? 0 : 1);
        // True only for the "Yes, saved" row; a No also returns 1 but must not write a file.
        QCOMPARE(QFile::exists(QString::fromStdString(f.Path("kept.csv"))), result == 1 && yes);
    }

    void dialogsStartInTheDocumentsFolderAndStayThere()
    {
        Fixture f;
        // The folder is not chosen until the first dialog needs it.
        QVERIFY(f.data.GetInitialFolder().empty());
        QDir(f.dir.path()).mkdir("elsewhere");
        const std::string elsewhere = f.Path("elsewhere/design.csv");
        f.person.files.push_back({true, elsewhere});
        QCOMPARE(f.data.SaveDesignAs(), 1);
        QCOMPARE(f.data.GetInitialFolder(), f.person.documents);

        // Saving elsewhere does not move it; the dialogs get the path as name.
        QCOMPARE(f.data.SaveDesignAs(), 0);
        // No file answers are left, so this dialog and the one before it are cancelled and merely
        // log what they were offered.
        QCOMPARE(f.data.OpenDesign(), 0);
        QCOMPARE(f.person.log, (QStringList{f.SaveDialog(""), f.SaveDialog(elsewhere), f.OpenDialog(elsewhere)}));
        QCOMPARE(f.data.GetInitialFolder(), f.person.documents);

        // A folder that has gone is replaced again before the next dialog.
        QVERIFY(QDir(f.Documents()).removeRecursively());
        // The person now reports another folder. It is taken up because the remembered one no
        // longer exists; f.OpenDialog below follows the change too.
        f.person.documents = f.Path("Documents2");
        QDir(f.dir.path()).mkdir("Documents2");
        QCOMPARE(f.data.OpenDesign(), 0);
        QCOMPARE(f.person.log.last(), f.OpenDialog(elsewhere));
        QCOMPARE(f.data.GetInitialFolder(), f.person.documents);
    }

    void withoutAPersonEveryAnswerIsNoOrCancel()
    {
        // SetPrompts is never called here. NewDesign(1) then passes the save question with a No
        // and stops at the cancelled size dialog, hence 0.
        CZUVAData data;
        data.NewDesign(0);
        data.SetPin(0, 0, 3, 1);
        QCOMPARE(data.NewDesign(1), 0);
        QCOMPARE(data.ChangeSize(), 0);
        QCOMPARE(data.SaveDesign(), 0);
        QCOMPARE(data.OpenDesign(), 0);
        QCOMPARE(data.GetPin(0, 0), 3);
        // Checked before CanClose, because closing with a No clears the flag.
        QCOMPARE(data.IsModified(), 1);
        QCOMPARE(data.CanClose(), 1);  // "No": close without saving
    }
};

// The .moc include after this has to stay below the class, since the code generated for Q_OBJECT
// needs its full definition.
ZUVA_REGISTER_TEST(TestFileCommands)
#include "TestFileCommands.moc"
