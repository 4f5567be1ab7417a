// The real prompts: message boxes, the size dialog and the design file
// dialogs, driven the way a person would.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "ModalDriver.h"
#include "tests/ZUVATestMain.h"
#include "app/ZUVADlgResize.h"
#include "app/ZUVAQtPrompts.h"

namespace {

// Makes a file for the dialogs to list or replace; an existing one is overwritten. The tests here
// look only at its name, so a failed open shows up later as a name missing from the list.
void Touch(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("1,1,0,0\n\n00\n");
}

// Types name into the file dialog's name field and presses Enter.
void TypeAndAccept(QFileDialog *dlg, const QString &name)
{
    // This object name belongs to the file dialog that Qt draws itself. A native dialog has no
    // such child, so the helper works only while the prompts ask for Qt's own dialog.
    QLineEdit *edit = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    // Typing goes to the focused name field, which is what lets a typed
    // name replace the one selected in the list.
    if (!QTest::qWaitForWindowActive(dlg))
        qWarning("the file dialog did not become active");
    edit->setFocus();
    // The field may already hold a name. Without clearing it, typing notthere.csv after a
    // prefilled design.csv could run the two together.
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
    if (dlg->isVisible())  // Enter did not get through: give up rather than hang
        dlg->reject();
}

// The names the file dialog's list shows (and lets the person pick), once
// it shows at least expected of them.
QStringList ShownNames(QFileDialog *dlg, int expected)
{
    auto *view = dlg->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    QStringList names;
    // Qt's file system model reads the folder in the background, so the rows arrive some time
    // after the dialog opens. A timeout only warns, and the names present by then are returned for
    // the caller's comparison to judge.
    if (!QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= expected; }))
        qWarning("the file dialog's list did not fill");
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
        // A disabled row is visible but can't be picked, so it is left out, although the wait
        // above counts it.
        if (index.flags() & Qt::ItemIsEnabled)
            names << index.data().toString();
    }
    // Sorted, so that the expected lists don't depend on the order in the view.
    names.sort();
    return names;
}

}  // namespace

// Each prompt call returns only once its dialog is closed, so the reaction has to be set up with
// WhenShown before the call. The reaction notes what the dialog shows in local variables and then
// closes it, and the test compares those variables after the call has returned.
class TestQtPrompts : public QObject {
    Q_OBJECT
private slots:
    void questionsAndErrors()
    {
        CZUVAQtPrompts prompts;
        QMessageBox::Icon icon{};
        QString title, text;
        QMessageBox::StandardButtons buttons;
        // Sets up the answer to the next message box, so it is called once before each prompt. The
        // button is captured by value because the inner function runs after this one has returned;
        // the noted values are locals of the test and outlive both. They are read before the
        // click, which closes the box.
        auto answer = [&](QMessageBox::StandardButton press) {
            WhenShown<QMessageBox>([&, press](QMessageBox *box) {
                icon = box->icon();
                title = box->windowTitle();
                text = box->text();
                buttons = box->standardButtons();
                QTest::mouseClick(box->button(press), Qt::LeftButton);
            });
        };
        answer(QMessageBox::No);
        QVERIFY(!prompts.AskYesNo("デザインが変更されています。保存しますか？"));
        QCOMPARE(title, QStringLiteral("ヌラモ"));
        QCOMPARE(text, QStringLiteral("デザインが変更されています。保存しますか？"));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
        answer(QMessageBox::Yes);
        QVERIFY(prompts.AskYesNo("一部のデータが失われますが、サイズを変更しますか？"));

        answer(QMessageBox::Ok);
        prompts.ShowError("ファイルの保存に失敗しました。");
        QCOMPARE(title, QStringLiteral("ヌラモ"));
        QCOMPARE(text, QStringLiteral("ファイルの保存に失敗しました。"));
        QCOMPARE(icon, QMessageBox::Warning);
        // The single button is wrapped as a flag set because QCOMPARE needs both sides to be of
        // the same type.
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // The two sizes are passed by reference: they go in as the current size and come back as the
    // choice. End picks the last entry of the across list, so 64 becomes 256, while down is not
    // touched and stays 48.
    void sizeDialogHandsBackTheChoice()
    {
        CZUVAQtPrompts prompts;
        QString caption;
        WhenShown<CZUVADlgResize>([&](CZUVADlgResize *dlg) {
            caption = dlg->windowTitle();
            QTest::keyClick(dlg->findChild<QComboBox *>("acrossList"), Qt::Key_End);
            QTest::mouseClick(dlg->findChild<QPushButton *>("okButton"), Qt::LeftButton);
        });
        std::uint16_t across = 64, down = 48;
        QVERIFY(prompts.RunSizeDialog("新規作成", across, down));
        QCOMPARE(caption, QStringLiteral("新規作成"));
        QCOMPARE(across, 256);
        QCOMPARE(down, 48);

        // Cancelling returns false and must leave the sizes alone, so across still holds the 256
        // from the first run.
        WhenShown<CZUVADlgResize>([](CZUVADlgResize *dlg) { dlg->reject(); });
        QVERIFY(!prompts.RunSizeDialog("編集サイズの変更", across, down));
        QCOMPARE(across, 256);
    }

    // With an empty initial name the initial folder decides where the dialog starts. The name is
    // typed without a suffix, so mydesign comes back as mydesign.csv through the default suffix.
    void saveDialogStartsInTheInitialFolderAndAddsTheSuffix()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        CZUVAQtPrompts prompts;
        QString shownFolder;
        QStringList filters;
        QString suffix;
        bool nonNative = false;
        QFileDialog::AcceptMode mode{};
        WhenShown<QFileDialog>([&](QFileDialog *dlg) {
            shownFolder = dlg->directory().absolutePath();
            filters = dlg->nameFilters();
            suffix = dlg->defaultSuffix();
            nonNative = dlg->testOption(QFileDialog::DontUseNativeDialog);
            mode = dlg->acceptMode();
            TypeAndAccept(dlg, "mydesign");
        });
        std::string chosen;
        QVERIFY(prompts.RunFileDialog(CZUVAUserPrompts::FileDialogKind::Save, folder.toStdString(), "", chosen));
        QCOMPARE(shownFolder, folder);
        QCOMPARE(filters, CZUVAQtPrompts::NameFilters());
        QCOMPARE(suffix, QStringLiteral("csv"));
        QVERIFY(nonNative);
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QCOMPARE(QString::fromStdString(chosen), folder + "/mydesign.csv");
    }

