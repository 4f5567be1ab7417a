// Selecting, deleting, moving, copy-moving, turning and mirroring selected
// cells, and the board size with each anchor, against a plain model: whole
// boards made by the simplest code, compared after every step, then every
// step undone and redone whole.
#include <QtTest>
#include <climits>
#include <set>
#include <tuple>

#include "design/ZUVAClip.h"
#include "design/ZUVAData.h"
#include "design/ZUVASelection.h"
#include "tests/ZUVATestMain.h"

namespace {

// Runs short text scripts on CZUVAData, ZUVASelection and the clip functions, and repeats each
// step on Plain, a board with a set of selected cells. Fill gives both sides the same start, Step
// applies one script step to both, and the test then compares the boards and recounts the pins.
// The board after each recorded edit is kept, so that undo and redo can be checked against it one
// by one. Separate tests cover a canvas size that changes nothing, a paste that brings colors, and
// clips as bytes.
struct Board {
    int width = 0, height = 0;
    std::vector<int> cells;
    // Cells lie row by row: on a board 6 wide, (2, 1) is cell 8. Nothing is checked here, so
    // callers test the range first.
    int At(int x, int y) const { return cells[std::size_t(y * width + x)]; }
    bool operator==(const Board &) const = default;
};

Board BoardOf(const CZUVAData &data)
{
    Board b{data.GetWidth(), data.GetHeight(), {}};
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            b.cells.push_back(data.GetPin(std::uint8_t(x), std::uint8_t(y)));
    return b;
}

// The plain model's selection: a set of cells.
using Cells = std::set<std::pair<int, int>>;

// Selected cells must lie on the board, since Carry and the delete step use them as indices
// unchecked. Carry keeps this true by dropping cells that leave the board.
struct Plain {
    Board board;
    Cells selected;

