// Edits of every kind, undone and redone, against a plain model of the
// board: a list of whole snapshots, one per step, with a pointer to the one
// in force. Whatever the design's own records do, the board must always
// equal the snapshot, and its counts must match its cells.
#include <QtTest>

#include "DesignTestSupport.h"
#include "design/ZUVADrawing.h"
#include "tests/ZUVATestMain.h"

namespace {

// Everything a step can change: the cells and the current color. The defaulted comparison covers
// both, which lets Push drop steps without effect and the test compare whole boards.
struct Snapshot {
    std::vector<int> cells;  // row-major
    int current = 1;
    bool operator==(const Snapshot &) const = default;
};

// The plain model: whole boards, made by the simplest code that can be trusted.
struct PlainModel {
    int width, height;
    std::vector<Snapshot> steps;
    // Index of the snapshot in force, always below steps.size(). Snapshots after it are the ones
    // redo can still reach.
    std::size_t at = 0;

    // Starts with one empty board and current color 1, the state ResetToNewDesign leaves, so steps
    // is never empty.
    PlainModel(int w, int h) : width(w), height(h), steps{Snapshot{std::vector<int>(std::size_t(w * h), 0), 1}} {}
    Snapshot &Now() { return steps[at]; }
    int &Cell(Snapshot &s, int x, int y) { return s.cells[std::size_t(y * width + x)]; }
    // The argument must not refer into steps, because the resize can destroy the snapshot it
    // names.
    void Push(const Snapshot &next)
    {
        if (next == Now())
            return;  // nothing changed: no step
        // Cuts off the redo steps first: with three snapshots and at 0, one is kept, the new one
        // becomes the second and at becomes 1.
        steps.resize(at + 1);
        steps.push_back(next);
        ++at;
    }
    void Undo() { at = at > 0 ? at - 1 : 0; }
    void Redo() { at = at + 1 < steps.size() ? at + 1 : at; }

    Snapshot Fill(int x, int y, int index)
    {
        // Grows the region one ring at a time until it stops growing.
        Snapshot s = Now();
        const int from = Cell(s, x, y);
        // Filling with the color already there returns the board unchanged, which Push then
        // ignores.
        if (from == index)
            return s;
        std::vector<bool> in(s.cells.size(), false);
        in[std::size_t(y * width + x)] = true;
        // Marks set early in a pass are seen later in the same pass, so it may reach further than
        // one ring. The loop ends after a pass that adds nothing.
        for (bool grew = true; grew;) {
            grew = false;
            for (int cy = 0; cy < height; ++cy)
                for (int cx = 0; cx < width; ++cx) {
                    const std::size_t i = std::size_t(cy * width + cx);
                    if (in[i] || s.cells[i] != from)
                        continue;
                    // Only the four direct neighbors count. The edge tests also stop a row from
                    // joining the one before: at width 6, cell 6 starts row 1 and cell 5 ends row
                    // 0.
                    const bool touches = (cx > 0 && in[i - 1]) || (cx + 1 < width && in[i + 1]) ||
                                         (cy > 0 && in[i - std::size_t(width)]) ||
                                         (cy + 1 < height && in[i + std::size_t(width)]);
                    if (touches)
                        in[i] = grew = true;
                }
        }
        // Recoloring waits until the region is complete, because growth compares cells with their
        // old color.
        for (std::size_t i = 0; i < in.size(); ++i)
            if (in[i])
                s.cells[i] = index;
        return s;
    }
};

Snapshot SnapshotOf(const CZUVAData &d)
{
    Snapshot s;
    // Rows outside, columns inside, to match the y * width + x order that Cell uses.
    for (int y = 0; y < d.GetHeight(); ++y)
        for (int x = 0; x < d.GetWidth(); ++x)
            s.cells.push_back(d.GetPin(x, y));
    s.current = d.GetCurrentColor();
    return s;
}

// Runs one word of a script ("click 1 2 3", "fill 0 0 4", "undo", ...) on
// both the design and the model.
void Step(CZUVAData &d, PlainModel &m, const QStringList &w)
{
    // A missing word reads as 0, since value() gives an empty string past the end of the list.
    const auto n = [&](int i) { return w.value(i).toInt(); };
    const QString op = w.value(0);
    // Edits go into a copy and take effect in the model only through Push.
    Snapshot next = m.Now();
    if (op == "click") {  // a click, or one cell of a drag
        d.PaintCell(n(1), n(2), std::uint8_t(n(3)));
        m.Cell(next, n(1), n(2)) = n(3);
        m.Push(next);
    } else if (op == "pick") {
        d.PickColor(std::uint8_t(n(1)));
        next.current = n(1);
        m.Push(next);
    } else if (op == "fill") {
        d.ApplyEdit(ZUVAFloodFill(d, n(1), n(2), std::uint8_t(n(3))));
        m.Push(m.Fill(n(1), n(2), n(3)));
    } else if (op == "replace") {
        d.ApplyEdit(ZUVAReplaceColor(d, std::uint8_t(n(1)), std::uint8_t(n(2))));
        for (int &c : next.cells)
            c = c == n(1) ? n(2) : c;
        m.Push(next);
    } else if (op == "mirror-h" || op == "mirror-v") {
        const bool h = op == "mirror-h";
        d.ApplyEdit(ZUVAMirror(d, h));
        // The source must be a separate copy. At width 6, x 0 takes its value from x 5, and x 5
        // would later read the already overwritten x 0.
        Snapshot was = m.Now();
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x)
                m.Cell(next, x, y) = h ? m.Cell(was, m.width - 1 - x, y) : m.Cell(was, x, m.height - 1 - y);
        m.Push(next);
    } else if (op == "line" || op == "rect") {
        const int x0 = n(1), y0 = n(2), x1 = n(3), y1 = n(4);
        // The same cell list goes to the design and to the model, so these steps check applying
        // and undoing it. The number of cells in a shape is checked in shapesKeepToTheBoard.
        const auto cells = op == "line" ? ZUVALine(d, x0, y0, x1, y1, std::uint8_t(n(5)))
                                        : ZUVARectangle(d, x0, y0, x1, y1, std::uint8_t(n(5)));
        d.ApplyEdit(cells);
        for (const ZUVACellChange &c : cells)
            m.Cell(next, c.x, c.y) = c.index;
        m.Push(next);
    } else if (op == "undo") {
        d.Undo();
        m.Undo();
    } else if (op == "redo") {
        d.Redo();
        m.Redo();
    } else {
        QFAIL(qPrintable("unknown step " + op));
    }
}

}  // namespace

