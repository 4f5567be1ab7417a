// Marks of placed beads: scripts of marking, unmarking, marking a color,
// undo and redo and moving between boards, checked against a plain model
// that keeps a whole copy per step; the sums per board and per design;
// marks kept and dropped after an edit; the progress file read back, and a
// damaged one refused; the screen's scale.
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "design/ZUVABoardPlan.h"
#include "design/ZUVABuildMarks.h"
#include "design/ZUVABuildProgressFile.h"
#include "design/ZUVASafeFile.h"
#include "design/ZUVAScreenScale.h"
#include "tests/ZUVATestMain.h"

namespace {

// 6 x 4 cells on boards of 3 x 2 pegs: A1 B1 / A2 B2. Index 0 is an empty peg.
const char *const kRows[] = {"120311", "302012", "114400", "201112"};

// Turns the digit strings into cells stored row by row, so (x, y) lands at y * 6 + x: (0,1) is
// index[6] and holds 3. The digits must stay within 0 to 4, since the palette below has five
// entries.
ZUVAMarkCells Cells(const char *const rows[4] = kRows)
{
    ZUVAMarkCells c;
    c.width = 6;
    c.height = 4;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            c.index.push_back(std::uint8_t(rows[y][x] - '0'));
    c.palette = {0, 0xff0000, 0x00ff00, 0x0000ff, 0xffff00};
    return c;
}

// Takes the board's position in plan order, left to right and then down, so 0 to 3 are A1, B1, A2
// and B2. The bounds are zero-based and inclusive: board 1 gives columns 3 to 5 and rows 0 to 1.
ZUVAMarkArea BoardArea(int board)
{
    const ZUVABoardPlan plan = ZUVAPlanBoards(6, 4, 3, 2, false);
    const ZUVABoardArea &b = plan.boards[std::size_t(board)];
    return {b.firstColumn, b.lastColumn, b.firstRow, b.lastRow};
}

// The plain model: the set of marked cells and a whole copy of it per step.
struct Plain {
    ZUVAMarkCells cells = Cells();
    std::set<std::pair<int, int>> marks;
    std::vector<std::set<std::pair<int, int>>> undo, redo;
    // Records a step only when the set of marks changes. In the script "c 1 c 1 z" the second "c
    // 1" yields the same set, so nothing is pushed and the one undo takes back the first.
    void Step(const std::set<std::pair<int, int>> &next)
    {
        if (next == marks)
            return;
        undo.push_back(marks);
        // A new step ends the undone branch. Without this, "m 0 0 z m 1 0 y" would bring (0,0)
        // back in place of (1,0).
        redo.clear();
        marks = next;
    }
};

// Writes one character per cell and a slash after each row, the same form as the overload for the
// plain model and the expected column, so all three compare as text.
QString Marked(const CZUVABuildMarks &m)
{
    QString out;
    for (int y = 0; y < m.Height(); ++y) {
        for (int x = 0; x < m.Width(); ++x)
            out += m.IsMarked(x, y) ? 'x' : '.';
        out += '/';
    }
    return out;
}

QString Marked(const Plain &p)
{
    QString out;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            out += p.marks.count({x, y}) ? 'x' : '.';
        out += '/';
    }
    return out;
}

}  // namespace

