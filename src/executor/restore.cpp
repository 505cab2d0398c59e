#include "executor/restore.h"

#include "engine/errorcontrol.h"
#include "engine/filename.h"
#include "executor/texts.h"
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
#include <QStringList>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <unistd.h>

namespace moravel {

namespace {

// How far apart the record's cleaning time and the trash's deletion date may lie: the two
// clocks are read moments apart, and a slow run or a clock change can part them more.
constexpr double matchingSeconds = 5 * 60;

// Puts a recycled item back from the trash onto the desktop: the trash entry that was at the
// item's place on the desktop, deleted closest to the record's time, goes back under the
// item's name (or a free name after it), and its ".trashinfo" goes with it, so that no trash
// tool lists it any more.
bool putBackFromTrash(const logLine& record, const QString& desktop, Prompts& prompts,
                      ShellOperations& shell, RestoreResult& result, int logIndex) {
    const QByteArray folder = QFile::encodeName(desktop);
    const QByteArray name = record.itemNameBytes();
    const TrashEntry* best = nullptr;
    double bestDistance = matchingSeconds;
    const std::vector<TrashEntry> entries = trashEntriesOf(folder + '/' + name);
    for (const TrashEntry& entry : entries) {
        const double distance =
            std::fabs(toDateTimeValue(entry.deletedAt) - record.cleanedAt) * 86400.0;
        if (distance <= bestDistance) {
            best = &entry;
            bestDistance = distance;
        }
    }
    if (best == nullptr) {
        prompts.showMessage(texts::notInTrash(record.itemName));
        return false;
    }
    Arrival arrival;
    if (!shell.shellMoveAs(best->file, folder, name, &arrival)) {
        return false;
    }
    if (::unlink(best->info.constData()) != 0 && errno != ENOENT) {
        const int reason = errno;
        prompts.showMessage(texts::trashInfoLeft(record.itemName, QFile::decodeName(best->info),
                                                 QString::fromLocal8Bit(std::strerror(reason))));
    }
    result.restored.push_back({logIndex, displayName(arrival.name)});
    return true;
}

// The selected rows from `from` on whose items have somewhere to come back from.
int restorableRowsFrom(const QList<RestoreRow>& rows, int from, const global& state) {
    int count = 0;
    for (qsizetype i = from; i < rows.size(); ++i) {
        const RestoreRow& row = rows[i];
        if (row.selected && row.logIndex >= 0 &&
            row.logIndex < static_cast<int>(state.logLines.size()) &&
            canRestore(state.logLines[static_cast<std::size_t>(row.logIndex)])) {
            ++count;
        }
    }
    return count;
}

} // namespace

bool canRestore(const logLine& record) {
    return record.performedAction == actions::Recycle || !record.destinationFolder.isEmpty();
}

namespace {

// Tells the journal of each copy made on the desktop before it is made.
class RestoreSteps final : public OperationSteps {
public:
    RestoreSteps(Journal& journal, const QByteArray& desktop) : m_journal(journal) {
        m_step.kind = JournalStep::Kind::Restore;
        m_step.folder = desktop;
    }
    bool begin() {
        m_step.token = m_journal.newToken();
        return m_journal.write(m_step);
    }
    QByteArray temporaryName() override { return m_step.temporaryName(); }
    // A copy whose hidden name is gone has taken its real name: it is the restored item.
    void copied(std::uint64_t, std::uint64_t) override {}

private:
    Journal& m_journal;
    JournalStep m_step;
};

} // namespace

RestoreResult restoreToDesktop(const QList<RestoreRow>& rows, const global& state, Prompts& prompts,
                               Progress& progress, ShellOperations& shell) {
    RestoreResult result;
    const QString desktop = desktopFolder(state.locations(), false);
    if (desktop.isEmpty()) {
        result.noDesktop = true;
        prompts.showMessage(texts::noDesktopToRestoreTo());
        return result;
    }

    // Each copy is made under a hidden name the journal knows first, so that a start after a
    // kill clears away a copy it cut short rather than leave it on the desktop.
    Journal journal;
    errorControl journalError;
    if (!journal.open(Journal::pathIn(state.locations().dataFolder()), journalError)) {
        result.refused = true;
        prompts.showMessage(journalError.message);
        return result;
    }
    RestoreSteps steps(journal, QFile::encodeName(desktop));
    shell.setSteps(&steps);
    const auto stepsDone = qScopeGuard([&] { shell.setSteps(nullptr); });

    progress.show();
    const auto count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) {
        // Both stop before the next row without a question; rows already handled stay
        // restored.
        if (progress.mustStop() || progress.cancelPressed()) {
            result.mustStop = progress.mustStop();
            result.cancelled = !result.mustStop;
            result.remaining = restorableRowsFrom(rows, i, state);
            break;
        }
        progress.setProgress(i, count);
        const RestoreRow& row = rows[i];
        if (!row.selected || row.logIndex < 0 ||
            row.logIndex >= static_cast<int>(state.logLines.size())) {
            continue;
        }
        const logLine& record = state.logLines[static_cast<std::size_t>(row.logIndex)];
        if (!canRestore(record)) {
            continue; // deleted: there is nothing to come back
        }
        const bool recycled = record.performedAction == actions::Recycle;
        const QByteArray name = record.itemNameBytes();
        // A log written by Moravel names an item without any folder part; anything else comes
        // from a hand-edited log and could reach outside the folder it was cleaned into.
        if (!isPlainFileName(name)) {
            prompts.showMessage(texts::notAPlainName(record.itemName));
            ++result.failed;
            continue;
        }
        if (!steps.begin()) {
            prompts.showMessage(logtexts::journalCannotBeWritten(
                Journal::pathIn(state.locations().dataFolder()), journal.lastError()));
            ++result.failed;
            result.remaining = restorableRowsFrom(rows, i + 1, state);
            break;
        }
        if (recycled) {
            if (putBackFromTrash(record, desktop, prompts, shell, result, row.logIndex)) {
                ++result.copied;
            } else {
                ++result.failed;
            }
            continue;
        }
        if (QDir::isRelativePath(record.destinationFolder)) {
            prompts.showMessage(
                texts::restoreSourceNotAbsolute(record.itemName, record.destinationFolder));
            ++result.failed;
            continue;
        }
        QByteArray arrived;
        if (shell.shellCopy(QFile::encodeName(record.destinationFolder) + '/' + name,
                            QFile::encodeName(desktop), &arrived)) {
            ++result.copied;
            result.restored.push_back({row.logIndex, displayName(arrived)});
        } else {
            ++result.failed;
        }
    }
    progress.hide();
    // Every copy has taken its name or been cleared away: nothing is left to finish.
    journal.clear();
    return result;
}

QString restoreSummary(const RestoreResult& result, const global& state, int maxLines) {
    if (result.refused || result.noDesktop) {
        return {};
    }
    QStringList lines;
    const auto count = static_cast<int>(result.restored.size());
    if (count == 0) {
        lines << texts::nothingRestored();
    } else {
        lines << texts::restoredHeading(count);
        for (int i = 0; i < count && i < maxLines; ++i) {
            const RestoredItem& item = result.restored[static_cast<std::size_t>(i)];
            const bool known =
                item.logIndex >= 0 && item.logIndex < static_cast<int>(state.logLines.size());
            const QString name =
                known ? state.logLines[static_cast<std::size_t>(item.logIndex)].itemName
                      : item.desktopName;
            lines << texts::restoredLine(name, item.desktopName);
        }
        if (count > maxLines) {
            lines << texts::andMore(count - maxLines);
        }
    }
    if (result.failed > 0) {
        lines << texts::notRestored(result.failed);
    }
    if (result.stopped()) {
        lines << texts::restoreStopped(static_cast<int>(result.restored.size()), result.remaining);
    }
    return lines.join(u'\n');
}

} // namespace moravel
