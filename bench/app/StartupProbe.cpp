/*
 * Runs a program as a child process, polls its windows with outside tools until one shows the
 * board, lets it settle, reads its peak memory and kills it. Everything blocks in the calling
 * thread, with no event loop. The order at the end matters: the peak comes from the child's /proc
 * entry, so it must be read before the kill.
 */
#include "StartupProbe.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <fstream>

#include "StartupContent.h"

namespace {

constexpr int kPollMilliseconds = 10;

// Runs a helper tool to its end and returns its raw output. A tool that cannot start or takes over
// ten seconds gives an empty array, which the callers see as no window or no pixels.
QByteArray Output(const QString &program, const QStringList &args)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

// Returns 0 when the process is gone or has no such line, which MeasureStartup counts as a failed
// run. stol skips the blanks before the number and stops at the unit after it.
long ReadPeakKiB(qint64 pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// Stays at QSize's invalid -1 x -1 when the tool prints nothing usable.
QSize WindowSize(const QByteArray &id)
{
    QSize size;
    const QByteArray shell = Output(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                                QStringLiteral("--shell"), QString::fromLatin1(id)});
    for (const QByteArray &line : shell.split('\n')) {
        if (line.startsWith("WIDTH="))
            size.setWidth(line.mid(6).toInt());
        else if (line.startsWith("HEIGHT="))
            size.setHeight(line.mid(7).toInt());
    }
    return size;
}

}  // namespace

StartupRun MeasureStartup(const StartupTarget &target, double timeoutSeconds, double settleSeconds)
{
    StartupRun run;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // both run on the display, as a person starts them
    for (const std::string &entry : target.env) {
        // Splits at the first '=' only, so a value may hold more of them; an entry replaces an
        // inherited variable of the same name.
        const auto eq = entry.find('=');
        env.insert(QString::fromStdString(entry.substr(0, eq)), QString::fromStdString(entry.substr(eq + 1)));
    }
    child.setProcessEnvironment(env);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(target.errorLog.empty() ? QProcess::nullDevice()
                                                       : QString::fromStdString(target.errorLog));
    QStringList args;
    for (std::size_t i = 1; i < target.argv.size(); ++i)
        args << QString::fromStdString(target.argv[i]);

    QElapsedTimer clock;
    // Started before the child, so creating the process counts towards the time.
    clock.start();
    child.start(QString::fromStdString(target.argv[0]), args);
    if (!child.waitForStarted()) {
        run.failure = "cannot start " + target.argv[0];
        return run;
    }
    const qint64 pid = child.processId();
    // With --all a window must meet every condition; otherwise xdotool also returns windows that
    // match just one of them, such as another program's with a similar title.
    const QStringList search = {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                                QString::fromStdString(target.windowName)};
    QByteArray painted;
    while (painted.isEmpty() && clock.elapsed() < qint64(timeoutSeconds * 1000)) {
        const double pollStart = double(clock.nsecsElapsed()) * 1e-9;
        ++run.polls;
        // Splitting empty output still yields one empty entry, hence the check below.
        for (const QByteArray &id : Output(QStringLiteral("xdotool"), search).split('\n')) {
            if (id.trimmed().isEmpty())
                continue;
            const QByteArray grab = Output(QStringLiteral("import"),
                                           {QStringLiteral("-silent"), QStringLiteral("-window"),
                                            QString::fromLatin1(id.trimmed()), QStringLiteral("-depth"),
                                            QStringLiteral("8"), QStringLiteral("rgb:-")});
            if (ShowsBoard(reinterpret_cast<const unsigned char *>(grab.constData()), std::size_t(grab.size()))) {
                painted = id.trimmed();
                run.seconds = pollStart;
                break;
            }
        }
        if (painted.isEmpty()) {
            // Without an event loop, state() alone can still say Running after the child has
            // ended; waiting for 0 ms makes QProcess take notice.
            if (child.state() != QProcess::Running || child.waitForFinished(0)) {
                run.failure = target.argv[0] + " ended before its window was painted (" +
                              (child.exitStatus() == QProcess::CrashExit ? "crashed" : "exit status") + " " +
                              std::to_string(child.exitCode()) + ")";
                return run;
            }
            QThread::msleep(kPollMilliseconds);
        }
    }
    // A timeout does not return early: the child is still running and has to reach the kill below.
    if (painted.isEmpty())
        run.failure = "no painted window of " + target.argv[0] + " within the time allowed";
    else
        run.window = WindowSize(painted);
    QThread::msleep(static_cast<unsigned long>(settleSeconds * 1000));
    run.peakKiB = ReadPeakKiB(pid);
    ::kill(pid_t(pid), SIGKILL);
    child.waitForFinished();
    run.ok = !painted.isEmpty() && run.peakKiB > 0;
    return run;
}