// Scripts run on a design and a PlainModel side by side and are compared after each step. The
// remaining slots check record counts, the largest fill and the clipping of shapes directly.
class TestEditSteps : public QObject {
    Q_OBJECT

private slots:
    void scriptsMatchThePlainModel_data()
    {
        // Steps are separated by semicolons and words by spaces. Coordinates run from 0 to 5 on
        // the 6x6 board.
        QTest::addColumn<QString>("script");
        QTest::newRow("click, undo, redo") << "click 1 1 2; undo; redo; undo";
        QTest::newRow("drag is one step per cell") << "click 0 0 3; click 1 0 3; click 2 0 3; undo; undo; redo";
        QTest::newRow("fill of an empty board, whole") << "fill 2 2 5; undo; redo; undo; undo; redo";
        // The line fills row 2 and splits the board, so the first fill takes rows 0 and 1 and the
        // second rows 3 to 5.
        QTest::newRow("fill stops at other colors")
            << "line 0 2 5 2 4; fill 0 0 6; fill 0 5 7; undo; undo; redo; redo";
        // The second fill makes no step, so the undo takes back the click.
        QTest::newRow("fill into the same color is nothing") << "click 1 1 3; fill 1 1 3; undo";
        QTest::newRow("fill with empty clears") << "fill 0 0 2; click 3 3 4; fill 0 0 0; undo; redo";
        QTest::newRow("replace") << "click 0 0 2; click 5 5 2; click 2 2 3; replace 2 9; undo; redo";
        QTest::newRow("mirror both ways") << "line 0 0 5 3 2; mirror-h; mirror-v; undo; undo; redo; redo";
        QTest::newRow("mirror of a symmetric board is nothing") << "fill 0 0 2; mirror-h; undo";
        QTest::newRow("pick is a step of its own") << "pick 4; click 2 2 4; pick 0; undo; undo; redo; redo";
        QTest::newRow("new edit after undo drops the redo steps")
            << "fill 0 0 2; click 1 1 3; undo; undo; rect 1 1 4 3 5; redo; undo; redo";
        // Six edits, three undos, a redo and a click leave five steps in force. The five undos
        // therefore reach the empty board, and the redos bring back the rectangle and the line.
        QTest::newRow("mixed") << "rect 0 0 5 5 2; line 0 5 5 0 3; pick 7; fill 2 1 7; replace 3 6; mirror-h; "
                                  "undo; undo; undo; redo; click 0 0 1; undo; undo; undo; undo; undo; redo; redo";
        QTest::newRow("undo and redo past the ends") << "click 0 0 2; undo; undo; undo; redo; redo; redo";
    }
    void scriptsMatchThePlainModel()
    {
        QFETCH(QString, script);
        CZUVAData d;
        d.ResetToNewDesign(6, 6);
        PlainModel m(6, 6);
        for (const QString &step : script.split(';', Qt::SkipEmptyParts)) {
            // simplified() removes the blank after each semicolon, which would otherwise make the
            // first word empty.
            Step(d, m, step.simplified().split(' '));
            QVERIFY2(SnapshotOf(d) == m.Now(), qPrintable("after " + step.simplified()));
            QVERIFY2(CountsMatchCells(d), qPrintable("counts after " + step.simplified()));
            // Comparing both ends of the history shows that a group of records counts as one step,
            // like one snapshot.
            QCOMPARE(d.CanUndo() != 0, m.at > 0);
            QCOMPARE(d.CanRedo() != 0, m.at + 1 < m.steps.size());
        }
    }

