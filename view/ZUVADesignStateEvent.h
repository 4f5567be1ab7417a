#pragma once
// The event the design posts to its view whenever its path or modified flag
// is set. It carries its own copy of the path, so a later change of the path
// cannot reach a notification still waiting in the queue.
#include <QEvent>
#include <string>

class CZUVADesignStateEvent : public QEvent {
public:
    CZUVADesignStateEvent(std::string path, int modified)
        : QEvent(EventType()), m_strPath(std::move(path)), m_nModified(modified)
    {
    }

    static QEvent::Type EventType()
    {
        static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    const std::string &Path() const { return m_strPath; }
    int Modified() const { return m_nModified; }

private:
    std::string m_strPath;
    int m_nModified;
};
