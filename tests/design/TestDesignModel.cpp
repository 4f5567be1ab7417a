// The design model: cells and counts, resizing, the modified flag and its
// owner, zoom, the new-design state and the settings written at the end.
#include <QTemporaryDir>
#include <QtTest>

#include "DesignTestSupport.h"
#include "tests/ZUVATestMain.h"
#include "design/ZUVASettings.h"

// Drives a design object through its public calls and checks cells, counts, flags and history
// after each. The slots share nothing: each builds its own CZUVAData, so their order does not
// matter. The usual path is a reset or a parsed text to fix the start, a few edits, then
// comparisons. SetPin's last argument decides whether an edit is recorded, and several slots
// depend on the difference. Zoom cases come from a data table, and the last slot checks what the
// destructor leaves on disk.
class TestDesignModel : public QObject {
    Q_OBJECT

private slots:
    void constructedState()
    {
        CZUVAData d;
        QCOMPARE(d.GetWidth(), 16);
        QCOMPARE(d.GetHeight(), 16);
        QCOMPARE(GridText(d).count("00"), 256);
        QCOMPARE(d.GetPinSize(), 0);
        QCOMPARE(d.GetGridWidth(), 0);
        QCOMPARE(int(d.GetCurrentColor()), 0);
        QCOMPARE(int(d.GetColorCount()), 0);
        QCOMPARE(d.IsModified(), 0);
        QVERIFY(d.GetPath().empty());
        QVERIFY(d.GetInitialFolder().empty());
        // The sum covers both stacks at once: it is 0 when there is nothing to undo and nothing to
        // redo.
        QCOMPARE(d.CanUndo() + d.CanRedo(), 0);
    }

    void newDesignState()
    {
        CZUVAData d;
        Parse(d, "2,2,9,3\r\n123456,abcdef,0000ff\r\n01,02\r\n02,02\r\n");
        // A recorded pin, on top of the parsed size, palette and current color 9, gives the reset
        // a history and a set flag to clear.
        d.SetPin(0, 0, 2, 1);
        d.ResetToNewDesign(32, 48);
        QCOMPARE(d.GetWidth(), 32);
        QCOMPARE(d.GetHeight(), 48);
        QCOMPARE(int(d.GetCurrentColor()), 1);
        QCOMPARE(d.GetColor(1), COLORREF(0xFFFFFF));
        QCOMPARE(int(d.GetColorCount()), 17);
        QCOMPARE(d.GetColor(16), COLORREF(0x010101));
        // A COLORREF keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
        const COLORREF expected[17] = {0x000000, 0xFFFFFF, 0x0000FF, 0x008000, 0x00FF90, 0xFF0000,
                                       0xFF8000, 0xFFC090, 0xFF00FF, 0x00FFFF, 0x00E0FF, 0x00B0FF,
                                       0xA0C0FF, 0xA0FFFF, 0x008080, 0x0030A0, 0x010101};
        for (int i = 0; i < 17; ++i)
            QCOMPARE(d.GetColor(std::uint8_t(i)), expected[i]);
        for (int i = 17; i < CZUVAData::kTableSize; ++i)
            QCOMPARE(d.GetColor(std::uint8_t(i)), COLORREF(0));
        // Index 0 is included, so the 32 * 48 empty cells of a new board do not show up in its
        // count.
        for (int i = 0; i < CZUVAData::kTableSize; ++i)
            QCOMPARE(d.GetPinCount(std::uint8_t(i)), 0);
        QCOMPARE(GridText(d).count("00"), 32 * 48);
        QCOMPARE(d.CanUndo() + d.CanRedo(), 0);
        QVERIFY(d.GetPath().empty());
        QCOMPARE(d.IsModified(), 0);
    }

    void setPinCounts()
    {
        CZUVAData d;
        d.ResetToNewDesign(4, 4);
        // SetPin returns the index the cell held before, here 0 for an empty cell.
        QCOMPARE(int(d.SetPin(1, 2, 5, 0)), 0);
        QCOMPARE(d.GetPinCount(5), 1);
        QCOMPARE(int(d.SetPin(1, 2, 0, 0)), 5);
        QCOMPARE(d.GetPinCount(5), 0);
        d.SetPin(1, 2, 5, 0);
        d.SetPin(3, 3, 5, 0);
        // With two cells at 5, turning one into 7 moves one count across and leaves one pin of
        // each.
        QCOMPARE(int(d.SetPin(1, 2, 7, 0)), 5);
        QCOMPARE(d.GetPinCount(5), 1);
        QCOMPARE(d.GetPinCount(7), 1);
        QCOMPARE(int(d.GetPin(1, 2)), 7);
        QVERIFY(CountsMatchCells(d));
        QCOMPARE(d.IsModified(), 0);  // unrecorded edits leave the flag alone
        QCOMPARE(d.CanUndo(), 0);
    }

