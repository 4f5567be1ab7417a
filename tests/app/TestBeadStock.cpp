// The beads owned on the real main window: counts typed into the stock
// window, a CSV read in, the table sorted and filtered, a design made of
// only the beads owned in the picture dialog, and that design taken off
// the stock (refused where a count would go below 0).
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

#include "EditorFixture.h"
#include "ModalDriver.h"
#include "app/ZUVABeadPreview.h"
#include "app/ZUVADlgFromPicture.h"
#include "app/ZUVADlgStock.h"
#include "commands/ZUVACommandIds.h"
#include "import/ZUVABeadStock.h"
#include "tests/ZUVATestMain.h"

namespace {

// Hama H01 White on the left 15 columns, H05 Red on the right 5, 20 x 20.
QString WritePicture(const EditorFixture &f)
{
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(QColor(229, 236, 241));
    for (int y = 0; y < 20; ++y)
        for (int x = 15; x < 20; ++x)
            picture.setPixelColor(x, y, QColor(180, 6, 14));
    const QString path = QString::fromStdString(f.Path("picture.png"));
    picture.save(path);
    return path;
}

ZUVABeadStock ReadStock(const char *series)
{
    ZUVABeadStock stock;
    const std::string error = ZUVAReadStockFile(ZUVAStockPath(series), stock);
    if (!error.empty())
        qWarning("%s", error.c_str());
    return stock;
}

QModelIndex RowOf(const CZUVADlgStock &dlg, const QString &code, int column)
{
    const QAbstractItemModel *shown = dlg.Table()->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        if (shown->index(row, CZUVADlgStock::Code).data().toString() == code)
            return shown->index(row, column);
    return {};
}

}  // namespace

class TestBeadStock : public QObject {
    Q_OBJECT

    QTemporaryDir m_Data;

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", m_Data.path().toUtf8()); }
    void init() { QDir(m_Data.path() + "/zuva").removeRecursively(); }

    // Typed into the table as a person types, kept on OK in the series'
    // file; the table sorts by count and filters by code or name.
    void countsTypedSortedFiltered()
    {
        QStringList told;
        CZUVADlgStock dlg(nullptr, "hama", [&](const QString &m) { told << m; });
        dlg.show();
        QCOMPARE(dlg.Table()->model()->rowCount(), 80);
        const QModelIndex count = RowOf(dlg, "H18", CZUVADlgStock::Count);
        dlg.Table()->setCurrentIndex(count);
        dlg.Table()->edit(count);
        auto *editor = dlg.Table()->findChild<QSpinBox *>();
        QVERIFY(editor != nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "250");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits after the key
        QCOMPARE(dlg.Shown(), (ZUVABeadStock{{"H18", 250}}));
        dlg.Model()->item(0, CZUVADlgStock::Count)->setData(9, Qt::EditRole);  // H01

        dlg.Table()->sortByColumn(CZUVADlgStock::Count, Qt::DescendingOrder);
        QCOMPARE(dlg.Table()->model()->index(0, CZUVADlgStock::Code).data().toString(), QString("H18"));
        QCOMPARE(dlg.Table()->model()->index(1, CZUVADlgStock::Code).data().toString(), QString("H01"));
        QTest::keyClicks(dlg.FilterBox(), "blac");
        QCOMPARE(dlg.Table()->model()->rowCount(), 1);
        QCOMPARE(dlg.Table()->model()->index(0, CZUVADlgStock::Name).data().toString(), QString("Black"));

        dlg.Buttons()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(ReadStock("hama"), (ZUVABeadStock{{"H01", 9}, {"H18", 250}}));
        QVERIFY(told.isEmpty());
    }

    // A CSV read in is the whole stock; one naming a code the series lacks
    // or unreadable changes nothing and says why.
    void csvImported()
    {
        QTemporaryDir dir;
        QStringList told;
        CZUVADlgStock dlg(nullptr, "hama", [&](const QString &m) { told << m; });
        WriteFile(dir.filePath("mine.csv"), "code,count\nH01,500\nH05,120\n");
        WriteFile(dir.filePath("perler.csv"), "H01,5\nP18,4\n");
        WriteFile(dir.filePath("bad.csv"), "H01,many\n");
        QVERIFY(dlg.ImportFile(dir.filePath("mine.csv")));
        QCOMPARE(dlg.Shown(), (ZUVABeadStock{{"H01", 500}, {"H05", 120}}));
        QVERIFY(!dlg.ImportFile(dir.filePath("perler.csv")));
        QVERIFY(!dlg.ImportFile(dir.filePath("bad.csv")));
        QCOMPARE(dlg.Shown(), (ZUVABeadStock{{"H01", 500}, {"H05", 120}}));
        QCOMPARE(told.size(), 2);
        QVERIFY2(told[0].contains("P18"), qPrintable(told[0]));
        QVERIFY2(told[1].contains("line 1"), qPrintable(told[1]));
        dlg.reject();
        QVERIFY(!QFile::exists(QString::fromStdString(ZUVAStockPath("hama"))));  // Cancel writes nothing
    }

