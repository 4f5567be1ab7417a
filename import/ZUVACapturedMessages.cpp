/*
 * Gathers what is said through Qt's message handler in a global string and what is written to the
 * standard error descriptor in a temporary file. The constructor diverts both, and Finish puts
 * both back and returns Qt's messages followed by the file's text.
 */
#include "import/ZUVACapturedMessages.h"

#include <unistd.h>

#include <QString>

namespace {

// Only one capture runs at a time (the decoders run on one thread).
std::string g_QtMessages;
QtMessageHandler g_PreviousHandler = nullptr;

void CollectQtMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_QtMessages += message.toStdString() + '\n';
}

}  // namespace

CZUVACapturedMessages::CZUVACapturedMessages()
{
    g_QtMessages.clear();
    g_PreviousHandler = qInstallMessageHandler(CollectQtMessage);
    std::fflush(stderr);
    m_pFile = std::tmpfile();
    if (m_pFile) {
        m_nSavedError = ::dup(STDERR_FILENO);
        if (m_nSavedError < 0 || ::dup2(::fileno(m_pFile), STDERR_FILENO) < 0) {
            if (m_nSavedError >= 0)
                ::close(m_nSavedError);
            // -1 tells Finish that there is no descriptor to restore; Qt's messages are captured
            // all the same.
            m_nSavedError = -1;
        }
    }
}

CZUVACapturedMessages::~CZUVACapturedMessages()
{
    if (!m_bFinished)
        Finish();
}

std::string CZUVACapturedMessages::Finish()
{
    m_bFinished = true;
    qInstallMessageHandler(g_PreviousHandler);
    std::string said = std::move(g_QtMessages);
    g_QtMessages.clear();
    // Must come before the descriptor is restored, or text still buffered would miss the file.
    std::fflush(stderr);
    if (m_nSavedError >= 0) {
        ::dup2(m_nSavedError, STDERR_FILENO);
        ::close(m_nSavedError);
        m_nSavedError = -1;
    }
    if (m_pFile) {
        // The diverted descriptor shares this file's position, which its writes left at the end.
        std::rewind(m_pFile);
        char buffer[4096];
        std::size_t n;
        // A decoder that chatters without end is not worth more than the start.
        while (said.size() < (1 << 16) && (n = std::fread(buffer, 1, sizeof buffer, m_pFile)) > 0)
            said.append(buffer, n);
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
    return said;
}