    void unchangedPinDoesNothing()
    {
        CZUVAData d;
        d.ResetToNewDesign(4, 4);
        d.SetPin(0, 0, 3, 1);
        // 255 is the answer when the cell already holds the index. Nothing is pushed or counted
        // again, so depth and count stay at 1.
        QCOMPARE(int(d.SetPin(0, 0, 3, 1)), 255);
        QCOMPARE(d.GetUndoDepth(), std::size_t(1));
        QCOMPARE(d.GetPinCount(3), 1);
    }

    void recordedPinsMarkTheDesign()
    {
        CZUVAData d;
        d.ResetToNewDesign(4, 4);
        // The indexes run from 1 to 4 because index 0 would match the empty first cell and push no
        // record, leaving a depth of 3.
        for (int x = 0; x < 4; ++x)
            d.SetPin(x, 1, std::uint8_t(x + 1), 1);
        QCOMPARE(d.IsModified(), 1);
        QCOMPARE(d.GetUndoDepth(), std::size_t(4));
        d.SetModified(0);
        QCOMPARE(d.IsModified(), 0);
    }

    void setModifiedWithoutOwner()
    {
        CZUVAData d;
        d.SetModified(1);
        QCOMPARE(d.IsModified(), 1);
    }

    void reshapeIgnoresNonPositive()
    {
        CZUVAData d;
        d.ResetToNewDesign(8, 8);
        d.SetPin(7, 7, 2, 1);
        d.SetPin(0, 0, 1, 1);
        HistoryRecord r;
        // PopUndo moves the newest record to the redo stack, so each stack holds one and the
        // reshape can be seen to empty both.
        d.PopUndo(&r);
        QVERIFY(d.CanUndo() && d.CanRedo());
        // A zero width leaves size and cells alone, yet the call still returns 1 and empties both
        // stacks.
        QCOMPARE(d.Reshape(0, 40, 0), 1);
        QCOMPARE(d.GetWidth(), 8);
        QCOMPARE(d.GetHeight(), 8);
        QCOMPARE(int(d.GetPin(7, 7)), 2);
        QCOMPARE(d.CanUndo() + d.CanRedo(), 0);
        // One negative dimension is enough to refuse both: the valid 10 is not applied either.
        d.Reshape(-5, 10, 0);
        d.Reshape(10, -5, 0);
        QCOMPARE(d.GetWidth(), 8);
        QCOMPARE(d.GetHeight(), 8);
    }

    void reshapeKeepsCoordinatesAndCounts()
    {
        CZUVAData d;
        d.ResetToNewDesign(32, 32);
        d.SetPin(15, 31, 3, 0);  // survives
        d.SetPin(16, 0, 4, 0);   // dropped column
        d.SetPin(0, 0, 5, 0);
        // From 32x32 to 16x48, column 15 is the last one kept, column 16 the first one lost, and
        // rows 32 to 47 are new.
        d.Reshape(16, 48, 0);
        QCOMPARE(d.GetWidth(), 16);
        QCOMPARE(d.GetHeight(), 48);
        QCOMPARE(int(d.GetPin(15, 31)), 3);
        QCOMPARE(int(d.GetPin(0, 0)), 5);
        for (int y = 32; y < 48; ++y)
            for (int x = 0; x < 16; ++x)
                QCOMPARE(int(d.GetPin(x, y)), 0);
        QCOMPARE(d.GetPinCount(4), 1);  // the dropped pin is still counted
        // Growing again brings empty cells, not the dropped ones.
        d.Reshape(32, 32, 0);
        QCOMPARE(int(d.GetPin(16, 0)), 0);
        QCOMPARE(int(d.GetPin(15, 31)), 3);
        // A clearing reshape empties every cell but leaves counts and palette.
        d.Reshape(32, 32, 1);
        QCOMPARE(GridText(d).count("00"), 32 * 32);
        // The count stays at 1 although no cell holds 3 any more, so CountsMatchCells cannot be
        // used after a reshape that drops pins.
        QCOMPARE(d.GetPinCount(3), 1);
        QCOMPARE(int(d.GetColorCount()), 17);
    }

    void reshapeCutsToSixteenBits()
    {
        CZUVAData d;
        // Only the low 16 bits count: 65556 becomes 20 and 196613 becomes 5.
        d.Reshape(0x10000 + 20, 0x30000 + 5, 0);
        QCOMPARE(d.GetWidth(), 20);
        QCOMPARE(d.GetHeight(), 5);
    }

