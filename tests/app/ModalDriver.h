#pragma once
// Driving modal dialogs from inside their own event loop: the action runs
// once on the first visible window of type T, as soon as it is shown.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

template <typename T>
void WhenShown(std::function<void(T *)> action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            T *window = qobject_cast<T *>(w);
            if (window != nullptr && window->isVisible()) {
                timer->stop();
                timer->deleteLater();
                action(window);
                return;
            }
        }
    });
    timer->start();
}
