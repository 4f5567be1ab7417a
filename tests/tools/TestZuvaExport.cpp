// zuvaexport end to end: the real program, run as a user would, on design
// files written by the design core, without a display.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "design/ZUVAData.h"
#include "tests/ZUVATestMain.h"

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

COLORREF ToColorRef(QRgb rgb)
{
    return ZUVARgb(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

}  // namespace

class TestZuvaExport : public QObject {
    Q_OBJECT

    QTemporaryDir m_Dir;
    QString m_strDefault;  // a new design: 16 x 16, nothing painted
    QString m_strPainted;  // the same with a few pins

    QString Exporter() const { return QCoreApplication::applicationDirPath() + "/zuvaexport"; }

    // No platform and no display are given: the exporter must manage alone.
    Run Export(const QStringList &args) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
        process.setProcessEnvironment(env);
        process.start(Exporter(), args);
        Run run;
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.exitCode = process.exitCode();
        run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.err = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

    QString Out(const QString &name) const { return m_Dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(Exporter()).isExecutable());
        CZUVAData design;
        design.ResetToNewDesign(16, 16);
        m_strDefault = Out("default.csv");
        QVERIFY(design.WriteCsv(m_strDefault.toStdString()));
        design.SetPin(0, 0, 1, 0);
        design.SetPin(1, 0, 1, 0);
        design.SetPin(5, 5, 3, 0);
        design.SetPin(15, 15, 16, 0);
        m_strPainted = Out("painted.csv");
        QVERIFY(design.WriteCsv(m_strPainted.toStdString()));
    }

    void pictureSizes_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QSize>("size");
        QTest::newRow("BMP, defaults") << QStringList() << "a.bmp" << QSize(207, 207);
        QTest::newRow("BMP with the legend") << QStringList{"--legend"} << "b.bmp" << QSize(207, 387);
        QTest::newRow("PNG with the legend") << QStringList{"--legend"} << "c.png" << QSize(207, 387);
        QTest::newRow("pin size 20, no grid") << QStringList{"--pin-size", "20", "--grid-width=0"} << "d.bmp"
                                               << QSize(320, 320);
        QTest::newRow("pin size 64, grid 16") << QStringList{"--pin-size=64", "--grid-width", "16"} << "e.png"
                                               << QSize(16 * 80 - 16, 16 * 80 - 16);
    }

    void pictureSizes()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, output);
        QFETCH(QSize, size);
        const Run run = Export(options + QStringList{m_strDefault, Out(output)});
        QCOMPARE(run.exitCode, 0);
        const QImage picture(Out(output));
        QCOMPARE(picture.size(), size);
    }

    // The design's pixels, the untouched black row, the white legend strip;
    // and the PNG (named in capitals) holds exactly the BMP's pixels.
    void pictureContentAndPngMatchesBmp()
    {
        QCOMPARE(Export({"--legend", m_strPainted, Out("p.bmp")}).exitCode, 0);
        QCOMPARE(Export({"--legend", m_strPainted, Out("p.PNG")}).exitCode, 0);
        const QImage bmp = QImage(Out("p.bmp"), "BMP").convertToFormat(QImage::Format_RGB32);
        const QImage png = QImage(Out("p.PNG"), "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(bmp.size(), QSize(207, 387));
        QCOMPARE(png, bmp);

        // Cell (x, y) starts at (13x, 13y); a pin fills its whole square.
        QCOMPARE(ToColorRef(bmp.pixel(0, 0)), kZUVADefaultPalette[1]);
        QCOMPARE(ToColorRef(bmp.pixel(13 + 11, 11)), kZUVADefaultPalette[1]);
        QCOMPARE(ToColorRef(bmp.pixel(65 + 6, 65 + 6)), kZUVADefaultPalette[3]);
        QCOMPARE(ToColorRef(bmp.pixel(206, 206)), kZUVADefaultPalette[16]);
        QCOMPARE(bmp.pixel(26, 0), qRgb(64, 64, 64));  // corner of an empty cell: the dark checker
        for (int x = 0; x < 207; ++x)
            QCOMPARE(bmp.pixel(x, 207), qRgb(0, 0, 0));  // the row between design and legend
        QCOMPARE(bmp.pixel(200, 208), qRgb(255, 255, 255));
        QCOMPARE(bmp.pixel(200, 386), qRgb(255, 255, 255));
    }

    void counts()
    {
        const Run run = Export({"--counts", m_strPainted});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.isEmpty());
        const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 16);  // indices 1 to 16; the empty cell has no line
        const int expected[17] = {0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        for (int i = 1; i <= 16; ++i) {
            const COLORREF c = kZUVADefaultPalette[i];
            const QString line = QString::asprintf("%3d #%02x%02x%02x %d", i, ZUVAGetRValue(c), ZUVAGetGValue(c),
                                                   ZUVAGetBValue(c), expected[i]);
            QCOMPARE(lines[i - 1], line);
        }
    }

    void help()
    {
        const Run run = Export({"--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("Usage: zuvaexport"));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString design = "DESIGN";  // replaced by the painted design's path
        QTest::newRow("no arguments") << QStringList() << 2 << "no design file";
        QTest::newRow("one file") << QStringList{design} << 2 << "expected a design file and an output file";
        QTest::newRow("unknown option") << QStringList{"--frobnicate", design, "OUT/x.bmp"} << 2
                                        << "unknown option '--frobnicate'";
        QTest::newRow("missing design file") << QStringList{"OUT/none.csv", "OUT/x.bmp"} << 1
                                             << "cannot read design file";
        QTest::newRow("design file is a folder") << QStringList{"OUT", "OUT/x.bmp"} << 1 << "Is a directory";
        QTest::newRow("output folder missing") << QStringList{design, "OUT/nowhere/x.bmp"} << 1 << "cannot write";
        QTest::newRow("PNG output folder missing") << QStringList{design, "OUT/nowhere/x.png"} << 1
                                                   << "cannot write";
        QTest::newRow("output is a folder") << QStringList{design, "OUT/folder.bmp"} << 1 << "cannot write";
        QTest::newRow("bad extension") << QStringList{design, "OUT/x.jpg"} << 2 << "must end in .bmp or .png";
        QTest::newRow("no extension") << QStringList{design, "OUT/x"} << 2 << "must end in .bmp or .png";
        QTest::newRow("pin size 0") << QStringList{"--pin-size", "0", design, "OUT/x.bmp"} << 2
                                    << "--pin-size must be a whole number from 1 to 64";
        QTest::newRow("pin size 65") << QStringList{"--pin-size=65", design, "OUT/x.bmp"} << 2 << "--pin-size";
        QTest::newRow("pin size not a number") << QStringList{"--pin-size", "12px", design, "OUT/x.bmp"} << 2
                                               << "not '12px'";
        QTest::newRow("pin size missing") << QStringList{design, "OUT/x.bmp", "--pin-size"} << 2 << "needs a number";
        QTest::newRow("grid width 17") << QStringList{"--grid-width", "17", design, "OUT/x.bmp"} << 2
                                       << "--grid-width must be a whole number from 0 to 16";
        QTest::newRow("grid width -1") << QStringList{"--grid-width=-1", design, "OUT/x.bmp"} << 2
                                       << "--grid-width";
        QTest::newRow("counts with two files") << QStringList{"--counts", design, "OUT/x.bmp"} << 2
                                               << "exactly one design file";
    }

    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir("folder.bmp"));
        for (QString &arg : args) {
            arg.replace("DESIGN", m_strPainted);
            arg.replace("OUT", out.path());
        }
        const QStringList before = QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const Run run = Export(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
};

ZUVA_REGISTER_TEST(TestZuvaExport)
#include "TestZuvaExport.moc"
