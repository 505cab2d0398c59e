/*
 * Installs one handler for SIGTERM, SIGINT and SIGHUP that raises one of two sig_atomic_t flags
 * and, in event-loop mode, writes the signal number as one byte into a non-blocking pipe whose
 * read end a QSocketNotifier watches, so that drain emits received outside the handler. The
 * earlier dispositions are saved in m_previous and put back by the destructor, and the pipe ends
 * and flags live at file scope, shared by any instances, so one instance at a time works.
 */
#include "platform/terminationsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace moravel {

namespace {

// The order here gives the index into m_previous, both when saving and when restoring.
constexpr std::array<int, 3> watched{SIGTERM, SIGINT, SIGHUP};
// The handler may only raise flags and write to a pipe; the event loop reads the other end.
int pipeEnds[2] = {-1, -1};
volatile std::sig_atomic_t interruptSeen = 0;
volatile std::sig_atomic_t terminationSeen = 0;

extern "C" void onSignal(int signalNumber) {
    if (signalNumber == SIGINT) {
        interruptSeen = 1;
    } else {
        terminationSeen = 1;
    }
    if (pipeEnds[1] < 0) {
        return;
    }
    const auto byte = static_cast<unsigned char>(signalNumber);
    // The pipe is non-blocking, so the handler never waits on it.
    if (::write(pipeEnds[1], &byte, 1) < 0) {
        // A full pipe already holds a wake-up; nothing else can be done in a handler.
    }
}

} // namespace

TerminationSignals::TerminationSignals(Delivery delivery, QObject* parent) : QObject(parent) {
    interruptSeen = 0;
    terminationSeen = 0;
    if (delivery == Delivery::EventLoop) {
        // On failure m_watching stays false and no handler is installed, so the signals keep their
        // usual effect.
        if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
            pipeEnds[0] = pipeEnds[1] = -1;
            return;
        }
        m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::drain);
    }
    m_watching = true;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls cut short by a signal carry on instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < watched.size(); ++i) {
        ::sigaction(watched[i], &action, &m_previous[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    if (!m_watching) {
        return;
    }
    for (std::size_t i = 0; i < watched.size(); ++i) {
        ::sigaction(watched[i], &m_previous[i], nullptr);
    }
    if (m_notifier == nullptr) {
        return;
    }
    // The notifier goes before its descriptor is closed, so it never watches a closed descriptor.
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

bool TerminationSignals::interrupted() const {
    return interruptSeen != 0;
}

void TerminationSignals::clearInterrupted() {
    interruptSeen = 0;
}

bool TerminationSignals::terminated() const {
    return terminationSeen != 0;
}

void TerminationSignals::drain() {
    unsigned char byte = 0;
    // Reads until the non-blocking pipe is empty, since several signals may arrive before one
    // activation.
    while (::read(pipeEnds[0], &byte, 1) == 1) {
        Q_EMIT received(byte);
    }
}

} // namespace moravel
