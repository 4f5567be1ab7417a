// A palette of more than 16 colors: columns of 8, a window as wide as they
// are up to the screen's width (sideways scrolling beyond), "外す" always in
// sight, and bead codes beside the counts.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>

#include "PaletteDesigns.h"
#include "document/ZUVADocument.h"
#include "palette/ZUVAColorSel.h"
#include "palette/ZUVAColorSelectEvent.h"
#include "palette/ZUVADlgColor.h"
#include "palette/ZUVAPlaceBeside.h"
#include "tests/ZUVATestMain.h"

namespace {

QRect ClientRect(const QWidget &dlg, const QWidget *child)
{
    return QRect(child->mapTo(&dlg, QPoint(0, 0)), child->size());
}

// Codes as long as a series' longest ("CE01", "P123").
std::vector<QString> Codes(int count)
{
    std::vector<QString> codes(static_cast<std::size_t>(count));
    for (int i = 1; i < count; ++i)
        codes[std::size_t(i)] = QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'));
    return codes;
}

}  // namespace

class TestPaletteColumns : public QObject {
    Q_OBJECT

private slots:
    void columnsOfEight_data()
    {
        QTest::addColumn<int>("colors");
        QTest::addColumn<bool>("codes");
        QTest::addColumn<bool>("scrolls");
        QTest::addRow("17 colors") << 17 << false << false;
        QTest::addRow("17 colors with codes") << 17 << true << false;
        QTest::addRow("34 colors") << 34 << false << false;
        QTest::addRow("34 colors with codes") << 34 << true << false;
        QTest::addRow("a full palette (254 entries)") << 253 << false << true;
        QTest::addRow("a full palette with codes") << 253 << true << true;
    }
    void columnsOfEight()
    {
        QFETCH(int, colors);
        QFETCH(bool, codes);
        QFETCH(bool, scrolls);
        const int count = colors + 1;  // with index 0
        QWidget parent;
        CZUVADocument document(palettetest::MakeDesign(count));
        CZUVADlgColor dlg(&parent, &document);
        QCOMPARE(dlg.Create(), 1);
        if (codes)
            dlg.ShowBeadCodes(Codes(count));
        parent.show();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        const QRect screen = dlg.screen()->availableGeometry();
        QVERIFY(dlg.frameGeometry().width() <= screen.width());
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());  // one size, made for its palette
        QScrollBar *bar = dlg.GetSwatchArea()->horizontalScrollBar();
        QCOMPARE(bar->isVisible(), scrolls);
        QVERIFY(!dlg.GetSwatchArea()->verticalScrollBar()->isVisible());
        QVERIFY(dlg.height() <= 240 + (scrolls ? bar->height() : 0));
        QCOMPARE(ClientRect(dlg, dlg.GetPositionLabel()), QRect(60, 15, 60, 25));

