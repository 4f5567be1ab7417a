#pragma once
// Driving modal dialogs from inside their own event loop: the action runs
// once on the first visible window of type T, as soon as it is shown.
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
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

// When a progress dialog shows: checks every 10 ms, while the work gives the
// event loop its turns, whether ready() holds; then notes in *reached how far
// the work had got and presses Cancel as a person would.
inline void CancelProgressWhen(std::function<bool(QProgressDialog *)> ready, int *reached)
{
    WhenShown<QProgressDialog>([ready, reached](QProgressDialog *progress) {
        auto *press = new QTimer(progress);
        QObject::connect(press, &QTimer::timeout, progress, [ready, reached, progress, press] {
            if (!ready(progress))
                return;
            press->stop();
            *reached = progress->value();
            if (QPushButton *cancel = progress->findChild<QPushButton *>(); cancel && cancel->isVisible())
                QTest::mouseClick(cancel, Qt::LeftButton);
        });
        press->start(10);
    });
}
