#pragma once
// Print systems that keep a client waiting, each on a Unix socket that
// CUPS_SERVER can name, for the tests that printing never freezes:
// one that takes connections in and never answers, and one that answers the
// first request and then falls silent. Neither needs a CUPS of its own.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace printtest {

// What a print system does with the requests it is sent.
enum class Stall {
    Always,           // listens, never even takes a connection in: the kernel queues them
    AfterFirstAnswer  // takes connections in, answers the first request, then reads and answers nothing
};

class StalledPrintSystem {
public:
    StalledPrintSystem(const QString &socketPath, Stall stall) : m_Path(QFile::encodeName(socketPath))
    {
        m_Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (m_Fd < 0 || size_t(m_Path.size()) >= sizeof(address.sun_path))
            return;
        std::memcpy(address.sun_path, m_Path.constData(), size_t(m_Path.size()));
        m_bListening = bind(m_Fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0 && listen(m_Fd, 64) == 0;
        if (m_bListening && stall == Stall::AfterFirstAnswer)
            m_Server = std::thread([this] { Serve(); });
    }
    ~StalledPrintSystem()
    {
        m_bStop = true;
        if (m_Server.joinable())
            m_Server.join();
        for (const int fd : m_Clients)
            close(fd);
        if (m_Fd >= 0)
            close(m_Fd);
        unlink(m_Path.constData());
    }
    bool IsListening() const { return m_bListening; }
    // The value for CUPS_SERVER.
    QByteArray Server() const { return m_Path; }
    int Answered() const { return m_nAnswered; }

private:
    void Serve()
    {
        while (!m_bStop) {
            pollfd listening{m_Fd, POLLIN, 0};
            if (poll(&listening, 1, 50) <= 0)
                continue;
            const int client = accept4(m_Fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            m_Clients.push_back(client);
            if (m_nAnswered == 0 && AnswerOneRequest(client))
                ++m_nAnswered;
        }
    }

    // Reads one HTTP request with its body and answers it with an empty IPP
    // response that says all is well.
    bool AnswerOneRequest(int client)
    {
        QByteArray request;
        char buffer[4096];
        qsizetype headerEnd = -1;
        qsizetype bodyLength = 0;
        bool continued = false;
        while (!m_bStop) {
            if (headerEnd >= 0 && request.size() >= headerEnd + bodyLength)
                break;
            pollfd readable{client, POLLIN, 0};
            if (poll(&readable, 1, 50) <= 0)
                continue;
            const ssize_t n = read(client, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            request.append(buffer, n);
            if (headerEnd < 0 && (headerEnd = request.indexOf("\r\n\r\n")) >= 0) {
                headerEnd += 4;
                const QByteArray head = request.left(headerEnd).toLower();
                const qsizetype length = head.indexOf("content-length:");
                if (length >= 0)
                    bodyLength = head.mid(length + 15, head.indexOf('\r', length) - length - 15).trimmed().toLongLong();
                if (head.contains("expect: 100-continue") && !continued) {
                    const char go[] = "HTTP/1.1 100 Continue\r\n\r\n";
                    continued = write(client, go, sizeof go - 1) > 0;
                }
            }
        }
        if (headerEnd < 0)
            return false;
        QByteArray ipp;
        ipp.append('\x02').append('\x00');                       // IPP 2.0
        ipp.append('\x00').append('\x00');                       // successful-ok
        ipp.append(request.mid(headerEnd + 4, 4).leftJustified(4, '\0'));  // the request's id
        ipp.append('\x03');                                      // end of attributes
        const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                                  QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp;
        return write(client, answer.constData(), size_t(answer.size())) == answer.size();
    }

    QByteArray m_Path;
    int m_Fd = -1;
    bool m_bListening = false;
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nAnswered{0};
    std::vector<int> m_Clients;
    std::thread m_Server;
};

}  // namespace printtest
