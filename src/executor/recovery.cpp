#include "executor/recovery.h"

#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "executor/texts.h"
#include "platform/filetree.h"
#include "platform/locations.h"
#include "platform/prompts.h"
#include "platform/trash.h"
#include "storage/global.h"
#include "storage/journal.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace moravel {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

bool exists(const QByteArray& path, struct stat* status = nullptr) {
    struct stat ignored {};
    return ::lstat(path.constData(), status != nullptr ? status : &ignored) == 0;
}

// The name of the entry of `folder` that is the object `device`/`inode`; empty when none is.
QByteArray entryWithIdentity(const QByteArray& folder, std::uint64_t device, std::uint64_t inode) {
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.constData()));
    if (!dir) {
        return {};
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        if (static_cast<std::uint64_t>(entry->d_ino) != inode) {
            continue;
        }
        struct stat status {};
        if (::fstatat(::dirfd(dir.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            static_cast<std::uint64_t>(status.st_dev) == device &&
            static_cast<std::uint64_t>(status.st_ino) == inode) {
            return QByteArray(entry->d_name);
        }
    }
    return {};
}

bool isRecorded(const global& state, const JournalStep& step, const QByteArray& name,
                const QString& destination) {
    for (auto it = state.logLines.rbegin(); it != state.logLines.rend(); ++it) {
        const logLine& record = *it;
        if (record.operationNumber == step.run && record.performedAction == step.action &&
            record.destinationFolder == destination && record.itemNameBytes() == name) {
            return true;
        }
    }
    return false;
}

class Recovery {
public:
    Recovery(global& state) : m_state(state) {}

    // `copy` is the Copied step of a move to another file system, when there was one.
    void clean(const JournalStep& step, const JournalStep* copy) {
        const QByteArray source = step.folder + '/' + step.name;
        const QByteArray destination = QFile::encodeName(step.destination);
        const bool moves = step.action == actions::Archive || step.action == actions::MoveToFolder;
        QByteArray placedName;
        if (moves && !destination.isEmpty()) {
            removeCopy(destination + '/' + step.temporaryName(), step.destination);
            // A whole copy that took its real name before the kill.
            if (copy != nullptr) {
                placedName = entryWithIdentity(destination, copy->device, copy->inode);
            }
        }
        struct stat status {};
        const bool atSource = exists(source, &status) &&
                              static_cast<std::uint64_t>(status.st_dev) == step.device &&
                              static_cast<std::uint64_t>(status.st_ino) == step.inode;
        if (atSource) {
            stillOnDesktop(step, source, status, placedName);
            return;
        }
        switch (step.action) {
        case actions::Archive:
        case actions::MoveToFolder: {
            QByteArray arrived = placedName;
            if (arrived.isEmpty()) {
                arrived = entryWithIdentity(destination, step.device, step.inode);
            }
            if (!arrived.isEmpty()) {
                record(step, arrived, step.destination, texts::nowIn(step.destination));
            }
            break;
        }
        case actions::Recycle:
            if (trashEntryByIdentity(source, step.device, step.inode)) {
                record(step, step.name, {}, texts::nowInTrash());
            }
            break;
        case actions::Delete:
            record(step, step.name, {}, texts::nowDeleted());
            break;
        case actions::Leave:
        case actions::Ask:
        case actions::NotChosen:
            break; // never journaled
        }
    }

    // An item on its way back to the desktop; `copy` as for clean().
    void undo(const JournalStep& step, const JournalStep* copy) {
        const QByteArray source = step.folder + '/' + step.name;
        const QByteArray desktop = QFile::encodeName(step.destination);
        removeCopy(desktop + '/' + step.temporaryName(), step.destination);
        QByteArray placedName;
        if (copy != nullptr) {
            placedName = entryWithIdentity(desktop, copy->device, copy->inode);
        }
        struct stat status {};
        const bool atSource = exists(source, &status) &&
                              static_cast<std::uint64_t>(status.st_dev) == step.device &&
                              static_cast<std::uint64_t>(status.st_ino) == step.inode;
        if (atSource) {
            if (placedName.isEmpty()) {
                return; // it never left: the undo did not reach it
            }
            // The copy is whole on the desktop: the move back the person confirmed is finished.
            filetree::Failure failure;
            if (!filetree::removeItem(AT_FDCWD, source, false, failure)) {
                lines += texts::recoveredLeftOnDesktop(QFile::decodeName(placedName));
                return;
            }
            ++report.finished;
        } else if (placedName.isEmpty() && !step.duplicate &&
                   entryWithIdentity(desktop, step.device, step.inode).isEmpty()) {
            return; // neither here nor there: nothing came back
        }
        if (step.action == actions::Recycle) {
            // The item left the trash's "files": its ".trashinfo" goes too.
            const qsizetype slash = step.folder.lastIndexOf('/');
            if (slash > 0) {
                ::unlink(
                    (step.folder.left(slash) + "/info/" + step.name + ".trashinfo").constData());
            }
        }
        const int index =
            m_state.findUnreturnedRecord(step.run, step.action, step.recordName, step.recordFolder);
        if (index >= 0) {
            m_state.logReturned(static_cast<std::size_t>(index), m_state.clock().nowValue());
            ++report.returned;
            lines += texts::recoveredReturned(QFile::decodeName(step.recordName));
        }
    }

    void restore(const JournalStep& step) {
        removeCopy(step.folder + '/' + step.temporaryName(), QFile::decodeName(step.folder));
    }

    RecoveryReport report;
    QStringList lines;

private:
    // The item is still where the plan found it.
    void stillOnDesktop(const JournalStep& step, const QByteArray& source,
                        const struct stat& status, const QByteArray& placedName) {
        if (!placedName.isEmpty()) {
            // The copy is whole at its destination and part of the source may be gone already:
            // the move the person confirmed is finished.
            filetree::Failure failure;
            if (filetree::removeItem(AT_FDCWD, source, false, failure)) {
                ++report.finished;
                record(step, placedName, step.destination, texts::nowIn(step.destination));
            } else {
                lines += texts::recoveredLeftOnDesktop(QFile::decodeName(step.name));
            }
            return;
        }
        if (step.action == actions::Recycle) {
            removeOrphanTrashInfo(step.name);
        } else if (step.action == actions::Delete && S_ISDIR(status.st_mode)) {
            lines += texts::recoveredLeftOnDesktop(QFile::decodeName(step.name));
        }
    }

    // The trash's info file is written before the item follows it: a kill between the two (or
    // while it was being written) leaves an info file whose item never arrived. Such a file
    // stands for nothing, and every trash tool would list it; the one named after this item
    // (its name, or the shortened name the trash gives a long one, with a number when taken)
    // goes.
    static void removeOrphanTrashInfo(const QByteArray& itemName) {
        const QByteArray trash = homeTrash();
        if (trash.isEmpty()) {
            return;
        }
        const QByteArray infoFolder = trash + "/info";
        const QByteArray prefix = itemName.left(std::min<qsizetype>(itemName.size(), 32));
        const QByteArray suffix = ".trashinfo";
        const std::unique_ptr<DIR, DirCloser> dir(::opendir(infoFolder.constData()));
        if (!dir) {
            return;
        }
        std::vector<QByteArray> orphans;
        while (const dirent* entry = ::readdir(dir.get())) {
            const QByteArray name(entry->d_name);
            if (!name.endsWith(suffix) || !name.startsWith(prefix)) {
                continue;
            }
            const QByteArray base = name.chopped(suffix.size());
            if (!exists(trash + "/files/" + base)) {
                orphans.push_back(infoFolder + '/' + name);
            }
        }
        for (const QByteArray& orphan : orphans) {
            ::unlink(orphan.constData());
        }
    }

    void removeCopy(const QByteArray& copy, const QString& folder) {
        if (!exists(copy)) {
            return;
        }
        filetree::Failure failure;
        if (filetree::removeItem(AT_FDCWD, copy, true, failure)) {
            ++report.copiesRemoved;
            lines += texts::recoveredCopyRemoved(folder);
        }
    }

    void record(const JournalStep& step, const QByteArray& name, const QString& destination,
                const QString& whereNow) {
        if (isRecorded(m_state, step, name, destination)) {
            return;
        }
        m_state.logActionOf(step.run, name, destination, step.action, step.cleanedAt, step.name);
        ++report.recorded;
        lines += texts::recoveredRecorded(QFile::decodeName(name), whereNow);
    }

    global& m_state;
};

} // namespace

