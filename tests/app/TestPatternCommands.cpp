// The Beads menu's pattern commands in the real main window, their dialogs
// answered as a person would: the PDF through the file dialog, printing
// through the print dialog with the pattern's page range, the page count
// the dialog shows as the choices change; a pattern of thousands of pages
// with its progress dialog, cancelled there.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "EditorFixture.h"
#include "ModalDriver.h"
#include "app/ZUVAPatternDialog.h"
#include "design/ZUVAPegboard.h"
#include "commands/ZUVACommandIds.h"
#include "tests/ZUVATestMain.h"

namespace {

int PdfPages(const QString &pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(60000);
    const auto m = QRegularExpression(R"(Pages:\s*(\d+))").match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A 64 x 48 design with every cell painted: six boards of hama-midi.
void PaintAll(EditorFixture &f)
{
    f.Data().ResetToNewDesign(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            f.Data().SetPin(x, y, std::uint8_t(1 + (x / 8 + y / 8) % 5), 0);
}

// A 256 x 256 design with every cell painted: on 1 x 1 boards its pattern
// is 65,537 pages, far longer than any test waits for.
void PaintLargest(EditorFixture &f)
{
    f.Data().ResetToNewDesign(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            f.Data().SetPin(x, y, std::uint8_t(1 + (x + y) % 5), 0);
}

// Counts the paint events a widget gets.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// When the progress dialog shows: its label and length are kept, and Cancel
// is pressed once the board has painted under it (the work gives the window
// its turns as it goes); reached is where the work had got to.
struct ProgressCancel {
    QString label;
    int maximum = 0, reached = 0;
    PaintCounter painted;

    explicit ProgressCancel(QWidget *board)
    {
        // The first look also keeps the label and length and starts counting the board's paints.
        CancelProgressWhen(
            [this, board, started = false](QProgressDialog *progress) mutable {
                if (!started) {
                    started = true;
                    label = progress->labelText();
                    maximum = progress->maximum();
                    board->installEventFilter(&painted);
                    board->update();
                }
                return painted.count != 0;
            },
            &reached);
    }
};

// Chooses a board (by its name, or a text for a board of one's own) and closes the dialog with OK.
void AnswerPatternDialog(const QString &board, bool mirror)
{
    WhenShown<CZUVAPatternDialog>([board, mirror](CZUVAPatternDialog *dialog) {
        int item = dialog->BoardBox()->findData(board);
        if (item < 0) {
            item = dialog->BoardBox()->findData(QStringLiteral("custom"));
            dialog->BoardBox()->setCurrentIndex(item);
            ZUVAPegboard custom;
            QVERIFY(!ZUVACheckPegboard(board.toStdString(), custom).message);
            dialog->CustomColumnsBox()->setValue(custom.columns);
            dialog->CustomRowsBox()->setValue(custom.rows);
            dialog->CustomPitchBox()->setValue(custom.pitch);
        }
        dialog->BoardBox()->setCurrentIndex(item);
        dialog->PaperBox()->setCurrentIndex(0);  // A4
        dialog->MirrorBox()->setChecked(mirror);
        dialog->accept();
    });
}

}  // namespace

class TestPatternCommands : public QObject {
    Q_OBJECT

private slots:
    void exportWritesThePdf()
    {
        EditorFixture f;
        PaintAll(f);
        const QString pdf = QString::fromStdString(f.Path("pattern.pdf"));
        AnswerPatternDialog(QStringLiteral("hama-midi"), true);
        QString filter;
        WhenShown<QFileDialog>([&](QFileDialog *dialog) {
            filter = dialog->nameFilters().join(';');
            // Typed into the name box: selectFile() leaves the box alone
            // while it has the focus, which the dialog may or may not have
            // been given yet.
            dialog->setDirectory(QFileInfo(pdf).absolutePath());
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(pdf);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        f.Run(ID_BEADS_EXPORT_PATTERN);
        QVERIFY(filter.contains("*.pdf"));
        QCOMPARE(PdfPages(pdf), 7);
    }

    // A pattern of 65,537 pages shows its progress with Cancel, the window
    // painting meanwhile; Cancel pressed there stops the work. A cancelled
    // PDF leaves the file it would have replaced as it was, and no other.
    void longExportShowsProgressAndCancels()
    {
        EditorFixture f;
        PaintLargest(f);
        const QString pdf = QString::fromStdString(f.Path("pattern.pdf"));
        {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old pattern");
        }
        const QStringList before = QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden);
        AnswerPatternDialog(QStringLiteral("1x1@5"), false);
        WhenShown<QFileDialog>([&](QFileDialog *dialog) {
            dialog->setDirectory(QFileInfo(pdf).absolutePath());
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(pdf);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Yes, replace it: clicked, as the file dialog asks which button was.
        WhenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        ProgressCancel cancel(f.Viewport());
        f.Run(ID_BEADS_EXPORT_PATTERN);
        QCOMPARE(cancel.label, QStringLiteral("図案を書き出しています..."));
        QCOMPARE(cancel.maximum, 256 * 256 + 1);
        QVERIFY(cancel.painted.count > 0);
        QVERIFY2(cancel.reached < cancel.maximum, qPrintable(QString::number(cancel.reached)));
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the old pattern"));
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    }

    // Printing the same pattern to a file, as Qt's own print-to-file does,
    // cancelled on its progress dialog, leaves no file.
    void longPrintShowsProgressAndCancels()
    {
        EditorFixture f;
        PaintLargest(f);
        const QString pdf = QString::fromStdString(f.Path("printed.pdf"));
        AnswerPatternDialog(QStringLiteral("1x1@5"), false);
        WhenShown<QPrintDialog>([&](QPrintDialog *dialog) {
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->done(QDialog::Accepted);
        });
        ProgressCancel cancel(f.Viewport());
        f.Run(ID_BEADS_PRINT_PATTERN);
        QCOMPARE(cancel.label, QStringLiteral("図案を印刷しています..."));
        QCOMPARE(cancel.maximum, 256 * 256 + 1);
        QVERIFY(cancel.painted.count > 0);
        QVERIFY2(cancel.reached < cancel.maximum, qPrintable(QString::number(cancel.reached)));
        QVERIFY2(!QFileInfo::exists(pdf), qPrintable(QString::number(QFileInfo(pdf).size())));
    }

    // The dialog counts the pages of the choices as they change, as many as
    // the PDF then has; a board larger than the paper is said there, and
    // again when the pattern is asked for.
    void pageCountFollowsTheChoices()
    {
        EditorFixture f;
        PaintAll(f);
        QStringList shown;
        WhenShown<CZUVAPatternDialog>([&shown](CZUVAPatternDialog *dialog) {
            auto board = [dialog](const char *name) {
                dialog->BoardBox()->setCurrentIndex(dialog->BoardBox()->findData(QString::fromUtf8(name)));
            };
            board("hama-midi");
            shown << dialog->PageCountLabel()->text();
            board("hama-mini");
            shown << dialog->PageCountLabel()->text();
            board("custom");
            dialog->CustomColumnsBox()->setValue(32);
            dialog->CustomRowsBox()->setValue(16);
            dialog->CustomPitchBox()->setValue(5.0);
            shown << dialog->PageCountLabel()->text();
            dialog->CustomColumnsBox()->setValue(200);
            dialog->CustomPitchBox()->setValue(20.0);
            shown << dialog->PageCountLabel()->text();
            dialog->accept();
        });
        QString warning;
        WhenShown<QMessageBox>([&warning](QMessageBox *box) {
            warning = box->text();
            box->accept();
        });
        f.Run(ID_BEADS_EXPORT_PATTERN);
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[0], QStringLiteral("7 ページ"));  // as exportWritesThePdf writes them
        QCOMPARE(shown[1], QStringLiteral("3 ページ"));  // two boards of 57 x 57
        QCOMPARE(shown[2], QStringLiteral("7 ページ"));  // two boards across, three down
        QVERIFY(!warning.isEmpty());
        QCOMPARE(shown[3], warning);
    }

    // The print dialog offers the pattern's pages; printing page 2 alone
    // (to a PDF file, as Qt's own print-to-file does) prints one board.
    void printOffersThePages()
    {
        EditorFixture f;
        PaintAll(f);
        const QString pdf = QString::fromStdString(f.Path("printed.pdf"));
        AnswerPatternDialog(QStringLiteral("hama-midi"), false);
        int minPage = 0, maxPage = 0;
        WhenShown<QPrintDialog>([&](QPrintDialog *dialog) {
            minPage = dialog->minPage();
            maxPage = dialog->maxPage();
            QPrinter *printer = dialog->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(2, 2);
            // Closed without taking the dialog's fields over the choices made here.
            dialog->done(QDialog::Accepted);
        });
        f.Run(ID_BEADS_PRINT_PATTERN);
        QCOMPARE(minPage, 1);
        QCOMPARE(maxPage, 7);
        QCOMPARE(PdfPages(pdf), 1);
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        text.waitForFinished(60000);
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains("ボード A1"));
    }
};

ZUVA_REGISTER_TEST(TestPatternCommands)
#include "TestPatternCommands.moc"
