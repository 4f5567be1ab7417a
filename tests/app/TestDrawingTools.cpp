// The drawing tools on the real main window: each tool under the mouse, the
// preview of a line or rectangle, the right button under every tool, the
// whole-board edits, and the menu and toolbar states that follow them. Each
// tool's edit is one step: one undo takes it back whole, one redo brings it
// back, whether or not the board has a canvas.
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QToolBar>

#include "EditorFixture.h"
#include "ModalDriver.h"
#include "commands/ZUVACommandIds.h"
#include "document/ZUVADocument.h"
#include "palette/ZUVADlgReplaceColor.h"
#include "tests/ZUVATestMain.h"

namespace {

QString Grid(const CZUVAData &d)
{
    QString text;
    for (int y = 0; y < d.GetHeight(); ++y) {
        for (int x = 0; x < d.GetWidth(); ++x)
            text += QString::number(d.GetPin(x, y), 16);
        text += '|';
    }
    return text;
}

QRgb CanvasPixelOfCell(const EditorFixture &f, int x, int y)
{
    const int p = f.Data().GetPinSize(), s = f.Data().GetCellPitch();
    return f.view->BoardPicture().pixel(x * s + p / 2, y * s + p / 2);
}

}  // namespace

class TestDrawingTools : public QObject {
    Q_OBJECT
private slots:
    void toolsAreOneCheckedGroup()
    {
        EditorFixture f;
        const int tools[] = {ID_TOOL_PEN, ID_TOOL_FILL, ID_TOOL_LINE, ID_TOOL_RECTANGLE};
        QVERIFY(f.frame->GetAction(ID_TOOL_PEN)->isChecked());  // the pen by default
        for (int id : tools) {
            f.frame->GetAction(id)->trigger();
            QCoreApplication::processEvents();
            for (int other : tools)
                QCOMPARE(f.frame->GetAction(other)->isChecked(), other == id);
        }
        // The keys of the menu items.
        const QList<QPair<int, QString>> keys{
            {ID_TOOL_PEN, "P"}, {ID_TOOL_FILL, "F"}, {ID_TOOL_LINE, "L"}, {ID_TOOL_RECTANGLE, "R"}};
        for (const auto &[id, key] : keys)
            QCOMPARE(f.frame->GetAction(id)->shortcut(), QKeySequence(key));
        for (int id : {ID_TOOL_PEN, ID_TOOL_FILL, ID_TOOL_LINE, ID_TOOL_RECTANGLE, ID_TOOL_REPLACE_COLOR,
                       ID_TOOL_MIRROR_H, ID_TOOL_MIRROR_V}) {
            QVERIFY(!f.frame->GetAction(id)->statusTip().isEmpty());
            QVERIFY(f.frame->GetToolBar()->widgetForAction(f.frame->GetAction(id)) != nullptr);
        }
    }

    void fillIsOneStep()
    {
        EditorFixture f("[ZUVA]\nPINX=256\nPINY=256\nPINWIDTH=8\n");
        f.Data().SetCurrentColor(4, 0);
        const QRgb empty = CanvasPixelOfCell(f, 255, 255);
        f.Run(ID_TOOL_FILL);
        f.Click(Qt::LeftButton, 10, 10);
        QCOMPARE(f.Data().GetPinCount(4), 256 * 256);
        QCOMPARE(f.frame->GetPaletteWindow()->GetCountLabel(4)->text(), QStringLiteral("65536"));
        QCOMPARE(CanvasPixelOfCell(f, 255, 255), CanvasPixelOfCell(f, 0, 0));
        QCOMPARE(f.Title(), QStringLiteral("ヌラモ - (no title) *"));
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(f.Data().GetPinCount(4), 0);
        QCOMPARE(f.frame->GetPaletteWindow()->GetCountLabel(4)->text(), QStringLiteral("   0"));
        QVERIFY(!f.Enabled(ID_EDIT_UNDO));
        QCOMPARE(CanvasPixelOfCell(f, 255, 255), empty);
        f.Run(ID_EDIT_REDO);
        QCOMPARE(f.Data().GetPinCount(4), 256 * 256);
    }

