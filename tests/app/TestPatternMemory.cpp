// The pattern dialog's choices come back for the same design file, and only
// for it: kept in the profile folder, never in the design.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ZUVAPatternDialog.h"
#include "app/ZUVAPatternMemory.h"
#include "tests/ZUVATestMain.h"

// Checks that a pattern dialog's choices survive the dialog by way of the stored memory. One
// dialog is filled in and its choice remembered under a design's path, then a second dialog
// restores what is recalled for that path. The config folder is pointed at a temporary one before
// the test runs, because storing and recalling both depend on it.
class TestPatternMemory : public QObject {
    Q_OBJECT

    QTemporaryDir m_Home;
    QByteArray m_OldHome;

private slots:
    void initTestCase()
    {
        QVERIFY(m_Home.isValid());
        m_OldHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_Home.path()));
    }
    void cleanupTestCase() { qputenv("XDG_CONFIG_HOME", m_OldHome); }

    void choicesComeBackPerDesign()
    {
        // Neither file is ever created: the path alone tells the designs apart.
        const QString design = m_Home.filePath("cat.csv"), other = m_Home.filePath("dog.csv");
        {
            // The block destroys this dialog before the next one is built, so the values can come
            // back only through the memory.
            CZUVAPatternDialog dialog;
            dialog.BoardBox()->setCurrentIndex(dialog.BoardBox()->findData(QStringLiteral("custom")));
            dialog.CustomColumnsBox()->setValue(32);
            dialog.CustomRowsBox()->setValue(32);
            dialog.CustomPitchBox()->setValue(5.1);
            dialog.PaletteBox()->setCurrentIndex(dialog.PaletteBox()->findData(QStringLiteral("artkal-c")));
            dialog.PaperBox()->setCurrentIndex(1);
            dialog.MirrorBox()->setChecked(true);
            QVERIFY(ZUVARememberPatternChoice(design, dialog.Choice()));
        }
        CZUVAPatternDialog again;
        again.Restore(ZUVARecallPatternChoice(design));
        QCOMPARE(again.BoardBox()->currentData().toString(), QStringLiteral("custom"));
        QCOMPARE(again.Choice().customBoard, QStringLiteral("32x32@5.1"));
        QCOMPARE(again.CustomColumnsBox()->value(), 32);
        QCOMPARE(again.CustomRowsBox()->value(), 32);
        QCOMPARE(again.CustomPitchBox()->value(), 5.1);
        QCOMPARE(again.PaletteBox()->currentData().toString(), QStringLiteral("artkal-c"));
        QCOMPARE(again.PaperBox()->currentIndex(), 1);
        QVERIFY(again.MirrorBox()->isChecked());
        QVERIFY(!again.BlackAndWhiteBox()->isChecked());

        // Another design, or a design never saved, keeps the dialog's own start.
        CZUVAPatternDialog fresh;
        // The starting board is read from the dialog, so the check holds whichever board comes
        // first.
        const int board = fresh.BoardBox()->currentIndex();
        fresh.Restore(ZUVARecallPatternChoice(other));
        fresh.Restore(ZUVARecallPatternChoice(QString()));
        QCOMPARE(fresh.BoardBox()->currentIndex(), board);
        QVERIFY(!fresh.MirrorBox()->isChecked());
        QVERIFY(!ZUVARememberPatternChoice(QString(), fresh.Choice()));
    }
};

ZUVA_REGISTER_TEST(TestPatternMemory)
#include "TestPatternMemory.moc"
