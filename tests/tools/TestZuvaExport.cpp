// zuvaexport end to end: the real program, run as a user would, on design
// files written by the design core, without a display.
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>

#include "design/ZUVAData.h"
#include "tests/ZUVATestMain.h"
#include "tests/export/DamagedModule.h"
#include "tests/export/ExportTestSupport.h"

namespace {

struct Run {
    int exitCode = -1;
    int signal = 0;  // the signal that ended the program, if one did
    QString out;
    QString err;
};

// How a run differs from a plain one.
struct Setup {
    QString program;                   // another copy of the exporter
    QStringList environment;           // NAME=value, added to the plain one
    QString standardOutput;            // a file instead of a pipe
    std::function<void()> inChild;     // limits and the like, set in the child before it starts
    std::function<void(qint64)> whileRunning;  // given the process id once it runs
};

using exporttest::ReadAll;
using exporttest::WriteText;

// Everything in a folder, hidden files included: to see what was left behind.
QStringList Everything(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A 256 x 256 design with every cell painted: at pin size 20 with the legend
// its picture is 5375 x 5555, an 86 MB BMP that takes a while to write.
void WriteBigDesign(const QString &path)
{
    CZUVAData design;
    design.ResetToNewDesign(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            design.SetPin(x, y, std::uint8_t(1 + (x * 7 + y * 3) % 16), 0);
    design.WriteCsv(path.toStdString());
}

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
    Run Export(const QStringList &args, const Setup &setup = {}) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
        for (const QString &variable : setup.environment)
            env.insert(variable.section('=', 0, 0), variable.section('=', 1));
        process.setProcessEnvironment(env);
        if (!setup.standardOutput.isEmpty())
            process.setStandardOutputFile(setup.standardOutput);
        process.setChildProcessModifier([&setup] {
            // As from a terminal: the signals a background job of a script
            // ignores are the program's to handle.
            for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ})
                ::signal(sig, SIG_DFL);
            if (setup.inChild)
                setup.inChild();
        });
        process.start(setup.program.isEmpty() ? Exporter() : setup.program, args);
        Run run;
        if (!process.waitForStarted(60000))
            return run;
        if (setup.whileRunning)
            setup.whileRunning(process.processId());
        if (!process.waitForFinished(60000))
            return run;
        if (process.exitStatus() == QProcess::CrashExit)
            run.signal = process.exitCode();  // QProcess's code for a crash is the signal
        else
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
        QTest::newRow("design file is a folder") << QStringList{"OUT", "OUT/x.bmp"} << 1
                                                 << "cannot read design file 'OUT': is a folder";
        QTest::newRow("design file is a FIFO") << QStringList{"OUT/fifo.bmp", "OUT/x.bmp"} << 1
                                               << "cannot read design file 'OUT/fifo.bmp': not a regular file";
        QTest::newRow("output folder missing") << QStringList{design, "OUT/nowhere/x.bmp"} << 1
                                               << "cannot write 'OUT/nowhere/x.bmp': No such file or directory";
        QTest::newRow("PNG output folder missing") << QStringList{design, "OUT/nowhere/x.png"} << 1
                                                   << "cannot write 'OUT/nowhere/x.png': No such file or directory";
        QTest::newRow("output is a folder") << QStringList{design, "OUT/folder.bmp"} << 1
                                            << "cannot write 'OUT/folder.bmp': is a folder";
        QTest::newRow("output is read-only") << QStringList{design, "OUT/read-only.bmp"} << 1
                                             << "cannot write 'OUT/read-only.bmp': read-only file";
        QTest::newRow("PNG output is read-only") << QStringList{design, "OUT/read-only.png"} << 1
                                                 << "cannot write 'OUT/read-only.png': read-only file";
        QTest::newRow("output is a FIFO") << QStringList{design, "OUT/fifo.bmp"} << 1
                                          << "cannot write 'OUT/fifo.bmp': not a regular file";
        // The picture would replace the design it is made from.
        QTest::newRow("output is the design") << QStringList{"OUT/self.bmp", "OUT/self.bmp"} << 2
                                              << "is the design file itself";
        QTest::newRow("output is the design, spelled otherwise") << QStringList{"OUT/self.bmp", "OUT/./self.bmp"}
                                                                 << 2 << "is the design file itself";
        QTest::newRow("output links to the design") << QStringList{"OUT/self.bmp", "OUT/link.bmp"} << 2
                                                    << "is the design file itself";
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
        for (const char *name : {"read-only.bmp", "read-only.png"}) {
            QVERIFY(WriteText(out.filePath(name), "the old picture"));
            QVERIFY(QFile::setPermissions(out.filePath(name), QFileDevice::ReadOwner));
        }
        QCOMPARE(::mkfifo(QFile::encodeName(out.filePath("fifo.bmp")).constData(), 0644), 0);
        QVERIFY(QFile::copy(m_strPainted, out.filePath("self.bmp")));
        QVERIFY(QFile::link("self.bmp", out.filePath("link.bmp")));
        for (QString &arg : args) {
            arg.replace("DESIGN", m_strPainted);
            arg.replace("OUT", out.path());
        }
        message.replace("OUT", out.path());
        const QStringList before = Everything(out.path());
        const QByteArray design = ReadAll(out.filePath("self.bmp"));
        const Run run = Export(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(Everything(out.path()), before);
        QCOMPARE(ReadAll(out.filePath("self.bmp")), design);
        QCOMPARE(ReadAll(out.filePath("read-only.bmp")), QByteArray("the old picture"));
        QVERIFY(QFileInfo(out.filePath("link.bmp")).isSymLink());
    }

