#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace moravel::texts {

// What the cleaning run, the clean command and the restore tell the user. Each text is defined
// here once; the window and the command line take it from here. Counts use plural forms: the
// source text is the English plural, the English catalogue gives the singular.

inline QString nothingToClean() {
    return QCoreApplication::translate("Executor", "There is nothing to clean.");
}
inline QString chooseActionFor(const QString& name) {
    return QCoreApplication::translate("Executor", "Please choose what to do with the file: \"%1\"")
        .arg(name);
}
inline QString stopCleaningQuestion() {
    return QCoreApplication::translate("Executor", "Do you want to stop the cleaning process?");
}
inline QString cleaningFinished() {
    return QCoreApplication::translate("Executor", "Cleaning finished");
}
// "1 item", "2 items".
inline QString itemCount(int count) {
    return QCoreApplication::translate("Executor", "%n items", nullptr, count);
}
// What a run did, after "Cleaning finished": the items cleaned and those left as planned, then
// a sentence for each other outcome that happened.
inline QString cleaningFinishedCounts(int cleaned, int left) {
    //: %1 is a number of items, as "3 items".
    return left == 0 ? QCoreApplication::translate("Executor", "Cleaning finished: %1 cleaned.")
                           .arg(itemCount(cleaned))
                     //: %1 is a number of items, as "3 items"; %2 a number.
                     : QCoreApplication::translate("Executor",
                                                   "Cleaning finished: %1 cleaned, %2 left on the "
                                                   "desktop as planned.")
                           .arg(itemCount(cleaned), QString::number(left));
}
inline QString changedSincePlan(int count) {
    return QCoreApplication::translate("Executor",
                                       "%n items had changed since the plan was made and were "
                                       "left on the desktop.",
                                       nullptr, count);
}
inline QString notCleaned(int count) {
    return QCoreApplication::translate("Executor", "%n items could not be cleaned.", nullptr,
                                       count);
}
inline QString runStoppedPartWay(int remaining) {
    return QCoreApplication::translate(
        "Executor", "The run stopped part-way: %n items are still on the desktop.", nullptr,
        remaining);
}
inline QString errorPrefix() {
    return QCoreApplication::translate("Executor", "Error: ");
}
inline QString logSaveErrorPrefix() {
    return QCoreApplication::translate("Executor", "Error while saving log. ");
}
inline QString whenSavingSettings() {
    return QCoreApplication::translate("Executor", " when saving settings");
}
inline QString busy() {
    return QCoreApplication::translate(
        "Executor", "A cleaning or a restore is under way. Please wait until it has "
                    "finished.");
}
inline QString archiveFolderNotAbsolute(const QString& folder) {
    return QCoreApplication::translate("Executor", "The archive folder \"%1\" is not a full path.")
        .arg(folder);
}
inline QString noArchiveFolderSet() {
    return QCoreApplication::translate("Executor",
                                       "No archive folder is set. Choose one in the settings.");
}
inline QString noDestinationSet(const QString& name) {
    return QCoreApplication::translate("Executor", "\"%1\" was not moved: no folder is set for it.")
        .arg(name);
}
// An item on the desktop that holds the archive folder or Moravel's own data.
inline QString holdsMoravelFolder(const QString& name) {
    return QCoreApplication::translate(
               "Executor", "\"%1\" was left where it is: it holds the archive folder or "
                           "Moravel's own data.")
        .arg(name);
}
// The item on the desktop is no longer the one the plan was made for.
inline QString changedSincePlan(const QString& name) {
    return QCoreApplication::translate(
               "Executor", "\"%1\" changed since the plan was made, so it was left on the "
                           "desktop.")
        .arg(name);
}
// The desktop folder's path leads elsewhere than to the folder the plan was read from.
inline QString desktopNotAsPlanned(const QString& folder) {
    return QCoreApplication::translate(
               "Executor", "The desktop folder \"%1\" is no longer the folder the plan was made "
                           "for. Nothing was touched; look at the new plan and start again.")
        .arg(folder);
}
// Followed by the journal's reason, which names its file.
inline QString runStoppedForJournal(const QString& name, const QString& reason) {
    return QCoreApplication::translate("Executor",
                                       "\"%1\" was left where it is: %2 The run stopped there.")
        .arg(name, reason);
}
// What a start found of a command that a kill or a power cut had cut short.
inline QString recoveredHeading() {
    return QCoreApplication::translate(
        "Executor", "Moravel was stopped while it was changing your files. What it had "
                    "begun is now finished or cleared away:");
}
inline QString recoveredRecorded(const QString& name, const QString& whereNow) {
    return QCoreApplication::translate("Executor", "\"%1\" is recorded in the log: %2")
        .arg(name, whereNow);
}
inline QString recoveredCopyRemoved(const QString& folder) {
    return QCoreApplication::translate("Executor", "a half-made copy was removed from \"%1\"")
        .arg(folder);
}
inline QString recoveredLeftOnDesktop(const QString& name) {
    return QCoreApplication::translate("Executor",
                                       "\"%1\" is still on the desktop; part of it may be gone.")
        .arg(name);
}
inline QString recoveryFailed(const QString& reason) {
    return QCoreApplication::translate(
               "Executor", "What Moravel was doing when it was stopped could not be finished: %1")
        .arg(reason);
}
// Followed by the reason, which names the log file.
inline QString runStoppedForLog(const QString& name, const QString& reason) {
    return QCoreApplication::translate(
               "Executor", "\"%1\" was cleaned, but its record could not be written to the "
                           "log. %2 The run stopped there; nothing else was touched.")
        .arg(name, reason);
}
// After a run whose records could not all be written: where each of those items is now.
inline QString unrecordedItemsHeading() {
    return QCoreApplication::translate("Executor",
                                       "These items were cleaned but have no record in the log:");
}
inline QString unrecordedItem(const QString& name, const QString& whereNow) {
    return QCoreApplication::translate("Executor", "\"%1\": %2").arg(name, whereNow);
}
inline QString nowIn(const QString& folder) {
    return QCoreApplication::translate("Executor", "now in \"%1\"").arg(folder);
}
inline QString nowInTrash() {
    return QCoreApplication::translate("Executor", "moved to the trash");
}
inline QString nowDeleted() {
    return QCoreApplication::translate("Executor", "deleted");
}
inline QString destinationNotAbsolute(const QString& name, const QString& folder) {
    return QCoreApplication::translate(
               "Executor", "\"%1\" was not moved: the folder \"%2\" is not a full path.")
        .arg(name, folder);
}
inline QString noDesktopToRestoreTo() {
    return QCoreApplication::translate(
        "Executor", "Your desktop folder could not be found. Nothing was restored.");
}
inline QString notAnEntryName(const QString& name) {
    return QCoreApplication::translate(
               "Executor", "\"%1\" was left where it is: its name does not name one item of the "
                           "desktop.")
        .arg(name);
}
inline QString notAPlainName(const QString& name) {
    return QCoreApplication::translate(
               "Executor", "\"%1\" was not restored: the log does not give a plain file name "
                           "for it.")
        .arg(name);
}
// At the end of a restore.
inline QString restoredHeading(int count) {
    return QCoreApplication::translate("Executor", "%n items are back on the desktop:", nullptr,
                                       count);
}
// An item that came back, and the name it has on the desktop.
inline QString restoredLine(const QString& name, const QString& desktopName) {
    return QCoreApplication::translate("Executor", "\"%1\" → \"%2\"").arg(name, desktopName);
}
// Ends a list that shows only its first lines.
inline QString andMore(int count) {
    return QCoreApplication::translate("Executor", "… and %n more.", nullptr, count);
}
inline QString nothingRestored() {
    return QCoreApplication::translate("Executor", "Nothing was restored.");
}
inline QString notRestored(int count) {
    return QCoreApplication::translate("Executor", "%n items could not be restored.", nullptr,
                                       count);
}
inline QString restoreStopped(int restored, int remaining) {
    return QCoreApplication::translate(
               "Executor", "The restore stopped part-way: %1 back on the desktop, %2 not "
                           "restored.")
        .arg(itemCount(restored), itemCount(remaining));
}
inline QString notInTrash(const QString& name) {
    return QCoreApplication::translate(
               "Executor", "\"%1\" is no longer in the trash, so it cannot be put back.")
        .arg(name);
}
inline QString trashInfoLeft(const QString& name, const QString& info, const QString& reason) {
    return QCoreApplication::translate(
               "Executor", "\"%1\" is back on the desktop, but its entry \"%2\" could not be "
                           "removed from the trash: %3.")
        .arg(name, info, reason);
}
inline QString restoreSourceNotAbsolute(const QString& name, const QString& folder) {
    return QCoreApplication::translate(
               "Executor", "\"%1\" was not restored: the log gives \"%2\", which is not a full "
                           "path.")
        .arg(name, folder);
}

