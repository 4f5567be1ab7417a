#pragma once
// Asking the print system without freezing: CUPS's timeouts apply to each
// step and a request may be sent twice, so a question runs on a thread of
// its own and the wait for it as a whole has a bound.
#include <QCoreApplication>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// Runs ask on a thread of its own and waits at most about twice bound for
// it; nothing when it is late. Paint events, timers and the end signals'
// notifier are served meanwhile; a click waits, so nothing else starts while
// the print system is asked. A late thread is left to end on its own: what
// it writes then is shared, so it still exists.
template <typename T>
std::optional<T> ZUVAAskBounded(std::function<std::optional<T>()> ask, std::chrono::milliseconds bound)
{
    struct Answer {
        std::mutex mutex;
        std::condition_variable finished;
        std::optional<T> value;
        bool done = false;
    };
    auto answer = std::make_shared<Answer>();
    std::thread([answer, ask = std::move(ask)] {
        std::optional<T> value = ask();
        const std::lock_guard<std::mutex> lock(answer->mutex);
        answer->value = std::move(value);
        answer->done = true;
        answer->finished.notify_all();
    }).detach();
    const auto deadline = std::chrono::steady_clock::now() + 2 * bound + std::chrono::seconds(1);
    std::unique_lock<std::mutex> lock(answer->mutex);
    for (;;) {
        if (answer->finished.wait_for(lock, std::chrono::milliseconds(20), [&answer] { return answer->done; }))
            return answer->value;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        lock.unlock();
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        lock.lock();
    }
}
