#pragma once

#include <cstdint>

namespace moravel {

class CliEnvironment;
class global;
struct UndoResult;
struct AutoCleanOutcome;
struct CleanOutcome;

// The desktop notification after a run or an undo from the command line, sent only when a
// session bus is there (a cron job or a bare console has none, and nothing is shown then). The
// command ends right after, so the notification offers no actions: its text says how to undo.
void notifyAfterClean(CliEnvironment& env, const global& state, const CleanOutcome& outcome,
                      int leftForPerson);
void notifyAfterUndo(CliEnvironment& env, const global& state, const UndoResult& result);

} // namespace moravel