    // A click stays the documented single record; several cells are bracketed.
    void recordsOfOneCellAndOfAGroup()
    {
        CZUVAData d;
        d.ResetToNewDesign(4, 4);
        d.PaintCell(1, 2, 3);
        QCOMPARE(d.GetUndoDepth(), std::size_t(1));
        HistoryRecord r;
        d.PopUndo(&r);
        QCOMPARE(r.kind, HR_PIN);
        QCOMPARE(r.x, 1);
        QCOMPARE(r.y, 2);
        // Moves the record back to the undo stack, so the depth is 1 again before the fill.
        d.PopRedo(&r);

        const ZUVAChange fill = d.ApplyEdit(ZUVAFloodFill(d, 0, 0, 5));
        // The pin at (1, 2) is not part of the empty region: 16 - 1 = 15 cells.
        QCOMPARE(fill.cells.size(), std::size_t(15));
        // One record from the click, one for each of the 15 filled cells, and two that bracket the
        // group.
        QCOMPARE(d.GetUndoDepth(), std::size_t(1 + 15 + 2));
        QCOMPARE(fill.left, 0);
        QCOMPARE(fill.bottom, 3);
        // Only color 5 is reported as having a changed count. Color 3 was not touched, and index 0
        // is not reported although 15 empty cells were used up.
        QVERIFY(fill.counts.test(5) && !fill.counts.test(3) && !fill.counts.test(0));
        QCOMPARE(d.IsModified(), 1);

        d.SetModified(0);
        const ZUVAChange undo = d.Undo();
        QCOMPARE(undo.cells.size(), std::size_t(15));
        QCOMPARE(d.GetUndoDepth(), std::size_t(1));
        QCOMPARE(d.IsModified(), 0);  // undo leaves the flag alone
    }

    void fillOfTheLargestBoardIsOneStep()
    {
        CZUVAData d;
        d.ResetToNewDesign(256, 256);
        d.ApplyEdit(ZUVAFloodFill(d, 100, 100, 2));
        // 256 * 256 is 65536, one more than an unsigned 16-bit count could hold.
        QCOMPARE(d.GetPinCount(2), 256 * 256);
        d.Undo();
        QCOMPARE(d.GetPinCount(2), 0);
        QCOMPARE(d.CanUndo(), 0);
        d.Redo();
        QCOMPARE(d.GetPinCount(2), 256 * 256);
    }

    void shapesKeepToTheBoard()
    {
        CZUVAData d;
        d.ResetToNewDesign(4, 3);
        // The line runs from x -2 to 6, but only x 0 to 3 lie on the board.
        QCOMPARE(ZUVALine(d, -2, 1, 6, 1, 2).size(), std::size_t(4));
        // Only the outline is drawn: 4 * 3 = 12 cells less the 2 inside.
        QCOMPARE(ZUVARectangle(d, 0, 0, 3, 2, 2).size(), std::size_t(10));
        QCOMPARE(ZUVARectangle(d, 2, 1, 2, 1, 2).size(), std::size_t(1));
        QCOMPARE(ZUVALine(d, 0, 0, 3, 2, 2).size(), std::size_t(4));  // the longer axis: one cell a column
        QVERIFY(ZUVAFloodFill(d, 4, 0, 2).empty());
        // A change outside the board is dropped, and an edit with nothing left pushes no records,
        // brackets included.
        QVERIFY(d.ApplyEdit({{9, 9, 2}}).IsEmpty());
        QCOMPARE(d.CanUndo(), 0);
    }
};

ZUVA_REGISTER_TEST(TestEditSteps)
#include "TestEditSteps.moc"
