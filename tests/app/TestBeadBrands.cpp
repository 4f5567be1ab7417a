// The Beads menu's brand commands on the real main window: a design made
// from a picture made here (OK, Cancel, a picture that cannot be read, the
// question about unsaved changes first), the palette matched to a brand as
// one step, and what the swatches say of their beads.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

#include "EditorFixture.h"
#include "ModalDriver.h"
#include "app/ZUVADlgFromPicture.h"
#include "app/ZUVADlgMatchBrand.h"
#include "commands/ZUVACommandIds.h"
#include "document/ZUVADocument.h"
#include "palette/ZUVAColorSel.h"
#include "tests/ZUVATestMain.h"

namespace {

const char kAskSave[] = "ask デザインが変更されています。保存しますか？";

// Hama H01 White and H05 Red, the left and right halves of a 40 x 20 picture.
QString WriteTwoColorPicture(const EditorFixture &f)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(229, 236, 241));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixelColor(x, y, QColor(180, 6, 14));
    const QString path = QString::fromStdString(f.Path("two colors.png"));
    picture.save(path);
    return path;
}

void SelectBrand(QComboBox *box, const char *name)
{
    box->setCurrentIndex(box->findData(QString::fromUtf8(name)));
}

// Makes from picture with an 8 pins wide design (4 down follows) and closes
// the dialog with OK, or with Cancel when ok is false.
void MakeFromPicture(EditorFixture &f, const QString &picture, bool ok = true)
{
    WhenShown<CZUVADlgFromPicture>([picture, ok](CZUVADlgFromPicture *dlg) {
        dlg->OpenPicture(picture);
        dlg->WidthBox()->setValue(8);
        SelectBrand(dlg->BrandBox(), "hama");
        ok ? dlg->accept() : dlg->reject();
    });
    f.Run(ID_BEADS_FROM_PICTURE);
}

QString Tip(const EditorFixture &f, int index)
{
    return f.frame->GetPaletteWindow()->GetColorSel(index)->toolTip();
}

// The mouse moves over swatch index; returns what the status bar says.
QString Hover(const EditorFixture &f, int index)
{
    CZUVAColorSel *swatch = f.frame->GetPaletteWindow()->GetColorSel(index);
    const QPointF at(12, 7);
    QMouseEvent move(QEvent::MouseMove, at, swatch->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(swatch, &move);
    return f.frame->statusBar()->currentMessage();
}

void PaintModified(EditorFixture &f)
{
    f.frame->GetDocument()->PaintCell(0, 0, 2);
    QVERIFY(f.Data().IsModified());
}

}  // namespace

class TestBeadBrands : public QObject {
    Q_OBJECT

private slots:
    void okMakesTheDesignInTheBrandsColors()
    {
        EditorFixture f;
        MakeFromPicture(f, WriteTwoColorPicture(f));
        const CZUVAData &d = f.Data();
        QCOMPARE(QSize(d.GetWidth(), d.GetHeight()), QSize(8, 4));
        QCOMPARE(int(d.GetColorCount()), 3);
        // Equal counts: the first color in the palette is the first in the picture.
        QCOMPARE(d.GetColor(1), ZUVARgb(229, 236, 241));
        QCOMPARE(d.GetColor(2), ZUVARgb(180, 6, 14));
        QCOMPARE(d.GetPinCount(1), 16);
        QCOMPARE(d.GetPinCount(2), 16);
        QCOMPARE(int(d.GetPin(0, 0)), 1);
        QCOMPARE(int(d.GetPin(7, 3)), 2);
        QVERIFY(d.GetPath().empty());
        QCOMPARE(d.IsModified(), 1);
        QCOMPARE(f.Title(), QStringLiteral("ヌラモ - (no title) *"));
        QVERIFY(f.person.log.isEmpty());  // nothing to ask about a design nobody changed

        // The swatches name their beads, in the tooltip and on the status bar.
        QCOMPARE(Tip(f, 1), QStringLiteral("Hama H01 White (不透明)"));
        QCOMPARE(Tip(f, 2), QStringLiteral("Hama H05 Red (不透明)"));
        QCOMPARE(Hover(f, 2), QStringLiteral("Hama H05 Red (不透明)"));

        // Saved and opened again, the brand is known by its colors alone.
        f.person.files.push_back({true, f.Path("made.csv")});
        f.Run(ID_DESIGN_SAVEAS);
        f.person.sizes.push_back({true, 16, 16});
        f.Run(ID_DESIGN_NEW);
        QCOMPARE(Tip(f, 1), QStringLiteral("#ffffff"));
        QCOMPARE(f.frame->GetDocument()->OpenDesignFile(f.Path("made.csv")), 1);
        QCoreApplication::processEvents();
        QCOMPARE(Tip(f, 2), QStringLiteral("Hama H05 Red (不透明)"));
    }