    // A damaged module beside the program is reported as such, and a BMP
    // export goes on without it (a copy cut short used to end every export
    // with a bus error, and a FIFO to hang it).
    void damagedModuleBesideTheProgram_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut short") << "cut short" << "truncated";
        QTest::newRow("FIFO") << "FIFO" << "not a regular file";
        QTest::newRow("junk") << "junk" << "no ELF header";
    }

    void damagedModuleBesideTheProgram()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir bin;
        const QString program = bin.filePath("zuvaexport");
        QVERIFY(QFile::copy(Exporter(), program));
        const QString module = QCoreApplication::applicationDirPath() + "/libRUVUVUD.so";
        QVERIFY(exporttest::MakeDamagedModule(kind, module, bin.filePath("libRUVUVUD.so")));

        QTemporaryDir out;
        Setup beside;
        beside.program = program;
        const Run bmp = Export({m_strDefault, out.filePath("p.bmp")}, beside);
        QCOMPARE(bmp.exitCode, 0);
        QCOMPARE(QImage(out.filePath("p.bmp")).size(), QSize(207, 207));
        const Run png = Export({m_strDefault, out.filePath("p.png")}, beside);
        QCOMPARE(png.exitCode, 1);
        QVERIFY2(png.err.contains(bin.filePath("libRUVUVUD.so") + " was found but cannot be loaded") &&
                     png.err.contains(reason),
                 qPrintable(png.err));
        QCOMPARE(Everything(out.path()), QStringList{"p.bmp"});
    }

    // A signal that ends the exporter while it writes takes the temporary
    // file with it; the old picture stays. The exporter is stopped the moment
    // its temporary file appears, so that the signal surely comes mid-write.
    void signalDuringWriteRemovesTheTemporaryFile_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("signal");
        QTest::newRow("BMP, SIGTERM") << "p.bmp" << int(SIGTERM);
        QTest::newRow("BMP, SIGINT (Ctrl-C)") << "p.bmp" << int(SIGINT);
        QTest::newRow("BMP, SIGHUP") << "p.bmp" << int(SIGHUP);
        QTest::newRow("PNG (the module's own writer), SIGTERM") << "p.png" << int(SIGTERM);
    }

    void signalDuringWriteRemovesTheTemporaryFile()
    {
        QFETCH(QString, output);
        QFETCH(int, signal);
        QTemporaryDir out;
        const QString design = m_Dir.filePath("big.csv");
        if (!QFileInfo::exists(design))
            WriteBigDesign(design);
        const QString path = out.filePath(output);
        QVERIFY(WriteText(path, "the old picture"));

        const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(out.path()).constData(), IN_CREATE) >= 0);
        // The write can end before the exporter is stopped; then try again.
        bool caught = false;
        Run run;
        for (int attempt = 0; attempt < 10 && !caught; ++attempt) {
            Setup setup;
            setup.whileRunning = [&](qint64 pid) {
                pollfd ready{watch, POLLIN, 0};
                if (poll(&ready, 1, 60000) != 1)
                    return;
                ::kill(pid_t(pid), SIGSTOP);
                char events[4096];
                while (read(watch, events, sizeof events) > 0) {
                }
                caught = Everything(out.path()).size() == 2;  // the picture and the temporary file
                ::kill(pid_t(pid), caught ? signal : SIGKILL);
                ::kill(pid_t(pid), SIGCONT);
            };
            run = Export({"--legend", "--pin-size", "20", design, path}, setup);
        }
        ::close(watch);
        QVERIFY2(caught, "never stopped the exporter while it wrote");
        QCOMPARE(run.signal, signal);  // it ended as the signal ends a program
        QCOMPARE(Everything(out.path()), QStringList{output});
        QCOMPARE(ReadAll(path), QByteArray("the old picture"));
    }

    // Limits met while exporting are failures with a message, never a
    // silent death: a file size limit (ulimit -f).
    void limits_data()
    {
        QTest::addColumn<int>("resource");
        QTest::addColumn<qint64>("limit");  // bytes
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("message");
        QTest::newRow("BMP beyond ulimit -f") << int(RLIMIT_FSIZE) << qint64(1024) << "DESIGN" << "p.bmp"
                                              << "cannot write 'OUT/p.bmp': file too large";
        QTest::newRow("PNG beyond ulimit -f") << int(RLIMIT_FSIZE) << qint64(1024) << "DESIGN" << "p.png"
                                              << "cannot write 'OUT/p.png': file too large";
    }

    void limits()
    {
        QFETCH(int, resource);
        QFETCH(qint64, limit);
        QFETCH(QString, design);
        QFETCH(QString, output);
        QFETCH(QString, message);
        QTemporaryDir out;
        design.replace("DESIGN", m_strPainted).replace("OUT", out.path());
        message.replace("OUT", out.path());
        const QString path = out.filePath(output);
        QVERIFY(WriteText(path, "the old picture"));
        Setup setup;
        setup.inChild = [resource, limit] {
            const rlimit bytes{rlim_t(limit), RLIM_INFINITY};
            ::setrlimit(resource, &bytes);
        };
        const Run run = Export({"--pin-size", "20", design, path}, setup);
        QCOMPARE(run.signal, 0);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QCOMPARE(ReadAll(path), QByteArray("the old picture"));
        QCOMPARE(Everything(out.path()).size(), 1);
    }

    // A design file that is one endless line (50 GB of zero bytes, sparse)
    // is read as far as a design file can matter, with 1 GB of address
    // space: a design with no size, so the new design, is exported.
    void endlessLineNeedsLittleMemory()
    {
        QTemporaryDir out;
        const QString design = out.filePath("huge.csv");
        QFile huge(design);
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(50) << 30));  // sparse zero bytes
        const QString path = out.filePath("p.bmp");
        Setup setup;
        setup.inChild = [] {
            const rlimit bytes{rlim_t(1) << 30, RLIM_INFINITY};
            ::setrlimit(RLIMIT_AS, &bytes);
        };
        const Run run = Export({"--pin-size", "20", design, path}, setup);
        QCOMPARE(run.signal, 0);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(QImage(path).width() > 0);
    }

    // Standard output on a full disk: the error is said, and the status is 1.
    void fullStandardOutput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("--counts") << QStringList{"--counts", "DESIGN"};
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--version") << QStringList{"--version"};
    }

    void fullStandardOutput()
    {
        QFETCH(QStringList, args);
        args.replaceInStrings("DESIGN", m_strPainted);
        Setup full;
        full.standardOutput = "/dev/full";
        const Run run = Export(args, full);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("cannot write to standard output: No space left on device"), qPrintable(run.err));
    }

    // No display is needed whatever platform the environment names (xcb
    // without a display, as under ssh or cron, used to abort).
    void anyPlatformInTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("xcb, no display") << QStringList{"QT_QPA_PLATFORM=xcb"};
        QTest::newRow("xcb, a display that is not there") << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:97"};
        QTest::newRow("wayland, no compositor") << QStringList{"QT_QPA_PLATFORM=wayland"};
        QTest::newRow("no such platform") << QStringList{"QT_QPA_PLATFORM=nothing"};
    }

    void anyPlatformInTheEnvironment()
    {
        QFETCH(QStringList, environment);
        QTemporaryDir out;
        QCOMPARE(Export({"--legend", m_strPainted, out.filePath("plain.bmp")}).exitCode, 0);
        Setup platform;
        platform.environment = environment;
        const Run run = Export({"--legend", m_strPainted, out.filePath("p.bmp")}, platform);
        QCOMPARE(run.signal, 0);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QImage(out.filePath("p.bmp")), QImage(out.filePath("plain.bmp")));
    }
};

ZUVA_REGISTER_TEST(TestZuvaExport)
#include "TestZuvaExport.moc"
