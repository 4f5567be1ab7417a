// The design view in the real main window: start-up, painting, dragging,
// picking, undo and redo, zoom and size changes, with the palette labels,
// the canvas and the title following.
#include <QLabel>
#include <QScrollBar>
#include <QToolBar>

#include "palette/ZUVAColorSel.h"

#include "EditorFixture.h"
#include "render/ZUVAPaletteLook.h"
#include "commands/ZUVACommandIds.h"
#include "tests/ZUVATestMain.h"

namespace {

// Drives the real main window through EditorFixture: mouse events go to the view's viewport,
// commands go through Run, and the results are read back from the design data, the board picture,
// the palette labels, the window title and the enabled states. Each test builds its own fixture,
// so no state passes from one to the next. The small helpers read what is displayed and what is
// expected, and one draws the whole board afresh as a reference for the window's contents.
QRgb CanvasPixelOfCell(const EditorFixture &f, int x, int y)
{
    // CellPoint is a mouse position in the viewport, used here as a pixel of the whole picture.
    // The two agree only while the view is not scrolled.
    return f.view->BoardPicture().pixel(f.CellPoint(x, y));
}

QRgb ColorOf(const EditorFixture &f, std::uint8_t index)
{
    return zuvapalette::ToQColor(f.Data().GetColor(index)).rgb();
}

// The design drawn on a new black canvas of its own.
QImage viewCanvasFreshlyDrawn(const CZUVAData &data)
{
    const QSize size = CZUVADesignRenderer::CanvasSizeFor(data);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the renderer does not draw every pixel when the
    // grid lines are wide, so without this fill the comparison would be random there.
    image.fill(Qt::black);
    CZUVADesignRenderer renderer(data);
    renderer.SetCanvasSize(std::uint32_t(size.width()), std::uint32_t(size.height()));
    QPainter painter(&image);
    renderer.DrawDesign(painter);
    return image;
}

// The text as the palette shows it, padded on the left to four characters: a count of 1 reads as
// three spaces and "1".
QString CountText(const EditorFixture &f, int index)
{
    return f.frame->GetPaletteWindow()->GetCountLabel(index)->text();
}

}  // namespace

// Unless a test's settings say otherwise, the board is 16 by 16 cells with a pin size of 12 and a
// grid of 1, so many expected numbers below build on a step of 13.
class TestDesignView : public QObject {
    Q_OBJECT
private slots:
    void startsFromTheSettingsWithPaletteBeside()
    {
        EditorFixture f("[ZUVA]\nPINX=20\nPINY=24\nPINWIDTH=10\nLEFT=240\nTOP=120\nRIGHT=500\nBOTTOM=440\n");
        QCOMPARE(f.Data().GetWidth(), 20);
        QCOMPARE(f.Data().GetHeight(), 24);
        QCOMPARE(f.Data().GetPinSize(), 10);
        QCOMPARE(f.Title(), QStringLiteral("ヌラモ - (no title)"));
        // The canvas is the whole design: W*s - g by H*s - g.
        QCOMPARE(f.view->BoardPicture().size(), QSize(20 * 11 - 1, 24 * 11 - 1));
        // RIGHT and BOTTOM are exclusive: 500 - 240 gives the width 260 and 440 - 120 the height
        // 320.
        QCOMPARE(f.frame->frameGeometry(), QRect(240, 120, 260, 320));
        const QRect palette = f.frame->GetPaletteWindow()->frameGeometry();
        QVERIFY(f.frame->GetPaletteWindow()->isVisible());
        // QRect::right() would be one less than the edge, so left plus width is used. The palette
        // ends exactly where the main window begins.
        QCOMPARE(palette.left() + palette.width(), 240);
        QCOMPARE(palette.top(), 120);
        // Nothing to undo yet; a pin size of 10 may go either way.
        QVERIFY(!f.Enabled(ID_EDIT_UNDO));
        QVERIFY(!f.Enabled(ID_EDIT_REDO));
        QVERIFY(f.Enabled(ID_VIEW_ZOOMIN));
        QVERIFY(f.Enabled(ID_VIEW_ZOOMOUT));
    }

