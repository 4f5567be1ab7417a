// "ビーズで新規作成": an empty design of the size asked whose palette is a
// series' beads (as many as a palette holds), after the question about
// unsaved changes; the palette window then names the beads by their codes.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "EditorFixture.h"
#include "ModalDriver.h"
#include "app/ZUVABrandPalettes.h"
#include "app/ZUVADlgNewFromBeads.h"
#include "commands/ZUVACommandIds.h"
#include "document/ZUVADocument.h"
#include "palette/ZUVAColorSel.h"
#include "tests/ZUVATestMain.h"

namespace {

void Answer(CZUVADlgNewFromBeads *dlg, const char *series, int across, int down)
{
    dlg->SeriesBox()->setCurrentIndex(dlg->SeriesBox()->findData(QString::fromUtf8(series)));
    dlg->AcrossBox()->setValue(across);
    dlg->DownBox()->setValue(down);
    dlg->Buttons()->button(QDialogButtonBox::Ok)->click();
}

}  // namespace

class TestNewFromBeads : public QObject {
    Q_OBJECT

private slots:
    // The size starts at the series' own board and follows it until the
    // person sets one; a series larger than a palette says what is left out.
    void dialogStartsOnTheSeriesBoard()
    {
        CZUVADlgNewFromBeads dlg("artkal-c", nullptr);
        QCOMPARE(dlg.BrandName(), std::string("artkal-c"));
        QCOMPARE(dlg.Across(), 50);
        QCOMPARE(dlg.Down(), 50);
        QCOMPARE(dlg.AcrossBox()->minimum(), 1);
        QCOMPARE(dlg.AcrossBox()->maximum(), 256);
        QCOMPARE(dlg.DownBox()->maximum(), 256);
        QVERIFY(dlg.CountLabel()->text().contains(QStringLiteral("174")));
        dlg.SeriesBox()->setCurrentIndex(dlg.SeriesBox()->findData(QStringLiteral("hama")));
        QCOMPARE(dlg.Across(), 29);
        dlg.SeriesBox()->setCurrentIndex(dlg.SeriesBox()->findData(QStringLiteral("mard")));
        QVERIFY(dlg.CountLabel()->text().contains(QStringLiteral("291")));
        QVERIFY(dlg.CountLabel()->text().contains(QStringLiteral("253")));
        dlg.DownBox()->setValue(12);
        dlg.SeriesBox()->setCurrentIndex(dlg.SeriesBox()->findData(QStringLiteral("hama-mini")));
        QCOMPARE(dlg.Down(), 12);  // the person's size is kept

        CZUVADlgNewFromBeads unknown("no-such-series", nullptr);
        QCOMPARE(unknown.SeriesBox()->currentIndex(), 0);
    }

    void newDesignOfTheSeriesBeads_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("beads");  // colors the palette gets
        QTest::addRow("Artkal C: every bead") << "artkal-c" << 174;
        QTest::addRow("MARD: the first 253") << "mard" << 253;
    }
    void newDesignOfTheSeriesBeads()
    {
        QFETCH(QString, series);
        QFETCH(int, beads);
        EditorFixture f;
        WhenShown<CZUVADlgNewFromBeads>(
            [&](CZUVADlgNewFromBeads *dlg) { Answer(dlg, series.toUtf8().constData(), 40, 30); });
        f.Run(ID_BEADS_NEW_FROM_BEADS);
        const CZUVAData &d = f.Data();
        QCOMPARE(d.GetWidth(), 40);
        QCOMPARE(d.GetHeight(), 30);
        QCOMPARE(int(d.GetColorCount()), beads + 1);
        const ZUVABrand *brand = ZUVAFindBrand(series.toStdString());
        QVERIFY(brand != nullptr);
        for (int i = 1; i <= beads; ++i) {
            const ZUVABead &bead = brand->beads[std::size_t(i - 1)];
            QCOMPARE(d.GetColor(std::uint8_t(i)), ZUVARgb(bead.r, bead.g, bead.b));
        }
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                QCOMPARE(int(d.GetPin(x, y)), 0);
        QCOMPARE(int(d.GetCurrentColor()), 1);
        QCOMPARE(f.frame->GetDocument()->GetBrand(), series.toStdString());
        // The palette window names the first bead by its code.
        CZUVADlgColor *palette = f.frame->GetPaletteWindow();
        QVERIFY(palette->GetCodeLabel(1) != nullptr);
        QCOMPARE(palette->GetCodeLabel(1)->text(), QString::fromStdString(brand->beads[0].code));
    }

    // As "新規作成": unsaved changes are asked about first; a cancelled
    // dialog or a cancelled save keeps the design.
    void unsavedQuestionFirst()
    {
        EditorFixture f;
        f.frame->GetDocument()->PaintCell(0, 0, 2);
        const std::string before = f.Data().FormatCsv();
        WhenShown<CZUVADlgNewFromBeads>([](CZUVADlgNewFromBeads *dlg) { dlg->reject(); });
        f.Run(ID_BEADS_NEW_FROM_BEADS);
        QCOMPARE(f.Data().FormatCsv(), before);
        QVERIFY(f.person.log.isEmpty());

        f.person.answers.push_back(true);  // save first, then the save dialog is cancelled
        WhenShown<CZUVADlgNewFromBeads>([](CZUVADlgNewFromBeads *dlg) { Answer(dlg, "hama", 10, 10); });
        f.Run(ID_BEADS_NEW_FROM_BEADS);
        QVERIFY(!f.person.log.isEmpty());
        QVERIFY(f.person.log.front().startsWith(QStringLiteral("ask ")));
        QCOMPARE(f.Data().FormatCsv(), before);

        f.person.answers.push_back(false);
        WhenShown<CZUVADlgNewFromBeads>([](CZUVADlgNewFromBeads *dlg) { Answer(dlg, "hama", 10, 10); });
        f.Run(ID_BEADS_NEW_FROM_BEADS);
        QCOMPARE(f.Data().GetWidth(), 10);
    }
};

ZUVA_REGISTER_TEST(TestNewFromBeads)
#include "TestNewFromBeads.moc"
