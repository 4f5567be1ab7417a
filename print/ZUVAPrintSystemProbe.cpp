#include "print/ZUVAPrintSystemProbe.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// What the asking thread leaves for the waiting one; shared, so a thread
// that outlives its wait writes into memory that still exists.
struct ProbeResult {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<ZUVAPrintSystemState> state;
};

ZUVAPrintSystemState AskDefaultPrinter(std::chrono::milliseconds bound)
{
    const int msec = int(bound.count());
    QElapsedTimer timer;
    timer.start();
    // cupsServer() and the rest read CUPS_SERVER and client.conf the way
    // Qt's print support does, so this asks the server that printing uses.
    // The server first: a port written in it ("host:port") becomes ippPort().
    // A server that wants a password has answered; nobody is asked for one
    // (libcups would otherwise prompt on the terminal).
    cupsSetPasswordCB2([](const char *, http_t *, const char *, const char *, void *) -> const char * { return nullptr; },
                       nullptr);
    const char *server = cupsServer();
    const int port = ippPort();
    http_t *http = httpConnect2(server, port, nullptr, AF_UNSPEC, cupsEncryption(), 1, msec, nullptr);
    if (http == nullptr) {
        const bool timedOut = errno == ETIMEDOUT || timer.elapsed() >= msec;
        return timedOut ? ZUVAPrintSystemState::Silent : ZUVAPrintSystemState::Unreachable;
    }
    // Without a callback a read that waits longer than this fails at once.
    httpSetTimeout(http, msec / 1000.0, nullptr, nullptr);
    ipp_t *response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    // Any HTTP status is an answer, "no default printer" and "forbidden" too.
    const bool answered = response != nullptr || httpGetStatus(http) != HTTP_STATUS_ERROR;
    ippDelete(response);
    httpClose(http);
    return answered ? ZUVAPrintSystemState::Answers : ZUVAPrintSystemState::Silent;
}

}  // namespace

ZUVAPrintSystemState ZUVAProbePrintSystem(std::chrono::milliseconds bound)
{
    auto result = std::make_shared<ProbeResult>();
    std::thread([result, bound] {
        const ZUVAPrintSystemState state = AskDefaultPrinter(bound);
        const std::lock_guard<std::mutex> lock(result->mutex);
        result->state = state;
        result->done.notify_all();
    }).detach();

    // CUPS's timeouts apply to each step and a request may be sent twice, so
    // the wait itself has a bound too; a thread still asking after it is
    // left to end on its own.
    const auto deadline = std::chrono::steady_clock::now() + 2 * bound + std::chrono::seconds(1);
    std::unique_lock<std::mutex> lock(result->mutex);
    while (!result->state && std::chrono::steady_clock::now() < deadline) {
        result->done.wait_for(lock, std::chrono::milliseconds(50));
        if (result->state)
            break;
        lock.unlock();
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        lock.lock();
    }
    return result->state.value_or(ZUVAPrintSystemState::Silent);
}
