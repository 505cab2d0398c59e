#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace moravel {

class BusyGuard;
class Progress;
class Prompts;
class ShellOperations;
class global;
class logLine;

// Whether an undo can still bring the record's item back: it was archived, moved or recycled
// (a deleted item has nowhere to come back from) and no undo has returned it yet.
bool canUndo(const logLine& record);

// What an undo of run `run` would do: the records whose items come back, in log order, and how
// many of the run's items were deleted and cannot.
struct UndoPlan {
    std::int32_t run = 0;
    std::vector<int> records; // indexes in `logLines`
    int deleted = 0;
    bool isEmpty() const { return records.empty(); }
};
UndoPlan planUndo(const global& state, std::int32_t run);
// Whether planUndo(state, run) would bring anything back; stops at the first item that would.
bool canUndoRun(const global& state, std::int32_t run);

// The newest run that still has an item to bring back; 0 when none has.
std::int32_t newestUndoableRun(const global& state);

// An item that came back: its record, and its name on the desktop now.
struct UndoneItem {
    int logIndex = -1;
    QString desktopName;
};

struct UndoResult {
    std::int32_t run = 0;
    int planned = 0; // items the undo set out to bring back
    int deleted = 0; // items of the run that were deleted and cannot come back
    std::vector<UndoneItem> returned;
    int failed = 0;           // the move failed, or the record could not be acted on
    int gone = 0;             // no longer where the log says: nothing to bring back
    int remaining = 0;        // not reached because the undo stopped part-way
    bool nothingToDo = false; // the run has nothing left to bring back; the user was told
    bool declined = false;    // the user did not confirm; nothing changed
    bool cancelled = false;   // the user stopped it between two items
    bool mustStop = false;    // the program must end (logout, SIGTERM, SIGHUP)
    bool refused = false;     // busy, no log that takes records, no journal: nothing was done
    bool noDesktop = false;   // the desktop folder is unknown: nothing was done

    bool stopped() const { return cancelled || mustStop; }
    bool wentAhead() const { return !nothingToDo && !declined && !refused && !noDesktop; }
    // Every item that could come back came back.
    bool succeeded() const { return wentAhead() && failed == 0 && gone == 0 && !stopped(); }
};

// Undoes cleaning run `run`: after asking (unless `confirm` is false) with the counts, every
// archived or moved item goes back (a move, not a copy) from where its record says it is to the
// user's desktop under the name it had there, and every recycled item comes back out of the
// trash with its ".trashinfo" removed; a name taken on the desktop gets "name (2).ext". An item
// whose name on the desktop holds the very same bytes already (a restore's copy) is not brought
// back twice: the cleaned copy goes. Each item is in the journal before it is touched, so that a
// start after a kill finishes it, and gets a returned note in the log as soon as it is back.
// Cancel (after a question) and the program having to end stop it between two items.
UndoResult undoRun(global& state, std::int32_t run, Prompts& prompts, Progress& progress,
                   ShellOperations& shell, bool confirm = true);

// What an undo tells the user at its end; empty when it did not go ahead.
QString undoOutcomeText(const UndoResult& result);

// "Undo this cleaning", the same for the window, the notification and the command line: the
// undo, unless another command is under way.
class undoCommand {
public:
    undoCommand(global& state, Prompts& prompts, Progress& progress, ShellOperations& shell,
                BusyGuard& guard);
    UndoResult undo(std::int32_t run, bool confirm = true);

private:
    global& m_state;
    Prompts& m_prompts;
    Progress& m_progress;
    ShellOperations& m_shell;
    BusyGuard& m_guard;
};

} // namespace moravel
