/*
 * Carries out the clean command in a fixed order: busy guard, refusal of an empty plan or an Ask
 * item, confirmation, a new run number, the doer's run, rescan, log write, messages and the
 * after-run step. Each early return leaves the outcome's result at Refused unless it sets another.
 * When the log cannot be written, unrecordedItems lists where each unlogged item went, so the
 * message still lets the user find it.
 */
#include "executor/cleancommand.h"

#include "engine/errorcontrol.h"
#include "executor/busyguard.h"
#include "executor/doer.h"
#include "executor/texts.h"
#include "platform/prompts.h"
#include "scanner/taskmanager.h"
#include "storage/global.h"

#include <limits>

namespace moravel {

namespace {

// Where each item that has no record went, so that the user can still find it.
QString unrecordedItems(const global& state) {
    // The records the run made that the log has not yet taken.
    const std::vector<const logLine*> records = state.unwrittenRecords();
    if (records.empty()) {
        return {};
    }
    QString text = u'\n' + texts::unrecordedItemsHeading();
    for (const logLine* record : records) {
        // Archive and MoveToFolder keep this destination folder; Recycle and Delete replace it
        // below.
        QString whereNow = texts::nowIn(record->destinationFolder);
        switch (record->performedAction) {
        case actions::Recycle:
            whereNow = texts::nowInTrash();
            break;
        case actions::Delete:
            whereNow = texts::nowDeleted();
            break;
        case actions::Archive:
        case actions::MoveToFolder:
        case actions::Leave:
        case actions::Ask:
        case actions::NotChosen:
            break;
        }
        text += u'\n' + texts::unrecordedItem(record->itemName, whereNow);
    }
    return text;
}

} // namespace

QString cleaningOutcomeText(const CleanOutcome& outcome) {
    QString text = texts::cleaningFinishedCounts(outcome.cleanedItems, outcome.leftItems);
    if (outcome.changedItems > 0) {
        text += u' ' + texts::changedSincePlan(outcome.changedItems);
    }
    if (outcome.failedItems > 0) {
        text += u' ' + texts::notCleaned(outcome.failedItems);
    }
    if (outcome.stopped) {
        text += u' ' + texts::runStoppedPartWay(outcome.remainingItems);
    }
    return text;
}

cleanCommand::cleanCommand(global& state, Prompts& prompts, Progress& progress,
                           ShellOperations& shell, CleanConfirmation& confirmation,
                           BusyGuard& guard)
    : m_state(state), m_prompts(prompts), m_progress(progress), m_shell(shell),
      m_confirmation(confirmation), m_guard(guard) {}

bool cleanCommand::isBusy() const {
    return m_guard.isBusy();
}

CleanOutcome cleanCommand::clean(const taskManager& plan) {
    CleanOutcome outcome;
    // The scope holds the guard for the whole call; when another command is under way it is not
    // entered and the call returns a Refused outcome.
    const BusyGuard::Scope scope(m_guard, m_prompts);
    if (!scope.entered()) {
        return outcome;
    }
    if (plan.taskCount() == 0) {
        m_prompts.showMessage(texts::nothingToClean());
        return outcome;
    }
    // The first item still planned as Ask stops the command before any confirmation is asked.
    for (const auto& item : plan.tasks) {
        if (item->action == actions::Ask) {
            m_prompts.showWarning(texts::chooseActionFor(item->name));
            return outcome;
        }
    }
    // A cancelled run changes nothing, not even the run number.
    if (!m_confirmation.confirmCleaning(cleaningSummary(plan))) {
        outcome.result = CleanOutcome::Result::Cancelled;
        return outcome;
    }

    errorControl error;
    doer run;
    // At its end the count stays: a wrapped number would be taken for an old run's.
    if (m_state.nroOperacion < std::numeric_limits<std::int32_t>::max()) {
        ++m_state.nroOperacion;
    }
    // execute returns false only when the run could not start; its counts are copied either way.
    const bool wentAhead = run.execute(plan, m_state, error, m_prompts, m_progress, m_shell);
    outcome.cleanedItems = run.cleanedItems;
    outcome.leftItems = run.leftItems;
    outcome.changedItems = run.changedItems;
    outcome.failedItems = run.failedItems;
    outcome.remainingItems = run.remainingItems;
    outcome.stopped = run.stopped;
    // The rescan may replace `plan`: it is not touched after this point.
    if (rescan) {
        rescan();
    }
    // The rescan has already run, so the plan shown is fresh even after a failure.
    if (!wentAhead) {
        outcome.result = CleanOutcome::Result::Failed;
        m_prompts.showMessage(texts::errorPrefix() + error.message);
        return outcome;
    }

    outcome.result = CleanOutcome::Result::WentAhead;
    errorControl logError;
    // A log that fails leaves the records unwritten, and the message then names each item and
    // where it went.
    outcome.logWritten = m_state.writeLog(logError);
    if (outcome.logWritten) {
        if (showCleanedItems) {
            showCleanedItems();
        }
        m_prompts.showMessage(cleaningOutcomeText(outcome));
    } else {
        m_prompts.showMessage(texts::logSaveErrorPrefix() + logError.message +
                              unrecordedItems(m_state));
    }
    // afterRun follows both log branches, but never a Failed run.
    if (afterRun) {
        outcome.endApplication = afterRun();
    }
    return outcome;
}

} // namespace moravel