class TestBuildMarks : public QObject {
    Q_OBJECT

private slots:
    // Script words: "m X Y" marks, "u X Y" unmarks, "d X Y X Y ..." a drag
    // marking (one step), "c I" marks all of index I on the board, "n"/"p"
    // next/previous board, "z" undo, "y" redo.
    void scripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mark one") << "m 0 0" << "x...../....../....../....../";
        // Cells (5,2) and (4,2) both hold index 0, so neither call may leave a mark or an undo
        // step.
        QTest::newRow("an empty peg takes no mark") << "m 5 2 m 4 2" << "....../....../....../....../";
        QTest::newRow("mark then unmark") << "m 1 0 u 1 0" << "....../....../....../....../";
        QTest::newRow("undo the unmark") << "m 1 0 u 1 0 z" << ".x..../....../....../....../";
        // The drag crosses (0,0), (1,0), (2,0) and (0,1); (2,0) is an empty peg and stays
        // unmarked. One undo has to clear the other three together.
        QTest::newRow("drag is one step") << "d 0 0 1 0 2 0 0 1 z" << "....../....../....../....../";
        QTest::newRow("drag redone") << "d 0 0 1 0 z y" << "xx..../....../....../....../";
        QTest::newRow("color on first board") << "c 1" << "x...../....../....../....../";
        // B1 holds index 1 at (4,0), (5,0) and (4,1). The bead of index 1 at (0,0) lies on A1 and
        // must stay unmarked.
        QTest::newRow("color on second board") << "n c 1" << "....xx/....x./....../....../";
        QTest::newRow("color on the last board") << "n n n c 1" << "....../....../....../...xx./";
        // Four moves forward from board 0 stop at board 3, B2, where index 2 occurs once, at
        // (5,3).
        QTest::newRow("past the last board stays") << "n n n n c 2" << "....../....../....../.....x/";
        QTest::newRow("previous board") << "n p c 3" << "....../x...../....../....../";
        QTest::newRow("color undone whole") << "m 0 0 n c 1 z" << "x...../....../....../....../";
        QTest::newRow("new step clears redo") << "m 0 0 z m 1 0 y" << ".x..../....../....../....../";
        // There is one step to undo, so the two extra undos must do nothing. If they disturbed the
        // redo list, the final redo would not restore (0,0).
        QTest::newRow("undo past the start") << "m 0 0 z z z y" << "x...../....../....../....../";
        QTest::newRow("color with none left is no step") << "c 1 c 1 z" << "....../....../....../....../";
    }
    // Runs each word against both the real marks and the plain model and compares them after every
    // word, so a mismatch shows at the step that caused it. The expected text at the end checks
    // the result apart from the model, which could share a mistake with the code under test.
    void scripts()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        CZUVABuildMarks marks;
        marks.Reset(Cells());
        Plain plain;
        int board = 0;
        const QStringList words = script.split(' ', Qt::SkipEmptyParts);
        // The branches advance i themselves as they take their arguments, so each pass of the loop
        // starts on a command word.
        for (int i = 0; i < words.size(); ++i) {
            const QString w = words[i];
            if (w == "m" || w == "u") {
                const int x = words[++i].toInt(), y = words[++i].toInt();
                marks.Set(x, y, w == "m");
                auto next = plain.marks;
                // The model has to apply the rule for empty pegs itself: next then equals the
                // current marks, and Step records nothing.
                if (plain.cells.At(x, y) != 0) {
                    if (w == "m")
                        next.insert({x, y});
                    else
                        next.erase({x, y});
                }
                plain.Step(next);
            } else if (w == "d") {
                marks.BeginStep();
                auto next = plain.marks;
                // The drag takes coordinate pairs until "z", "y" or the end of the script. Any
                // other command placed after a drag would be read as coordinates, so a script may
                // follow a drag only with undo or redo.
                while (i + 2 < words.size() && words[i + 1] != "z" && words[i + 1] != "y") {
                    const int x = words[++i].toInt(), y = words[++i].toInt();
                    marks.Set(x, y, true);
                    if (plain.cells.At(x, y) != 0)
                        next.insert({x, y});
                }
                marks.EndStep();
                plain.Step(next);
            } else if (w == "c") {
                const auto index = std::uint8_t(words[++i].toInt());
                // The real marks get the board's area and find the cells themselves, while the
                // model walks the same inclusive bounds cell by cell. Cells of this index that are
                // already marked stay marked in both.
                marks.MarkAllOfColor(BoardArea(board), index);
                const ZUVAMarkArea a = BoardArea(board);
                auto next = plain.marks;
                for (int y = a.firstRow; y <= a.lastRow; ++y)
                    for (int x = a.firstColumn; x <= a.lastColumn; ++x)
                        if (plain.cells.At(x, y) == index)
                            next.insert({x, y});
                plain.Step(next);
            } else if (w == "n") {
                // Moving between boards changes just this local number, clamped to 0 to 3. It is
                // no step, so undo and redo must be as available after it as before.
                board = std::min(board + 1, 3);
            } else if (w == "p") {
                board = std::max(board - 1, 0);
            } else if (w == "z") {
                marks.Undo();
                // With nothing to undo the model stays as it is, and the real Undo must do the
                // same. Otherwise the current marks move to the redo list before the older copy
                // replaces them.
                if (!plain.undo.empty()) {
                    plain.redo.push_back(plain.marks);
                    plain.marks = plain.undo.back();
                    plain.undo.pop_back();
                }
            } else if (w == "y") {
                marks.Redo();
                if (!plain.redo.empty()) {
                    plain.undo.push_back(plain.marks);
                    plain.marks = plain.redo.back();
                    plain.redo.pop_back();
                }
            }
            QCOMPARE(Marked(marks), Marked(plain));
            QCOMPARE(marks.MarkedCount(), int(plain.marks.size()));
            QCOMPARE(marks.CanUndo(), !plain.undo.empty());
            QCOMPARE(marks.CanRedo(), !plain.redo.empty());
        }
        QCOMPARE(Marked(marks), expected);
    }

    void sumsPerBoardAndDesign()
    {
        CZUVABuildMarks marks;
        marks.Reset(Cells());
        marks.MarkAllOfColor(BoardArea(1), 1);  // B1: three beads of index 1
        marks.Set(0, 0, true);                  // A1: one of index 1
        marks.Set(0, 3, true);                  // A2: one of index 2
        const auto totalB1 = marks.TotalByIndex(BoardArea(1));
        const auto placedB1 = marks.PlacedByIndex(BoardArea(1));
        QCOMPARE(totalB1[1], 3);
        QCOMPARE(placedB1[1], 3);
        QCOMPARE(totalB1[2], 1);
        QCOMPARE(placedB1[2], 0);
        QCOMPARE(totalB1[0], 0);  // empty pegs are no beads
        const auto total = marks.TotalByIndex(marks.Whole());
        const auto placed = marks.PlacedByIndex(marks.Whole());
        // Index 1 occurs three times in row 0, once in row 1, twice in row 2 and three times in
        // row 3, which makes 9. The placed ones are the three on B1 and the one at (0,0).
        QCOMPARE(total[1], 9);
        QCOMPARE(placed[1], 4);
        QCOMPARE(total[2], 5);
        QCOMPARE(placed[2], 1);
        int beads = 0, done = 0;
        // The sum starts at 1 because index 0 stands for empty pegs. The 24 cells include 6 empty
        // ones, which leaves 18 beads.
        for (int i = 1; i < 256; ++i) {
            beads += total[i];
            done += placed[i];
        }
        QCOMPARE(beads, 18);
        QCOMPARE(done, marks.MarkedCount());
        // A mirrored board's area runs right to left: the same cells.
        ZUVAMarkArea mirrored = BoardArea(1);
        // The area now runs from column 5 down to column 3. A loop that simply counted up from the
        // first column would find no cells here.
        std::swap(mirrored.firstColumn, mirrored.lastColumn);
        QCOMPARE(marks.PlacedByIndex(mirrored), placedB1);
    }

    void editKeepsUnchangedMarks_data()
    {
        QTest::addColumn<int>("change");  // 0 a cell's index, 1 a palette color, 2 the design narrower
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("dropped");
        QTest::newRow("one cell repainted") << 0 << 8 << 1;
        // In the top two rows index 1 sits at (0,0), (4,0), (5,0) and (4,1). Those four marks go
        // although their indexes are unchanged, and the other five stay.
        QTest::newRow("one palette color changed") << 1 << 5 << 4;
        // Cutting to four columns removes (4,0), (5,0), (4,1) and (5,1), all of them marked beads,
        // so four marks are lost and five stay.
        QTest::newRow("columns cut off") << 2 << 5 << 4;
    }
    void editKeepsUnchangedMarks()
    {
        QFETCH(int, change);
        QFETCH(int, kept);
        QFETCH(int, dropped);
        CZUVABuildMarks marks;
        marks.Reset(Cells());
        // Twelve cells are tried, but (2,0), (1,1) and (3,1) are empty pegs, which gives the nine
        // marks that every row of the table starts from.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 6; ++x)
                marks.Set(x, y, true);  // the top two rows: 9 beads
        QCOMPARE(marks.MarkedCount(), 9);
        ZUVAMarkCells next = Cells();
        if (change == 0) {
            next.index[0] = 2;  // (0,0) from 1 to 2
        } else if (change == 1) {
            next.palette[1] = 0x123456;  // every bead of index 1 looks different now
        } else {
            ZUVAMarkCells narrow;
            narrow.width = 4;
            narrow.height = 4;
            narrow.palette = next.palette;
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    narrow.index.push_back(next.At(x, y));
            next = narrow;
        }
        // Rebase carries the marks over to the changed cells and returns how many were lost, so
        // dropped and kept always add up to the nine from before.
        QCOMPARE(marks.Rebase(next), dropped);
        QCOMPARE(marks.MarkedCount(), kept);
        // The marks set above were steps that could be undone; after Rebase that history must be
        // gone.
        QVERIFY(!marks.CanUndo());
        // A palette reordered keeps every mark: the beads look the same.
        ZUVAMarkCells moved = marks.Cells();
        // Swapping the palette entries and then the indexes leaves each cell with the color it
        // had. A comparison by index alone would drop the marks on indexes 1 and 2.
        std::swap(moved.palette[1], moved.palette[2]);
        for (auto &i : moved.index)
            i = i == 1 ? 2 : i == 2 ? 1 : i;
        QCOMPARE(marks.Rebase(moved), 0);
        QCOMPARE(marks.MarkedCount(), kept);
    }

    void progressFileReadBack()
    {
        QTemporaryDir dir;
        CZUVABuildMarks marks;
        marks.Reset(Cells());
        marks.MarkAllOfColor(marks.Whole(), 1);
        // The design path holds Japanese letters and a line break, so a format that wrote it bare
        // on one line could not give it back unchanged.
        ZUVAProgressRecord record{"/home/a/ドラゴン\nzwei.csv", ZUVAContentKey("abc"), marks.Cells(), marks.MarkBytes()};
        // The nested folders do not exist in the fresh temporary directory and the test does not
        // create them, so saving has to work without them.
        const std::string file = ZUVAProgressFileFor(dir.filePath("state/zuva/progress").toStdString(), record.designPath);
        ZUVAWriteProgressFile(file, record);
        ZUVAProgressRecord back;
        QCOMPARE(ZUVAReadProgressFile(file, back), ZUVAProgressRead::Read);
        QCOMPARE(back.designPath, record.designPath);
        QCOMPARE(back.contentKey, record.contentKey);
        QCOMPARE(back.cells.index, record.cells.index);
        QCOMPARE(back.cells.palette, record.cells.palette);
        QCOMPARE(back.marks, record.marks);
        CZUVABuildMarks again;
        again.Reset(back.cells);
        // The bytes hold marks without the cells they belong to, so Reset must supply the cells
        // first.
        QVERIFY(again.SetMarkBytes(back.marks));
        QCOMPARE(Marked(again), Marked(marks));
        QCOMPARE(ZUVAReadProgressFile(file + ".none", back), ZUVAProgressRead::Missing);
        QVERIFY(ZUVAProgressFileFor("/f", "/a.csv") != ZUVAProgressFileFor("/f", "/b.csv"));
    }

    void damagedProgressFileRefused_data()
    {
        QTest::addColumn<int>("cut");  // bytes kept of a good file; -1: garbage; -2: oversized
        QTest::newRow("cut in the rows") << 120;
        // The value -3 is a code, not a length: it takes the last four bytes off a good file.
        QTest::newRow("cut before end") << -3;
        QTest::newRow("garbage") << -1;
        QTest::newRow("larger than any") << -2;
    }
    void damagedProgressFileRefused()
    {
        QFETCH(int, cut);
        QTemporaryDir dir;
        CZUVABuildMarks marks;
        marks.Reset(Cells());
        const ZUVAProgressRecord record{"/d.csv", 1, marks.Cells(), marks.MarkBytes()};
        std::string text = ZUVAFormatProgress(record);
        // Builds the damaged text. The garbage claims a path length of twenty nines, more than 64
        // bits can hold, and the oversized case is a good record followed by enough filler to pass
        // the size limit, so its beginning alone looks valid.
        if (cut >= 0)
            text.resize(std::size_t(cut));
        else if (cut == -3)
            text.resize(text.size() - 4);
        else if (cut == -1)
            text = "ZUVA progress 1\npath 99999999999999999999 x\n\x01\x02";
        else
            text = ZUVAFormatProgress(record) + std::string(kZUVAMaxProgressFile, 'x');
        const std::string file = dir.filePath("p.progress").toStdString();
        ZUVAWriteFileSafely(file, {text});
        ZUVAProgressRecord back;
        QCOMPARE(ZUVAReadProgressFile(file, back), ZUVAProgressRead::Damaged);
        // Setting the file aside must return the new path and move the file there: the old name is
        // free afterwards and the damaged content still exists.
        const std::string aside = ZUVASetProgressAside(file);
        QVERIFY(!aside.empty());
        QVERIFY(!QFileInfo::exists(QString::fromStdString(file)));
        QVERIFY(QFileInfo::exists(QString::fromStdString(aside)));
    }

    void screenScale()
    {
        // A bank card matched by a bar of 323.5 px: 3.779 px/mm (96 DPI).
        QCOMPARE(qRound(ZUVAPixelsPerMmFromBar(323.5, kZUVABankCardMm) * 1000), 3779);
        QCOMPARE(ZUVAPixelsPerMmFromBar(0, kZUVABankCardMm), 0.0);     // a slip: refused
        QCOMPARE(ZUVAPixelsPerMmFromBar(100000, kZUVABankCardMm), 0.0);
        QCOMPARE(ZUVAPixelsPerMmFromBar(300, 0), 0.0);
        // A 29 x 29 board at 5 mm on a 96 DPI screen: 145 mm, 548 px.
        const double pitch = ZUVATrueSizePitch(ZUVAPixelsPerMmFromDpi(96), 5.0);
        // 96 DPI is about 3.78 px per mm, so a peg of 5 mm takes 18.9 px and 29 pegs take 548. A
        // pitch rounded to 19 whole pixels would give 551.
        QCOMPARE(qRound(29 * pitch), 548);
        QCOMPARE(qRound(29 * pitch / ZUVAPixelsPerMmFromDpi(96)), 145);
    }
};

ZUVA_REGISTER_TEST(TestBuildMarks)
#include "TestBuildMarks.moc"