// The confirmation summary, one text per action.
inline QString willBeDeleted(int count) {
    return QCoreApplication::translate("Executor", "%n items will be deleted", nullptr, count);
}
inline QString willBeRecycled(int count) {
    return QCoreApplication::translate("Executor", "%n items will be moved to the recycle bin",
                                       nullptr, count);
}
inline QString willBeArchived(int count) {
    return QCoreApplication::translate("Executor", "%n items will be archived", nullptr, count);
}
inline QString willBeMoved(int count) {
    return QCoreApplication::translate(
        "Executor", "%n items will be moved to the folders defined in rules", nullptr, count);
}
inline QString willBeLeft(int count) {
    return QCoreApplication::translate("Executor", "%n items will be left on desktop", nullptr,
                                       count);
}

// Undo of a whole cleaning run.
inline QString undoQuestion(int coming, int deleted) {
    if (deleted == 0) {
        return QCoreApplication::translate("Executor", "%n items will come back to the desktop.",
                                           nullptr, coming);
    }
    //: %1 is "N items will come back to the desktop"; %n counts the deleted items.
    return QCoreApplication::translate("Executor", "%1, %n were deleted and cannot.", nullptr,
                                       deleted)
        .arg(QCoreApplication::translate("Executor", "%n items will come back to the desktop",
                                         nullptr, coming));
}
inline QString nothingToUndo() {
    return QCoreApplication::translate("Executor",
                                       "There is no cleaning with anything left to bring back.");
}
inline QString nothingToUndoInRun(int run) {
    return QCoreApplication::translate("Executor", "Cleaning %1 has nothing left to bring back.")
        .arg(run);
}
inline QString stopUndoQuestion() {
    return QCoreApplication::translate("Executor", "Do you want to stop the undo?");
}
inline QString notWhereRecorded(const QString& name, const QString& place) {
    return QCoreApplication::translate("Executor",
                                       "\"%1\" is no longer in %2 and cannot come back.")
        .arg(name, place);
}
inline QString undoFinished(int returned) {
    return QCoreApplication::translate("Executor", "Undo finished: %1 back on the desktop.")
        .arg(itemCount(returned));
}
inline QString undoNotReturned(int count) {
    return QCoreApplication::translate("Executor", "%1 could not come back.").arg(itemCount(count));
}
inline QString undoGone(int count) {
    return QCoreApplication::translate("Executor", "%1 were deleted or are gone.")
        .arg(itemCount(count));
}
inline QString undoStopped(int remaining) {
    return QCoreApplication::translate("Executor",
                                       "The undo stopped part-way: %1 not brought back.")
        .arg(itemCount(remaining));
}
inline QString recoveredReturned(const QString& name) {
    return QCoreApplication::translate("Executor", "\"%1\" is back on the desktop.").arg(name);
}