    // Lifts the selected cells into (dx, dy, value) relative to the
    // selection's top-left, with its width and height.
    void Bounds(int *left, int *top, int *w, int *h) const
    {
        // Needs at least one selected cell, which replaces all four starting values. Cells from
        // (1, 1) to (3, 2) give left 1, top 1, width 3 and height 2.
        int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
        for (auto [x, y] : selected) {
            l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
        }
        *left = l, *top = t, *w = r - l + 1, *h = b - t + 1;
    }
    // Every selected cell goes to where(x - left, y - top) + its new origin;
    // copy keeps the old cells.
    template <typename Where>
    void Carry(Where where, bool copy)
    {
        // All values are read before any cell is cleared or written, because the old and new
        // places may overlap.
        std::vector<std::tuple<int, int, int>> lifted;
        for (auto [x, y] : selected)
            lifted.emplace_back(x, y, board.At(x, y));
        if (!copy)
            for (auto [x, y] : selected)
                board.cells[std::size_t(y * board.width + x)] = 0;
        Cells moved;
        for (auto [x, y, v] : lifted) {
            // where takes and returns board coordinates; the turning and mirroring callers
            // subtract the selection's corner themselves.
            const auto [nx, ny] = where(x, y);
            // A cell carried off the board loses its value and its place in the selection. Moving
            // (3, 2) to (4, 3) by (2, 1) keeps only column 5, as column 6 is outside.
            if (nx < 0 || ny < 0 || nx >= board.width || ny >= board.height)
                continue;
            moved.insert({nx, ny});
            // An empty cell stays selected at its new place but does not wipe out the pin already
            // there.
            if (v != 0)
                board.cells[std::size_t(ny * board.width + nx)] = v;
        }
        selected = moved;
    }
};

// One script step on the design (through the same calls the view makes)
// and on the plain model.
void Step(CZUVAData &data, ZUVASelection &selection, Plain &plain, const QString &step)
{
    const QStringList w = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString op = w.value(0);
    // A missing word counts as 0: value gives an empty string past the end, and toInt turns that
    // into 0.
    const auto n = [&w](int i) { return w.value(i).toInt(); };
    if (op == QLatin1String("rect") || op == QLatin1String("add")) {
        // "rect" starts a new selection, while "add" extends the present one.
        if (op == QLatin1String("rect")) {
            selection = ZUVASelection(data.GetWidth(), data.GetHeight());
            plain.selected.clear();
        }
        selection.AddRect(n(1), n(2), n(3), n(4));
        // The corners may come in either order and both belong to the rectangle, so "rect 1 1 2 2"
        // selects 4 cells.
        for (int y = std::min(n(2), n(4)); y <= std::max(n(2), n(4)); ++y)
            for (int x = std::min(n(1), n(3)); x <= std::max(n(1), n(3)); ++x)
                plain.selected.insert({x, y});
    } else if (op == QLatin1String("color")) {
        selection = ZUVASelectSameColor(data, n(1), n(2));
        // Spreads to 4 neighbours holding the same value, as a flood does.
        plain.selected.clear();
        std::vector<std::pair<int, int>> todo{{n(1), n(2)}};
        const int v = plain.board.At(n(1), n(2));
        while (!todo.empty()) {
            auto [x, y] = todo.back();
            todo.pop_back();
            // The range test must come before At, which checks nothing. insert comes last and
            // fails for a cell already taken, which ends the flood. From (3, 2) it takes (3, 2),
            // (3, 3) and (4, 3).
            if (x < 0 || y < 0 || x >= plain.board.width || y >= plain.board.height || plain.board.At(x, y) != v ||
                !plain.selected.insert({x, y}).second)
                continue;
            todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
    } else if (op == QLatin1String("delete")) {
        data.ApplyEdit(ZUVAClearCells(selection));
        for (auto [x, y] : plain.selected)
            plain.board.cells[std::size_t(y * plain.board.width + x)] = 0;
    } else if (op == QLatin1String("move") || op == QLatin1String("copymove")) {
        const bool copy = op == QLatin1String("copymove");
        // The clip and the corner are taken before ApplyEdit changes the cells and before
        // selection is replaced.
        const ZUVAClip clip = ZUVACopyClip(data, selection);
        const int left = selection.Left() + n(1), top = selection.Top() + n(2);
        data.ApplyEdit(ZUVAMoveCells(data, selection, clip, left, top, copy));
        // The two selections are not compared directly. A difference shows only when a later step
        // changes cells through them.
        selection = ZUVAClipSelection(clip, left, top, data.GetWidth(), data.GetHeight());
        plain.Carry([&](int x, int y) { return std::pair{x + n(1), y + n(2)}; }, copy);
    } else if (op == QLatin1String("rotate") || op == QLatin1String("mirrorh") || op == QLatin1String("mirrorv")) {
        const ZUVAClip clip = ZUVACopyClip(data, selection);
        int left = selection.Left(), top = selection.Top();
        ZUVAClip turned;
        if (op == QLatin1String("rotate")) {
            // Half the difference of the sides keeps the block roughly centered. The division
            // drops the fraction toward zero, so a 3 x 2 block moves by 0 both ways and becomes 2
            // x 3 at the same corner.
            turned = ZUVARotateClip(clip);
            left += (clip.width - clip.height) / 2;
            top += (clip.height - clip.width) / 2;
        } else {
            turned = ZUVAMirrorClip(clip, op == QLatin1String("mirrorh"));
        }
        data.ApplyEdit(ZUVAMoveCells(data, selection, turned, left, top, false));
        selection = ZUVAClipSelection(turned, left, top, data.GetWidth(), data.GetHeight());
        int l, t, bw, bh;
        // The corner is read before Carry replaces the selected cells. For columns 1 to 3, mirrorh
        // sends column 1 to 1 + 3 - 1 - 0 = 3.
        plain.Bounds(&l, &t, &bw, &bh);
        if (op == QLatin1String("rotate"))
            plain.Carry([&](int x, int y) {
                // A quarter turn clockwise: the row, counted from the bottom, becomes the column,
                // and the column becomes the row. In a 3 x 2 block at (1, 1), (1, 1) goes to (2,
                // 1) and (3, 2) goes to (1, 3).
                return std::pair{l + (bw - bh) / 2 + (bh - 1 - (y - t)), t + (bh - bw) / 2 + (x - l)};
            }, false);
        else if (op == QLatin1String("mirrorh"))
            plain.Carry([&](int x, int y) { return std::pair{l + bw - 1 - (x - l), y}; }, false);
        else
            plain.Carry([&](int x, int y) { return std::pair{x, t + bh - 1 - (y - t)}; }, false);
    } else if (op == QLatin1String("canvas")) {
        data.ResizeCanvas(n(1), n(2), n(3), n(4));
        Board next{n(1), n(2), std::vector<int>(std::size_t(n(1) * n(2)), 0)};
        // Anchor 0 keeps the left or top edge in place, 1 the middle, 2 the right or bottom. From
        // width 6 to 9 the cells shift by 0, 1 or 3; from 6 to 3 by 0, -1 or -3.
        const int dx = (n(1) - plain.board.width) * n(3) / 2, dy = (n(2) - plain.board.height) * n(4) / 2;
        for (int y = 0; y < next.height; ++y)
            for (int x = 0; x < next.width; ++x)
                if (x - dx >= 0 && y - dy >= 0 && x - dx < plain.board.width && y - dy < plain.board.height)
                    next.cells[std::size_t(y * next.width + x)] = plain.board.At(x - dx, y - dy);
        plain.board = next;
        // The old selection was made for the old board size, so both sides start again with none.
        selection = ZUVASelection(data.GetWidth(), data.GetHeight());
        plain.selected.clear();
    } else {
        // QFAIL returns from Step only, not from the test that called it.
        QFAIL(qPrintable("unknown step " + op));
    }
}

// A 6 x 5 design: a 2 x 2 block of 1 at (1, 1), a 3-cell L of 2, a lone 3.
void Fill(CZUVAData &data, Plain &plain)
{
    data.ResetToNewDesign(6, 5);
    const int start[5][6] = {{0, 0, 0, 0, 0, 3}, {0, 1, 1, 0, 0, 0}, {0, 1, 1, 2, 0, 0},
                             {0, 0, 0, 2, 2, 0}, {0, 0, 0, 0, 0, 0}};
    plain.board = Board{6, 5, {}};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            data.SetPin(x, y, std::uint8_t(start[y][x]), 0);
            plain.board.cells.push_back(start[y][x]);
        }
}

bool SameCounts(const CZUVAData &data)
{
    std::vector<int> counts(256, 0);
    for (int y = 0; y < data.GetHeight(); ++y)
        for (int x = 0; x < data.GetWidth(); ++x)
            ++counts[data.GetPin(x, y)];
    // Index 0, the empty cell, is left out. Going up to 255 also catches a count left behind for
    // an index that no cell uses.
    for (int i = 1; i < 256; ++i)
        if (counts[std::size_t(i)] != data.GetPinCount(std::uint8_t(i)))
            return false;
    return true;
}

}  // namespace

