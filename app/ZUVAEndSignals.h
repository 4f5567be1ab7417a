#pragma once
// SIGTERM, SIGHUP and SIGINT (a session ending without a session manager, a
// terminal hanging up, Ctrl+C) turned into an event of the main loop, so the
// editor can keep the person's work before it ends. The handler only writes
// a byte to a pipe; everything else happens on the event loop.
#include <QObject>

class QSocketNotifier;

class CZUVAEndSignals : public QObject {
    Q_OBJECT
public:
    // Takes the three signals over from the write guards; a signal the
    // program was started with ignored (nohup) stays ignored.
    explicit CZUVAEndSignals(QObject *parent = nullptr);
    // Gives the signals back to the write guards.
    ~CZUVAEndSignals() override;

    // How long the event loop has to answer a signal before the same kind
    // of signal again ends the program at once, as it would without us.
    static constexpr int kAnswerSeconds = 5;

signals:
    // The program is asked to end by sig. Whoever handles this ends the
    // program (ZUVARemoveTemporariesAndDie) once the work is kept.
    void EndRequested(int sig);

private:
    void OnPipeReadable();
    QSocketNotifier *m_pNotifier = nullptr;
};
