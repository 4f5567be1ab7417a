#include "print/ZUVAPrinterList.h"

#include <cups/cups.h>

#include <QElapsedTimer>
#include <QPrinterInfo>
#include <cerrno>

#include "print/ZUVAAskBounded.h"

namespace {

enum class ServerState {
    Answers,      // it answered a request
    Unreachable,  // nothing listens there: refused at once, so nobody is kept waiting
    Silent,       // it accepted, or kept us connecting, and gave no answer within the bound
};

// One request of our own with every step bounded: Qt's queries wait a
// minute or more on a server that never answers, so they are only made once
// it has answered us within the bound.
ServerState AskDefaultPrinter(std::chrono::milliseconds bound)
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
        return timedOut ? ServerState::Silent : ServerState::Unreachable;
    }
    // Without a callback a read that waits longer than this fails at once.
    httpSetTimeout(http, msec / 1000.0, nullptr, nullptr);
    ipp_t *response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    // Any HTTP status is an answer, "no default printer" and "forbidden" too.
    const bool answered = response != nullptr || httpGetStatus(http) != HTTP_STATUS_ERROR;
    ippDelete(response);
    httpClose(http);
    return answered ? ServerState::Answers : ServerState::Silent;
}

std::optional<ZUVAPrinterList> AskPrinters(std::chrono::milliseconds bound)
{
    switch (AskDefaultPrinter(bound)) {
    case ServerState::Silent:
        return std::nullopt;
    case ServerState::Unreachable:
        return ZUVAPrinterList{};
    case ServerState::Answers:
        break;
    }
    // A server may still fall silent after one answer; the wait for this
    // thread bounds Qt's own queries too.
    ZUVAPrinterList printers;
    printers.names = QPrinterInfo::availablePrinterNames();
    printers.defaultName = QPrinterInfo::defaultPrinterName();
    return printers;
}

}  // namespace

std::optional<ZUVAPrinterList> ZUVAListPrinters(std::chrono::milliseconds bound)
{
    // Qt's queries come after ours: the one bound covers them too.
    return ZUVAAskBounded<ZUVAPrinterList>([bound] { return AskPrinters(bound); }, bound);
}