    // A preview the worker finishes while the dialog brings itself up to
    // date is not shown over the newer one afterwards.
    void refreshNowIsNotUndoneByTheWorker()
    {
        EditorFixture f;
        CZUVADlgFromPicture dlg(f.frame.get(), [](const QString &) {});
        QVERIFY(dlg.OpenPicture(WriteTwoColorPicture(f)));
        dlg.RefreshNow();
        dlg.WidthBox()->setValue(32);
        QCoreApplication::processEvents();  // the worker starts on 32 x 16
        dlg.WidthBox()->setValue(12);
        dlg.RefreshNow();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QStringList summaries;
        for (const QLabel *label : dlg.findChildren<QLabel *>())
            if (label->text().contains(QStringLiteral("ピン、")))
                summaries << label->text();
        QCOMPARE(summaries, QStringList{QStringLiteral("12 x 6 ピン、2 色、孤立ビーズ 0 個、平均の色の差 0.0")});
    }

    void cancelChangesNothing()
    {
        EditorFixture f;
        PaintModified(f);
        const std::string before = f.Data().FormatCsv();
        MakeFromPicture(f, WriteTwoColorPicture(f), false);
        QCOMPARE(f.Data().FormatCsv(), before);
        QVERIFY(f.person.log.isEmpty());
        QCOMPARE(f.Data().IsModified(), 1);
    }

