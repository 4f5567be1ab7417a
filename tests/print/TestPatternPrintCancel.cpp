// A long pattern printed to the private CUPS server's PDF printer and
// cancelled on its progress dialog: Qt sends the pages drawn so far when the
// drawing ends, and the printer must print none of them.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSpinBox>
#include <QtTest>

#include "PrintTestSupport.h"
#include "app/ZUVAPatternDialog.h"
#include "commands/ZUVACommandIds.h"
#include "tests/ZUVATestMain.h"
#include "tests/app/EditorFixture.h"
#include "tests/app/ModalDriver.h"

using printtest::Cups;

class TestPatternPrintCancel : public QObject {
    Q_OBJECT
private slots:
    void cancelledPatternPrintPrintsNothing()
    {
        PRINTTEST_REQUIRE_CUPS();
        Cups()->WaitForIdle();
        const int before = int(Cups()->OutFiles().size());
        EditorFixture f;
        // 256 x 256 cells on boards of one cell: 65,537 pages, far more
        // than the test waits for.
        f.Data().ResetToNewDesign(256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                f.Data().SetPin(x, y, std::uint8_t(1 + (x + y) % 5), 0);
        WhenShown<CZUVAPatternDialog>([](CZUVAPatternDialog *dialog) {
            dialog->BoardBox()->setCurrentIndex(dialog->BoardBox()->findData(QStringLiteral("custom")));
            dialog->CustomColumnsBox()->setValue(1);
            dialog->CustomRowsBox()->setValue(1);
            dialog->CustomPitchBox()->setValue(5.0);
            dialog->PaperBox()->setCurrentIndex(0);
            dialog->accept();
        });
        WhenShown<QPrintDialog>([](QPrintDialog *dialog) {
            dialog->printer()->setOutputFormat(QPrinter::NativeFormat);
            dialog->printer()->setPrinterName(Cups()->Printer());
            dialog->done(QDialog::Accepted);
        });
        // Cancel once some hundred pages are drawn: a job of real size.
        int reached = 0;
        CancelProgressWhen([](QProgressDialog *progress) { return progress->value() >= 200; }, &reached);
        f.Run(ID_BEADS_PRINT_PATTERN);
        QVERIFY2(reached >= 200 && reached < 256 * 256 + 1, qPrintable(QString::number(reached)));

        // The printer, left time to print what reached it, printed nothing.
        Cups()->WaitForIdle();
        QCOMPARE(int(Cups()->WaitForFiles(before + 1, 5000).size()), before);
    }
};

ZUVA_REGISTER_TEST(TestPatternPrintCancel)
#include "TestPatternPrintCancel.moc"