    void zoom_data()
    {
        // canIn and canOut are the answers before the step, result and size what the step returns
        // and leaves.
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("in");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("canIn");
        QTest::addColumn<int>("canOut");
        QTest::newRow("in from 19") << 19 << true << 1 << 20 << 1 << 1;
        QTest::newRow("in at 20") << 20 << true << 0 << 20 << 0 << 1;
        QTest::newRow("out from 9") << 9 << false << 1 << 8 << 1 << 1;
        QTest::newRow("out at 8") << 8 << false << 0 << 8 << 1 << 0;
        QTest::newRow("in from 12") << 12 << true << 1 << 13 << 1 << 1;
        // Sizes outside 8 to 20 are held to a limit only in the direction of the step. From 25, in
        // drops to 20 and returns 0, while out moves to 24 and returns 1.
        QTest::newRow("in from 25 clamps") << 25 << true << 0 << 20 << 0 << 1;
        QTest::newRow("out from 25 steps") << 25 << false << 1 << 24 << 0 << 1;
        QTest::newRow("out from 3 clamps") << 3 << false << 0 << 8 << 1 << 0;
        QTest::newRow("in from 3 steps") << 3 << true << 1 << 4 << 1 << 0;
    }

    void zoom()
    {
        QFETCH(int, start);
        QFETCH(bool, in);
        CZUVAData d;
        d.SetViewSizes(start, 1);
        // Both questions must come before the step, which changes their answers: at 19 zooming in
        // is possible, at 20 it no longer is.
        QTEST(d.CanZoomIn(), "canIn");
        QTEST(d.CanZoomOut(), "canOut");
        QTEST(in ? d.ZoomIn() : d.ZoomOut(), "result");
        QTEST(d.GetPinSize(), "size");
        QCOMPARE(d.GetGridWidth(), 1);
    }

    // A design file may set the current color to 255; painting with it must
    // stay inside the tables: entry 255 counts such cells and shows black.
    void currentColor255()
    {
        CZUVAData d;
        Parse(d, "3,1,255,17\r\n\r\n01,02,03\r\n");
        QCOMPARE(int(d.GetCurrentColor()), 255);
        QCOMPARE(d.GetColor(255), COLORREF(0));
        for (int x = 0; x < 3; ++x)
            d.SetPin(x, 0, d.GetCurrentColor(), 1);
        QCOMPARE(d.GetPinCount(255), 3);
        QCOMPARE(d.GetPinCount(1), 0);
        QVERIFY(CountsMatchCells(d));
        QVERIFY(d.FormatCsv().find("ff,ff,ff\r\r\n") != std::string::npos);
        HistoryRecord r;
        // The newest record is the cell at x 2, which held 3. PopUndo only hands the record over,
        // so the next line puts the old index back, unrecorded, and the count of 255 falls from 3
        // to 2.
        d.PopUndo(&r);
        d.SetPin(r.x, r.y, r.before, 0);
        QCOMPARE(d.GetPinCount(255), 2);
        QCOMPARE(int(d.GetPin(2, 0)), 3);
    }

    // The design's size and zoom are left in the settings file when the
    // design goes, saved or not; without a settings path nothing is written.
    void destructorWritesSettings()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("zuva.ini");
        // The key already in the file must survive, with the new ones written after it.
        WriteBytes(ini, "[ZUVA]\nGRIDWIDTH=3\n");
        {
            // The inner block ends the design's life before the file is read, since the destructor
            // does the writing.
            CZUVAData d;
            d.SetSettingsPath(Std(ini));
            d.ResetToNewDesign(64, 48);
            d.SetViewSizes(15, 3);
            d.SetPin(0, 0, 1, 1);
        }
        QCOMPARE(ReadBytes(ini), std::string("[ZUVA]\nGRIDWIDTH=3\nPINX=64\nPINY=48\nPINWIDTH=15\n"));
        const ZUVADesignSettings s = ZUVAReadDesignSettings(Std(ini));
        QCOMPARE(s.pinsAcross, 64);
        QCOMPARE(s.pinsDown, 48);
        QCOMPARE(s.pinSize, 15);
        QCOMPARE(s.gridWidth, 3);

        QTemporaryDir empty;
        { CZUVAData d; }
        QVERIFY(FolderEntries(empty.path()).isEmpty());
    }
};

ZUVA_REGISTER_TEST(TestDesignModel)
#include "TestDesignModel.moc"
