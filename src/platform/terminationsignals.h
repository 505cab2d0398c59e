#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace moravel {

// Catches SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl-C, a closed terminal), so that
// both programs stop between two items the way "Exit" or Cancel does instead of dying part-way
// through a run. The window has them delivered by its event loop (`received`); the command line,
// which runs without one, asks the flags between items. One instance at a time; the signals'
// earlier handling comes back when it is destroyed.
class TerminationSignals final : public QObject {
    Q_OBJECT

public:
    enum class Delivery {
        EventLoop, // `received` is emitted, and the flags are raised
        Polled,    // only the flags are raised: no event loop needed
    };

    explicit TerminationSignals(QObject* parent = nullptr)
        : TerminationSignals(Delivery::EventLoop, parent) {}
    explicit TerminationSignals(Delivery delivery, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the signals could not be caught (no pipe); they then end the process as usual.
    bool isWatching() const { return m_watching; }

    // SIGINT (Ctrl-C) came since this instance was made or the flag was last cleared.
    bool interrupted() const;
    void clearInterrupted();
    // SIGTERM or SIGHUP came since this instance was made: the program is asked to end.
    bool terminated() const;

Q_SIGNALS:
    void received(int signalNumber);

private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
    bool m_watching = false;
    std::array<struct sigaction, 3> m_previous{};
};

} // namespace moravel