    void lineAndRectangleShowAPreviewThenBecomeOneStep_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("cells");
        QTest::newRow("line") << int(ID_TOOL_LINE) << 6;        // (1,1) to (6,3): one cell a column
        QTest::newRow("rectangle") << int(ID_TOOL_RECTANGLE) << 14;  // 6 x 3 outline
    }
    void lineAndRectangleShowAPreviewThenBecomeOneStep()
    {
        QFETCH(int, tool);
        QFETCH(int, cells);
        EditorFixture f;
        f.Data().SetCurrentColor(3, 0);
        f.Run(tool);
        QWidget *vp = f.Viewport();
        QTest::mousePress(vp, Qt::LeftButton, {}, f.CellPoint(1, 1));
        QTest::mouseMove(vp, f.CellPoint(6, 3));
        // While dragging: a preview on screen, nothing in the design.
        QCOMPARE(int(f.view->GetPreview().size()), cells);
        QCOMPARE(f.Data().GetPinCount(3), 0);
        const QImage shown = vp->grab().toImage();
        QVERIFY(shown.pixel(f.CellPoint(6, 3)) != CanvasPixelOfCell(f, 6, 3));
        // The right button under a shape tool picks, and the preview follows the new color.
        f.Data().SetPin(0, 0, 5, 0);
        f.view->LayOutBoard();
        QTest::mousePress(vp, Qt::RightButton, {}, f.CellPoint(0, 0));
        QTest::mouseRelease(vp, Qt::RightButton, {}, f.CellPoint(0, 0));
        QCOMPARE(int(f.Data().GetCurrentColor()), 5);
        QCOMPARE(int(f.view->GetPreview().front().index), 5);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, f.CellPoint(6, 3));
        QCoreApplication::processEvents();
        QVERIFY(f.view->GetPreview().empty());
        QCOMPARE(f.Data().GetPinCount(5), cells + 1);
        QCOMPARE(CanvasPixelOfCell(f, 6, 3), CanvasPixelOfCell(f, 0, 0));
        f.Run(ID_EDIT_UNDO);  // the shape
        QCOMPARE(f.Data().GetPinCount(5), 1);
        f.Run(ID_EDIT_UNDO);  // the pick
        QCOMPARE(int(f.Data().GetCurrentColor()), 3);
    }

    void rightButtonPicksUnderEveryTool()
    {
        EditorFixture f;
        f.Data().SetPin(2, 2, 7, 0);
        for (int tool : {ID_TOOL_PEN, ID_TOOL_FILL, ID_TOOL_LINE, ID_TOOL_RECTANGLE}) {
            f.Data().SetCurrentColor(1, 0);
            f.Run(tool);
            f.Click(Qt::RightButton, 2, 2);
            QCOMPARE(int(f.Data().GetCurrentColor()), 7);
            QCOMPARE(int(f.Data().GetPin(2, 2)), 7);
        }
    }

    void mirrorsAndReplaceAreOneStepEach()
    {
        EditorFixture f;
        f.Data().SetCurrentColor(2, 0);
        f.Click(Qt::LeftButton, 0, 0);
        f.Click(Qt::LeftButton, 1, 0);
        f.Click(Qt::LeftButton, 0, 15);
        const QString painted = Grid(f.Data());
        f.Run(ID_TOOL_MIRROR_H);
        QCOMPARE(int(f.Data().GetPin(15, 0)), 2);
        QCOMPARE(int(f.Data().GetPin(0, 0)), 0);
        QCOMPARE(CanvasPixelOfCell(f, 15, 0), CanvasPixelOfCell(f, 14, 0));
        f.Run(ID_TOOL_MIRROR_V);
        QCOMPARE(int(f.Data().GetPin(15, 15)), 2);
        f.Run(ID_EDIT_UNDO);
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(Grid(f.Data()), painted);

        // Replace: the real dialog, color 2 becomes color 9.
        WhenShown<CZUVADlgReplaceColor>([](CZUVADlgReplaceColor *dialog) {
            dialog->SetFrom(2);
            dialog->SetTo(9);
            dialog->accept();
        });
        f.Run(ID_TOOL_REPLACE_COLOR);
        QCOMPARE(f.Data().GetPinCount(9), 3);
        QCOMPARE(f.Data().GetPinCount(2), 0);
        QCOMPARE(f.frame->GetPaletteWindow()->GetCountLabel(9)->text(), QStringLiteral("   3"));
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(Grid(f.Data()), painted);
        // Cancelled: nothing.
        WhenShown<CZUVADlgReplaceColor>([](CZUVADlgReplaceColor *dialog) { dialog->reject(); });
        f.Run(ID_TOOL_REPLACE_COLOR);
        QCOMPARE(Grid(f.Data()), painted);
        QVERIFY(f.Enabled(ID_EDIT_REDO));
    }

    void undoAndRedoWithoutACanvas()
    {
        // A board whose canvas could not be made still takes undo and redo.
        EditorFixture f;
        f.Data().SetCurrentColor(6, 0);
        f.Run(ID_TOOL_FILL);
        f.Click(Qt::LeftButton, 3, 3);
        f.Data().SetViewSizes(0, 0);  // no pitch: no canvas can be made
        f.view->LayOutBoard();
        QVERIFY(f.view->BoardPicture().isNull());
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(f.Data().GetPinCount(6), 0);
        f.Run(ID_EDIT_REDO);
        QCOMPARE(f.Data().GetPinCount(6), 256);
        QVERIFY(f.Enabled(ID_EDIT_UNDO));
    }
};

ZUVA_REGISTER_TEST(TestDrawingTools)
#include "TestDrawingTools.moc"
