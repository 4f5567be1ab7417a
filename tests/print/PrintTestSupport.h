#pragma once
// What the print tests share: the private CUPS server of the test program,
// and reading a printed PDF back as a picture with poppler-utils.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace printtest {

// The CUPS server of this test program: its own cupsd with the CUPS-PDF
// printer as default, started by scripts/cups-test-server.sh before anything
// asks CUPS (libcups reads CUPS_SERVER once) and stopped at the end.
class PrivateCups {
public:
    PrivateCups()
    {
        const QByteArray source = qgetenv("ZUVA_SOURCE_DIR");
        if (source.isEmpty() || !m_Dir.isValid()) {
            m_strReason = QStringLiteral("ZUVA_SOURCE_DIR is not set, so the CUPS helper cannot be found");
            return;
        }
        m_strScript = QString::fromLocal8Bit(source) + QStringLiteral("/scripts/cups-test-server.sh");
        QProcess start;
        // With this program as its owner: if the tests are killed, the server stops by itself.
        start.start(QStringLiteral("bash"), {m_strScript, QStringLiteral("start"), m_Dir.path(),
                                             QString::number(QCoreApplication::applicationPid())});
        start.waitForFinished(60000);
        const QString out = QString::fromLocal8Bit(start.readAllStandardOutput());
        if (start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0) {
            m_strReason = QString::fromLocal8Bit(start.readAllStandardError()).trimmed();
            if (m_strReason.isEmpty())
                m_strReason = QStringLiteral("the private CUPS server did not start");
            return;
        }
        for (const QString &line : out.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("CUPS_SERVER=")))
                qputenv("CUPS_SERVER", line.mid(12).toLocal8Bit());
            else if (line.startsWith(QLatin1String("PRINTER=")))
                m_strPrinter = line.mid(8);
        }
        m_bRunning = true;
    }
    ~PrivateCups()
    {
        if (m_bRunning)
            QProcess::execute(QStringLiteral("bash"), {m_strScript, QStringLiteral("stop"), m_Dir.path()});
    }
    bool IsRunning() const { return m_bRunning; }
    QString Reason() const { return m_strReason; }
    QString Printer() const { return m_strPrinter; }
    // Where the CUPS-PDF printer puts its files.
    QString OutFolder() const { return m_Dir.filePath(QStringLiteral("out")); }
    QStringList OutFiles() const
    {
        return QDir(OutFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed);
    }
    // Waits until the printer has written count files; their paths.
    // Waits until no job is left in the queue.
    void WaitForIdle(int timeoutMs = 60000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o")});
            lpstat.waitForFinished(10000);
            if (lpstat.readAllStandardOutput().trimmed().isEmpty())
                return;
            QThread::msleep(100);
        }
    }
    QStringList WaitForFiles(int count, int timeoutMs = 60000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (OutFiles().size() < count && timer.elapsed() < timeoutMs)
            QThread::msleep(100);
        QStringList paths;
        for (const QString &name : OutFiles())
            paths << QDir(OutFolder()).filePath(name);
        return paths;
    }

private:
    QTemporaryDir m_Dir;
    QString m_strScript;
    QString m_strReason;
    QString m_strPrinter;
    bool m_bRunning = false;
};

// Set by the test program's main.
inline PrivateCups *&Cups()
{
    static PrivateCups *cups = nullptr;
    return cups;
}

// Skips, saying why, when there is no CUPS server; under CI (ZUVA_REQUIRE_CUPS=1) fails instead.
#define PRINTTEST_REQUIRE_CUPS()                                                                          \
    do {                                                                                                \
        if (!printtest::Cups() || !printtest::Cups()->IsRunning()) {                                    \
            const QByteArray why = "no CUPS server for the print tests: " +                            \
                                   (printtest::Cups() ? printtest::Cups()->Reason().toLocal8Bit() : ""); \
            if (qgetenv("ZUVA_REQUIRE_CUPS") == "1")                                                    \
                QFAIL(why.constData());                                                                 \
            QSKIP(why.constData());                                                                     \
        }                                                                                               \
    } while (0)

inline QString Run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    if (exitCode != nullptr)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The first page of a PDF as a picture at dpi dots per inch.
inline QImage PdfPicture(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
                                     QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

inline int PdfPageCount(const QString &pdf)
{
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString &line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The raster images a PDF holds (the lines of pdfimages -list after its header).
inline int PdfImageCount(const QString &pdf)
{
    const QStringList lines = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return int(lines.size()) - 2;
}

inline bool Near(QRgb a, QRgb b, int tolerance = 12)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Where the logical page lands in a picture: origin in pixels and pixels per unit.
struct PageInPicture {
    QPointF origin;
    double scale;
    QRgb At(const QImage &picture, double x, double y) const
    {
        return picture.pixel(int(origin.x() + x * scale), int(origin.y() + y * scale));
    }
};

}  // namespace printtest