    void clickPaintsAndEverythingFollows()
    {
        EditorFixture f;
        // The last argument 0 changes the data without recording an undo step, so the undo depths
        // checked later count only what the mouse did.
        f.Data().SetCurrentColor(2, 0);
        const QString before = CountText(f, 2);
        f.Click(Qt::LeftButton, 3, 4);
        QCOMPARE(int(f.Data().GetPin(3, 4)), 2);
        QCOMPARE(CountText(f, 2), QStringLiteral("   1"));
        QVERIFY(before != CountText(f, 2));
        QCOMPARE(CanvasPixelOfCell(f, 3, 4), ColorOf(f, 2));
        QCOMPARE(f.Title(), QStringLiteral("ヌラモ - (no title) *"));
        QVERIFY(f.Enabled(ID_EDIT_UNDO));

        // The same color again records nothing.
        f.Click(Qt::LeftButton, 3, 4);
        QCOMPARE(f.Data().GetUndoDepth(), std::size_t(1));

        f.Run(ID_EDIT_UNDO);
        QCOMPARE(int(f.Data().GetPin(3, 4)), 0);
        QCOMPARE(CountText(f, 2), QStringLiteral("   0"));
        QVERIFY(CanvasPixelOfCell(f, 3, 4) != ColorOf(f, 2));
        QVERIFY(!f.Enabled(ID_EDIT_UNDO));
        QVERIFY(f.Enabled(ID_EDIT_REDO));
        // Undo leaves the modified flag alone.
        QCOMPARE(f.Title(), QStringLiteral("ヌラモ - (no title) *"));

        f.Run(ID_EDIT_REDO);
        QCOMPARE(int(f.Data().GetPin(3, 4)), 2);
        QCOMPARE(CanvasPixelOfCell(f, 3, 4), ColorOf(f, 2));
    }