    void saveDialogAsksBeforeReplacingAFile()
    {
        QTemporaryDir dir;
        Touch(dir.filePath("exists.csv"));
        CZUVAQtPrompts prompts;
        bool asked = false;
        WhenShown<QFileDialog>([&](QFileDialog *dlg) {
            // The question about replacing appears while Enter is still being handled in the file
            // dialog. Its answer must therefore be set up before the name is typed, or nobody
            // would press Yes and the typing would not return.
            WhenShown<QMessageBox>([&](QMessageBox *box) {
                asked = true;
                box->button(QMessageBox::Yes)->click();
            });
            TypeAndAccept(dlg, "exists.csv");
        });
        std::string chosen;
        QVERIFY(prompts.RunFileDialog(CZUVAUserPrompts::FileDialogKind::Save, dir.path().toStdString(), "", chosen));
        QVERIFY(asked);
        QCOMPARE(QString::fromStdString(chosen), dir.filePath("exists.csv"));
    }

    // The initial folder is docs but the initial name lies in other, and the name wins: the dialog
    // opens in other with design.csv filled in.
    void openDialogStartsInTheFolderOfTheInitialName()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("docs");
        QDir(dir.path()).mkdir("other");
        const QString name = dir.filePath("other/design.csv");
        Touch(name);
        CZUVAQtPrompts prompts;
        QString shownFolder, shownName;
        QFileDialog::FileMode fileMode{};
        WhenShown<QFileDialog>([&](QFileDialog *dlg) {
            shownFolder = dlg->directory().absolutePath();
            shownName = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            fileMode = dlg->fileMode();
            ShownNames(dlg, 1);  // as a person would, wait for the list
            // A name that does not exist is accepted: reading it fails later.
            TypeAndAccept(dlg, "notthere.csv");
        });
        std::string chosen;
        QVERIFY(prompts.RunFileDialog(CZUVAUserPrompts::FileDialogKind::Open, dir.filePath("docs").toStdString(),
                                      name.toStdString(), chosen));
        QCOMPARE(shownFolder, dir.filePath("other"));
        QCOMPARE(shownName, QStringLiteral("design.csv"));
        QCOMPARE(fileMode, QFileDialog::AnyFile);
        // A bare typed name is taken relative to the folder shown, hence other and not docs.
        QCOMPARE(QString::fromStdString(chosen), dir.filePath("other/notthere.csv"));
    }

    // The first name filter shows only a.csv out of the three files, and the second shows them
    // all.
    void allFilesShowsEveryFile()
    {
        QTemporaryDir dir;
        for (const char *name : {"a.csv", "b.txt", "noextension"})
            Touch(dir.filePath(name));
        CZUVAQtPrompts prompts;
        QStringList designFiles, allFiles;
        WhenShown<QFileDialog>([&](QFileDialog *dlg) {
            designFiles = ShownNames(dlg, 1);
            dlg->selectNameFilter(CZUVAQtPrompts::NameFilters().at(1));
            // Changing the filter refills the list, so this waits for all three rows before
            // reading it.
            allFiles = ShownNames(dlg, 3);
            dlg->reject();
        });
        std::string chosen;
        // The dialog was dismissed with reject, so false is the expected result here.
        QVERIFY(!prompts.RunFileDialog(CZUVAUserPrompts::FileDialogKind::Open, dir.path().toStdString(), "", chosen));
        QCOMPARE(designFiles, QStringList{"a.csv"});
        QCOMPARE(allFiles, (QStringList{"a.csv", "b.txt", "noextension"}));
    }

    // The documents folder differs between machines, so the test asks only that it exists. An
    // empty name and a missing subfolder must both count as no folder.
    void documentsFolderExists()
    {
        CZUVAQtPrompts prompts;
        const std::string documents = prompts.DocumentsFolder();
        QVERIFY(prompts.FolderExists(documents));
        QVERIFY(!prompts.FolderExists(""));
        QVERIFY(!prompts.FolderExists(documents + "/surely-not-here-zuva"));
    }
};

ZUVA_REGISTER_TEST(TestQtPrompts)
#include "TestQtPrompts.moc"
