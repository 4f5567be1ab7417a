// The edit history: two stacks of records that the design applies back
// itself, one step at a time.
#include <QtTest>

#include "DesignTestSupport.h"
#include "tests/ZUVATestMain.h"

namespace {

void Undo(CZUVAData &d)
{
    d.Undo();
}

void Redo(CZUVAData &d)
{
    d.Redo();
}

}  // namespace

class TestEditHistory : public QObject {
    Q_OBJECT

private slots:
    void undoTwiceRedoOnce()
    {
        CZUVAData d;
        d.ResetToNewDesign(8, 8);
        d.SetPin(1, 1, 4, 0);
        d.SetPin(1, 1, 2, 1);  // A: 4 -> 2
        d.SetPin(5, 6, 3, 1);  // B: 0 -> 3
        Undo(d);
        Undo(d);
        QCOMPARE(int(d.GetPin(1, 1)), 4);
        QCOMPARE(int(d.GetPin(5, 6)), 0);
        Redo(d);
        QCOMPARE(int(d.GetPin(1, 1)), 2);
        QCOMPARE(int(d.GetPin(5, 6)), 0);
        QVERIFY(CountsMatchCells(d));
        QCOMPARE(d.GetUndoDepth(), std::size_t(1));
        QCOMPARE(d.GetRedoDepth(), std::size_t(1));
        // The stacks hold the records themselves: popping shows A, then B.
        HistoryRecord r;
        d.PopUndo(&r);
        QCOMPARE(r.kind, HR_PIN);
        QCOMPARE(int(r.before), 4);
        QCOMPARE(int(r.after), 2);
        QCOMPARE(r.x, 1);
        QCOMPARE(r.y, 1);
        d.PopRedo(&r);
        d.PopRedo(&r);
        QCOMPARE(int(r.after), 3);
        QCOMPARE(r.x, 5);
        QCOMPARE(r.y, 6);
    }

    void newEditsEmptyTheRedoStack()
    {
        CZUVAData d;
        d.ResetToNewDesign(4, 4);
        d.SetPin(0, 0, 2, 1);
        Undo(d);
        QVERIFY(d.CanRedo());
        d.SetPin(1, 0, 2, 1);
        QCOMPARE(d.CanRedo(), 0);
        Undo(d);
        QVERIFY(d.CanRedo());
        // A recorded current-color change counts as an edit, even to the same color.
        d.SetCurrentColor(d.GetCurrentColor(), 1);
        QCOMPARE(d.CanRedo(), 0);
        QCOMPARE(d.GetUndoDepth(), std::size_t(1));
    }

    void unchangedPinPushesNothing()
    {
        CZUVAData d;
        d.ResetToNewDesign(4, 4);
        d.SetPin(0, 0, 2, 1);
        d.SetPin(0, 0, 2, 1);
        QCOMPARE(d.GetUndoDepth(), std::size_t(1));
        Undo(d);
        QCOMPARE(int(d.GetPin(0, 0)), 0);
    }

    void undoCurrentColor()
    {
        CZUVAData d;
        d.ResetToNewDesign(4, 4);
        d.SetCurrentColor(7, 1);
        QCOMPARE(int(d.GetCurrentColor()), 7);
        Undo(d);
        QCOMPARE(int(d.GetCurrentColor()), 1);
        QCOMPARE(d.GetUndoDepth(), std::size_t(0));
        QCOMPARE(d.GetRedoDepth(), std::size_t(1));
        QCOMPARE(d.IsModified(), 0);  // the current color alone never marks the design
        Redo(d);
        QCOMPARE(int(d.GetCurrentColor()), 7);
    }

    void undoingEverythingKeepsModified()
    {
        CZUVAData d;
        d.ResetToNewDesign(4, 4);
        d.SetPin(0, 0, 2, 1);
        d.SetPin(0, 1, 3, 1);
        Undo(d);
        Undo(d);
        QCOMPARE(d.IsModified(), 1);
        // After a save (flag 0) undo changes the design but not the flag.
        d.SetModified(0);
        Redo(d);
        QCOMPARE(d.IsModified(), 0);
        QCOMPARE(int(d.GetPin(0, 0)), 2);
    }

    void popOnEmptyOrNullLeavesRecord()
    {
        CZUVAData d;
        HistoryRecord r;
        r.kind = 42;
        r.before = 9;
        r.after = 8;
        r.x = -3;
        r.y = 77;
        d.PopUndo(&r);
        d.PopRedo(&r);
        QCOMPARE(r.kind, 42);
        QCOMPARE(int(r.before), 9);
        QCOMPARE(int(r.after), 8);
        QCOMPARE(r.x, -3);
        QCOMPARE(r.y, 77);
        d.ResetToNewDesign(4, 4);
        d.SetPin(0, 0, 2, 1);
        d.PopUndo(nullptr);
        d.PopRedo(nullptr);
        QCOMPARE(d.GetUndoDepth(), std::size_t(1));
        QCOMPARE(d.GetRedoDepth(), std::size_t(0));
    }

    // Every refit of the grid empties both stacks, the same size included;
    // a design file with a zero dimension does not refit and keeps them.
    void reshapeAndReadingEmptyTheStacks()
    {
        CZUVAData d;
        d.ResetToNewDesign(4, 4);
        d.SetPin(0, 0, 2, 1);
        d.SetPin(0, 1, 2, 1);
        Undo(d);
        Parse(d, "0,4,1,17\r\n");
        QCOMPARE(d.GetUndoDepth(), std::size_t(1));
        QCOMPARE(d.GetRedoDepth(), std::size_t(1));
        d.Reshape(4, 4, 0);
        QCOMPARE(d.CanUndo() + d.CanRedo(), 0);
        d.SetPin(0, 0, 3, 1);
        Parse(d, "4,4,1,17\r\n");
        QCOMPARE(d.CanUndo() + d.CanRedo(), 0);
    }
};

ZUVA_REGISTER_TEST(TestEditHistory)
#include "TestEditHistory.moc"