// What an automatic cleaning and its notification say.
inline QString tidiedSummary(int cleaned, int archived, int moved, int recycled, int deleted) {
    QStringList parts;
    if (archived > 0) {
        parts << QCoreApplication::translate("Executor", "%n archived", nullptr, archived);
    }
    if (moved > 0) {
        parts << QCoreApplication::translate("Executor", "%n moved", nullptr, moved);
    }
    if (recycled > 0) {
        parts << QCoreApplication::translate("Executor", "%n moved to the trash", nullptr,
                                             recycled);
    }
    if (deleted > 0) {
        parts << QCoreApplication::translate("Executor", "%n deleted", nullptr, deleted);
    }
    //: %1 is a number of items, as "3 items".
    const QString head =
        QCoreApplication::translate("Executor", "Moravel tidied %1").arg(itemCount(cleaned));
    if (parts.isEmpty()) {
        return head;
    }
    //: %1 is "Moravel tidied N items", %2 the list of what was done, as "2 archived, 1 moved".
    return QCoreApplication::translate("Executor", "%1: %2")
        .arg(head, parts.join(QStringLiteral(", ")));
}
inline QString leftForYou(int count) {
    return QCoreApplication::translate("Executor", "%n items were left for you", nullptr, count);
}
inline QString undoneSummary(int returned) {
    return QCoreApplication::translate("Executor", "Moravel brought %1 back to the desktop")
        .arg(itemCount(returned));
}
inline QString undoHint(int run) {
    return QCoreApplication::translate("Executor", "To put it back: moravel-cli undo %1").arg(run);
}

// The update check and "Feedback and support".
inline QString newerVersionQuestion() {
    return QCoreApplication::translate(
        "Executor", "There is a newer version of Moravel. Do you want to download it it?");
}
inline QString noSupportSite() {
    return QCoreApplication::translate(
        "Executor", "This build of Moravel names no support site, so there is no "
                    "feedback page to open.");
}
inline QString pageNotOpened(const QString& address) {
    return QCoreApplication::translate("Executor", "No web browser could open the page %1")
        .arg(address);
}

} // namespace moravel::texts
