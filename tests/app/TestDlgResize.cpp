// The real size dialog: its lists, the preselection, the focus and tab order,
// and what OK and Cancel hand back.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ModalDriver.h"
#include "tests/ZUVATestMain.h"
#include "app/ZUVADlgResize.h"

namespace {
// Works the real size dialog with keys and mouse clicks, and checks its contents and the size it
// hands back. List and Button find the widgets by object name, so those names are part of what the
// tests depend on. The first test shows the dialog without blocking; the others call DoModal,
// which returns only once the dialog is closed. They therefore register a WhenShown callback
// first, which makes the choices and closes the dialog, and read the result afterwards.
QComboBox *List(QWidget *dlg, const char *name)
{
    return dlg->findChild<QComboBox *>(name);
}
QPushButton *Button(QWidget *dlg, const char *name)
{
    return dlg->findChild<QPushButton *>(name);
}
}  // namespace

class TestDlgResize : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheSizeSelectedAndTheFocusOnOK()
    {
        CZUVADlgResize dlg(64, 48, QStringLiteral("編集サイズの変更"));
        dlg.show();
        // Keyboard focus exists only in an active window, so the focus and tab checks below would
        // fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("編集サイズの変更"));
        QComboBox *across = List(&dlg, "acrossList");
        QComboBox *down = List(&dlg, "downList");
        QVERIFY(across && down);
        for (QComboBox *list : {across, down}) {
            // The lists run from 16 to 256 in steps of 16: index 3 holds 16 * 4 = 64.
            QCOMPARE(list->count(), 16);
            for (int i = 0; i < 16; ++i)
                QCOMPARE(list->itemText(i), QString::number(16 * (i + 1)));
            QVERIFY(!list->isEditable());
        }
        QCOMPARE(across->currentText(), QStringLiteral("64"));
        QCOMPARE(down->currentText(), QStringLiteral("48"));

        QPushButton *ok = Button(&dlg, "okButton");
        QPushButton *cancel = Button(&dlg, "cancelButton");
        QVERIFY(ok->isDefault());
        QCOMPARE(QApplication::focusWidget(), ok);
        QCOMPARE(cancel->text(), QStringLiteral("キャンセル"));
        QStringList labels;
        for (QLabel *label : dlg.findChildren<QLabel *>())
            labels << label->text();
        // Sorted so that the comparison does not depend on the order in which the dialog creates
        // its labels.
        labels.sort();
        QCOMPARE(labels, (QStringList{"×", "ピン数", "横", "縦"}));

        // The walk begins on OK, which has the focus, and the fourth Tab wraps round to it again.
        const QList<QWidget *> tabOrder{cancel, across, down, ok};
        for (QWidget *next : tabOrder) {
            // The key goes to whichever widget has the focus now, so each round goes on from where
            // the last one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void okGivesTheChosenSize_data()
    {
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::addColumn<QList<int>>("acrossKeys");  // pressed on the across list
        QTest::addColumn<QList<int>>("downKeys");
        QTest::addColumn<int>("wantAcross");
        QTest::addColumn<int>("wantDown");

        const QList<int> none;
        QTest::newRow("unchanged") << 64 << 48 << none << none << 64 << 48;
        // End jumps to the last entry, 256, and Home to the first, 16.
        QTest::newRow("256 and 16 chosen") << 64 << 48 << QList<int>{Qt::Key_End} << QList<int>{Qt::Key_Home} << 256
                                           << 16;
        // A size the lists do not hold opens with no selection; OK keeps it.
        QTest::newRow("40 not listed, kept") << 40 << 48 << none << none << 40 << 48;
        // Home selects 16 and Down moves on to 32. The other list is not touched, so 300 comes
        // back although it is beyond the largest entry.
        QTest::newRow("40 not listed, 32 chosen") << 40 << 300 << QList<int>{Qt::Key_Home, Qt::Key_Down} << none
                                                  << 32 << 300;
    }
    void okGivesTheChosenSize()
    {
        QFETCH(int, across);
        QFETCH(int, down);
        QFETCH(QList<int>, acrossKeys);
        QFETCH(QList<int>, downKeys);
        QFETCH(int, wantAcross);
        QFETCH(int, wantDown);

        CZUVADlgResize dlg(std::uint16_t(across), std::uint16_t(down), QStringLiteral("新規作成"));
        // Neither a list index nor the -1 of an empty selection, so a callback that never ran is
        // noticed.
        int acrossIndex = -2;
        // Capturing by reference holds because DoModal returns before these locals go out of
        // scope.
        WhenShown<CZUVADlgResize>([&](CZUVADlgResize *shown) {
            acrossIndex = List(shown, "acrossList")->currentIndex();
            for (int key : acrossKeys)
                QTest::keyClick(List(shown, "acrossList"), Qt::Key(key));
            for (int key : downKeys)
                QTest::keyClick(List(shown, "downList"), Qt::Key(key));
            QTest::mouseClick(Button(shown, "okButton"), Qt::LeftButton);
        });
        QCOMPARE(dlg.DoModal(), CZUVADlgResize::IDOK);
        // The index expected on opening: 64 gives 64 / 16 - 1 = 3, while 40 is no multiple of 16
        // and gives -1, no selection.
        QCOMPARE(acrossIndex, across % 16 == 0 && across <= 256 ? across / 16 - 1 : -1);
        QCOMPARE(dlg.GetPinsAcross(), wantAcross);
        QCOMPARE(dlg.GetPinsDown(), wantDown);
    }

    void cancelKeepsTheGivenSize_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "button";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close box") << "close";
    }
    void cancelKeepsTheGivenSize()
    {
        QFETCH(QString, how);
        CZUVADlgResize dlg(64, 48, QStringLiteral("新規作成"));
        WhenShown<CZUVADlgResize>([&](CZUVADlgResize *shown) {
            // Moves the across list to 256 first, so getting 64 back shows that cancelling
            // discards a choice already made.
            QTest::keyClick(List(shown, "acrossList"), Qt::Key_End);
            if (how == "button")
                QTest::mouseClick(Button(shown, "cancelButton"), Qt::LeftButton);
            else if (how == "esc")
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close();
        });
        // The button, Esc and the close box must all end the dialog with the same result.
        QCOMPARE(dlg.DoModal(), CZUVADlgResize::IDCANCEL);
        QCOMPARE(dlg.GetPinsAcross(), 64);
        QCOMPARE(dlg.GetPinsDown(), 48);
    }
};

ZUVA_REGISTER_TEST(TestDlgResize)
#include "TestDlgResize.moc"
