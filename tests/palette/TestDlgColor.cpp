// The palette window: layout, counts, position, picking a color, long
// palettes, and staying open.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "PaletteDesigns.h"
#include "tests/ZUVATestMain.h"
#include "palette/ZUVAColorSel.h"
#include "palette/ZUVAColorSelectEvent.h"
#include "palette/ZUVADlgColor.h"
#include "document/ZUVADocument.h"

using palettetest::MakeDesign;

namespace {

// Maps through every widget in between, so a swatch nested in the scroll area's viewport is
// compared in window coordinates, as scrolled at that moment.
QRect ClientRect(const CZUVADlgColor &dlg, const QWidget *child)
{
    return QRect(child->mapTo(&dlg, QPoint(0, 0)), child->size());
}

// Repacks channel by channel because COLORREF and QRgb order their bytes differently. qRgb also
// sets alpha to 255, which the comparisons with pixels of a grabbed image need.
QRgb Rgb(COLORREF c)
{
    return qRgb(ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c));
}

// The palette window of a design with its parent, built as its owner builds it.
struct PaletteFixture {
    explicit PaletteFixture(std::unique_ptr<CZUVAData> design)
        // (the test sets its board up without steps: the program has no such way in)
        : document(std::move(design)), data(const_cast<CZUVAData *>(&document.Data())), dlg(&parent, &document)
    {
        created = dlg.Create();
    }
    void Show()
    {
        parent.show();
        dlg.show();
        // QVERIFY returns without a value when it fails, so Show has to stay void.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    }
    // The swatch of index, clicked where it sits on screen now (only a
    // swatch that is scrolled into view can be hit).
    bool ClickVisibleSwatch(int index)
    {
        CZUVAColorSel *swatch = dlg.GetColorSel(index);
        // For a 30x15 swatch at (10, 55) the center is (14, 7) in the swatch and (24, 62) in the
        // window. The index must have a control, since the pointer is used unchecked.
        const QPoint center = swatch->mapTo(&dlg, swatch->rect().center());
        // childAt gives the widget that a real click would reach. A swatch scrolled out of view or
        // covered is not the one found, and the false makes the caller's QVERIFY fail.
        if (dlg.childAt(center) != swatch)
            return false;
        QTest::mouseClick(swatch, Qt::LeftButton, {}, swatch->rect().center());
        // The swatch only posts its choice to the window. Delivering it here lets callers check
        // the new color as soon as this returns.
        QCoreApplication::sendPostedEvents();
        return true;
    }

    // The order of these members matters: dlg is built from parent and document, so it comes after
    // them. It is also destroyed first, which takes it off parent's child list before parent
    // deletes its remaining children.
    QWidget parent;
    CZUVADocument document;
    // Not owned: points into document, for setting pins and reading results directly. Writes
    // through it do not refresh the window's labels.
    CZUVAData *data;
    CZUVADlgColor dlg;
    int created = 0;
};

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name with _data
// supplies rows. Each test builds its own design and window, so none depends on another's picks.
class TestDlgColor : public QObject {
    Q_OBJECT
private slots:
    void createdHiddenToolWindow()
    {
        PaletteFixture f(MakeDesign(17));
        QCOMPARE(f.created, 1);
        QVERIFY(!f.dlg.isVisible());
        QVERIFY(f.dlg.isWindow());
        QCOMPARE(f.dlg.parentWidget(), &f.parent);
        QCOMPARE(f.dlg.windowTitle(), QStringLiteral("色指定"));
        const Qt::WindowFlags flags = f.dlg.windowFlags();
        // Compared whole rather than with testFlag, because window types share bits: a splash
        // screen's type also contains all the bits of Qt::Tool.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QCOMPARE(f.dlg.minimumSize(), QSize(150, 240));
        QCOMPARE(f.dlg.maximumSize(), QSize(150, 240));
        // Built once: a second Create adds nothing.
        CZUVAColorSel *first = f.dlg.GetColorSel(1);
        QCOMPARE(f.dlg.Create(), 0);
        QCOMPARE(f.dlg.GetColorSel(1), first);
    }

