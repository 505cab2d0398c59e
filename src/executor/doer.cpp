#include "executor/doer.h"

#include "engine/asciicase.h"
#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "engine/filename.h"
#include "executor/journalsteps.h"
#include "executor/recovery.h"
#include "executor/texts.h"
#include "platform/filetree.h"
#include "platform/folderset.h"
#include "platform/locations.h"
#include "platform/prompts.h"
#include "platform/shelloperations.h"
#include "scanner/taskmanager.h"
#include "storage/journal.h"
#include "storage/logtexts.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace moravel {

namespace {

QString twoDigits(int value) {
    return QString::asprintf("%.*d", 2, value);
}

} // namespace

// The desktop folders of a plan, each opened once when the run starts: every item is reached
// through its folder's handle, so that a folder renamed and replaced meanwhile (by a link to
// another folder, say) cannot send an operation elsewhere.
class doer::OpenFolders {
public:
    // Opens the folder of every item that is to be touched and checks that it is still the
    // folder the scan read. False, with the reason in `error`, when one is not.
    bool open(const taskManager& plan, errorControl& error) {
        for (const auto& item : plan.tasks) {
            if (item->action == actions::Leave || item->action == actions::Ask ||
                m_folders.contains(item->sourceFolder)) {
                continue;
            }
            filetree::Fd folder(::open(QFile::encodeName(item->sourceFolder).constData(),
                                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            struct stat status {};
            if (!folder.valid() || ::fstat(folder.get(), &status) != 0 ||
                !EntryIdentity::of(status).sameObject(item->folderIdentity)) {
                error.message = texts::desktopNotAsPlanned(item->sourceFolder);
                return false;
            }
            m_folders.insert(item->sourceFolder,
                             {folder.release(), QFile::encodeName(item->sourceFolder)});
        }
        return true;
    }
    ~OpenFolders() {
        for (const Folder& folder : std::as_const(m_folders)) {
            ::close(folder.fd);
        }
    }
    struct Folder {
        int fd = -1;
        QByteArray native; // its path on disk, made once for all of its items
    };
    // The item's folder; a handle of -1 when it was not opened.
    Folder of(const task& item) const { return m_folders.value(item.sourceFolder); }

    // The path on disk of a destination folder. The items of a run go to a few folders, mostly
    // one after another to the same one: its path is made once for them.
    const QByteArray& nativeOf(const QString& destination) {
        if (destination != m_lastDestination || m_lastDestinationNative.isNull()) {
            m_lastDestination = destination;
            m_lastDestinationNative = QFile::encodeName(destination);
        }
        return m_lastDestinationNative;
    }

private:
    QHash<QString, Folder> m_folders;
    QString m_lastDestination;
    QByteArray m_lastDestinationNative;
};

// Tells the journal of the steps of the item under way.
class doer::Steps final : public JournalSteps {
public:
    using JournalSteps::JournalSteps;
};

QString dateFolderName(DateFolderFormat format, const QDate& date) {
    const QString yy = twoDigits(date.year() - 2000);
    const QString mm = twoDigits(date.month());
    const QString dd = twoDigits(date.day());
    const QChar dash = u'-';
    switch (format) {
    case datefolder::MmDdYy:
        return mm + dash + dd + dash + yy;
    case datefolder::DdMmYy:
        return dd + dash + mm + dash + yy;
    case datefolder::YyMmDd:
        break;
    }
    // An unknown format (only a hand-edited file gives one) is named so too: no name would put
    // the items into the archive folder's root, mixed with every other day's folders.
    return yy + dash + mm + dash + dd;
}

doer::doer() = default;
doer::~doer() = default;

bool doer::execute(const taskManager& plan, global& state, errorControl& error, Prompts& prompts,
                   Progress& progress, ShellOperations& shell) {
    cleanedItems = 0;
    leftItems = 0;
    changedItems = 0;
    failedItems = 0;
    remainingItems = 0;
    stopped = false;
    // Every cleaned item must be found again: without a log that takes records and a journal
    // that lets a later start finish an item cut short, nothing moves.
    if (!state.openLog(error)) {
        return false;
    }
    // What a run or a restore cut short by a kill had begun is finished first.
    recoverInterruptedWork(state, prompts);
    m_folders = std::make_unique<OpenFolders>();
    if (!m_folders->open(plan, error)) {
        return false;
    }
    m_journal = std::make_unique<Journal>();
    if (!m_journal->open(Journal::pathIn(state.locations().dataFolder()), error)) {
        return false;
    }
    const bool archives = std::any_of(plan.tasks.begin(), plan.tasks.end(),
                                      [](const auto& t) { return t->action == actions::Archive; });
    if (archives && !createDateFolder(state, error)) {
        return false;
    }
    m_protected = std::make_unique<FolderSet>(plan.moravelsFolders(state));
    // Today's date folder too, made just now.
    m_protected->addWithParents(state.currentArchiveFolder);

    state.ignoreList.clear();
    for (const auto& item : plan.tasks) {
        if (item->action == actions::Leave) {
            state.addIgnored(upperAscii(item->name));
        }
    }
    if (!state.saveConfiguration(error)) {
        error.message += texts::whenSavingSettings();
        return false;
    }

    Steps steps(*m_journal);
    m_steps = &steps;
    shell.setSteps(&steps);
    const int count = plan.taskCount();
    progress.show();
    for (int j = 0; j < count; ++j) {
        progress.setProgress(j, count);
        if (progress.mustStop()) {
            stopped = true;
            remainingItems = count - j;
            break;
        }
        if (progress.cancelPressed()) {
            if (!prompts.confirmYesNo(texts::stopCleaningQuestion())) {
                progress.clearCancel();
            } else {
                stopped = true;
                remainingItems = count - j;
                break;
            }
        }
        const task& item = *plan.tasks[static_cast<std::size_t>(j)];
        switch (doTask(item, state, shell, prompts)) {
        case ItemResult::Cleaned:
            ++cleanedItems;
            break;
        case ItemResult::Left:
            ++leftItems;
            break;
        case ItemResult::Changed:
            ++changedItems;
            break;
        case ItemResult::Failed:
            ++failedItems;
            break;
        case ItemResult::NotJournaled:
            prompts.showMessage(texts::runStoppedForJournal(
                item.name,
                logtexts::journalCannotBeWritten(Journal::pathIn(state.locations().dataFolder()),
                                                 m_journal->lastError())));
            ++failedItems;
            stopped = true;
            remainingItems = count - j - 1;
            break;
        }
        if (stopped) {
            break;
        }
        if (!recordWritten) {
            // The item is done but its record is not in the log: no further item is touched
            // until the log takes records again.
            prompts.showMessage(texts::runStoppedForLog(item.name, state.logWriteFailure()));
            stopped = true;
            remainingItems = count - j - 1;
            break;
        }
    }
    shell.setSteps(nullptr);
    m_steps = nullptr;
    progress.hide();
    // The journal's lines are finished with once every record is durable; until then a start
    // after a crash still has them.
    errorControl ignored;
    if (state.writeLog(ignored)) {
        m_journal->clear();
    }
    m_journal->close();
    return true;
}

bool doer::createDateFolder(global& state, errorControl& error) {
    if (state.rutaRepositorio.isEmpty()) {
        error.message = texts::noArchiveFolderSet();
        return false;
    }
    // A relative archive folder (only a hand-edited configuration gives one) would land
    // wherever the program happens to run.
    if (QDir::isRelativePath(state.rutaRepositorio)) {
        error.message = texts::archiveFolderNotAbsolute(state.rutaRepositorio);
        return false;
    }
    if (!createFolder(state.rutaRepositorio, error)) {
        return false;
    }
    const QDate today = state.clock().now().date();
    state.currentArchiveFolder =
        state.rutaRepositorio + u'/' + dateFolderName(state.reglaCreacionCarpeta, today);
    return createFolder(state.currentArchiveFolder, error);
}

doer::ItemResult doer::doTask(const task& item, global& state, ShellOperations& shell,
                              Prompts& prompts) {
    recordWritten = true;
    if (item.action == actions::Leave || item.action == actions::Ask) {
        return ItemResult::Left; // nothing to do; Ask never gets here through the clean command
    }
    // Only the scan makes items, from directory entries; a name that is not one would lead to
    // the desktop itself or elsewhere.
    if (!isPlainFileName(item.nameBytes)) {
        prompts.showMessage(texts::notAnEntryName(item.name));
        return ItemResult::Failed;
    }
    const OpenFolders::Folder opened = m_folders ? m_folders->of(item) : OpenFolders::Folder();
    const int folder = opened.fd;
    if (folder < 0) {
        prompts.showMessage(texts::changedSincePlan(item.name));
        return ItemResult::Changed;
    }
    // The entry is looked at again just before it is touched: a file saved anew under the same
    // name, a changed folder or an entry turned into a link is not what the person saw planned.
    struct stat status {};
    const bool present =
        ::fstatat(folder, item.nameBytes.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    // Moravel's own folders are told apart first: making today's date folder changes the
    // archive folder, wherever it lies.
    if (present && S_ISDIR(status.st_mode) && m_protected &&
        m_protected->contains(static_cast<std::uint64_t>(status.st_dev),
                              static_cast<std::uint64_t>(status.st_ino))) {
        prompts.showMessage(texts::holdsMoravelFolder(item.name));
        return ItemResult::Failed;
    }
    if (!present || !(EntryIdentity::of(status) == item.identity)) {
        prompts.showMessage(texts::changedSincePlan(item.name));
        return ItemResult::Changed;
    }
    if (!isKnownAction(item.action)) {
        return ItemResult::Left; // a byte that names no action: nothing to do
    }
    QString destination;
    switch (item.action) {
    case actions::Archive:
        destination = state.currentArchiveFolder;
        break;
    case actions::MoveToFolder:
        destination = item.destination;
        // An empty or relative folder would send the item somewhere under the working folder.
        if (destination.isEmpty()) {
            prompts.showMessage(texts::noDestinationSet(item.name));
            return ItemResult::Failed;
        }
        if (QDir::isRelativePath(destination)) {
            prompts.showMessage(texts::destinationNotAbsolute(item.name, destination));
            return ItemResult::Failed;
        }
        break;
    case actions::Recycle:
    case actions::Delete:
        break;
    case actions::Leave:
    case actions::Ask:
    case actions::NotChosen:
        // A kind the clean command never lets through: nothing to do.
        return ItemResult::Left;
    }

    // One reading of the clock for the journal and the record alike.
    const DateTimeValue cleanedAt = state.clock().nowValue();
    // What is about to happen is in the journal before anything happens.
    if (m_journal && m_steps) {
        JournalStep& step = m_steps->step;
        step = JournalStep();
        step.kind = JournalStep::Kind::Clean;
        step.token = m_journal->newToken();
        step.run = state.nroOperacion;
        step.action = item.action;
        step.device = item.identity.device;
        step.inode = item.identity.inode;
        step.folder = opened.native;
        step.name = item.nameBytes;
        step.destination = destination;
        step.cleanedAt = cleanedAt;
        if (!m_journal->write(step)) {
            return ItemResult::NotJournaled;
        }
    }

    const QByteArray source = entryOf(folder, item.nameBytes);
    const QByteArray knownAs = opened.native + '/' + item.nameBytes;
    Arrival arrival;
    bool done = false;
    switch (item.action) {
    case actions::Archive:
    case actions::MoveToFolder:
        done = shell.shellMove(source, m_folders->nativeOf(destination), &arrival, knownAs);
        break;
    case actions::Recycle:
    case actions::Delete:
        done = shell.shellDelete(source, item.action == actions::Recycle, knownAs);
        break;
    case actions::Leave:
    case actions::Ask:
    case actions::NotChosen:
        break; // passed over above
    }
    // An item that was in its folder already was not cleaned: it gets no record.
    if (!done) {
        return ItemResult::Failed;
    }
    if (arrival.alreadyThere) {
        return ItemResult::Left;
    }
    // A record says where the item is now: a failed item stays on the desktop without one, and
    // an item renamed on arrival is recorded under its new name so that a restore finds it.
    recordWritten =
        state.logActionOf(state.nroOperacion, arrival.name.isNull() ? item.nameBytes : arrival.name,
                          destination, item.action, cleanedAt, item.nameBytes);
    return ItemResult::Cleaned;
}

} // namespace moravel
