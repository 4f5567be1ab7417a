// A new palette as one step: the cells move to their new indices (colors
// that became the same share one), the counts follow the cells, and one
// undo brings back the old palette, cells and current color exactly.
#include <QtTest>

#include "design/ZUVAData.h"
#include "tests/ZUVATestMain.h"

namespace {

// 4 x 1: indices 1, 2, 3, 3 over a palette of 4 colors; current color 3.
void MakeDesign(CZUVAData &d)
{
    const std::string csv = "4,1,3,4\r\r\n000000,0000ff,00ff00,0000fe\r\r\n01,02,03,03,\r\r\n";
    d.ParseCsv(csv.data(), csv.size());
    d.SetModified(0);
}

}  // namespace

class TestPaletteStep : public QObject {
    Q_OBJECT

private slots:
    void mergedColorsShareAnIndexAndUndoWhole()
    {
        CZUVAData d;
        MakeDesign(d);
        const std::string before = d.FormatCsv();
        // 1 and 3 become one color (entry 1), 2 becomes entry 2.
        const ZUVAChange change = d.ReplacePalette({0x0000F0, 0x00F000}, {0, 1, 2, 1});
        QVERIFY(change.palette);
        QVERIFY(change.currentColor);
        QCOMPARE(int(d.GetColorCount()), 3);
        QCOMPARE(d.GetColor(1), COLORREF(0x0000F0));
        QCOMPARE(d.GetColor(2), COLORREF(0x00F000));
        QCOMPARE(int(d.GetCurrentColor()), 1);
        QCOMPARE(QList<int>({d.GetPin(0, 0), d.GetPin(1, 0), d.GetPin(2, 0), d.GetPin(3, 0)}), QList<int>({1, 2, 1, 1}));
        QCOMPARE(QList<int>({d.GetPinCount(1), d.GetPinCount(2), d.GetPinCount(3)}), QList<int>({3, 1, 0}));
        QCOMPARE(d.IsModified(), 1);
        const std::string after = d.FormatCsv();

        const ZUVAChange undone = d.Undo();
        QVERIFY(undone.palette);
        QCOMPARE(d.FormatCsv(), before);
        QCOMPARE(QList<int>({d.GetPinCount(1), d.GetPinCount(2), d.GetPinCount(3)}), QList<int>({1, 1, 2}));
        QVERIFY(!d.CanUndo());
        d.Redo();
        QCOMPARE(d.FormatCsv(), after);
        QVERIFY(!d.CanRedo());
    }

    // The same palette again changes nothing and records nothing.
    void samePaletteIsNoStep()
    {
        CZUVAData d;
        MakeDesign(d);
        const ZUVAChange change = d.ReplacePalette({0x0000FF, 0x00FF00, 0x0000FE}, {0, 1, 2, 3});
        QVERIFY(change.IsEmpty());
        QVERIFY(!d.CanUndo());
        QCOMPARE(d.IsModified(), 0);
    }
};

ZUVA_REGISTER_TEST(TestPaletteStep)
#include "TestPaletteStep.moc"
