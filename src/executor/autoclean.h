#pragma once

#include "executor/cleancommand.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace moravel {

class Clock;
class task;

// How recently an item may have changed and still be taken by an automatic run: younger
// items are left, for a download or an editor may still be at work on them.
inline constexpr int recentChangeSeconds = 10 * 60;

// What an automatic run leaves on the desktop for the person.
struct AutoLeftItems {
    std::vector<std::unique_ptr<task>> items;
    int plannedDelete = 0; // a delete cannot be undone
    int plannedAsk = 0;    // the person is to choose
    int recent = 0;        // changed in the last ten minutes
    int count() const { return static_cast<int>(items.size()); }
};

// Takes out of `plan` the items an automatic run leaves for the person: those planned Delete,
// those planned Ask and those changed less than ten minutes before `clock`'s now (a Leave item
// stays in the plan, as a run keeps such items on its ignore list).
AutoLeftItems selectForAutomaticRun(taskManager& plan, const Clock& clock);

// What an automatic run did.
struct AutoCleanOutcome {
    CleanOutcome run;
    bool nothingToTake = false; // no item for the run to take: it did not start
    std::int32_t runNumber = 0; // the run's number in the log, when it went ahead
    int archived = 0;
    int moved = 0;
    int recycled = 0;
    int deleted = 0;
    int leftForPerson = 0; // Delete, Ask and recently changed items left on the desktop

    // The run went ahead (or had nothing to take) and handled every item it reached.
    bool succeeded() const { return nothingToTake || run.succeeded(); }
};

// An automatic cleaning of `plan` (scanned just before): no confirmation, the exceptions above
// left on the desktop, then the run as a confirmed one does it. `guard` as for every command.
AutoCleanOutcome cleanAutomatically(global& state, taskManager& plan, Prompts& prompts,
                                    Progress& progress, ShellOperations& shell, BusyGuard& guard);

// The notification's texts after a run (automatic or not): "Moravel tidied 12 items: …" and
// "2 items were left for you".
QString cleaningNoticeSummary(const AutoCleanOutcome& outcome);
QString cleaningNoticeBody(const AutoCleanOutcome& outcome);

// Counts the records of run `run` by action into `outcome`.
void countRunRecords(const global& state, std::int32_t run, AutoCleanOutcome& outcome);

} // namespace moravel
