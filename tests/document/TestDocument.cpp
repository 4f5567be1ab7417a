// What the document announces: each change once, with exactly the cells and
// counts it touched, so that whoever shows the design repaints only that.
#include <QSignalSpy>
#include <QtTest>

#include "design/ZUVADrawing.h"
#include "document/ZUVADocument.h"
#include "tests/ZUVATestMain.h"

Q_DECLARE_METATYPE(ZUVAChange)
Q_DECLARE_METATYPE(std::bitset<256>)

namespace {

struct Listener {
    explicit Listener(CZUVADocument &doc)
        : cells(&doc, &CZUVADocument::CellsChanged), counts(&doc, &CZUVADocument::CountsChanged),
          color(&doc, &CZUVADocument::CurrentColorChanged), state(&doc, &CZUVADocument::StateChanged)
    {
    }
    void Clear()
    {
        cells.clear();
        counts.clear();
        color.clear();
        state.clear();
    }
    ZUVAChange LastCells() const { return cells.last().at(0).value<ZUVAChange>(); }
    std::bitset<256> LastCounts() const { return counts.last().at(0).value<std::bitset<256>>(); }
    QSignalSpy cells, counts, color, state;
};

}  // namespace

// A test's board set up without steps: the program has no such way in.
static CZUVAData &Setup(CZUVADocument &doc)
{
    return const_cast<CZUVAData &>(doc.Data());
}

class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void clickAnnouncesOneCellAndTwoCounts()
    {
        CZUVADocument doc;
        Setup(doc).ResetToNewDesign(8, 8);
        Setup(doc).SetPin(2, 3, 5, 0);
        Listener l(doc);
        doc.PaintCell(2, 3, 7);
        QCOMPARE(l.cells.count(), 1);
        QCOMPARE(l.LastCells().cells.size(), std::size_t(1));
        QCOMPARE(l.LastCells().left, 2);
        QCOMPARE(l.LastCells().top, 3);
        QCOMPARE(l.counts.count(), 1);
        QCOMPARE(l.LastCounts().count(), std::size_t(2));
        QVERIFY(l.LastCounts().test(5) && l.LastCounts().test(7));
        QCOMPARE(l.color.count(), 0);
        // The first edit makes the design modified and undoable: the state is told once.
        QCOMPARE(l.state.count(), 1);
        QCOMPARE(doc.Title(), QStringLiteral("ヌラモ - (no title) *"));

        // The next click changes neither the title nor what can be undone.
        l.Clear();
        doc.PaintCell(4, 4, 7);
        QCOMPARE(l.cells.count(), 1);
        QCOMPARE(l.state.count(), 0);

        // The same color again: nothing at all.
        l.Clear();
        doc.PaintCell(4, 4, 7);
        QCOMPARE(l.cells.count() + l.counts.count() + l.state.count(), 0);
    }

    void fillAnnouncesItsRegionOnce()
    {
        CZUVADocument doc;
        Setup(doc).ResetToNewDesign(256, 256);
        Listener l(doc);
        doc.ApplyEdit(ZUVAFloodFill(doc.Data(), 0, 0, 3));
        QCOMPARE(l.cells.count(), 1);
        const ZUVAChange change = l.LastCells();
        QCOMPARE(change.cells.size(), std::size_t(256 * 256));
        QCOMPARE(QRect(QPoint(change.left, change.top), QPoint(change.right, change.bottom)), QRect(0, 0, 256, 256));
        QCOMPARE(l.counts.count(), 1);
        QCOMPARE(l.LastCounts().count(), std::size_t(1));

        // Undo is told the same way, whole.
        l.Clear();
        doc.Undo();
        QCOMPARE(l.cells.count(), 1);
        QCOMPARE(l.LastCells().cells.size(), std::size_t(256 * 256));
        QCOMPARE(doc.Data().GetPinCount(3), 0);
        QCOMPARE(l.state.count(), 1);  // nothing left to undo, something to redo
    }

    void pickAnnouncesTheColorOnly()
    {
        CZUVADocument doc;
        Setup(doc).ResetToNewDesign(4, 4);
        Listener l(doc);
        doc.PickColor(6);
        QCOMPARE(l.color.count(), 1);
        QCOMPARE(l.cells.count() + l.counts.count(), 0);
        QCOMPARE(doc.Data().IsModified(), 0);  // a pick is not an edit of the design
        doc.PickColor(6);
        QCOMPARE(l.color.count(), 1);
        doc.Undo();
        QCOMPARE(l.color.count(), 2);
        QCOMPARE(int(doc.Data().GetCurrentColor()), 1);
    }
};

ZUVA_REGISTER_TEST(TestDocument)
#include "TestDocument.moc"