    void dragPaintsEachCellOnce()
    {
        EditorFixture f;
        f.Data().SetCurrentColor(3, 0);
        QWidget *vp = f.Viewport();
        QTest::mousePress(vp, Qt::LeftButton, {}, f.CellPoint(0, 0));
        // The mouse enters cells 1 and 2 twice, yet only three steps are recorded in all, because
        // a cell that already has the color is not painted again.
        for (int x : {1, 2, 1, 2, 2})
            QTest::mouseMove(vp, f.CellPoint(x, 0));
        // Outside the board nothing happens, even with the button held.
        QTest::mouseMove(vp, QPoint(-30, -30));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, f.CellPoint(2, 0));
        QCOMPARE(f.Data().GetUndoDepth(), std::size_t(3));
        QCOMPARE(f.Data().GetPinCount(3), 3);
        // Moving after the release paints nothing more.
        QTest::mouseMove(vp, f.CellPoint(5, 5));
        QCOMPARE(int(f.Data().GetPin(5, 5)), 0);
        // The position label follows the mouse with no button held as well, each number padded to
        // three characters.
        QCOMPARE(f.frame->GetPaletteWindow()->GetPositionLabel()->text(), QStringLiteral("(  5,  5)"));
    }

    void pointToCellCountsFromTheScrollPosition_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // Pin size 12, grid 1: a step of 13.
        QTest::newRow("first cell") << QPoint(0, 0) << 0 << 0;
        // 12 / 13 is 0 and 25 / 13 is 1: the grid pixel after a pin counts with that pin.
        QTest::newRow("gap belongs to the cell") << QPoint(12, 25) << 0 << 1;
        QTest::newRow("next step") << QPoint(13, 26) << 1 << 2;
        // The division rounds toward zero, so -5 / 13 is 0. A point up to 12 pixels left of the
        // board still gives column 0, and only -13 gives -1.
        QTest::newRow("5 px left while held") << QPoint(-5, 3) << 0 << 0;
        QTest::newRow("a full step left") << QPoint(-13, 3) << -1 << 0;
    }
    void pointToCellCountsFromTheScrollPosition()
    {
        QFETCH(QPoint, point);
        QFETCH(int, x);
        QFETCH(int, y);
        EditorFixture f;
        // No row expects 99, so an output that is left unwritten fails the comparison.
        int cx = 99, cy = 99;
        f.view->PointToCell(point, &cx, &cy);
        QCOMPARE(cx, x);
        QCOMPARE(cy, y);
    }

    void scrolledViewPaintsTheCellUnderTheMouse()
    {
        EditorFixture f("[ZUVA]\nPINX=128\nPINY=128\nPINWIDTH=20\n");
        QScrollBar *h = f.view->horizontalScrollBar();
        // 128 * 21 - 1 is 2687, so the page step is 268 and the single step 26, both rounded down.
        const int total = 128 * 21 - 1;
        QCOMPARE(h->pageStep(), total / 10);
        QCOMPARE(h->singleStep(), total / 100);
        // Scrolled by 210 and 63 pixels, the viewport point (5, 5) is board point (215, 68), and
        // dividing by the step of 21 gives cell (10, 3).
        h->setValue(21 * 10);
        f.view->verticalScrollBar()->setValue(21 * 3);
        f.Data().SetCurrentColor(5, 0);
        QTest::mouseClick(f.Viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(int(f.Data().GetPin(10, 3)), 5);
    }

    void rightButtonPicksAndUndoRestores()
    {
        EditorFixture f;
        f.Data().SetPin(6, 6, 7, 0);
        f.Data().SetCurrentColor(2, 0);
        f.Click(Qt::RightButton, 6, 6);
        QCOMPARE(int(f.Data().GetCurrentColor()), 7);
        QCOMPARE(f.Data().GetUndoDepth(), std::size_t(1));
        // The current color again: nothing recorded.
        f.Click(Qt::RightButton, 6, 6);
        QCOMPARE(f.Data().GetUndoDepth(), std::size_t(1));
        // An empty cell selects index 0, after which the left button clears pins.
        f.Click(Qt::RightButton, 1, 1);
        QCOMPARE(int(f.Data().GetCurrentColor()), 0);
        f.Click(Qt::LeftButton, 6, 6);
        QCOMPARE(int(f.Data().GetPin(6, 6)), 0);

        // The first undo brings back the cleared pin, the second the pick of index 0, which leaves
        // color 7 from the first pick. One redo then repeats the pick and not the clearing.
        f.Run(ID_EDIT_UNDO);
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(int(f.Data().GetCurrentColor()), 7);
        f.Run(ID_EDIT_REDO);
        QCOMPARE(int(f.Data().GetCurrentColor()), 0);
        // Picking is not an edit of the design.
        QCOMPARE(f.Title(), QStringLiteral("ヌラモ - (no title) *"));
    }

    void paletteClickEnablesUndo()
    {
        EditorFixture f;
        QVERIFY(!f.Enabled(ID_EDIT_UNDO));
        QTest::mouseClick(f.frame->GetPaletteWindow()->GetColorSel(4), Qt::LeftButton);
        // The undo action's state is read only after the pending events have run.
        QCoreApplication::processEvents();
        QCOMPARE(int(f.Data().GetCurrentColor()), 4);
        QVERIFY(f.Enabled(ID_EDIT_UNDO));
    }

    void currentColor255PaintsAndUndoes()
    {
        // A design file may set a current color of 255; a cell that holds
        // 255 must still be painted over and undone.
        EditorFixture f;
        f.Data().SetCurrentColor(255, 0);
        f.Click(Qt::LeftButton, 2, 2);
        QCOMPARE(int(f.Data().GetPin(2, 2)), 255);
        f.Data().SetCurrentColor(1, 0);
        f.Click(Qt::LeftButton, 2, 2);
        QCOMPARE(int(f.Data().GetPin(2, 2)), 1);
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(int(f.Data().GetPin(2, 2)), 255);
        QCOMPARE(f.Data().GetPinCount(255), 1);
        QCOMPARE(f.Data().GetPinCount(1), 0);
    }

    // The window shows, wherever it is scrolled, the pixels of the whole
    // board drawn on a new canvas: also where wide grid lines leave pixels
    // the design does not draw.
    void windowShowsTheWholeBoardDrawing_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QPoint>("scroll");
        QTest::newRow("wide lines") << "[ZUVA]\nPINWIDTH=8\nGRIDWIDTH=3\n" << QPoint(0, 0);
        QTest::newRow("scrolled") << "[ZUVA]\nPINX=64\nPINY=40\nPINWIDTH=12\n" << QPoint(137, 61);
        // The scroll bars clamp 99999 to their maximum, which puts the view at the bottom right
        // corner.
        QTest::newRow("at the far end") << "[ZUVA]\nPINX=64\nPINY=40\nPINWIDTH=20\n" << QPoint(99999, 99999);
    }
    void windowShowsTheWholeBoardDrawing()
    {
        QFETCH(QString, settings);
        QFETCH(QPoint, scroll);
        EditorFixture f(settings.toUtf8());
        // Every fifth cell gets a color from 1 to 16. On a board 16 wide, i = 20 is cell (4, 1)
        // with color 5.
        for (int i = 0; i < f.Data().GetWidth() * f.Data().GetHeight(); i += 5)
            f.Data().SetPin(i % f.Data().GetWidth(), i / f.Data().GetWidth(), std::uint8_t(1 + i % 16), 0);
        f.view->horizontalScrollBar()->setValue(scroll.x());
        f.view->verticalScrollBar()->setValue(scroll.y());
        // The values are read back because the bars may have clamped what was set.
        const QPoint at(f.view->horizontalScrollBar()->value(), f.view->verticalScrollBar()->value());
        const QImage shown = f.Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = viewCanvasFreshlyDrawn(f.Data());
        // The board's rectangle in viewport coordinates, cut to what the window shows. Translating
        // it by the scroll position gives the matching part of the canvas: scrolled by (137, 61),
        // viewport pixel (0, 0) is compared with canvas pixel (137, 61).
        const QRect board = QRect(-at, whole.size()) & shown.rect();
        QVERIFY(!board.isEmpty());
        QCOMPARE(shown.copy(board), whole.copy(board.translated(at)));
        // QImage equality also needs the same size and format, so the view's picture must be RGB32
        // like the reference.
        QCOMPARE(f.view->BoardPicture(), whole);
    }

    void zoomStopsAtItsLimits()
    {
        // Starts one below the upper limit of 20, so a single zoom reaches it.
        EditorFixture f("[ZUVA]\nPINWIDTH=19\n");
        QVERIFY(f.Enabled(ID_VIEW_ZOOMIN));
        f.Run(ID_VIEW_ZOOMIN);
        QCOMPARE(f.Data().GetPinSize(), 20);
        QCOMPARE(f.view->BoardPicture().width(), 16 * 21 - 1);
        QVERIFY(!f.Enabled(ID_VIEW_ZOOMIN));
        // Disabled means the toolbar button too, and the command does nothing.
        QCOMPARE(f.frame->GetToolBar()->widgetForAction(f.frame->GetAction(ID_VIEW_ZOOMIN))->isEnabled(), false);
        f.Run(ID_VIEW_ZOOMIN);
        QCOMPARE(f.Data().GetPinSize(), 20);
        // Twelve runs lead from 20 down to the lower limit of 8 when each takes off one pixel.
        for (int i = 0; i < 12; ++i)
            f.Run(ID_VIEW_ZOOMOUT);
        QCOMPARE(f.Data().GetPinSize(), 8);
        QVERIFY(!f.Enabled(ID_VIEW_ZOOMOUT));
        QCOMPARE(f.view->BoardPicture().width(), 16 * 9 - 1);
    }

    void changeEditSizeRebuildsAndRecounts()
    {
        EditorFixture f;
        // Of these two pins only (0, 0) survives the cut to 8 columns, so the count label must
        // fall to 1.
        f.Data().SetPin(15, 15, 3, 1);
        f.Data().SetPin(0, 0, 3, 1);
        QCoreApplication::processEvents();
        // The answers and the size must be in place before Run, since the command asks for them
        // while it runs.
        f.person.answers = {true};  // yes, some cells will be lost
        f.person.sizes = {{true, 8, 32}};
        f.Run(ID_EDIT_RESIZE);
        QCOMPARE(f.Data().GetWidth(), 8);
        QCOMPARE(f.Data().GetHeight(), 32);
        QCOMPARE(f.view->BoardPicture().size(), QSize(8 * 13 - 1, 32 * 13 - 1));
        QCOMPARE(CountText(f, 3), QStringLiteral("   1"));
        // Cancelled: nothing changes.
        f.person.sizes = {{false, 0, 0}};
        f.Run(ID_EDIT_RESIZE);
        QCOMPARE(f.Data().GetWidth(), 8);
    }
};

ZUVA_REGISTER_TEST(TestDesignView)
#include "TestDesignView.moc"
