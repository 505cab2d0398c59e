#pragma once

#include <QString>
#include <QStringList>

namespace moravel::texts {

// What the cleaning run, the clean command and the restore tell the user. Each text is defined
// here once; the window and the command line take it from here.

inline QString nothingToClean() {
    return QStringLiteral("There is nothing to clean.");
}
inline QString chooseActionFor(const QString& name) {
    return QStringLiteral("Please choose what to do with the file: \"%1\"").arg(name);
}
inline QString stopCleaningQuestion() {
    return QStringLiteral("Do you want to stop the cleaning process?");
}
inline QString cleaningFinished() {
    return QStringLiteral("Cleaning finished");
}
// "1 item", "2 items".
inline QString itemCount(int count) {
    return count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(count);
}
// What a run did, after "Cleaning finished": the items cleaned and those left as planned, then
// a sentence for each other outcome that happened.
inline QString cleaningFinishedCounts(int cleaned, int left) {
    return left == 0 ? QStringLiteral("Cleaning finished: %1 cleaned.").arg(itemCount(cleaned))
                     : QStringLiteral("Cleaning finished: %1 cleaned, %2 left on the desktop "
                                      "as planned.")
                           .arg(itemCount(cleaned), QString::number(left));
}
inline QString changedSincePlan(int count) {
    return count == 1 ? QStringLiteral("1 item had changed since the plan was made and was left "
                                       "on the desktop.")
                      : QStringLiteral("%1 items had changed since the plan was made and were "
                                       "left on the desktop.")
                            .arg(count);
}
inline QString notCleaned(int count) {
    return count == 1 ? QStringLiteral("1 item could not be cleaned.")
                      : QStringLiteral("%1 items could not be cleaned.").arg(count);
}
inline QString runStoppedPartWay(int remaining) {
    return remaining == 1
               ? QStringLiteral("The run stopped part-way: 1 item is still on the desktop.")
               : QStringLiteral("The run stopped part-way: %1 items are still on the desktop.")
                     .arg(remaining);
}
inline QString errorPrefix() {
    return QStringLiteral("Error: ");
}
inline QString logSaveErrorPrefix() {
    return QStringLiteral("Error while saving log. ");
}
inline QString whenSavingSettings() {
    return QStringLiteral(" when saving settings");
}
inline QString busy() {
    return QStringLiteral("A cleaning or a restore is under way. Please wait until it has "
                          "finished.");
}
inline QString archiveFolderNotAbsolute(const QString& folder) {
    return QStringLiteral("The archive folder \"%1\" is not a full path.").arg(folder);
}
inline QString noArchiveFolderSet() {
    return QStringLiteral("No archive folder is set. Choose one in the settings.");
}
inline QString noDestinationSet(const QString& name) {
    return QStringLiteral("\"%1\" was not moved: no folder is set for it.").arg(name);
}
// An item on the desktop that holds the archive folder or Moravel's own data.
inline QString holdsMoravelFolder(const QString& name) {
    return QStringLiteral("\"%1\" was left where it is: it holds the archive folder or "
                          "Moravel's own data.")
        .arg(name);
}
// The item on the desktop is no longer the one the plan was made for.
inline QString changedSincePlan(const QString& name) {
    return QStringLiteral("\"%1\" changed since the plan was made, so it was left on the "
                          "desktop.")
        .arg(name);
}
// The desktop folder's path leads elsewhere than to the folder the plan was read from.
inline QString desktopNotAsPlanned(const QString& folder) {
    return QStringLiteral("The desktop folder \"%1\" is no longer the folder the plan was made "
                          "for. Nothing was touched; look at the new plan and start again.")
        .arg(folder);
}
// Followed by the journal's reason, which names its file.
inline QString runStoppedForJournal(const QString& name, const QString& reason) {
    return QStringLiteral("\"%1\" was left where it is: %2 The run stopped there.")
        .arg(name, reason);
}
// What a start found of a command that a kill or a power cut had cut short.
inline QString recoveredHeading() {
    return QStringLiteral("Moravel was stopped while it was changing your files. What it had "
                          "begun is now finished or cleared away:");
}
inline QString recoveredRecorded(const QString& name, const QString& whereNow) {
    return QStringLiteral("\"%1\" is recorded in the log: %2").arg(name, whereNow);
}
inline QString recoveredCopyRemoved(const QString& folder) {
    return QStringLiteral("a half-made copy was removed from \"%1\"").arg(folder);
}
inline QString recoveredLeftOnDesktop(const QString& name) {
    return QStringLiteral("\"%1\" is still on the desktop; part of it may be gone.").arg(name);
}
inline QString recoveryFailed(const QString& reason) {
    return QStringLiteral("What Moravel was doing when it was stopped could not be finished: %1")
        .arg(reason);
}
// Followed by the reason, which names the log file.
inline QString runStoppedForLog(const QString& name, const QString& reason) {
    return QStringLiteral("\"%1\" was cleaned, but its record could not be written to the "
                          "log. %2 The run stopped there; nothing else was touched.")
        .arg(name, reason);
}
// After a run whose records could not all be written: where each of those items is now.
inline QString unrecordedItemsHeading() {
    return QStringLiteral("These items were cleaned but have no record in the log:");
}
inline QString unrecordedItem(const QString& name, const QString& whereNow) {
    return QStringLiteral("\"%1\": %2").arg(name, whereNow);
}
inline QString nowIn(const QString& folder) {
    return QStringLiteral("now in \"%1\"").arg(folder);
}
inline QString nowInTrash() {
    return QStringLiteral("moved to the trash");
}
inline QString nowDeleted() {
    return QStringLiteral("deleted");
}
inline QString destinationNotAbsolute(const QString& name, const QString& folder) {
    return QStringLiteral("\"%1\" was not moved: the folder \"%2\" is not a full path.")
        .arg(name, folder);
}
inline QString noDesktopToRestoreTo() {
    return QStringLiteral("Your desktop folder could not be found. Nothing was restored.");
}
inline QString notAnEntryName(const QString& name) {
    return QStringLiteral("\"%1\" was left where it is: its name does not name one item of the "
                          "desktop.")
        .arg(name);
}
inline QString notAPlainName(const QString& name) {
    return QStringLiteral("\"%1\" was not restored: the log does not give a plain file name "
                          "for it.")
        .arg(name);
}
// At the end of a restore.
inline QString restoredHeading(int count) {
    return count == 1 ? QStringLiteral("1 item is back on the desktop:")
                      : QStringLiteral("%1 items are back on the desktop:").arg(count);
}
// An item that came back, and the name it has on the desktop.
inline QString restoredLine(const QString& name, const QString& desktopName) {
    return QStringLiteral("\"%1\" \u2192 \"%2\"").arg(name, desktopName);
}
inline QString andMore(int count) {
    return QStringLiteral("\u2026 and %1 more.").arg(count);
}
inline QString nothingRestored() {
    return QStringLiteral("Nothing was restored.");
}
inline QString notRestored(int count) {
    return count == 1 ? QStringLiteral("1 item could not be restored.")
                      : QStringLiteral("%1 items could not be restored.").arg(count);
}
inline QString restoreStopped(int restored, int remaining) {
    return QStringLiteral("The restore stopped part-way: %1 back on the desktop, %2 not "
                          "restored.")
        .arg(itemCount(restored), itemCount(remaining));
}
inline QString notInTrash(const QString& name) {
    return QStringLiteral("\"%1\" is no longer in the trash, so it cannot be put back.").arg(name);
}
inline QString trashInfoLeft(const QString& name, const QString& info, const QString& reason) {
    return QStringLiteral("\"%1\" is back on the desktop, but its entry \"%2\" could not be "
                          "removed from the trash: %3.")
        .arg(name, info, reason);
}
inline QString restoreSourceNotAbsolute(const QString& name, const QString& folder) {
    return QStringLiteral("\"%1\" was not restored: the log gives \"%2\", which is not a full "
                          "path.")
        .arg(name, folder);
}

// The confirmation summary, one text per action.
inline QString willBeDeleted(int count) {
    return QStringLiteral("%1 items will be deleted").arg(count);
}
inline QString willBeRecycled(int count) {
    return QStringLiteral("%1 items will be moved to the recycle bin").arg(count);
}
inline QString willBeArchived(int count) {
    return QStringLiteral("%1 items will be archived").arg(count);
}
inline QString willBeMoved(int count) {
    return QStringLiteral("%1 items will be moved to the folders defined in rules").arg(count);
}
inline QString willBeLeft(int count) {
    return QStringLiteral("%1 items will be left on desktop").arg(count);
}

// Undo of a whole cleaning run.
inline QString undoQuestion(int coming, int deleted) {
    const QString back = coming == 1
                             ? QStringLiteral("1 item will come back to the desktop")
                             : QStringLiteral("%1 items will come back to the desktop").arg(coming);
    if (deleted == 0) {
        return back + QStringLiteral(".");
    }
    return back + (deleted == 1 ? QStringLiteral(", 1 was deleted and cannot.")
                                : QStringLiteral(", %1 were deleted and cannot.").arg(deleted));
}
inline QString nothingToUndo() {
    return QStringLiteral("There is no cleaning with anything left to bring back.");
}
inline QString nothingToUndoInRun(int run) {
    return QStringLiteral("Cleaning %1 has nothing left to bring back.").arg(run);
}
inline QString stopUndoQuestion() {
    return QStringLiteral("Do you want to stop the undo?");
}
inline QString notWhereRecorded(const QString& name, const QString& place) {
    return QStringLiteral("\"%1\" is no longer in %2 and cannot come back.").arg(name, place);
}
inline QString undoFinished(int returned) {
    return QStringLiteral("Undo finished: %1 back on the desktop.").arg(itemCount(returned));
}
inline QString undoNotReturned(int count) {
    return QStringLiteral("%1 could not come back.").arg(itemCount(count));
}
inline QString undoGone(int count) {
    return QStringLiteral("%1 were deleted or are gone.").arg(itemCount(count));
}
inline QString undoStopped(int remaining) {
    return QStringLiteral("The undo stopped part-way: %1 not brought back.")
        .arg(itemCount(remaining));
}
inline QString recoveredReturned(const QString& name) {
    return QStringLiteral("\"%1\" is back on the desktop.").arg(name);
}

// What an automatic cleaning and its notification say.
inline QString tidiedSummary(int cleaned, int archived, int moved, int recycled, int deleted) {
    QStringList parts;
    if (archived > 0) {
        parts << QStringLiteral("%1 archived").arg(archived);
    }
    if (moved > 0) {
        parts << QStringLiteral("%1 moved").arg(moved);
    }
    if (recycled > 0) {
        parts << QStringLiteral("%1 moved to the trash").arg(recycled);
    }
    if (deleted > 0) {
        parts << QStringLiteral("%1 deleted").arg(deleted);
    }
    const QString head = QStringLiteral("Moravel tidied %1").arg(itemCount(cleaned));
    return parts.isEmpty() ? head : head + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}
inline QString leftForYou(int count) {
    return count == 1 ? QStringLiteral("1 item was left for you")
                      : QStringLiteral("%1 items were left for you").arg(count);
}
inline QString undoneSummary(int returned) {
    return QStringLiteral("Moravel brought %1 back to the desktop").arg(itemCount(returned));
}
inline QString undoHint(int run) {
    return QStringLiteral("To put it back: moravel-cli undo %1").arg(run);
}

} // namespace moravel::texts
