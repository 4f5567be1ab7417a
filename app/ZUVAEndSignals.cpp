/*
 * Carries an ending signal out of the handler into the Qt event loop. The first signal claims
 * g_Pending and wakes a socket notifier through the pipe, and the notifier's slot emits
 * EndRequested. Delivery leaves g_Pending set, so later signals only check how long the request
 * has waited.
 */
#include "app/ZUVAEndSignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "design/ZUVASafeFile.h"

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

int g_Pipe[2] = {-1, -1};
// The signal waiting for the event loop (0: none), and since when.
std::atomic<int> g_Pending{0};
std::atomic<long long> g_PendingSince{0};
static_assert(std::atomic<long long>::is_always_lock_free);

long long NowSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);  // async-signal-safe
    return now.tv_sec;
}

void OnEndSignal(int sig)
{
    const int savedErrno = errno;
    int expected = 0;
    // With a claim at second 100, another signal at 104 does nothing and one at 105 ends the
    // program.
    if (g_Pending.compare_exchange_strong(expected, sig)) {
        g_PendingSince.store(NowSeconds());
        const char byte = char(sig);
        if (::write(g_Pipe[1], &byte, 1) < 0) {
            // A full pipe already holds a request.
        }
    } else if (NowSeconds() - g_PendingSince.load() >= CZUVAEndSignals::kAnswerSeconds) {
        // The event loop does not answer: end as the write guards would.
        ZUVARemoveTemporariesAndDie(sig);
    }
    errno = savedErrno;
}

}  // namespace

CZUVAEndSignals::CZUVAEndSignals(QObject *parent) : QObject(parent)
{
    // The pipe outlives the object and is reused by the next one. Non-blocking ends keep a full
    // pipe from stalling the handler and let the drain loop stop.
    if (g_Pipe[0] < 0 && ::pipe2(g_Pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;  // the write guards stay in charge
    g_Pending.store(0);
    m_pNotifier = new QSocketNotifier(g_Pipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CZUVAEndSignals::OnPipeReadable);
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    // Blocking all three keeps a second signal from interrupting the handler between claiming
    // g_Pending and storing its time.
    for (const int sig : kEndSignals)
        sigaddset(&action.sa_mask, sig);
    for (const int sig : kEndSignals) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        ::sigaction(sig, &action, nullptr);
    }
}

CZUVAEndSignals::~CZUVAEndSignals()
{
    // A null notifier means the handlers were not installed.
    if (m_pNotifier != nullptr)
        ZUVAInstallWriteSignalGuards();
}

void CZUVAEndSignals::OnPipeReadable()
{
    char bytes[16];
    while (::read(g_Pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (const int sig = g_Pending.load())
        emit EndRequested(sig);
}

#include "moc_ZUVAEndSignals.cpp"
