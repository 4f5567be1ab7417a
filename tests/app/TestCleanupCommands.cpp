// The Tools menu's cleaning commands on a design drawn by hand: the
// question shows the isolated beads on the board, the answer changes them
// as one step, and the person is told what changed.
#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>

#include "EditorFixture.h"
#include "ModalDriver.h"
#include "commands/ZUVACommandIds.h"
#include "design/ZUVADrawing.h"
#include "document/ZUVADocument.h"
#include "tests/ZUVATestMain.h"

namespace {

QString Grid(const CZUVAData &d)
{
    QString text;
    for (int y = 0; y < d.GetHeight(); ++y) {
        for (int x = 0; x < d.GetWidth(); ++x)
            text += QString::number(d.GetPin(x, y), 16);
        text += '|';
    }
    return text;
}

// A block of color 2 with a bead of color 5 in its middle, two beads of
// color 5 side by side, and a bead of color 7 alone on the board.
void Draw(CZUVADocument &document)
{
    document.ApplyEdit(ZUVARectangle(document.Data(), 1, 1, 3, 3, 2));
    document.ApplyEdit({{2, 2, 5}, {8, 8, 5}, {9, 8, 5}, {12, 12, 7}});
}

// Answers the message boxes in turn: the first with button, the rest with
// OK; texts gets each box's text.
void AnswerBoxes(QStringList &texts, QMessageBox::StandardButton button, int boxes)
{
    WhenShown<QMessageBox>([&texts, button, boxes](QMessageBox *box) {
        texts.append(box->text());
        if (boxes > 1)
            AnswerBoxes(texts, QMessageBox::Ok, boxes - 1);
        box->button(button)->click();
    });
}

}  // namespace

class TestCleanupCommands : public QObject {
    Q_OBJECT
private slots:
    void tidyIsolatedBeadsIsOneStep()
    {
        EditorFixture f;
        Draw(f.view->GetDocument());
        const QString drawn = Grid(f.Data());
        std::size_t marked = 0;
        QStringList texts;
        WhenShown<QMessageBox>([&](QMessageBox *box) {
            marked = f.view->GetMarkedCells().size();
            texts.append(box->text());
            AnswerBoxes(texts, QMessageBox::Ok, 1);
            box->button(QMessageBox::Yes)->click();
        });
        f.Run(ID_TOOL_TIDY_ISOLATED);
        QCOMPARE(marked, std::size_t(2));  // the bead in the block, the one alone
        QVERIFY(f.view->GetMarkedCells().empty());
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts[0].contains("2 個"), qPrintable(texts[0]));
        QCOMPARE(texts[1], QStringLiteral("1 個のビーズを変えました。"));
        QCOMPARE(int(f.Data().GetPin(2, 2)), 2);
        QCOMPARE(int(f.Data().GetPin(12, 12)), 7);  // no colored neighbour to take
        QCOMPARE(f.Data().GetPinCount(5), 2);
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(Grid(f.Data()), drawn);

        // No: nothing changes.
        texts.clear();
        AnswerBoxes(texts, QMessageBox::No, 1);
        f.Run(ID_TOOL_TIDY_ISOLATED);
        QCOMPARE(Grid(f.Data()), drawn);
        QVERIFY(f.view->GetMarkedCells().empty());
    }

    void mergeRareColorsIsOneStep()
    {
        EditorFixture f;
        Draw(f.view->GetDocument());
        const QString drawn = Grid(f.Data());
        QStringList texts;
        WhenShown<QInputDialog>([&](QInputDialog *dialog) {
            dialog->setIntValue(100);
            AnswerBoxes(texts, QMessageBox::Ok, 1);
            dialog->accept();
        });
        f.Run(ID_TOOL_MERGE_RARE_COLORS);
        QCOMPARE(texts, QStringList{QStringLiteral("4 個のビーズを変え、2 色をまとめました。")});
        QCOMPARE(f.Data().GetPinCount(2), 12);
        QCOMPARE(f.Data().GetPinCount(5), 0);
        QCOMPARE(f.Data().GetPinCount(7), 0);
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(Grid(f.Data()), drawn);
        f.Run(ID_EDIT_REDO);
        QCOMPARE(f.Data().GetPinCount(2), 12);

        // Cancelled: nothing.
        f.Run(ID_EDIT_UNDO);
        WhenShown<QInputDialog>([](QInputDialog *dialog) { dialog->reject(); });
        f.Run(ID_TOOL_MERGE_RARE_COLORS);
        QCOMPARE(Grid(f.Data()), drawn);
    }
};

ZUVA_REGISTER_TEST(TestCleanupCommands)
#include "TestCleanupCommands.moc"
