/*
 * Runs a cleaning without asking the person. selectForAutomaticRun first moves the Delete, Ask and
 * recently changed items out of the plan into an AutoLeftItems. cleanAutomatically then hands what
 * remains to cleanCommand with a confirmation that always agrees. countRunRecords then tallies
 * that run's log records by action. The two notice functions turn these counts into a summary line
 * and an optional second line about the items left for the person.
 */
#include "executor/autoclean.h"

#include "engine/clock.h"
#include "engine/task.h"
#include "executor/texts.h"
#include "scanner/taskmanager.h"
#include "storage/global.h"

#include <QDateTime>

#include <algorithm>

namespace moravel {

namespace {

// An automatic run asks nothing.
class GoAhead final : public CleanConfirmation {
public:
    bool confirmCleaning(const QList<SummaryLine>&) override { return true; }
};

} // namespace

AutoLeftItems selectForAutomaticRun(taskManager& plan, const Clock& clock) {
    AutoLeftItems left;
    // An item changed after this moment is too young to move; with the clock at 12:00, one changed
    // at 11:55 is left and one changed at 11:45 is taken.
    const DateTimeValue recentFrom = toDateTimeValue(clock.now().addSecs(-recentChangeSeconds));
    std::vector<std::unique_ptr<task>> taken;
    taken.reserve(plan.tasks.size());
    for (auto& item : plan.tasks) {
        const bool moves = item->action != actions::Leave;
        if (item->action == actions::Delete) {
            ++left.plannedDelete;
        } else if (item->action == actions::Ask) {
            ++left.plannedAsk;
        } else if (moves && item->modified > recentFrom) {
            ++left.recent;
        } else {
            // A taken item skips the push below; its pointer now lives in `taken`.
            taken.push_back(std::move(item));
            continue;
        }
        // Each left item's slot in plan.tasks is left empty by this move, so the plan must be
        // replaced below.
        left.items.push_back(std::move(item));
    }
    // The plan keeps the taken items in their scanned order, with the empty slots gone.
    plan.tasks = std::move(taken);
    return left;
}

void countRunRecords(const global& state, std::int32_t run, AutoCleanOutcome& outcome) {
    for (const auto& record : state.logLines) {
        if (record.operationNumber != run) {
            continue;
        }
        switch (record.performedAction) {
        case actions::Archive:
            ++outcome.archived;
            break;
        case actions::MoveToFolder:
            ++outcome.moved;
            break;
        case actions::Recycle:
            ++outcome.recycled;
            break;
        case actions::Delete:
            ++outcome.deleted;
            break;
        case actions::Leave:
        case actions::Ask:
        case actions::NotChosen:
            break;
        }
    }
}

AutoCleanOutcome cleanAutomatically(global& state, taskManager& plan, Prompts& prompts,
                                    Progress& progress, ShellOperations& shell, BusyGuard& guard) {
    AutoCleanOutcome outcome;
    const AutoLeftItems left = selectForAutomaticRun(plan, state.clock());
    outcome.leftForPerson = left.count();
    // A plan left with only Leave items, or none, gives the run nothing to move, so no run is
    // started; succeeded() treats that as success.
    const bool anythingToTake =
        std::any_of(plan.tasks.begin(), plan.tasks.end(),
                    [](const auto& t) { return t->action != actions::Leave; });
    if (!anythingToTake) {
        outcome.nothingToTake = true;
        return outcome;
    }
    GoAhead confirmation;
    cleanCommand command(state, prompts, progress, shell, confirmation, guard);
    outcome.run = command.clean(plan);
    if (outcome.run.result == CleanOutcome::Result::WentAhead) {
        // clean raised the run number before carrying the plan out, so the new records carry this
        // value.
        outcome.runNumber = state.nroOperacion;
        countRunRecords(state, outcome.runNumber, outcome);
    }
    return outcome;
}

QString cleaningNoticeSummary(const AutoCleanOutcome& outcome) {
    const int cleaned = outcome.archived + outcome.moved + outcome.recycled + outcome.deleted;
    // With nothing cleaned and 3 items left, the summary itself is the left-items sentence, and
    // the body below is empty.
    if (cleaned == 0 && outcome.leftForPerson > 0) {
        return texts::leftForYou(outcome.leftForPerson);
    }
    return texts::tidiedSummary(cleaned, outcome.archived, outcome.moved, outcome.recycled,
                                outcome.deleted);
}

QString cleaningNoticeBody(const AutoCleanOutcome& outcome) {
    const int cleaned = outcome.archived + outcome.moved + outcome.recycled + outcome.deleted;
    // The body adds the left-items sentence only when the summary already speaks of cleaned items,
    // such as 5 tidied and 2 left.
    if (cleaned == 0 || outcome.leftForPerson == 0) {
        return {};
    }
    return texts::leftForYou(outcome.leftForPerson);
}

} // namespace moravel
