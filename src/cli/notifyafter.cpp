/*
 * Sends desktop notifications after a clean or an undo over the session D-Bus. When no session bus
 * is reachable, it silently does nothing. notifyAfterClean recounts the run's log records to fill
 * the notice and adds an undo hint when something can be brought back.
 */
#include "cli/notifyafter.h"

#include "cli/clienvironment.h"
#include "executor/autoclean.h"
#include "executor/texts.h"
#include "executor/undo.h"
#include "platform/notifier.h"
#include "storage/global.h"

#include <QDBusConnection>

namespace moravel {

namespace {

// The environment variable is checked first, so no connection is even attempted without a session
// bus.
void send(const QString& summary, const QString& body) {
    // No session bus (cron, a console, a service without one): nothing is shown.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    Notifier notifier(bus);
    notifier.notify(summary, body, 0, false);
}

} // namespace

void notifyAfterClean(CliEnvironment&, const global& state, const CleanOutcome& outcome,
                      int leftForPerson) {
    // A run that did not go ahead still notifies when items were left for a person, counting only
    // from the outcome.
    if (outcome.result != CleanOutcome::Result::WentAhead && leftForPerson == 0) {
        return;
    }
    AutoCleanOutcome counts;
    counts.run = outcome;
    counts.leftForPerson = leftForPerson;
    if (outcome.result == CleanOutcome::Result::WentAhead) {
        // The state's current operation number is taken as the just-finished run, whose log
        // records are then counted.
        counts.runNumber = state.nroOperacion;
        countRunRecords(state, counts.runNumber, counts);
    }
    QString body = cleaningNoticeBody(counts);
    // The undo hint is added only when at least one item was archived, moved or recycled.
    if (counts.archived + counts.moved + counts.recycled > 0) {
        body +=
            (body.isEmpty() ? QString() : QStringLiteral("\n")) + texts::undoHint(counts.runNumber);
    }
    send(cleaningNoticeSummary(counts), body);
}

void notifyAfterUndo(CliEnvironment&, const global&, const UndoResult& result) {
    send(texts::undoneSummary(static_cast<int>(result.returned.size())), undoOutcomeText(result));
}

} // namespace moravel
