// The Image File Output command in the real main window, with its real save
// dialog and message boxes driven as a person would: the pictures equal
// zuvaexport's, the proposed names count up only after a success, and the
// design is never touched.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include "EditorFixture.h"
#include "ModalDriver.h"
#include "view/ZUVADlgImageFile.h"
#include "commands/ZUVACommandIds.h"
#include "tests/ZUVATestMain.h"

namespace {

struct Answer {
    QString name;       // typed into the dialog; empty: cancel
    int type = 0;       // 0 BMP, 1 PNG
    bool legend = false;
};

// What the dialog showed when it opened.
struct Seen {
    QString proposed;
    QString folder;
    QStringList filters;
    bool boxChecked = true;
};

// Says yes to the dialog's overwrite question, then reads and closes the
// message that tells how the export went.
void AnswerMessages(QString *message, QMessageBox::Icon *icon)
{
    WhenShown<QMessageBox>([message, icon](QMessageBox *box) {
        if (qobject_cast<CZUVADlgImageFile *>(box->parentWidget())) {
            box->button(QMessageBox::Yes)->click();
            AnswerMessages(message, icon);
            return;
        }
        *message = box->text();
        *icon = box->icon();
        box->accept();
    });
}

// Runs the command; the dialog is answered, then the message box (if any) is
// read and closed.
Seen Export(EditorFixture &f, const Answer &answer, QString *message, QMessageBox::Icon *icon)
{
    Seen seen;
    WhenShown<CZUVADlgImageFile>([&](CZUVADlgImageFile *dialog) {
        seen.proposed = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        seen.folder = dialog->directory().absolutePath();
        seen.filters = dialog->nameFilters();
        seen.boxChecked = dialog->GetPinCountBox()->isChecked();
        if (answer.name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectNameFilter(dialog->nameFilters().value(answer.type));
        dialog->GetPinCountBox()->setChecked(answer.legend);
        // Typed, as a person would.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(answer.name);
        dialog->accept();
    });
    if (!answer.name.isEmpty())
        AnswerMessages(message, icon);
    f.Run(ID_IMAGE_EXPORT);
    return seen;
}

QImage ExporterPicture(const EditorFixture &f, const std::string &design, bool legend, const char *out)
{
    QStringList args;
    if (legend)
        args << QStringLiteral("--legend");
    args << QStringLiteral("--pin-size") << QString::number(f.Data().GetPinSize()) << QString::fromStdString(design)
         << QString::fromStdString(f.Path(out));
    QProcess::execute(QCoreApplication::applicationDirPath() + QStringLiteral("/zuvaexport"), args);
    return QImage(QString::fromStdString(f.Path(out))).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestExportCommand : public QObject {
    Q_OBJECT

    QByteArray m_OldHome;

private slots:
    void init()
    {
        // The dialog starts in the documents folder: give each test its own home.
        m_OldHome = qgetenv("HOME");
    }
    void cleanup() { qputenv("HOME", m_OldHome); }

    void picturesEqualTheExporters()
    {
        EditorFixture f;
        qputenv("HOME", f.dir.path().toLocal8Bit());
        QDir(f.dir.path()).mkdir(QStringLiteral("Documents"));
        f.Data().SetPin(1, 2, 3, 1);
        f.Data().SetPin(15, 15, 9, 1);
        const std::string design = f.Path("design.csv");
        f.Data().WriteCsv(design);

        QString message;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const QString bmp = QString::fromStdString(f.Path("plain.bmp"));
        Seen seen = Export(f, {bmp, 0, false}, &message, &icon);
        QCOMPARE(seen.proposed, QStringLiteral("dimg01"));
        QCOMPARE(seen.folder, f.dir.filePath(QStringLiteral("Documents")));
        QCOMPARE(seen.filters, QStringList({"BMP File (*.bmp)", "PNG File (*.png)"}));
        QVERIFY(!seen.boxChecked);
        QCOMPARE(message, bmp + QStringLiteral(" に出力しました。"));
        QCOMPARE(icon, QMessageBox::Information);
        QVERIFY(QFile(bmp).open(QIODevice::ReadOnly) && QFile(bmp).size() > 2 && QImage(bmp).size() == QSize(207, 207));
        QCOMPARE(QImage(bmp).convertToFormat(QImage::Format_RGB32), ExporterPicture(f, design, false, "tool.bmp"));

        // PNG with the legend; a name ending in .bmp with the PNG type is a PNG.
        const QString png = QString::fromStdString(f.Path("legend.bmp"));
        seen = Export(f, {png, 1, true}, &message, &icon);
        QCOMPARE(seen.proposed, QStringLiteral("dimg02"));
        QVERIFY(!seen.boxChecked);  // unchecked again at every export
        QFile file(png);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(4), QByteArray("\x89PNG"));
        const QImage picture = QImage(png, "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(207, 387));
        QCOMPARE(picture, ExporterPicture(f, design, true, "tool.png"));

        // Exporting never touches the design or its flag.
        QCOMPARE(f.Data().IsModified(), 1);
        QCOMPARE(int(f.Data().GetPin(1, 2)), 3);
        QCOMPARE(f.Data().GetUndoDepth(), std::size_t(2));
    }

    void numberAdvancesOnlyAfterASuccess()
    {
        EditorFixture f;
        qputenv("HOME", f.dir.path().toLocal8Bit());  // no Documents folder: the home folder
        QString message;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Seen seen = Export(f, {}, &message, &icon);
        QCOMPARE(seen.proposed, QStringLiteral("dimg01"));
        QCOMPARE(seen.folder, f.dir.path());
        QVERIFY(message.isEmpty());
        QCOMPARE(f.view->GetImageFileNo(), 1);

        // A read-only file cannot be replaced: the failure message, no icon, the number stays.
        const QString locked = QString::fromStdString(f.Path("locked.bmp"));
        QFile lockedFile(locked);
        QVERIFY(lockedFile.open(QIODevice::WriteOnly));
        lockedFile.write("old");
        lockedFile.close();
        QFile::setPermissions(locked, QFileDevice::ReadOwner);
        seen = Export(f, {locked, 0, false}, &message, &icon);
        QCOMPARE(message, QStringLiteral("ファイルに出力できませんでした。"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(f.view->GetImageFileNo(), 1);
        QVERIFY(lockedFile.open(QIODevice::ReadOnly));
        QCOMPARE(lockedFile.readAll(), QByteArray("old"));
        lockedFile.close();

        seen = Export(f, {QString::fromStdString(f.Path("ok.bmp")), 0, false}, &message, &icon);
        QCOMPARE(seen.proposed, QStringLiteral("dimg01"));
        QCOMPARE(f.view->GetImageFileNo(), 2);
        seen = Export(f, {}, &message, &icon);
        QCOMPARE(seen.proposed, QStringLiteral("dimg02"));
    }

    void withoutTheModuleOnlyBmpIsOffered()
    {
        CZUVADlgImageFile dialog(QDir::tempPath(), QStringLiteral("dimg01"), false);
        QCOMPARE(dialog.nameFilters(), QStringList({"BMP File (*.bmp)"}));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("画像ファイル出力"));
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("bmp"));
    }
};

ZUVA_REGISTER_TEST(TestExportCommand)
#include "TestExportCommand.moc"