RecoveryReport recoverInterruptedWork(global& state, Prompts& prompts) {
    const QString path = Journal::pathIn(state.locations().dataFolder());
    std::vector<JournalStep> steps;
    QString reason;
    if (path.isEmpty()) {
        return {};
    }
    if (!Journal::read(path, steps, reason)) {
        RecoveryReport report;
        report.failed = true;
        prompts.showMessage(texts::recoveryFailed(reason));
        return report;
    }
    if (steps.empty()) {
        // Lines that did not read are of no use to anyone; an empty file stays as it is.
        if (QFileInfo::exists(path) && QFileInfo(path).size() > 0) {
            QFile(path).resize(0);
        }
        return {};
    }
    QHash<QByteArray, const JournalStep*> copies;
    for (const JournalStep& step : steps) {
        if (step.kind == JournalStep::Kind::Copied) {
            copies.insert(step.token, &step);
        }
    }
    Recovery recovery(state);
    for (const JournalStep& step : steps) {
        if (step.kind == JournalStep::Kind::Clean) {
            recovery.clean(step, copies.value(step.token, nullptr));
        } else if (step.kind == JournalStep::Kind::Restore) {
            recovery.restore(step);
        } else if (step.kind == JournalStep::Kind::Undo) {
            recovery.undo(step, copies.value(step.token, nullptr));
        }
    }
    RecoveryReport report = recovery.report;
    errorControl error;
    // The journal goes only once the records it led to are durable.
    if (!state.writeLog(error) || !QFile(path).resize(0)) {
        report.failed = true;
        recovery.lines += texts::recoveryFailed(error.message);
    }
    if (!recovery.lines.isEmpty()) {
        prompts.showMessage(texts::recoveredHeading() + u'\n' + recovery.lines.join(u'\n'));
    }
    return report;
}

} // namespace moravel
