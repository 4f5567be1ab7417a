// A CUPS server that accepts connections and never answers: printing says
// within seconds that the print system does not answer, shows no dialog,
// and the windows keep being served meanwhile. Needs no CUPS of its own:
// the silent server is a socket here that listens and never reads.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "ScriptedPrintPrompts.h"
#include "commands/ZUVACommandIds.h"
#include "tests/ZUVATestMain.h"
#include "tests/app/EditorFixture.h"

namespace {

// A Unix socket that listens and never accepts: connecting succeeds (the
// kernel queues the connection), a request is taken in, and no answer ever comes.
class SilentServer {
public:
    explicit SilentServer(const QString &path) : m_Path(QFile::encodeName(path))
    {
        m_Fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (m_Fd < 0 || size_t(m_Path.size()) >= sizeof(address.sun_path))
            return;
        std::memcpy(address.sun_path, m_Path.constData(), size_t(m_Path.size()));
        m_bListening = bind(m_Fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 && listen(m_Fd, 64) == 0;
    }
    ~SilentServer()
    {
        if (m_Fd >= 0)
            close(m_Fd);
    }
    bool IsListening() const { return m_bListening; }
    QByteArray Path() const { return m_Path; }

private:
    QByteArray m_Path;
    int m_Fd = -1;
    bool m_bListening = false;
};

// CUPS_SERVER pointed elsewhere while it lives. libcups reads it afresh on
// every thread that has not asked CUPS yet, which is how the probe meets it.
class ServerOverride {
public:
    explicit ServerOverride(const QByteArray &server) : m_Old(qgetenv("CUPS_SERVER")), m_bHad(qEnvironmentVariableIsSet("CUPS_SERVER"))
    {
        qputenv("CUPS_SERVER", server);
    }
    ~ServerOverride()
    {
        if (m_bHad)
            qputenv("CUPS_SERVER", m_Old);
        else
            qunsetenv("CUPS_SERVER");
    }

private:
    QByteArray m_Old;
    bool m_bHad;
};

}  // namespace

class TestSilentPrintSystem : public QObject {
    Q_OBJECT
private slots:
    void silentServerIsToldWithinSeconds_data()
    {
        QTest::addColumn<QString>("printer");
        QTest::newRow("/p: the default printer") << QString();
        QTest::newRow("/pt: a printer by name") << QStringLiteral("ZUVA-PDF");
    }

    void silentServerIsToldWithinSeconds()
    {
        QFETCH(QString, printer);
        QTemporaryDir dir;
        SilentServer silent(dir.filePath(QStringLiteral("cups.sock")));
        QVERIFY(silent.IsListening());
        ServerOverride server(silent.Path());

        EditorFixture f;
        CScriptedPrintPrompts person;
        f.view->Printer().SetPrintPrompts(&person);
        person.pageSetups.push_back(CScriptedPrintPrompts::Ok());
        if (printer.isEmpty())
            f.view->Printer().SetDirectPrinterToDefault();
        else
            f.view->Printer().SetDirectPrinter(printer);

        // A timer of the window's thread goes on firing while the print waits.
        int ticks = 0;
        QTimer heartbeat;
        QObject::connect(&heartbeat, &QTimer::timeout, [&ticks] { ++ticks; });
        heartbeat.start(100);
        QElapsedTimer timer;
        timer.start();
        f.Run(ID_FILE_PRINT_DIRECT);
        const qint64 elapsed = timer.elapsed();

        QCOMPARE(person.log, QStringList{QStringLiteral("error ") + QString::fromUtf8(zuvaprint::kPrintSystemSilent)});
        QCOMPARE(f.view->Printer().GetLastPrintResult(), 0);
        QCOMPARE(f.view->Printer().GetPageSetupCount(), 0);
        // Silent CUPS queries otherwise hold the print for two minutes.
        QVERIFY2(elapsed < 30000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
        QVERIFY2(ticks >= 5, qPrintable(QStringLiteral("the window's thread ran %1 timer events in %2 ms").arg(ticks).arg(elapsed)));
    }
};

ZUVA_REGISTER_TEST(TestSilentPrintSystem)
#include "TestSilentPrintSystem.moc"
