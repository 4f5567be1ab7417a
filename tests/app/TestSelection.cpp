// The selection in the editor: picked with the mouse and shown on the
// status bar, moved by a drag, cut and pasted through the clipboard (our
// cells with their colors, or a picture from another program), the paste
// floating until Enter, turning and mirroring the selection, and the board
// size dialog.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QSpinBox>
#include <QToolButton>

#include "EditorFixture.h"
#include "ModalDriver.h"
#include "app/ZUVADlgCanvasSize.h"
#include "commands/ZUVACommandIds.h"
#include "view/ZUVAClipboard.h"
#include "tests/ZUVATestMain.h"

namespace {

// Drives the real editor window through commands, mouse drags and keys, then checks the pins in
// the design, the view's selection and the clipboard. Each test builds its own EditorFixture, so
// designs and undo steps do not carry over. Starting pins are written straight into the design,
// while the actions under test run as commands or input events, so undo counts only those. A paste
// goes from the clipboard into a floating piece and reaches the design only when it is set down.
QString PlaceText(const EditorFixture &f)
{
    return f.frame->findChild<QLabel *>(QStringLiteral("PlaceLabel"))->text();
}

// Cell coordinates, both ends included. The pointer jumps to the end in a single move, and pending
// events are handled before returning so that the caller can check the result at once.
void Drag(EditorFixture &f, int x0, int y0, int x1, int y1, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *vp = f.Viewport();
    QTest::mousePress(vp, Qt::LeftButton, modifiers, f.CellPoint(x0, y0));
    QTest::mouseMove(vp, f.CellPoint(x1, y1));
    QTest::mouseRelease(vp, Qt::LeftButton, modifiers, f.CellPoint(x1, y1));
    QCoreApplication::processEvents();
}

QByteArray Png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class TestSelection : public QObject {
    Q_OBJECT
private slots:
    void dragSelectsAndMovesAsOneStep()
    {
        EditorFixture f;
        f.Data().SetPin(3, 2, 5, 0);
        // The pin was set behind the view's back, so the view is laid out again before the mouse
        // is used on it.
        f.view->LayOutBoard();
        f.Run(ID_TOOL_SELECT);
        QVERIFY(!f.Enabled(ID_EDIT_COPY));
        // Columns 2 to 4 and rows 1 to 3 make 3 x 3 = 9 pins, empty ones included.
        Drag(f, 2, 1, 4, 3);
        QCOMPARE(f.view->GetSelection().Count(), 9);
        QVERIFY(PlaceText(f).contains(QStringLiteral("選択: 3 x 3, 9 ピン")));
        QVERIFY(f.Enabled(ID_EDIT_COPY));
        // Dragged from inside: the cells move two to the left, one step.
        Drag(f, 3, 2, 1, 2);
        QCOMPARE(int(f.Data().GetPin(1, 2)), 5);
        QCOMPARE(int(f.Data().GetPin(3, 2)), 0);
        // The selection moves with its cells: its left edge goes from 2 to 0.
        QCOMPARE(f.view->GetSelection().Left(), 0);
        // With Ctrl: a copy.
        Drag(f, 1, 2, 4, 2, Qt::ControlModifier);
        // The copy is shifted by 4 - 1 = 3 columns, and the source pin stays.
        QCOMPARE(int(f.Data().GetPin(1, 2)), 5);
        QCOMPARE(int(f.Data().GetPin(4, 2)), 5);
        // Undo takes the cells back and drops the selection, which would
        // otherwise outline where the move had put them.
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(int(f.Data().GetPin(4, 2)), 0);
        QVERIFY(f.view->GetSelection().IsEmpty());
        // The first undo took back the copy, this one takes back the move, so each drag is a step
        // of its own.
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(int(f.Data().GetPin(3, 2)), 5);
        QCOMPARE(int(f.Data().GetPin(1, 2)), 0);
        f.Run(ID_EDIT_REDO);
        QCOMPARE(int(f.Data().GetPin(1, 2)), 5);
        // Escape drops the selection.
        Drag(f, 2, 1, 4, 3);
        QCOMPARE(f.view->GetSelection().Count(), 9);
        f.view->setFocus();
        QTest::keyClick(f.view, Qt::Key_Escape);
        QVERIFY(f.view->GetSelection().IsEmpty());
        QVERIFY(!PlaceText(f).contains(QStringLiteral("選択")));
    }

    void sameColorShiftAddsAndSelectAll()
    {
        EditorFixture f;
        f.Data().SetPin(1, 1, 4, 0);
        f.Data().SetPin(2, 1, 4, 0);
        f.Data().SetPin(5, 5, 4, 0);
        f.view->LayOutBoard();
        f.Run(ID_TOOL_SELECT_COLOR);
        f.Click(Qt::LeftButton, 1, 1);
        // The pin at 5,5 has the same color but does not touch the clicked patch, so it is left
        // out until the Shift click adds it.
        QCOMPARE(f.view->GetSelection().Count(), 2);
        QTest::mouseClick(f.Viewport(), Qt::LeftButton, Qt::ShiftModifier, f.CellPoint(5, 5));
        QCOMPARE(f.view->GetSelection().Count(), 3);
        f.Run(ID_EDIT_DELETE);
        QCOMPARE(f.Data().GetPinCount(4), 0);
        f.Run(ID_EDIT_SELECT_ALL);
        QCOMPARE(f.view->GetSelection().Count(), f.Data().GetWidth() * f.Data().GetHeight());
    }

    void cutAndPasteIntoAnotherPaletteAddsItsColor()
    {
        EditorFixture f;
        // Cells of another design: index 1 a color this palette lacks, 2 one it has.
        ZUVAClip clip;
        clip.width = 2;
        clip.height = 2;
        // Row by row: 1 and 2 on top, a hole and an empty pin below. A hole leaves the pin beneath
        // alone.
        clip.cells = {1, 2, ZUVAClip::kHole, 0};
        clip.colors = {0, ZUVARgb(12, 34, 56), f.Data().GetColor(3)};
        QApplication::clipboard()->setMimeData(ZUVAClipToMime(clip));
        // Palette indexes start at 0, so the old count is also the index an added color gets.
        const int count = f.Data().GetColorCount();
        f.Data().SetPin(0, 1, 7, 0);
        f.view->LayOutBoard();
        f.Run(ID_EDIT_PASTE);
        QVERIFY(f.view->IsFloating());
        f.view->MoveFloat(0, 0);
        f.view->setFocus();
        // Right and then left brings the piece back to 0,0, with nothing written on the way.
        QTest::keyClick(f.view, Qt::Key_Right);
        QTest::keyClick(f.view, Qt::Key_Left);
        QCOMPARE(f.Data().GetPin(0, 0), 0);  // nothing yet while it floats
        QTest::keyClick(f.view, Qt::Key_Return);
        QVERIFY(!f.view->IsFloating());
        // Only one color is added: the clip's color 2 equals palette color 3, so its cell becomes
        // 3.
        QCOMPARE(int(f.Data().GetColorCount()), count + 1);
        QCOMPARE(int(f.Data().GetPin(0, 0)), count);
        QCOMPARE(f.Data().GetColor(std::uint8_t(count)), ZUVARgb(12, 34, 56));
        QCOMPARE(int(f.Data().GetPin(1, 0)), 3);
        QCOMPARE(int(f.Data().GetPin(0, 1)), 7);  // under a hole: kept
        f.Run(ID_EDIT_UNDO);
        // A single undo takes back the cells and the added color together.
        QCOMPARE(int(f.Data().GetColorCount()), count);
        QCOMPARE(int(f.Data().GetPin(0, 0)), 0);
        // Escape drops a paste.
        f.Run(ID_EDIT_PASTE);
        QTest::keyClick(f.view, Qt::Key_Escape);
        QVERIFY(!f.view->IsFloating());
        // The undone paste can still be redone, so dropping a floating piece is not recorded as an
        // edit, which would have cleared the redo.
        QCOMPARE(f.Data().CanRedo(), 1);

        // Cut puts the cells on the clipboard, with a picture for other programs.
        f.Data().SetPin(2, 2, 3, 0);
        f.Run(ID_TOOL_SELECT);
        Drag(f, 2, 2, 3, 2);
        f.Run(ID_EDIT_CUT);
        QCOMPARE(int(f.Data().GetPin(2, 2)), 0);
        const QMimeData *mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime->hasFormat(QString::fromLatin1(kZUVAClipMimeType)));
        QImage picture;
        QVERIFY(picture.loadFromData(mime->data(QStringLiteral("image/png")), "PNG"));
        // One pixel for each pin: the selection was two columns by one row.
        QCOMPARE(picture.size(), QSize(2, 1));
        const COLORREF c = f.Data().GetColor(3);
        // qRgb sets full alpha, so this also checks that a filled pin is opaque.
        QCOMPARE(picture.pixel(0, 0), qRgb(ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c)));
        QCOMPARE(qAlpha(picture.pixel(1, 0)), 0);  // an empty pin
    }

    void pictureFromAnotherProgramPastesInTheNearestColors()
    {
        EditorFixture f;
        const COLORREF c2 = f.Data().GetColor(2), c5 = f.Data().GetColor(5);
        QImage picture(3, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgb(ZUVAGetRValue(c2), ZUVAGetGValue(c2), ZUVAGetBValue(c2)));
        // One step off color 5: still color 5.
        picture.setPixel(1, 0, qRgb(std::min(255, ZUVAGetRValue(c5) + 1), ZUVAGetGValue(c5), ZUVAGetBValue(c5)));
        picture.setPixel(2, 0, qRgba(0, 0, 0, 0));
        f.Data().SetPin(2, 0, 9, 0);
        auto *mime = new QMimeData;
        mime->setData(QStringLiteral("image/png"), Png(picture));
        // The clipboard takes ownership of the mime data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(mime);
        f.Run(ID_EDIT_PASTE);
        f.view->MoveFloat(0, 0);
        f.view->SetDownFloat();
        QCOMPARE(int(f.Data().GetPin(0, 0)), 2);
        QCOMPARE(int(f.Data().GetPin(1, 0)), 5);
        QCOMPARE(int(f.Data().GetPin(2, 0)), 9);  // transparent: left as it was
    }

    void pictureLargerThanTheBoardLimitIsRefused()
    {
        EditorFixture f;
        ZUVAClip clip;
        // One pixel over the limit of 256 in width; the picture below is too tall instead and goes
        // through the clipboard.
        QCOMPARE(ZUVAClipFromImage(QImage(257, 10, QImage::Format_ARGB32), f.Data(), &clip), ZUVAPasteRead::TooLarge);
        auto *mime = new QMimeData;
        QImage big(10, 300, QImage::Format_ARGB32);
        big.fill(Qt::red);
        mime->setData(QStringLiteral("image/png"), Png(big));
        QApplication::clipboard()->setMimeData(mime);
        QCOMPARE(f.view->PasteFromClipboard(), int(ZUVAPasteRead::TooLarge));
        QVERIFY(!f.view->IsFloating());
        // Exactly 256 each way is still accepted.
        QCOMPARE(ZUVAClipFromImage(QImage(256, 256, QImage::Format_ARGB32), f.Data(), &clip), ZUVAPasteRead::Cells);
    }

    void turnAndMirrorActOnTheSelection()
    {
        EditorFixture f;
        f.Data().SetPin(1, 1, 2, 0);
        f.Data().SetPin(2, 1, 3, 0);
        f.Data().SetPin(9, 9, 4, 0);
        f.view->LayOutBoard();
        f.Run(ID_TOOL_SELECT);
        Drag(f, 1, 1, 2, 1);
        f.Run(ID_TOOL_MIRROR_H);
        // The two pins swap inside the selection's own bounds, not across the whole board.
        QCOMPARE(int(f.Data().GetPin(1, 1)), 3);
        QCOMPARE(int(f.Data().GetPin(2, 1)), 2);
        QCOMPARE(int(f.Data().GetPin(9, 9)), 4);  // outside: untouched
        f.Run(ID_TOOL_ROTATE);
        QCOMPARE(f.view->GetSelection().BoundsWidth(), 1);
        QCOMPARE(f.view->GetSelection().BoundsHeight(), 2);
        // Turning and mirroring are separate steps, so two undos are needed.
        f.Run(ID_EDIT_UNDO);
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(int(f.Data().GetPin(1, 1)), 2);
        QCOMPARE(int(f.Data().GetPin(2, 1)), 3);
    }

    void canvasSizeAddsRowsOnTopAsOneStep()
    {
        EditorFixture f;
        const int width = f.Data().GetWidth(), height = f.Data().GetHeight();
        f.Data().SetPin(0, 0, 6, 0);
        const int pictureHeight = f.view->BoardPicture().height();
        // Set up before the command runs, because a modal dialog holds up its caller until it is
        // closed.
        WhenShown<CZUVADlgCanvasSize>([&](CZUVADlgCanvasSize *dialog) {
            dialog->findChild<QSpinBox *>(QStringLiteral("canvasHeight"))->setValue(height + 3);
            dialog->findChild<QToolButton *>(QStringLiteral("anchor12"))->click();  // bottom middle
            dialog->accept();
        });
        f.Run(ID_EDIT_CANVAS_SIZE);
        QCOMPARE(f.Data().GetHeight(), height + 3);
        QCOMPARE(f.Data().GetWidth(), width);
        // Anchored at the bottom, the old rows move down by the 3 added above them, so 0,0 becomes
        // 0,3.
        QCOMPARE(int(f.Data().GetPin(0, 3)), 6);
        QCOMPARE(f.view->BoardPicture().height(), pictureHeight + 3 * f.Data().GetCellPitch());
        f.Run(ID_EDIT_UNDO);
        QCOMPARE(f.Data().GetHeight(), height);
        // One undo brings back both the height and the pin's old place.
        QCOMPARE(int(f.Data().GetPin(0, 0)), 6);
        f.Run(ID_EDIT_REDO);
        QCOMPARE(f.Data().GetHeight(), height + 3);
    }
};

ZUVA_REGISTER_TEST(TestSelection)
#include "TestSelection.moc"