    // Entry i sits in column (i - 1) / 8 and row (i - 1) % 8, at x = 10 + 70 * column and y = 55 +
    // 20 * row. Entry 16 is column 1, row 7, so (80, 195). Index 0 takes the place below the last
    // entry, even as a ninth row: y = 215 with 9 or 17 colors.
    void entryLayout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("swatch");  // client coordinates
        QTest::newRow("1 color: index 0 first") << 1 << 0 << QRect(10, 55, 30, 15);
        QTest::newRow("9: entry 1") << 9 << 1 << QRect(10, 55, 30, 15);
        QTest::newRow("9: entry 8") << 9 << 8 << QRect(10, 195, 30, 15);
        QTest::newRow("9: index 0 ends column 1") << 9 << 0 << QRect(10, 215, 30, 15);
        QTest::newRow("10: entry 8") << 10 << 8 << QRect(10, 195, 30, 15);
        QTest::newRow("10: entry 9 opens column 2") << 10 << 9 << QRect(80, 55, 30, 15);
        QTest::newRow("10: index 0 below it") << 10 << 0 << QRect(80, 75, 30, 15);
        QTest::newRow("17: entry 4") << 17 << 4 << QRect(10, 115, 30, 15);
        QTest::newRow("17: entry 9") << 17 << 9 << QRect(80, 55, 30, 15);
        QTest::newRow("17: entry 16") << 17 << 16 << QRect(80, 195, 30, 15);
        QTest::newRow("17: index 0") << 17 << 0 << QRect(80, 215, 30, 15);
    }
    void entryLayout()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QRect, swatch);
        PaletteFixture f(MakeDesign(count));
        f.Show();
        CZUVAColorSel *sel = f.dlg.GetColorSel(index);
        QLabel *label = f.dlg.GetCountLabel(index);
        QVERIFY(sel && label);
        QCOMPARE(ClientRect(f.dlg, sel), swatch);
        // The label has the swatch's size and starts where the 30 pixel wide swatch ends.
        QCOMPARE(ClientRect(f.dlg, label), swatch.translated(30, 0));
        QCOMPARE(sel->GetIndex(), std::uint8_t(index));
        // Index 0 shows a fixed gray instead of a palette color, and a word instead of a count.
        // The other counts are padded with blanks to four characters.
        QCOMPARE(sel->GetColor(), index == 0 ? COLORREF(0xA0A0A0) : palettetest::TestColor(index));
        QCOMPARE(label->text(), index == 0 ? QStringLiteral("外す") : QStringLiteral("   0"));
        QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }

    // Up to 17 colors the window is exactly its fixed size, nothing scrolls,
    // and only palette entries have controls.
    void shortPalettesDoNotScroll_data()
    {
        QTest::addColumn<int>("count");
        // The edges of the layout: index 0 alone, one full column, the first entry of a second
        // column, and two full columns.
        for (int count : {1, 9, 10, 17})
            QTest::addRow("%d colors", count) << count;
    }
    void shortPalettesDoNotScroll()
    {
        QFETCH(int, count);
        PaletteFixture f(MakeDesign(count));
        f.Show();
        QCOMPARE(f.dlg.size(), QSize(150, 240));
        QVERIFY(!f.dlg.GetSwatchArea()->verticalScrollBar()->isVisible());
        // 55 + 185 = 240: the viewport reaches the window's bottom edge and spans its full width,
        // so no frame or scroll bar takes space from the swatches.
        QCOMPARE(ClientRect(f.dlg, f.dlg.GetSwatchArea()->viewport()), QRect(0, 55, 150, 185));
        for (int i = 0; i < CZUVADlgColor::kEntries; ++i) {
            QCOMPARE(f.dlg.GetColorSel(i) != nullptr, i < count);
            QCOMPARE(f.dlg.GetCountLabel(i) != nullptr, i < count);
        }
        QCOMPARE(ClientRect(f.dlg, f.dlg.GetPositionLabel()), QRect(60, 15, 60, 25));
        QCOMPARE(f.dlg.GetPositionLabel()->text(), QStringLiteral("(  0,  0)"));
    }

    void countLabelsFollowThePins()
    {
        auto data = std::make_unique<CZUVAData>();
        data->ResetToNewDesign(128, 128);
        for (int i = 0; i < 7; ++i)
            data->SetPin(i, 0, 3, 1);
        PaletteFixture f(std::move(data));
        QCOMPARE(f.dlg.GetCountLabel(3)->text(), QStringLiteral("   7"));  // counted when built

        // Fills 12345 different cells from row 1 on, clear of the seven pins in row 0. The last, i
        // = 12344, is column 56, row 97, still inside the 128x128 board.
        for (int i = 0; i < 12345; ++i)
            f.data->SetPin(i % 128, 1 + i / 128, 12, 0);
        QCOMPARE(f.dlg.GetCountLabel(12)->text(), QStringLiteral("   0"));  // only on request
        f.dlg.UpdateCountLabel(12);
        // Four characters is only the least width, so a five-digit count is shown in full.
        QCOMPARE(f.dlg.GetCountLabel(12)->text(), QStringLiteral("12345"));

        f.data->SetPin(0, 0, 12, 1);  // 3 loses one, 12 gains one
        f.dlg.UpdateAllCounts();
        QCOMPARE(f.dlg.GetCountLabel(3)->text(), QStringLiteral("   6"));
        QCOMPARE(f.dlg.GetCountLabel(12)->text(), QStringLiteral("12346"));
        QCOMPARE(f.dlg.GetCountLabel(0)->text(), QStringLiteral("外す"));

        // Index 0 and indices beyond the palette are left alone.
        f.dlg.UpdateCountLabel(0);
        // These indices have no label, so the update must return before using one.
        f.dlg.UpdateCountLabel(17);
        f.dlg.UpdateCountLabel(255);
        QCOMPARE(f.dlg.GetCountLabel(0)->text(), QStringLiteral("外す"));
        QVERIFY(f.dlg.GetCountLabel(17) == nullptr);
    }

    void showPosition_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("text");
        QTest::newRow("3,10") << 3 << 10 << QStringLiteral("(  3, 10)");
        QTest::newRow("largest board") << 255 << 255 << QStringLiteral("(255,255)");
        // Each number is padded to at least three characters, and values off the board are neither
        // clipped nor refused: -1 gets one blank, 1000 widens the text.
        QTest::newRow("outside the board") << -1 << 1000 << QStringLiteral("( -1,1000)");
    }
    void showPosition()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, text);
        PaletteFixture f(MakeDesign(17));
        f.dlg.ShowPosition(x, y);
        QCOMPARE(f.dlg.GetPositionLabel()->text(), text);
    }

    void preview_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<uint>("outline");
        QTest::addColumn<uint>("inner");
        QTest::newRow("index 0") << 0 << 0xEFEFEFu << 0xA0A0A0u;
        QTest::newRow("index 3") << 3 << 0x000000u << uint(palettetest::TestColor(3));
        // A design file may set a current color outside its palette.
        QTest::newRow("index 200 beyond the palette") << 200 << 0x000000u << 0x000000u;
        QTest::newRow("index 255") << 255 << 0x000000u << 0x000000u;
    }
    void preview()
    {
        QFETCH(int, current);
        QFETCH(uint, outline);
        QFETCH(uint, inner);
        PaletteFixture f(MakeDesign(17, current));
        QCOMPARE(int(f.data->GetCurrentColor()), current);
        // grab() paints the window into an image without it being shown, so this test needs no
        // Show().
        const QImage img = f.dlg.grab().toImage();
        // Sampled rather than written as a constant, since the window's background depends on the
        // style and its palette.
        const QRgb background = img.pixel(5, 5);
        // The preview square covers pixels 10 to 44 both ways. The outline is one pixel thick, so
        // (11, 11) and (43, 43) already have the inner color, while 9 and 45 lie outside.
        for (QPoint p : {QPoint(10, 10), QPoint(44, 10), QPoint(10, 44), QPoint(44, 44), QPoint(27, 10)})
            QCOMPARE(img.pixel(p), Rgb(outline));
        for (QPoint p : {QPoint(11, 11), QPoint(43, 43), QPoint(27, 27)})
            QCOMPARE(img.pixel(p), Rgb(inner));
        for (QPoint p : {QPoint(9, 9), QPoint(45, 45), QPoint(45, 27)})
            QCOMPARE(img.pixel(p), background);
    }

    void clickingASwatchPicksItsColor()
    {
        PaletteFixture f(MakeDesign(17, 1));
        f.Show();
        // Later checks count from this depth: a pick that changes the color adds exactly one undo
        // step.
        const std::size_t depth = f.data->GetUndoDepth();

        QTest::mouseClick(f.dlg.GetColorSel(5), Qt::LeftButton, {}, QPoint(3, 2));
        QCOMPARE(int(f.data->GetCurrentColor()), 1);  // posted, handled later
        QCoreApplication::sendPostedEvents();
        QCOMPARE(int(f.data->GetCurrentColor()), 5);
        QCOMPARE(f.data->GetUndoDepth(), depth + 1);
        // (20, 20) lies inside the preview square, so this shows that the window paints the newly
        // picked color.
        QCOMPARE(f.dlg.grab().toImage().pixel(20, 20), Rgb(palettetest::TestColor(5)));

        // The current color again: nothing.
        QVERIFY(f.ClickVisibleSwatch(5));
        QCOMPARE(f.data->GetUndoDepth(), depth + 1);

        // The entry that clears cells is a color like the others.
        QVERIFY(f.ClickVisibleSwatch(0));
        QCOMPARE(int(f.data->GetCurrentColor()), 0);
        QCOMPARE(f.data->GetUndoDepth(), depth + 2);
        HistoryRecord record;
        // Takes the newest record off the undo history to look at it. The color itself is not set
        // back, as the preview below still shows index 0's gray.
        f.data->PopUndo(&record);
        QCOMPARE(record.kind, HR_CURCOLOR);
        QCOMPARE(int(record.before), 5);
        QCOMPARE(int(record.after), 0);
        QCOMPARE(f.dlg.grab().toImage().pixel(20, 20), Rgb(0xA0A0A0));
    }

    void indexBeyondThePaletteIsIgnored()
    {
        PaletteFixture f(MakeDesign(17, 2));
        // Posted straight to the window, as no swatch exists for these indices. 17 is the first
        // one past a palette of 17, whose last index is 16.
        for (int index : {17, 200, 255})
            QCoreApplication::postEvent(&f.dlg, new CZUVAColorSelectEvent(std::uint8_t(index)));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(int(f.data->GetCurrentColor()), 2);
        QCOMPARE(f.data->GetUndoDepth(), std::size_t(0));
    }

    // A palette of more than 16 colors runs in columns of 8 (see
    // TestPaletteColumns); its first two columns sit where a short palette
    // has them, and every color and "外す" can be picked.
    void longPaletteInColumns()
    {
        PaletteFixture f(MakeDesign(40, 1));
        f.Show();
        QCOMPARE(ClientRect(f.dlg, f.dlg.GetColorSel(1)), QRect(10, 55, 30, 15));
        QCOMPARE(ClientRect(f.dlg, f.dlg.GetColorSel(9)), QRect(80, 55, 30, 15));
        // Entry 39 is in column 38 / 8 = 4, row 38 % 8 = 6, so at (290, 175). Five columns make
        // the window 10 + 5 * 70 = 360 wide.
        QCOMPARE(ClientRect(f.dlg, f.dlg.GetColorSel(39)), QRect(10 + 4 * 70, 55 + 6 * 20, 30, 15));
        // Unlike in a short palette, index 0 does not follow the last entry: it stays below the
        // first column, at 55 + 8 * 20 = 215.
        QCOMPARE(ClientRect(f.dlg, f.dlg.GetColorSel(0)), QRect(10, 215, 30, 15));
        QCOMPARE(f.dlg.size(), QSize(10 + 5 * 70, 240));
        QVERIFY(f.ClickVisibleSwatch(39));
        QCOMPARE(int(f.data->GetCurrentColor()), 39);
        QCOMPARE(f.data->GetUndoDepth(), std::size_t(1));
        QVERIFY(f.ClickVisibleSwatch(0));
        QCOMPARE(int(f.data->GetCurrentColor()), 0);
    }

    void enterAndEscDoNotClose()
    {
        PaletteFixture f(MakeDesign(17));
        f.Show();
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(&f.dlg, key);
            QVERIFY(f.dlg.isVisible());
        }
        // Called directly as well, because in QDialog these are what hides the window, whichever
        // key or button leads to them.
        f.dlg.reject();
        f.dlg.accept();
        QVERIFY(f.dlg.isVisible());
    }
};

ZUVA_REGISTER_TEST(TestDlgColor)
#include "TestDlgColor.moc"
