// A print system that keeps printing waiting: one that accepts connections
// and never answers, and one that answers the first request and then falls
// silent. Every print path says within seconds that the print system does
// not answer, shows no dialog, and the windows keep being served meanwhile.
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>

#include "ScriptedPrintPrompts.h"
#include "StalledPrintSystem.h"
#include "app/ZUVAEndSignals.h"
#include "app/ZUVAPatternDialog.h"
#include "commands/ZUVACommandIds.h"
#include "tests/ZUVATestMain.h"
#include "tests/app/EditorFixture.h"
#include "tests/app/ModalDriver.h"

Q_DECLARE_METATYPE(printtest::Stall)

namespace {

// CUPS_SERVER pointed elsewhere while it lives. libcups reads it afresh on
// every thread that has not asked CUPS yet, which is how printing's own
// questions on threads of their own meet it.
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

// Counts the timer events the window's thread serves while it lives.
struct Heartbeat {
    int ticks = 0;
    QTimer timer;
    Heartbeat()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { ++ticks; });
        timer.start(100);
    }
};

}  // namespace

class TestSilentPrintSystem : public QObject {
    Q_OBJECT
private slots:
    void stalledServerIsToldWithinSeconds_data()
    {
        QTest::addColumn<printtest::Stall>("stall");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("printer");
        const std::pair<const char *, printtest::Stall> stalls[] = {
            {"silent", printtest::Stall::Always}, {"half-answering", printtest::Stall::AfterFirstAnswer}};
        for (const auto &[name, stall] : stalls) {
            QTest::addRow("%s, /p: the default printer", name) << stall << int(ID_FILE_PRINT_DIRECT) << QString();
            QTest::addRow("%s, /pt: a printer by name", name) << stall << int(ID_FILE_PRINT_DIRECT) << QStringLiteral("ZUVA-PDF");
            QTest::addRow("%s, the print command", name) << stall << int(ID_FILE_PRINT) << QString();
        }
    }

    void stalledServerIsToldWithinSeconds()
    {
        QFETCH(printtest::Stall, stall);
        QFETCH(int, command);
        QFETCH(QString, printer);
        QTemporaryDir dir;
        printtest::StalledPrintSystem cups(dir.filePath(QStringLiteral("cups.sock")), stall);
        QVERIFY(cups.IsListening());
        ServerOverride server(cups.Server());

        EditorFixture f;
        CScriptedPrintPrompts person;
        f.view->Printer().SetPrintPrompts(&person);
        person.pageSetups.push_back(CScriptedPrintPrompts::Ok());
        person.printDialogs.push_back(CScriptedPrintPrompts::Ok());
        if (printer.isEmpty())
            f.view->Printer().SetDirectPrinterToDefault();
        else
            f.view->Printer().SetDirectPrinter(printer);

        Heartbeat heartbeat;
        QElapsedTimer timer;
        timer.start();
        // The view carries the design's print commands out, as the command line does.
        f.view->OnCommand(command);
        const qint64 elapsed = timer.elapsed();

        QCOMPARE(person.log.join(" / "), QStringLiteral("error ") + QString::fromUtf8(zuvaprint::kPrintSystemSilent));
        QCOMPARE(f.view->Printer().GetLastPrintResult(), 0);
        QCOMPARE(f.view->Printer().GetPageSetupCount(), 0);
        if (stall == printtest::Stall::AfterFirstAnswer)
            QCOMPARE(cups.Answered(), 1);
        // Stalled CUPS queries otherwise hold the print for minutes.
        QVERIFY2(elapsed < 20000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
        QVERIFY2(heartbeat.ticks >= 5, qPrintable(QStringLiteral("the window's thread ran %1 timer events in %2 ms")
                                                      .arg(heartbeat.ticks)
                                                      .arg(elapsed)));
    }

    void stalledServerStopsThePatternPrint_data()
    {
        QTest::addColumn<printtest::Stall>("stall");
        QTest::newRow("silent") << printtest::Stall::Always;
        QTest::newRow("half-answering") << printtest::Stall::AfterFirstAnswer;
    }

    void stalledServerStopsThePatternPrint()
    {
        QFETCH(printtest::Stall, stall);
        QTemporaryDir dir;
        printtest::StalledPrintSystem cups(dir.filePath(QStringLiteral("cups.sock")), stall);
        QVERIFY(cups.IsListening());
        ServerOverride server(cups.Server());

        EditorFixture f;
        f.Data().SetPin(1, 1, 1, 0);
        WhenShown<CZUVAPatternDialog>([](CZUVAPatternDialog *dialog) { dialog->accept(); });
        QString text;
        WhenShown<QMessageBox>([&text](QMessageBox *box) {
            text = box->text();
            box->accept();
        });
        Heartbeat heartbeat;
        QElapsedTimer timer;
        timer.start();
        f.Run(ID_BEADS_PRINT_PATTERN);
        const qint64 elapsed = timer.elapsed();

        QCOMPARE(text, QString::fromUtf8(zuvaprint::kPrintSystemSilent));
        QVERIFY2(elapsed < 20000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
        QVERIFY2(heartbeat.ticks >= 5, qPrintable(QStringLiteral("%1 timer events in %2 ms").arg(heartbeat.ticks).arg(elapsed)));
    }

    // SIGTERM while a print waits on the print system reaches the editor
    // then, not once the wait is over, so the recovery copy is written and
    // the editor ends as it does elsewhere.
    void endSignalIsServedWhilePrintingWaits()
    {
        QTemporaryDir dir;
        printtest::StalledPrintSystem cups(dir.filePath(QStringLiteral("cups.sock")), printtest::Stall::AfterFirstAnswer);
        QVERIFY(cups.IsListening());
        ServerOverride server(cups.Server());

        EditorFixture f;
        f.Data().SetPin(1, 1, 1, 0);
        CZUVAEndSignals endSignals;
        QElapsedTimer timer;
        qint64 servedAt = -1;
        QObject::connect(&endSignals, &CZUVAEndSignals::EndRequested, [&](int sig) {
            if (sig == SIGTERM)
                servedAt = timer.elapsed();
        });
        WhenShown<CZUVAPatternDialog>([&timer](CZUVAPatternDialog *dialog) {
            dialog->accept();
            timer.start();
            QTimer::singleShot(500, [] { std::raise(SIGTERM); });
        });
        WhenShown<QMessageBox>([](QMessageBox *box) { box->accept(); });
        f.Run(ID_BEADS_PRINT_PATTERN);
        const qint64 printEnded = timer.elapsed();
        QVERIFY2(servedAt >= 0 && servedAt < 2000 && servedAt < printEnded,
                 qPrintable(QStringLiteral("served at %1 ms, the print ended at %2 ms").arg(servedAt).arg(printEnded)));
    }
};

ZUVA_REGISTER_TEST(TestSilentPrintSystem)
#include "TestSilentPrintSystem.moc"
