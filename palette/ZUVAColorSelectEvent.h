#pragma once
// The event a swatch posts to its palette window when it is clicked. It is
// posted, never sent, so the window changes the current color only after the
// click has been handled completely.
#include <QEvent>
#include <cstdint>

class CZUVAColorSelectEvent : public QEvent {
public:
    explicit CZUVAColorSelectEvent(std::uint8_t index) : QEvent(EventType()), m_nIndex(index) {}

    // One type for the whole program, registered on first use.
    static QEvent::Type EventType()
    {
        static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    std::uint8_t Index() const { return m_nIndex; }

private:
    std::uint8_t m_nIndex;
};
