#pragma once

#include <QList>
#include <QString>

#include <vector>

namespace moravel {

class Locations;
class Progress;
class Prompts;
class ShellOperations;
class global;
class logLine;

// One row of the list of cleaned items: the index of its record in the log, and whether the
// user selected it.
struct RestoreRow {
    int logIndex = -1;
    bool selected = false;
};

// An item that came back: its record, and the name it has on the desktop now.
struct RestoredItem {
    int logIndex = -1;
    QString desktopName;
};

struct RestoreResult {
    int copied = 0; // copied back, or put back from the trash
    std::vector<RestoredItem> restored;
    int failed = 0;         // the copy failed, or the record was passed over with a message
    bool noDesktop = false; // the desktop lookup failed: nothing was copied
    bool cancelled = false; // the user pressed Cancel (Ctrl-C)
    bool mustStop = false;  // the program must end (logout, SIGTERM, SIGHUP, "Exit")
    // Selected items with something to bring back that the restore did not reach because it
    // stopped part-way.
    int remaining = 0;
    bool refused = false; // another command was under way: nothing was done

    bool stopped() const { return cancelled || mustStop; }
    // Every selected item that could come back came back.
    bool succeeded() const { return !refused && !noDesktop && failed == 0 && !stopped(); }
};

// Whether the record's item has somewhere to come back from: recycled or moved somewhere, not
// deleted.
bool canRestore(const logLine& record);

// Copies the items of the selected rows back to the user's own desktop, walking the rows in
// their order with the progress shown; Cancel, and the program having to end, stop it before
// the next row. The items also stay
// where they were cleaned to, and the log is not changed. A recycled item is moved back out of
// the trash while the trash still holds it (else the user is told); deleted items have nowhere
// to come back from and are passed over without a word.
RestoreResult restoreToDesktop(const QList<RestoreRow>& rows, const global& state, Prompts& prompts,
                               Progress& progress, ShellOperations& shell);

// What a restore tells the user at its end: each item that came back as "name" → "name on the
// desktop" (at most `maxLines` of them, then how many more), how many could not be restored,
// and how many were not reached when it stopped part-way. Empty after a refusal or without a
// desktop (the user was told already).
QString restoreSummary(const RestoreResult& result, const global& state, int maxLines);

} // namespace moravel
