// A design split over pegboards: labels, the cells each board holds, the
// boards without a bead, the order of the pages, mirrored or not, and the
// beads each board takes.
#include <QtTest>

#include "design/ZUVABoardPlan.h"
#include "design/ZUVAData.h"
#include "tests/ZUVATestMain.h"

namespace {

// Every board as "A1:0-28,0-28" (columns then rows, 1-based as the pages
// print them), the boards joined by spaces in plan order.
QString Describe(const ZUVABoardPlan &plan)
{
    QStringList parts;
    for (const ZUVABoardArea &b : plan.boards)
        parts << QString("%1:%2-%3,%4-%5")
                     .arg(QString::fromStdString(b.label))
                     .arg(b.firstColumn + 1)
                     .arg(b.lastColumn + 1)
                     .arg(b.firstRow + 1)
                     .arg(b.lastRow + 1);
    return parts.join(' ');
}

}  // namespace

class TestBoardPlan : public QObject {
    Q_OBJECT

private slots:
    void plan_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pegs");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<QString>("boards");
        QTest::newRow("exactly one board") << 29 << 29 << 29 << false << "A1:1-29,1-29";
        QTest::newRow("smaller than a board") << 10 << 3 << 29 << false << "A1:1-10,1-3";
        QTest::newRow("one cell") << 1 << 1 << 29 << false << "A1:1-1,1-1";
        QTest::newRow("64x48 on midi") << 64 << 48 << 29 << false
                                       << "A1:1-29,1-29 B1:30-58,1-29 C1:59-64,1-29 "
                                          "A2:1-29,30-48 B2:30-58,30-48 C2:59-64,30-48";
        QTest::newRow("64x48 mirrored") << 64 << 48 << 29 << true
                                        << "A1:64-36,1-29 B1:35-7,1-29 C1:6-1,1-29 "
                                           "A2:64-36,30-48 B2:35-7,30-48 C2:6-1,30-48";
        QTest::newRow("mirrored, smaller than a board") << 10 << 3 << 29 << true << "A1:10-1,1-3";
        QTest::newRow("one peg past a board") << 30 << 1 << 29 << false << "A1:1-29,1-1 B1:30-30,1-1";
        QTest::newRow("27 columns of boards") << 27 << 1 << 1 << false
                                              << "A1:1-1,1-1 B1:2-2,1-1 C1:3-3,1-1 D1:4-4,1-1 E1:5-5,1-1 F1:6-6,1-1 "
                                                 "G1:7-7,1-1 H1:8-8,1-1 I1:9-9,1-1 J1:10-10,1-1 K1:11-11,1-1 "
                                                 "L1:12-12,1-1 M1:13-13,1-1 N1:14-14,1-1 O1:15-15,1-1 P1:16-16,1-1 "
                                                 "Q1:17-17,1-1 R1:18-18,1-1 S1:19-19,1-1 T1:20-20,1-1 U1:21-21,1-1 "
                                                 "V1:22-22,1-1 W1:23-23,1-1 X1:24-24,1-1 Y1:25-25,1-1 Z1:26-26,1-1 "
                                                 "AA1:27-27,1-1";
    }

    void plan()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, pegs);
        QFETCH(bool, mirror);
        QFETCH(QString, boards);
        const ZUVABoardPlan plan = ZUVAPlanBoards(width, height, pegs, pegs, mirror);
        QCOMPARE(Describe(plan), boards);
        QCOMPARE(plan.across * plan.down, int(plan.boards.size()));
    }

    // The 256 x 256 design on hama-midi: 9 x 9 boards, the last ones 24 pegs.
    void largestDesign()
    {
        const ZUVABoardPlan plan = ZUVAPlanBoards(256, 256, 29, 29, false);
        QCOMPARE(plan.across, 9);
        QCOMPARE(plan.down, 9);
        const ZUVABoardArea &last = plan.boards.back();
        QCOMPARE(last.label, std::string("I9"));
        QCOMPARE(last.usedColumns, 24);
        QCOMPARE(last.usedRows, 24);
        QCOMPARE(last.lastColumn, 255);
    }

    // Counts per board add up to the design's, boards without a bead get no
    // page, and the pages follow reading order; mirrored, the same beads lie
    // on the mirrored boards.
    void countsAndPages()
    {
        CZUVAData data;
        data.ResetToNewDesign(64, 48);
        data.SetPin(0, 0, 1, 0);     // A1, top left
        data.SetPin(63, 0, 2, 0);    // C1, top right
        data.SetPin(63, 47, 2, 0);   // C2
        data.SetPin(30, 40, 3, 0);   // B2
        data.SetPin(31, 40, 3, 0);   // B2
        for (const bool mirror : {false, true}) {
            ZUVABoardPlan plan = ZUVAPlanBoards(64, 48, 29, 29, mirror);
            ZUVACountBoards(data, plan);
            QStringList pages;
            for (const ZUVABoardArea &b : plan.boards)
                pages << QString("%1%2").arg(QString::fromStdString(b.label)).arg(b.empty ? "-" : QString::number(b.page));
            // Mirrored, the top-right cell lies on A1 and the top-left one on C1; B2 stays B2.
            QCOMPARE(pages.join(' '), mirror ? QString("A11 B1- C12 A23 B24 C2-") : QString("A11 B1- C12 A2- B23 C24"));
            QCOMPARE(plan.pages, 4);
            for (int index = 1; index < data.GetColorCount(); ++index) {
                std::int32_t sum = 0;
                for (const ZUVABoardArea &b : plan.boards)
                    sum += b.counts[std::size_t(index)];
                QCOMPARE(sum, data.GetPinCount(std::uint8_t(index)));
            }
        }
    }
};

ZUVA_REGISTER_TEST(TestBoardPlan)
#include "TestBoardPlan.moc"
