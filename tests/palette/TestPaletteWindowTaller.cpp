// A palette longer than the window may be shown whole: the person can make
// the window taller, down to its last swatch and no further; a palette that
// fits keeps its fixed size.
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "PaletteDesigns.h"
#include "document/ZUVADocument.h"
#include "palette/ZUVAColorSel.h"
#include "palette/ZUVADlgColor.h"
#include "tests/ZUVATestMain.h"

class TestPaletteWindowTaller : public QObject {
    Q_OBJECT

private slots:
    void tallerDownToTheLastSwatch_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("grows");
        QTest::addRow("17 colors") << 17 << false;
        QTest::addRow("18 colors") << 18 << true;
        QTest::addRow("254 colors") << 254 << true;
    }
    void tallerDownToTheLastSwatch()
    {
        QFETCH(int, count);
        QFETCH(bool, grows);
        QWidget parent;
        CZUVADocument document(palettetest::MakeDesign(count));
        CZUVADlgColor dlg(&parent, &document);
        QCOMPARE(dlg.Create(), 1);
        QCOMPARE(dlg.height(), 240);
        QCOMPARE(dlg.maximumHeight() > 240, grows);
        dlg.resize(dlg.width(), dlg.maximumHeight());
        parent.show();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // At its tallest, nothing is left to scroll to, and the index 0
        // swatch (the last slot) sits inside the window.
        QCOMPARE(dlg.GetSwatchArea()->verticalScrollBar()->maximum(), 0);
        const QWidget *last = dlg.GetColorSel(0);
        const QRect where(last->mapTo(&dlg, QPoint(0, 0)), last->size());
        QVERIFY(dlg.rect().contains(where));
        QVERIFY(dlg.height() - where.bottom() <= 12);  // no empty strip below it
    }
};

ZUVA_REGISTER_TEST(TestPaletteWindowTaller)
#include "TestPaletteWindowTaller.moc"
