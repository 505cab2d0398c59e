#pragma once

namespace moravel {

class Prompts;
class global;

// What a start found of a command that a kill, a crash or a power cut had cut short.
struct RecoveryReport {
    int recorded = 0;      // items that had left the desktop without a record: recorded now
    int copiesRemoved = 0; // half-made copies cleared away
    int finished = 0;      // moves whose copy was whole: the source was removed now
    int returned = 0;      // items an undo had brought back without a note: noted now
    bool failed = false;   // the journal could not be read or emptied; the user was told
};

// Finishes or clears away what the journal says was under way when Moravel last stopped:
// every item that left the desktop gets exactly one record, saying where it is now; a move
// whose copy was whole at its destination is finished; a half-made copy (".moravel-…part") is
// removed from the desktop, the archive and the destination folders; a trash entry whose item
// never reached the trash goes; an item an undo had brought back to the desktop gets its
// returned note (and loses its ".trashinfo"), and one whose copy was whole on the desktop is
// finished the same way. Then the journal is emptied. Runs at the start of every command
// that changes files, while the single-instance lock is held and after the log was read. The
// user is told of what was done.
RecoveryReport recoverInterruptedWork(global& state, Prompts& prompts);

} // namespace moravel