    void unreadablePictureLeavesTheDesign()
    {
        EditorFixture f;
        const std::string before = f.Data().FormatCsv();
        const QString bad = QString::fromStdString(f.Path("bad.png"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("no picture here") > 0);
        file.close();
        bool okEnabled = true;
        WhenShown<CZUVADlgFromPicture>([&](CZUVADlgFromPicture *dlg) {
            QVERIFY(!dlg->OpenPicture(bad));
            okEnabled = dlg->Buttons()->button(QDialogButtonBox::Ok)->isEnabled();
            dlg->reject();
        });
        f.Run(ID_BEADS_FROM_PICTURE);
        QVERIFY(!okEnabled);
        QCOMPARE(f.person.log.size(), 1);
        QVERIFY(f.person.log.front().startsWith(QStringLiteral("error 画像を読み込めませんでした。")));
        QCOMPARE(f.Data().FormatCsv(), before);
    }

    // The question about unsaved changes comes before the design is replaced:
    // No makes it; Yes with the save cancelled keeps the old design.
    void unsavedQuestionFirst_data()
    {
        QTest::addColumn<bool>("saveFirst");
        QTest::addColumn<bool>("replaced");
        QTest::addRow("no") << false << true;
        QTest::addRow("yes, save cancelled") << true << false;
    }
    void unsavedQuestionFirst()
    {
        QFETCH(bool, saveFirst);
        QFETCH(bool, replaced);
        EditorFixture f;
        PaintModified(f);
        const std::string before = f.Data().FormatCsv();
        f.person.answers.push_back(saveFirst);
        MakeFromPicture(f, WriteTwoColorPicture(f));
        QVERIFY(!f.person.log.isEmpty());
        QCOMPARE(f.person.log.front(), QString::fromUtf8(kAskSave));
        QCOMPARE(f.Data().FormatCsv() != before, replaced);
        QCOMPARE(f.Data().IsModified(), 1);
    }

    // A design whose palette holds no color has nothing to match: it is said.
    void matchWithoutColorsSaysSo()
    {
        EditorFixture f;
        const std::string path = f.Path("nocolors.csv");
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2,2,1,0\r\r\n\r\r\n00,00\r\r\n00,00\r\r\n");
        file.close();
        QCOMPARE(f.frame->GetDocument()->OpenDesignFile(path), 1);
        QCoreApplication::processEvents();
        const std::string before = f.Data().FormatCsv();
        f.person.log.clear();
        f.Run(ID_BEADS_MATCH_BRAND);
        QCOMPARE(f.person.log, QStringList{QStringLiteral("error デザインのパレットに、ブランドの色に合わせる色がありません。")});
        QCOMPARE(f.Data().FormatCsv(), before);
    }

    void matchToBrandIsOneStep()
    {
        EditorFixture f;
        QCOMPARE(f.frame->GetDocument()->OpenDesignFile(QFINDTESTDATA("../../examples/heart.csv").toStdString()), 1);
        QCoreApplication::processEvents();
        const CZUVAData &d = f.Data();
        const std::string before = d.FormatCsv();
        // Count of pins by color before, to follow them to their beads.
        std::vector<std::pair<COLORREF, int>> pinsBefore;
        int total = 0;
        for (int i = 1; i < d.GetColorCount(); ++i) {
            pinsBefore.push_back({d.GetColor(std::uint8_t(i)), d.GetPinCount(std::uint8_t(i))});
            total += d.GetPinCount(std::uint8_t(i));
        }
        QVERIFY(!Tip(f, 1).startsWith(QStringLiteral("Perler")));

        WhenShown<CZUVADlgMatchBrand>([](CZUVADlgMatchBrand *dlg) {
            SelectBrand(dlg->BrandBox(), "perler");
            dlg->accept();
        });
        f.Run(ID_BEADS_MATCH_BRAND);
        QVERIFY(d.FormatCsv() != before);
        QCOMPARE(d.IsModified(), 1);
        // Every color is now a Perler bead, each named; the counts add up to
        // the same pins, and the palette window shows them.
        int after = 0;
        for (int i = 1; i < d.GetColorCount(); ++i) {
            QVERIFY2(Tip(f, i).startsWith(QStringLiteral("Perler ")), qPrintable(Tip(f, i)));
            after += d.GetPinCount(std::uint8_t(i));
            QCOMPARE(f.frame->GetPaletteWindow()->GetCountLabel(i)->text(),
                     QString::asprintf("%4d", int(d.GetPinCount(std::uint8_t(i)))));
        }
        QCOMPARE(after, total);
        QVERIFY(int(d.GetColorCount()) <= int(pinsBefore.size()) + 1);

        f.Run(ID_EDIT_UNDO);
        QCOMPARE(d.FormatCsv(), before);
        QVERIFY(!d.CanUndo());
        for (std::size_t i = 0; i < pinsBefore.size(); ++i)
            QCOMPARE(f.frame->GetPaletteWindow()->GetCountLabel(int(i) + 1)->text(),
                     QString::asprintf("%4d", pinsBefore[i].second));
    }

    void defaultPaletteTooltipsShowTheColor()
    {
        EditorFixture f;
        QCOMPARE(Tip(f, 1), QStringLiteral("#ffffff"));
        QCOMPARE(Tip(f, 2), QStringLiteral("#ff0000"));  // 0x0000FF: red in the low byte
        QCOMPARE(Tip(f, 16), QStringLiteral("#010101"));
        QCOMPARE(Hover(f, 2), QStringLiteral("#ff0000"));
    }
};

ZUVA_REGISTER_TEST(TestBeadBrands)
#include "TestBeadBrands.moc"
