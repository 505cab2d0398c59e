#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <sys/stat.h>

namespace moravel {

class Prompts;

// Where a moved item ended up.
struct Arrival {
    QByteArray name;           // its name in the destination folder
    bool alreadyThere = false; // it was in that folder already, and nothing was done
};

// Told of the steps of an operation that leaves something behind when it is cut short (a kill,
// a power cut), so that the next start can finish it or clear it away.
class OperationSteps {
public:
    virtual ~OperationSteps() = default;
    // The hidden name (".moravel-<hex>.part") under which a copy is made before it takes its
    // real name.
    virtual QByteArray temporaryName() = 0;
    // A moved item's copy is whole under its hidden name and is about to take its real name;
    // the source is removed after that. The copy keeps this device and inode at its real name,
    // which is how it is found again.
    virtual void copied(std::uint64_t device, std::uint64_t inode) = 0;
    // The name a move wants is taken in the destination folder (held open as `folderFd`) by
    // something other than the item (`source`, as `status` describes it). Returns true when
    // that was dealt with here, the item gone from `source` and nothing to move; false, and the
    // item arrives under a free name as usual. Asked only when a name is taken, so that the
    // common move costs no look at the destination first.
    virtual bool settleTakenName(const QByteArray& source, const struct stat& status, int folderFd,
                                 const QByteArray& name) {
        Q_UNUSED(source);
        Q_UNUSED(status);
        Q_UNUSED(folderFd);
        Q_UNUSED(name);
        return false;
    }
};

// The path of the entry `name` of the folder held open as `folderFd`. The system reaches it
// through the open folder, whatever has become of the folder's path since it was opened.
QByteArray entryOf(int folderFd, const QByteArray& name);

// The file operations through which every item of the user is moved, copied, deleted or
// trashed, one item per call. Paths are the file system's bytes, never text decoded and encoded
// again. A name taken at the destination gives the arriving item a new name ("name (2).ext",
// "(3)", ...), shortened where the file system's name length demands; nothing is ever
// overwritten and links are never followed. A failure is shown to the user through `prompts`
// (one message naming the item and the system's reason) and the operation returns false.
class ShellOperations {
public:
    explicit ShellOperations(Prompts& prompts) : m_prompts(prompts) {}
    ~ShellOperations();
    ShellOperations(const ShellOperations&) = delete;
    ShellOperations& operator=(const ShellOperations&) = delete;

    // Reports the steps of the operations that follow to `steps` (none when null): one run or
    // restore. While steps are set, the folder items were last moved into stays open, so that
    // the next item going there needs no new lookup; setting steps anew lets it go.
    void setSteps(OperationSteps* steps);

    // Moves the item into `destinationFolder`. `knownAs` is the item's path as the user knows
    // it, for messages, when `source` reaches it through an open folder (entryOf).
    bool shellMove(const QByteArray& source, const QByteArray& destinationFolder,
                   Arrival* arrival = nullptr, const QByteArray& knownAs = {});
    // The same, the item arriving as `name` (or a free name after it) rather than under its own:
    // what comes back from the trash takes its old name again.
    bool shellMoveAs(const QByteArray& source, const QByteArray& destinationFolder,
                     const QByteArray& name, Arrival* arrival = nullptr,
                     const QByteArray& knownAs = {});
    // Copies the item into the folder `destination`; when `destination` is the full path of a
    // file that does not exist, the single file is copied under that name.
    bool shellCopy(const QByteArray& source, const QByteArray& destination,
                   QByteArray* arrivedName = nullptr);
    // Moves the item to the trash (recycle) or removes it for good. `knownAs` as for shellMove;
    // the trash records it as the place the item came from.
    bool shellDelete(const QByteArray& path, bool recycle, const QByteArray& knownAs = {});

private:
    void keepOpen(const QByteArray& path, int folder, std::uint64_t device, std::uint64_t inode);

    Prompts& m_prompts;
    OperationSteps* m_steps = nullptr;
    struct KeptFolder {
        int fd = -1;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
    };
    QHash<QByteArray, KeptFolder> m_kept;
};

} // namespace moravel