class TestSelectionSteps : public QObject {
    Q_OBJECT

private slots:
    void scriptsMatchThePlainModel_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("delete a rectangle") << "rect 1 1 2 2; delete";
        QTest::newRow("select a color, delete") << "color 3 2; delete";
        QTest::newRow("shift adds") << "rect 1 1 1 1; add 5 0 5 0; delete";
        // The second move pushes the block's left column over the edge, so its pins must be lost
        // while the rest moves on.
        QTest::newRow("move two left") << "rect 1 1 3 3; move -1 0; move -1 0";
        QTest::newRow("move over the edge") << "rect 3 2 4 3; move 2 1";
        QTest::newRow("move keeps empty pins see-through") << "rect 1 0 2 2; move 2 1";
        QTest::newRow("copy-move") << "rect 1 1 2 2; copymove 3 2";
        QTest::newRow("rotate a wide block") << "rect 1 1 3 2; rotate";
        QTest::newRow("rotate a region") << "color 3 3; rotate; rotate";
        // A square turns without any shift, so four turns lead back to the starting board.
        QTest::newRow("rotate four times") << "rect 1 1 3 3; rotate; rotate; rotate; rotate";
        QTest::newRow("mirror left to right") << "rect 1 1 3 3; mirrorh";
        QTest::newRow("mirror top to bottom") << "rect 0 0 5 2; mirrorv";
        // The selection follows the copy, so the mirror works on (4, 1) to (5, 2) and not on the
        // source.
        QTest::newRow("copy an eye and mirror it") << "rect 1 1 2 2; copymove 3 0; mirrorh";
        for (int ay = 0; ay < 3; ++ay)
            for (int ax = 0; ax < 3; ++ax) {
                // Both sizes differ from 6 x 5 by 3 in each direction, an odd number, so the
                // middle anchor has to round.
                const QString grow = QStringLiteral("canvas 9 8 %1 %2").arg(ax).arg(ay);
                const QString cut = QStringLiteral("canvas 3 2 %1 %2").arg(ax).arg(ay);
                QTest::newRow(qPrintable(QStringLiteral("grow, anchor %1 %2").arg(ax).arg(ay))) << grow;
                QTest::newRow(qPrintable(QStringLiteral("cut, anchor %1 %2").arg(ax).arg(ay))) << cut;
            }
        // Anchor 2 puts the 3 new rows on top, so the block from (1, 1) is now at (1, 4), where
        // the rectangle picks it up.
        QTest::newRow("three rows on top, then move") << "canvas 6 8 1 2; rect 1 4 2 5; move -1 0";
        // The cells shift by 1 * 2 / 2 = 1 to the right and by -2 * 1 / 2 = -1 up, which drops the
        // first and last rows.
        QTest::newRow("wider and lower at once") << "canvas 7 3 2 1; rect 0 0 6 2; mirrorh";
    }
    void scriptsMatchThePlainModel()
    {
        QFETCH(QString, script);
        CZUVAData data;
        Plain plain;
        Fill(data, plain);
        ZUVASelection selection(data.GetWidth(), data.GetHeight());
        // seen[0] is the starting board and seen[i] the board after edit i.
        std::vector<Board> seen{BoardOf(data)};
        // Undo is checked back to this depth and not to 0, so steps that Fill may have recorded do
        // not matter.
        const std::size_t depth = data.GetUndoDepth();
        int edits = 0;
        for (const QString &step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const std::size_t before = data.GetUndoDepth();
            Step(data, selection, plain, step.trimmed());
            QCOMPARE(BoardOf(data), plain.board);
            QVERIFY(SameCounts(data));
            // A step that only selects leaves the depth alone and adds no board.
            if (data.GetUndoDepth() != before) {
                seen.push_back(BoardOf(data));
                ++edits;
            }
        }
        // Each edit undone whole, then redone whole.
        for (int i = edits - 1; i >= 0; --i) {
            data.Undo();
            QCOMPARE(BoardOf(data), seen[std::size_t(i)]);
            QVERIFY(SameCounts(data));
        }
        // An edit recorded as two steps would leave the stack deeper than at the start.
        QCOMPARE(data.GetUndoDepth(), depth);
        for (int i = 1; i <= edits; ++i) {
            data.Redo();
            QCOMPARE(BoardOf(data), seen[std::size_t(i)]);
            QVERIFY(SameCounts(data));
        }
    }

    void canvasOfTheSameSizeIsNoStep()
    {
        CZUVAData data;
        data.ResetToNewDesign(6, 5);
        QVERIFY(data.ResizeCanvas(6, 5, 1, 1).IsEmpty());
        QCOMPARE(data.CanUndo(), 0);
        QCOMPARE(data.IsModified(), 0);
    }

    void pasteWithColorsIsOneStep()
    {
        CZUVAData data;
        data.ResetToNewDesign(4, 4);
        const int count = data.GetColorCount();
        // count is one past the last present color, so it names the first color added by this same
        // call; 3 is already in the palette.
        data.ApplyEditWithColors({{1, 1, std::uint8_t(count)}, {2, 1, 3}}, {ZUVARgb(1, 2, 3)});
        QCOMPARE(int(data.GetColorCount()), count + 1);
        QCOMPARE(data.GetColor(std::uint8_t(count)), ZUVARgb(1, 2, 3));
        QCOMPARE(data.GetPinCount(std::uint8_t(count)), 1);
        data.Undo();
        QCOMPARE(int(data.GetColorCount()), count);
        QCOMPARE(int(data.GetPin(1, 1)), 0);
        QCOMPARE(int(data.GetPin(2, 1)), 0);
        data.Redo();
        QCOMPARE(int(data.GetColorCount()), count + 1);
        QCOMPARE(int(data.GetPin(1, 1)), count);
        // No room for every color: nothing at all.
        std::vector<COLORREF> many(std::size_t(CZUVAData::kMaxPaletteCount), 0);
        // The palette already holds colors, so a full palette's worth more cannot fit. The cell
        // must stay empty too, although its index 1 needs no new color.
        QVERIFY(data.ApplyEditWithColors({{0, 0, 1}}, many).IsEmpty());
        QCOMPARE(int(data.GetPin(0, 0)), 0);
    }

    void clipBytesComeBackAndBadOnesAreRefused()
    {
        ZUVAClip clip;
        clip.width = 2;
        clip.height = 1;
        clip.cells = {ZUVAClip::kHole, 2};
        clip.colors = {0, ZUVARgb(1, 1, 1), ZUVARgb(9, 8, 7)};
        const std::string bytes = ZUVAClipToBytes(clip);
        ZUVAClip read;
        QVERIFY(ZUVAClipFromBytes(bytes.data(), bytes.size(), &read));
        QCOMPARE(read.cells, clip.cells);
        QCOMPARE(read.colors, clip.colors);
        // One byte short must be refused.
        QVERIFY(!ZUVAClipFromBytes(bytes.data(), bytes.size() - 1, &read));
        std::string beyond = bytes;
        // 3 is the smallest bad index, since the clip has colors 0 to 2.
        beyond[beyond.size() - 2] = 3;  // an index past the colors
        QVERIFY(!ZUVAClipFromBytes(beyond.data(), beyond.size(), &read));
        // Wider than a paste takes.
        std::string wide = bytes;
        // Two bytes of 1 give 256 + 1 in either byte order.
        wide[9] = char(1), wide[10] = char(1);  // 257
        QVERIFY(!ZUVAClipFromBytes(wide.data(), wide.size(), &read));
    }
};

ZUVA_REGISTER_TEST(TestSelectionSteps)
#include "TestSelectionSteps.moc"