        const QRect clear = ClientRect(dlg, dlg.GetColorSel(0));
        const QRect first = ClientRect(dlg, dlg.GetColorSel(1));
        const int step = ClientRect(dlg, dlg.GetColorSel(9)).left() - first.left();
        QCOMPARE(first, QRect(10, 55, 30, 15));
        QVERIFY(step >= 70);
        for (int value : {bar->minimum(), bar->maximum()}) {
            bar->setValue(value);
            QCoreApplication::processEvents();
            // "外す" below the first column, in sight wherever the columns are scrolled to.
            QCOMPARE(ClientRect(dlg, dlg.GetColorSel(0)), clear);
            QCOMPARE(clear.left(), 10);
            QVERIFY(clear.top() >= 55 + 8 * 20);
            QVERIFY(dlg.rect().contains(clear));
            QVERIFY(dlg.rect().contains(ClientRect(dlg, dlg.GetCountLabel(0))));
            QCOMPARE(dlg.childAt(clear.center()), dlg.GetColorSel(0));
        }
        bar->setValue(0);
        QCoreApplication::processEvents();
        for (int i = 1; i < count; ++i) {
            const int column = (i - 1) / 8, row = (i - 1) % 8;
            const QRect swatch = ClientRect(dlg, dlg.GetColorSel(i));
            QCOMPARE(swatch, QRect(10 + column * step, 55 + row * 20, 30, 15));
            const QRect label = ClientRect(dlg, dlg.GetCountLabel(i));
            QCOMPARE(label, swatch.translated(30, 0));
            const QLabel *code = dlg.GetCodeLabel(i);
            QCOMPARE(code != nullptr, codes);
            if (code != nullptr) {
                QCOMPARE(code->text(), Codes(count)[std::size_t(i)]);
                const QRect where = ClientRect(dlg, code);
                QVERIFY(where.left() > label.right());
                QVERIFY(where.right() < label.left() + step - 30);  // clear of the next column's swatch
                QVERIFY(where.width() >= code->fontMetrics().horizontalAdvance(code->text()));
            }
            // Every swatch is in the window, or scrolled to, sideways only.
            const int reach = swatch.right() + 1 - bar->value();
            QVERIFY(scrolls ? reach <= dlg.width() + bar->maximum() : reach <= dlg.width());
        }
        // The last column, scrolled to, can be picked.
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        CZUVAColorSel *last = dlg.GetColorSel(count - 1);
        const QRect lastRect = ClientRect(dlg, last);
        QVERIFY(dlg.rect().contains(lastRect));
        QCOMPARE(dlg.childAt(lastRect.center()), last);
        QTest::mouseClick(last, Qt::LeftButton, {}, last->rect().center());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(int(document.Data().GetCurrentColor()), count - 1);
    }

    // Codes taken away again: the columns narrow to the width without them.
    void codesTakenAway()
    {
        QWidget parent;
        CZUVADocument document(palettetest::MakeDesign(35));
        CZUVADlgColor dlg(&parent, &document);
        dlg.Create();
        const int plain = dlg.width();
        dlg.ShowBeadCodes(Codes(35));
        QVERIFY(dlg.width() > plain);
        dlg.ShowBeadCodes({});
        QCOMPARE(dlg.width(), plain);
        QCOMPARE(dlg.GetCodeLabel(1), nullptr);
    }

    // Up to 16 colors the documented window stays as it is: no codes.
    void shortPaletteShowsNoCodes()
    {
        QWidget parent;
        CZUVADocument document(palettetest::MakeDesign(17));
        CZUVADlgColor dlg(&parent, &document);
        dlg.Create();
        dlg.ShowBeadCodes(Codes(17));
        QCOMPARE(dlg.size(), QSize(150, 240));
        QCOMPARE(dlg.GetCodeLabel(1), nullptr);
    }

    // The wheel turns the columns sideways.
    void wheelScrollsSideways()
    {
        QWidget parent;
        CZUVADocument document(palettetest::MakeDesign(254));
        CZUVADlgColor dlg(&parent, &document);
        dlg.Create();
        parent.show();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QScrollBar *bar = dlg.GetSwatchArea()->horizontalScrollBar();
        QWidget *viewport = dlg.GetSwatchArea()->viewport();
        const QPoint at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        QVERIFY(bar->value() > 0);
    }

    // A wide palette window with no room left of the main window goes right
    // of it, or where that has no room either, to the screen's left edge and
    // down; a window that fits on the left stays there.
    void wideWindowKeptOnTheScreen_data()
    {
        QTest::addColumn<int>("mainLeft");
        QTest::addColumn<int>("width");  // at most 0: that much less than the screen's
        QTest::addColumn<QString>("where");
        QTest::addRow("fits on the left") << 240 << 150 << "left";
        QTest::addRow("room on the right") << 100 << 300 << "right";
        QTest::addRow("room on neither side") << 200 << -300 << "screen";
    }
    void wideWindowKeptOnTheScreen()
    {
        QFETCH(int, mainLeft);
        QFETCH(int, width);
        QFETCH(QString, where);
        QWidget main, palette;
        const QRect area = main.screen()->availableGeometry();
        QVERIFY(area.width() >= 600);
        if (width <= 0)
            width += area.width();
        main.setGeometry(area.left() + mainLeft, area.top() + 50, 200, 200);
        palette.resize(width, 100);
        main.show();
        palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        ZUVAPlaceBeside(&palette, &main);
        const QRect m = main.frameGeometry();
        const int expected = where == "left" ? m.left() - palette.frameGeometry().width()
                             : where == "right" ? m.right() + 1
                                                : area.left();
        QTRY_COMPARE(palette.frameGeometry().left(), expected);
        // Beside, tops level; over the main window, below it or as low as
        // the screen lets, so the main window's menus stay in sight.
        const int top = where == "screen" ? std::min(m.bottom() + 1, area.bottom() + 1 - palette.frameGeometry().height())
                                          : m.top();
        QCOMPARE(palette.frameGeometry().top(), top);
    }
};

ZUVA_REGISTER_TEST(TestPaletteColumns)
#include "TestPaletteColumns.moc"
