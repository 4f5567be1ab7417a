// The bead chooser: a bead found by its code, put in a palette color's place
// as one step (undone whole) or added as a new color; from the Beads menu and
// from a double click on a swatch.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "EditorFixture.h"
#include "ModalDriver.h"
#include "app/ZUVABeadChooser.h"
#include "commands/ZUVACommandIds.h"
#include "document/ZUVADocument.h"
#include "palette/ZUVAColorSel.h"
#include "tests/ZUVATestMain.h"

namespace {

void Pick(CZUVABeadChooser *chooser, const char *series, const char *code, bool add)
{
    chooser->SeriesBox()->setCurrentIndex(chooser->SeriesBox()->findData(QString::fromUtf8(series)));
    chooser->SearchEdit()->setText(QString::fromUtf8(code));
    (add ? chooser->AddButton() : chooser->ChooseButton())->click();
}

}  // namespace

class TestBeadChooser : public QObject {
    Q_OBJECT

private slots:
    // Typing a code whole picks that bead, not a longer code that starts so;
    // a name finds its beads; the material narrows the list.
    void searchByCodeNameAndMaterial()
    {
        CZUVABeadChooser chooser("artkal-c", true);
        QCOMPARE(chooser.SeriesBox()->currentData().toString(), QStringLiteral("artkal-c"));
        chooser.SearchEdit()->setText("c13");
        QVERIFY(chooser.BeadList()->currentItem());
        QCOMPARE(chooser.BeadList()->currentItem()->text(), QStringLiteral("C13\nPastel Green"));
        chooser.SearchEdit()->setText("lagoon");
        QCOMPARE(chooser.BeadList()->currentItem()->text(), QStringLiteral("C99\nLagoon"));
        chooser.SearchEdit()->setText("no such bead");
        QVERIFY(!chooser.ChooseButton()->isEnabled());

        CZUVABeadChooser hama("hama", false);
        hama.MaterialBox()->setCurrentIndex(hama.MaterialBox()->findData(int(ZUVABeadMaterial::Glow)));
        int shown = 0;
        for (int row = 0; row < hama.BeadList()->count(); ++row)
            shown += hama.BeadList()->item(row)->isHidden() ? 0 : 1;
        QCOMPARE(shown, 3);
        QVERIFY(hama.ChooseButton()->isEnabled());
        QVERIFY(!hama.AddButton()->isEnabled());  // a full palette takes no more
    }

    void chooseReplacesAndAddAdds()
    {
        EditorFixture f;
        CZUVAData &d = f.Data();
        const int count = d.GetColorCount();
        const COLORREF c13 = ZUVARgb(139, 178, 58);
        d.SetCurrentColor(3, 0);
        const std::string before = d.FormatCsv();
        WhenShown<CZUVABeadChooser>([](CZUVABeadChooser *chooser) { Pick(chooser, "artkal-c", "C13", false); });
        f.Run(ID_BEADS_CHOOSE_BEAD);
        QCOMPARE(d.GetColor(3), c13);
        QCOMPARE(int(d.GetColorCount()), count);
        QCOMPARE(f.frame->GetPaletteWindow()->GetColorSel(3)->GetColor(), c13);
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(d.FormatCsv(), before);

        // A double click on swatch 5 adds the bead as a new color instead.
        WhenShown<CZUVABeadChooser>([](CZUVABeadChooser *chooser) { Pick(chooser, "artkal-c", "CE01", true); });
        QTest::mouseDClick(f.frame->GetPaletteWindow()->GetColorSel(5), Qt::LeftButton);
        QTRY_COMPARE(int(d.GetColorCount()), count + 1);
        QCOMPARE(d.GetColor(std::uint8_t(count)), ZUVARgb(195, 206, 214));
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(int(d.GetColorCount()), count);
    }
};

ZUVA_REGISTER_TEST(TestBeadChooser)
#include "TestBeadChooser.moc"
