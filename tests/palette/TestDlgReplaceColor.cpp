// The replace-color question: it starts on the current color and a color to
// put in its place (not on "外す"), and names each entry's bead with its
// count where the owner knows the beads.
#include <QComboBox>
#include <QtTest>

#include "PaletteDesigns.h"
#include "palette/ZUVADlgReplaceColor.h"
#include "tests/ZUVATestMain.h"

class TestDlgReplaceColor : public QObject {
    Q_OBJECT

private slots:
    void startsOnColors_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("to");
        QTest::addRow("current first") << 4 << 1 << 2;
        QTest::addRow("current later") << 4 << 3 << 1;
        QTest::addRow("one color: only clearing is left") << 2 << 1 << 0;
    }
    void startsOnColors()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(int, to);
        const auto data = palettetest::MakeDesign(count, current);
        CZUVADlgReplaceColor dialog(*data);
        QCOMPARE(int(dialog.GetFrom()), current);
        QCOMPARE(int(dialog.GetTo()), to);
    }

    void entriesNameTheirBeads()
    {
        const auto data = palettetest::MakeDesign(4, 1);
        data->SetPin(0, 0, 2, 0);
        data->SetPin(1, 0, 2, 0);
        CZUVADlgReplaceColor dialog(*data);
        QCOMPARE(dialog.GetFromList()->itemText(1), QStringLiteral("2 (2)"));
        dialog.DescribeColors({QString(), QStringLiteral("H01 White"), QStringLiteral("H05 Red"), QString()});
        for (QComboBox *list : {dialog.GetFromList(), dialog.GetToList()}) {
            QCOMPARE(list->itemText(0), QStringLiteral("H01 White (0)"));
            QCOMPARE(list->itemText(1), QStringLiteral("H05 Red (2)"));
            QCOMPARE(list->itemText(2), QStringLiteral("3 (0)"));  // no bead named: as before
            QVERIFY(!list->itemIcon(1).isNull());
        }
    }
};

ZUVA_REGISTER_TEST(TestDlgReplaceColor)
#include "TestDlgReplaceColor.moc"
