// The Yes/No questions take only Yes or No for an answer: Escape and the
// window's close button leave the question up, and the editor with it.
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "document/ZUVADocument.h"
#include "ModalDriver.h"
#include "app/ZUVAMainFrame.h"
#include "app/ZUVAQtPrompts.h"
#include "tests/ZUVATestMain.h"
#include "view/ZUVAView.h"

namespace {

// Escape as a person presses it (to the focused button, which passes it on),
// then the window's close button; true when the question is still up.
bool SurvivesEscapeAndClose(QMessageBox *box)
{
    QWidget *focus = box->focusWidget() != nullptr ? box->focusWidget() : box;
    QTest::keyClick(focus, Qt::Key_Escape);
    QCoreApplication::processEvents();
    const bool afterEscape = box->isVisible();
    box->close();  // what the window manager's close button asks for
    QCoreApplication::processEvents();
    return afterEscape && box->isVisible();
}

}  // namespace

class TestYesNoQuestions : public QObject {
    Q_OBJECT
private slots:
    void onlyYesOrNoAnswers_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("expected");
        const QString save = QStringLiteral("デザインが変更されています。保存しますか？");
        const QString resize = QStringLiteral("一部のデータが失われますが、サイズを変更しますか？");
        QTest::newRow("save question, then No") << save << int(QMessageBox::No) << false;
        QTest::newRow("save question, then Yes") << save << int(QMessageBox::Yes) << true;
        QTest::newRow("size question, then No") << resize << int(QMessageBox::No) << false;
        QTest::newRow("size question, then Yes") << resize << int(QMessageBox::Yes) << true;
    }

    void onlyYesOrNoAnswers()
    {
        QFETCH(QString, question);
        QFETCH(int, press);
        QFETCH(bool, expected);
        CZUVAQtPrompts prompts;
        bool stayed = false;
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            stayed = SurvivesEscapeAndClose(box);
            if (box->isVisible())
                QTest::mouseClick(box->button(QMessageBox::StandardButton(press)), Qt::LeftButton);
        });
        QCOMPARE(prompts.AskYesNo(question.toStdString()), expected);
        QVERIFY(stayed);
    }

    void escapeOnTheSaveQuestionKeepsTheEditor()
    {
        QTemporaryDir dir;
        // Real dialogs: the main window is their parent.
        CMainFrame frame(dir.filePath(QStringLiteral("zuva.ini")).toStdString());
        frame.show();
        frame.GetView()->OnInitialUpdate();
        QCoreApplication::processEvents();
        CZUVAData &data = const_cast<CZUVAData &>(frame.GetView()->GetDocument().Data());  // the test's setup
        frame.GetView()->PaintAt(2, 3, 5);
        QVERIFY(data.IsModified());

        bool stayed = false;
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            stayed = SurvivesEscapeAndClose(box);
            if (!box->isVisible())
                return;
            // Leave through Yes and a cancelled Save As: the close stops.
            WhenShown<QFileDialog>([](QFileDialog *dlg) { dlg->reject(); });
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        frame.close();
        QVERIFY(stayed);
        QVERIFY(frame.isVisible());
        QCOMPARE(data.GetPin(2, 3), std::uint8_t(5));
        QVERIFY(data.IsModified());
        QVERIFY(frame.windowTitle().endsWith(QStringLiteral(" *")));
    }
};

ZUVA_REGISTER_TEST(TestYesNoQuestions)
#include "TestYesNoQuestions.moc"