    // The person's whole way: what they own, a design of only those beads
    // (the preview says so; no color past its count; too few refused),
    // then the design taken off in one step, refused once it is gone.
    void designFromBeadsOwnedThenSubtracted()
    {
        EditorFixture f;
        const QString picture = WritePicture(f);
        // 300 white and 100 red cells: 280 whites, so 20 creams.
        WriteFile(QString::fromStdString(ZUVAStockPath("hama")), "H01,280\nH02,50\nH05,100\nH18,7\n");
        WhenShown<CZUVADlgFromPicture>([picture](CZUVADlgFromPicture *dlg) {
            dlg->OpenPicture(picture);
            dlg->BrandBox()->setCurrentIndex(dlg->BrandBox()->findData(QStringLiteral("hama")));
            dlg->WidthBox()->setValue(20);
            dlg->OwnedOnlyBox()->setChecked(true);
            dlg->RefreshNow();
            QVERIFY(!dlg->DitherBox()->isEnabled());
            QVERIFY2(dlg->Summary()->text().contains(QStringLiteral("手持ちのビーズだけ")), qPrintable(dlg->Summary()->text()));
            QVERIFY(!dlg->Preview()->GetImage().isNull());
            dlg->accept();
        });
        f.Run(ID_BEADS_FROM_PICTURE);
        const CZUVAData &d = f.Data();
        QCOMPARE(QSize(d.GetWidth(), d.GetHeight()), QSize(20, 20));
        std::map<COLORREF, int> counts;
        for (int i = 1; i < d.GetColorCount(); ++i)
            counts[d.GetColor(std::uint8_t(i))] = d.GetPinCount(std::uint8_t(i));
        QCOMPARE(counts[ZUVARgb(229, 236, 241)], 280);
        QCOMPARE(counts[ZUVARgb(228, 228, 197)], 20);  // H02 Cream, the nearest left
        QCOMPARE(counts[ZUVARgb(180, 6, 14)], 100);

        WhenShown<CZUVADlgStock>([](CZUVADlgStock *dlg) {
            QCOMPARE(dlg->Series(), std::string("hama"));
            QVERIFY(dlg->SubtractButton()->isEnabled());
            dlg->SubtractButton()->click();
            QCOMPARE(dlg->Shown(), (ZUVABeadStock{{"H02", 30}, {"H18", 7}}));
            QVERIFY(!dlg->SubtractDesign());  // a second time would go below 0
            QCOMPARE(dlg->Shown(), (ZUVABeadStock{{"H02", 30}, {"H18", 7}}));
            dlg->accept();
        });
        f.Run(ID_BEADS_STOCK);
        QCOMPARE(ReadStock("hama"), (ZUVABeadStock{{"H02", 30}, {"H18", 7}}));
        QCOMPARE(f.person.log.size(), 1);
        QVERIFY2(f.person.log[0].contains(QStringLiteral("H01 (280 個足りません)")), qPrintable(f.person.log[0]));

        // Now too few beads: the dialog says how many, and OK is off.
        CZUVADlgFromPicture dlg(f.frame.get(), [](const QString &) {});
        dlg.OpenPicture(picture);
        dlg.BrandBox()->setCurrentIndex(dlg.BrandBox()->findData(QStringLiteral("hama")));
        dlg.WidthBox()->setValue(20);
        dlg.OwnedOnlyBox()->setChecked(true);
        dlg.RefreshNow();
        QVERIFY2(dlg.Summary()->text().contains(QStringLiteral("400 個要りますが、使える手持ちは 37 個です")),
                 qPrintable(dlg.Summary()->text()));
        QVERIFY(!dlg.Buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    }

private:
    static void WriteFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

ZUVA_REGISTER_TEST(TestBeadStock)
#include "TestBeadStock.moc"
