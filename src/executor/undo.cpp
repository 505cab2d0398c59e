#include "executor/undo.h"

#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "engine/filename.h"
#include "engine/task.h"
#include "executor/busyguard.h"
#include "executor/journalsteps.h"
#include "executor/recovery.h"
#include "executor/restore.h"
#include "executor/texts.h"
#include "platform/filetree.h"
#include "platform/locations.h"
#include "platform/prompts.h"
#include "platform/shelloperations.h"
#include "platform/trash.h"
#include "storage/global.h"
#include "storage/journal.h"
#include "storage/logtexts.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace moravel {

namespace {

// How far apart a recycled item's record and the trash's deletion date may lie (as for a
// restore: the two clocks are read moments apart).
constexpr double matchingSeconds = 5 * 60;

// Whether `a`, still the very file `aStatus` describes, and the regular file `b` hold the same
// bytes. Both are opened by their bytes, links not followed, and compared as opened.
bool sameBytes(const QByteArray& a, const struct stat& aStatus, const QByteArray& b) {
    const filetree::Fd first(::open(a.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    const filetree::Fd second(::open(b.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat firstStatus {};
    struct stat secondStatus {};
    if (!first.valid() || !second.valid() || ::fstat(first.get(), &firstStatus) != 0 ||
        ::fstat(second.get(), &secondStatus) != 0 || !S_ISREG(firstStatus.st_mode) ||
        !S_ISREG(secondStatus.st_mode) ||
        EntryIdentity::of(firstStatus) != EntryIdentity::of(aStatus) ||
        firstStatus.st_size != secondStatus.st_size ||
        EntryIdentity::of(firstStatus).sameObject(EntryIdentity::of(secondStatus))) {
        return false;
    }
    QFile one;
    QFile other;
    if (!one.open(first.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle) ||
        !other.open(second.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        return false;
    }
    constexpr qint64 chunk = 256 * 1024;
    while (!one.atEnd()) {
        const QByteArray bytes = one.read(chunk);
        if (bytes.isEmpty() || bytes != other.read(bytes.size())) {
            return false;
        }
    }
    return other.atEnd();
}

// Tells the journal of the steps of the item under way, as a cleaning run does.
class UndoSteps final : public JournalSteps {
public:
    using JournalSteps::JournalSteps;
    // The desktop holds the item's bytes under its name already (a restore's copy): bringing it
    // too would only make "name (2)", so the item goes from where it is, which is the archive,
    // a Move-to folder or the trash, never the desktop. The journal learns it first, so that a
    // kill after the removal still ends with the item marked returned.
    bool settleTakenName(const QByteArray& source, const struct stat& status, int folderFd,
                         const QByteArray& name) override {
        if (!sameBytes(source, status, entryOf(folderFd, name))) {
            return false;
        }
        JournalStep duplicate = step;
        duplicate.duplicate = true;
        if (!m_journal.write(duplicate)) {
            return false;
        }
        // The source lies outside the desktop (the archive, a Move-to folder, the trash), where
        // no folder is held open for the run: it is reached by its path, and removed only while
        // it is still the file whose bytes were compared.
        struct stat now {};
        if (::lstat(source.constData(), &now) != 0) {
            return errno == ENOENT;
        }
        if (EntryIdentity::of(now) != EntryIdentity::of(status)) {
            return false;
        }
        return ::unlink(source.constData()) == 0 || errno == ENOENT;
    }
};

// The trash entry of a recycled item: the one that was at the item's place on the desktop,
// deleted closest to the record's time.
std::optional<TrashEntry> trashEntryOf(const logLine& record, const QByteArray& desktop) {
    std::optional<TrashEntry> best;
    double bestDistance = matchingSeconds;
    for (const TrashEntry& entry : trashEntriesOf(desktop + '/' + record.itemNameBytes())) {
        const double distance =
            std::fabs(toDateTimeValue(entry.deletedAt) - record.cleanedAt) * 86400.0;
        if (distance <= bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return best;
}

void splitPath(const QByteArray& path, QByteArray& folder, QByteArray& name) {
    const qsizetype slash = path.lastIndexOf('/');
    folder = slash > 0 ? path.left(slash) : QByteArray("/");
    name = path.mid(slash + 1);
}

} // namespace

bool canUndo(const logLine& record) {
    return !record.returned && canRestore(record);
}

namespace {
// Whether an undo of its run brings the record's item back.
bool comesBackWithRun(const logLine& record) {
    return record.performedAction != actions::Delete && canUndo(record);
}
} // namespace

UndoPlan planUndo(const global& state, std::int32_t run) {
    UndoPlan plan;
    plan.run = run;
    for (std::size_t i = 0; i < state.logLines.size(); ++i) {
        const logLine& record = state.logLines[i];
        if (record.operationNumber != run) {
            continue;
        }
        if (record.performedAction == actions::Delete) {
            ++plan.deleted;
        } else if (comesBackWithRun(record)) {
            plan.records.push_back(static_cast<int>(i));
        }
    }
    return plan;
}

bool canUndoRun(const global& state, std::int32_t run) {
    return std::any_of(state.logLines.begin(), state.logLines.end(), [run](const logLine& record) {
        return record.operationNumber == run && comesBackWithRun(record);
    });
}

std::int32_t newestUndoableRun(const global& state) {
    std::int32_t newest = 0;
    bool found = false;
    for (const auto& record : state.logLines) {
        if (canUndo(record) && (!found || record.operationNumber > newest)) {
            newest = record.operationNumber;
            found = true;
        }
    }
    return newest;
}

UndoResult undoRun(global& state, std::int32_t run, Prompts& prompts, Progress& progress,
                   ShellOperations& shell, bool confirm) {
    UndoResult result;
    result.run = run;
    errorControl error;
    // Each item that comes back gets its note in the log at once: without a log that takes
    // them, nothing moves.
    if (!state.openLog(error)) {
        result.refused = true;
        prompts.showMessage(texts::errorPrefix() + error.message);
        return result;
    }
    // What a run, a restore or an undo cut short by a kill had begun is finished first.
    recoverInterruptedWork(state, prompts);
    const UndoPlan plan = planUndo(state, run);
    result.planned = static_cast<int>(plan.records.size());
    result.deleted = plan.deleted;
    if (plan.isEmpty()) {
        result.nothingToDo = true;
        prompts.showMessage(texts::nothingToUndoInRun(run));
        return result;
    }
    const QString desktop = desktopFolder(state.locations(), false);
    if (desktop.isEmpty()) {
        result.noDesktop = true;
        prompts.showMessage(texts::noDesktopToRestoreTo());
        return result;
    }
    if (confirm && !prompts.confirmYesNo(texts::undoQuestion(result.planned, result.deleted))) {
        result.declined = true;
        return result;
    }
    Journal journal;
    if (!journal.open(Journal::pathIn(state.locations().dataFolder()), error)) {
        result.refused = true;
        prompts.showMessage(error.message);
        return result;
    }
    const QByteArray desktopBytes = QFile::encodeName(desktop);
    UndoSteps steps(journal);
    shell.setSteps(&steps);
    const auto stepsDone = qScopeGuard([&] { shell.setSteps(nullptr); });

    progress.show();
    const auto count = static_cast<int>(plan.records.size());
    for (int j = 0; j < count; ++j) {
        progress.setProgress(j, count);
        if (progress.mustStop()) {
            result.mustStop = true;
            result.remaining = count - j;
            break;
        }
        if (progress.cancelPressed()) {
            if (!prompts.confirmYesNo(texts::stopUndoQuestion())) {
                progress.clearCancel();
            } else {
                result.cancelled = true;
                result.remaining = count - j;
                break;
            }
        }
        const auto index = static_cast<std::size_t>(plan.records[static_cast<std::size_t>(j)]);
        const logLine& record = state.logLines[index];
        const QByteArray name = record.itemNameBytes();
        const bool recycled = record.performedAction == actions::Recycle;
        // A log written by Moravel names an item without any folder part; anything else comes
        // from a hand-edited log and could reach outside the folder it was cleaned into.
        if (!isPlainFileName(name)) {
            prompts.showMessage(texts::notAPlainName(record.itemName));
            ++result.failed;
            continue;
        }
        // The name it had on the desktop: a name given on arrival goes back to what it was.
        const QByteArray wanted =
            isPlainFileName(record.originalName()) ? record.originalName() : name;
        QByteArray source;
        QByteArray trashInfo;
        if (recycled) {
            const std::optional<TrashEntry> entry = trashEntryOf(record, desktopBytes);
            if (!entry) {
                prompts.showMessage(texts::notInTrash(record.itemName));
                ++result.gone;
                continue;
            }
            source = entry->file;
            trashInfo = entry->info;
        } else {
            if (QDir::isRelativePath(record.destinationFolder)) {
                prompts.showMessage(
                    texts::restoreSourceNotAbsolute(record.itemName, record.destinationFolder));
                ++result.failed;
                continue;
            }
            source = QFile::encodeName(record.destinationFolder) + '/' + name;
        }
        struct stat status {};
        if (::lstat(source.constData(), &status) != 0) {
            prompts.showMessage(texts::notWhereRecorded(record.itemName, record.destinationFolder));
            ++result.gone;
            continue;
        }

        JournalStep& step = steps.step;
        step = JournalStep();
        step.kind = JournalStep::Kind::Undo;
        step.token = journal.newToken();
        step.run = record.operationNumber;
        step.action = record.performedAction;
        step.device = static_cast<std::uint64_t>(status.st_dev);
        step.inode = static_cast<std::uint64_t>(status.st_ino);
        splitPath(source, step.folder, step.name);
        step.destination = desktop;
        step.cleanedAt = record.cleanedAt;
        step.recordName = name;
        step.recordFolder = record.destinationFolder;
        if (!journal.write(step)) {
            prompts.showMessage(logtexts::journalCannotBeWritten(
                Journal::pathIn(state.locations().dataFolder()), journal.lastError()));
            ++result.failed;
            result.remaining = count - j - 1;
            result.cancelled = true;
            break;
        }
        Arrival arrival;
        if (!shell.shellMoveAs(source, desktopBytes, wanted, &arrival)) {
            ++result.failed;
            continue;
        }
        const QByteArray arrived = arrival.name;
        // What any trash tool would still list goes with the item.
        if (!trashInfo.isEmpty()) {
            ::unlink(trashInfo.constData());
        }
        result.returned.push_back({static_cast<int>(index), displayName(arrived)});
        if (!state.logReturned(index, state.clock().nowValue())) {
            // The item is back but its note is not in the log: nothing more moves until it is.
            prompts.showMessage(texts::runStoppedForLog(record.itemName, state.logWriteFailure()));
            result.remaining = count - j - 1;
            result.cancelled = true;
            break;
        }
    }
    shell.setSteps(nullptr);
    progress.hide();
    // The journal's lines are finished with once every note is durable.
    errorControl ignored;
    if (state.writeLog(ignored)) {
        journal.clear();
    }
    journal.close();
    return result;
}

QString undoOutcomeText(const UndoResult& result) {
    if (!result.wentAhead()) {
        return {};
    }
    QString text = texts::undoFinished(static_cast<int>(result.returned.size()));
    if (result.failed > 0) {
        text += u' ' + texts::undoNotReturned(result.failed);
    }
    if (result.gone + result.deleted > 0) {
        text += u' ' + texts::undoGone(result.gone + result.deleted);
    }
    if (result.stopped()) {
        text += u' ' + texts::undoStopped(result.remaining);
    }
    return text;
}

undoCommand::undoCommand(global& state, Prompts& prompts, Progress& progress,
                         ShellOperations& shell, BusyGuard& guard)
    : m_state(state), m_prompts(prompts), m_progress(progress), m_shell(shell), m_guard(guard) {}

UndoResult undoCommand::undo(std::int32_t run, bool confirm) {
    const BusyGuard::Scope scope(m_guard, m_prompts);
    if (!scope.entered()) {
        UndoResult refused;
        refused.run = run;
        refused.refused = true;
        return refused;
    }
    return undoRun(m_state, run, m_prompts, m_progress, m_shell, confirm);
}

} // namespace moravel
