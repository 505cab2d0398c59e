#include "platform/shelloperations.h"

#include "engine/filename.h"
#include "platform/filetree.h"
#include "platform/prompts.h"
#include "platform/shelltexts.h"
#include "platform/trash.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace moravel {

using filetree::Failure;
using filetree::Fd;

namespace {

// A folder holding this many items of one name is not worth searching further.
constexpr int lastCandidate = 100000;
// The longest name most Linux file systems take, in bytes.
constexpr qsizetype usualNameMax = 255;

// Drops a trailing part of `bytes` so that at most `size` bytes remain, never cutting a UTF-8
// character in two (a name that is not UTF-8 is cut where it must).
QByteArray cutTo(const QByteArray& bytes, qsizetype size) {
    if (bytes.size() <= size) {
        return bytes;
    }
    if (size <= 0) {
        return {};
    }
    qsizetype end = size;
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    while (end > 0 && continuation(bytes[end])) {
        --end;
    }
    return bytes.left(end > 0 ? end : size);
}

// The name of candidate `number` for an item called `name`: the name itself, then
// "name (2).ext", "name (3).ext", ... The extension is the part after the last dot; a name that
// starts with its only dot (".profile") has none, and a folder never has one. A name longer
// than `nameMax` bytes loses the end of its stem, so that the number and extension stay.
QByteArray candidateName(const QByteArray& name, bool isFolder, int number, qsizetype nameMax) {
    const QByteArray suffix = number < 2 ? QByteArray() : " (" + QByteArray::number(number) + ')';
    const qsizetype dot = isFolder ? -1 : name.lastIndexOf('.');
    QByteArray stem = dot <= 0 ? name : name.left(dot);
    QByteArray extension = dot <= 0 ? QByteArray() : name.mid(dot);
    if (stem.size() + suffix.size() + extension.size() <= nameMax) {
        return stem + suffix + extension;
    }
    // An extension that leaves no room for a stem goes rather than the whole name.
    if (suffix.size() + extension.size() >= nameMax) {
        stem += extension;
        extension.clear();
    }
    return cutTo(stem, nameMax - suffix.size() - extension.size()) + suffix + extension;
}

QByteArray lastPart(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// The path with repeated "/" and "." parts dropped, and without a trailing "/", which would
// make the system follow a link. ".." is kept: it is the file system's to resolve.
QByteArray cleanPath(const QByteArray& path) {
    QByteArray clean;
    clean.reserve(path.size());
    const bool absolute = path.startsWith('/');
    for (const QByteArray& part : path.split('/')) {
        if (part.isEmpty() || part == ".") {
            continue;
        }
        if (!clean.isEmpty() || absolute) {
            clean += '/';
        }
        clean += part;
    }
    if (clean.isEmpty()) {
        return absolute ? QByteArrayLiteral("/") : QByteArrayLiteral(".");
    }
    return clean;
}

// Whether cleanPath() would give `path` back unchanged: no empty or "." part, no trailing "/".
bool isCleanPath(const QByteArray& path) {
    if (path.isEmpty() || path == "/") {
        return false;
    }
    const char* const end = path.constEnd();
    const char* part = path.constBegin() + (path.startsWith('/') ? 1 : 0);
    while (true) {
        const char* const slash = std::find(part, end, '/');
        const auto size = slash - part;
        if (size == 0 || (size == 1 && *part == '.')) {
            return false;
        }
        if (slash == end) {
            return true;
        }
        part = slash + 1;
    }
}

// The longest name the file system of `dir` takes.
qsizetype nameMaxOf(int dir) {
    const long max = ::fpathconf(dir, _PC_NAME_MAX);
    return max > 0 ? static_cast<qsizetype>(max) : usualNameMax;
}

// The open folder an entryOf() path names ("/proc/self/fd/<n>/<name>"), or AT_FDCWD.
int openFolderOf(const QByteArray& path) {
    constexpr QByteArrayView prefix = "/proc/self/fd/";
    if (!path.startsWith(prefix)) {
        return AT_FDCWD;
    }
    const qsizetype slash = path.indexOf('/', prefix.size());
    if (slash < 0 || path.indexOf('/', slash + 1) >= 0) {
        return AT_FDCWD;
    }
    bool ok = false;
    const int fd = QByteArrayView(path).sliced(prefix.size(), slash - prefix.size()).toInt(&ok);
    return ok && fd >= 0 ? fd : AT_FDCWD;
}

// The item an operation works on, looked at without following a link.
struct Item {
    QByteArray native;
    QByteArray name;
    QByteArray knownAs; // the path the user knows the item by, when `native` is not that
    bool isFolder = false;
    struct stat status {};
    // The folder held open that an entryOf() path leads through, or AT_FDCWD: a call that takes
    // a folder's handle goes there directly, without the system's detour through /proc.
    int folderFd = AT_FDCWD;

    // Takes the path apart without touching the disk; false for a path that names no item.
    bool setPath(const QByteArray& given, Failure& failure, const QByteArray& knownAsPath = {}) {
        // A run hands over paths that are clean already: they are taken as they are, without
        // a copy.
        native = isCleanPath(given) ? given : cleanPath(given);
        name = lastPart(native);
        knownAs = knownAsPath;
        folderFd = openFolderOf(native);
        if (name.isEmpty() || name == "." || name == ".." || native == "/") {
            failure.set(EINVAL, native);
            return false;
        }
        return true;
    }

    // The path as the user reads it; made only for a message.
    QString shown() const { return QFile::decodeName(knownAs.isEmpty() ? native : knownAs); }

    bool lookAt(Failure& failure) {
        if (::lstat(native.constData(), &status) != 0) {
            failure.set(errno, native);
            return false;
        }
        isFolder = S_ISDIR(status.st_mode);
        return true;
    }

    bool lookAt(const QByteArray& given, Failure& failure) {
        return setPath(given, failure) && lookAt(failure);
    }
};

// The folder an item goes into, held open so that it cannot be swapped for another meanwhile.
struct Destination {
    Fd dir;
    int borrowed = -1; // a handle the ShellOperations keeps open for the run, not ours to close
    dev_t device = 0;
    ino_t inode = 0;

    int fd() const { return borrowed >= 0 ? borrowed : dir.get(); }

    bool open(const QByteArray& folder, Failure& failure) {
        dir = Fd(::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat status {};
        if (!dir.valid() || ::fstat(dir.get(), &status) != 0) {
            // Never created on the fly: a mistyped folder must not become a new one, nor the
            // name of a file that takes the item's place.
            if (errno == ENOENT) {
                failure.set(shelltexts::noSuchFolder(), {});
            } else if (errno == ENOTDIR) {
                failure.set(shelltexts::notAFolder(), {});
            } else {
                failure.set(errno, {});
            }
            return false;
        }
        device = status.st_dev;
        inode = status.st_ino;
        return true;
    }

    // Whether this folder is `folder` or lies somewhere inside it.
    bool isWithin(const struct stat& folder) const {
        Fd current(::openat(fd(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat here {};
        if (!current.valid() || ::fstat(current.get(), &here) != 0) {
            return false;
        }
        for (;;) {
            if (here.st_dev == folder.st_dev && here.st_ino == folder.st_ino) {
                return true;
            }
            Fd up(::openat(current.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            struct stat above {};
            if (!up.valid() || ::fstat(up.get(), &above) != 0 ||
                (above.st_dev == here.st_dev && above.st_ino == here.st_ino)) {
                return false;
            }
            current = std::move(up);
            here = above;
        }
    }
};

// Renames `fromName` of `fromDir` to the first free name after `wanted` in `toDir`, never
// replacing anything that is there or arrives there meanwhile. Returns 0 or an error number;
// -1 when no free name was found.
int placeUnder(int fromDir, const QByteArray& fromName, int toDir, const QByteArray& wanted,
               bool isFolder, QByteArray& arrived) {
    qsizetype nameMax = nameMaxOf(toDir);
    int shortenings = 0;
    for (int number = 1; number <= lastCandidate; ++number) {
        const QByteArray target = candidateName(wanted, isFolder, number, nameMax);
        if (::renameat2(fromDir, fromName.constData(), toDir, target.constData(),
                        RENAME_NOREPLACE) == 0) {
            arrived = target;
            return 0;
        }
        int error = errno;
        if (error == ENAMETOOLONG && target.size() > 1 && ++shortenings <= usualNameMax) {
            // The file system counts names shorter than it says (an encrypted home folder):
            // the same number again, a little shorter.
            nameMax = target.size() - 1;
            --number;
            continue;
        }
        if (error == EINVAL && !isFolder) {
            // A file system without RENAME_NOREPLACE (NFS): a hard link is made only under a
            // free name, and the old name is dropped once the new one holds the item.
            if (::linkat(fromDir, fromName.constData(), toDir, target.constData(), 0) == 0) {
                if (::unlinkat(fromDir, fromName.constData(), 0) == 0) {
                    arrived = target;
                    return 0;
                }
                error = errno;
                ::unlinkat(toDir, target.constData(), 0);
                return error;
            }
            error = errno == EEXIST ? EEXIST : EINVAL;
        }
        if (error != EEXIST) {
            return error;
        }
    }
    return -1;
}

void setPlacementFailure(Failure& failure, int error) {
    if (error < 0) {
        failure.set(shelltexts::noFreeName(), {});
    } else {
        failure.set(error, {});
    }
}

// Copies the item to a hidden temporary name in the destination, so that nobody sees a partial
// copy under the item's name. On failure nothing of the copy is left.
bool copyToTemporary(const Item& item, const Destination& destination, bool checkRemovable,
                     OperationSteps* steps, QByteArray& temporary, Failure& failure) {
    filetree::CopyOptions options;
    options.checkRemovable = checkRemovable;
    options.destinationDevice = destination.device;
    options.destinationInode = destination.inode;
    for (int attempt = 0; attempt < 16; ++attempt) {
        // The name the steps were told of first, so that a copy cut short is found again.
        temporary = attempt == 0 && steps != nullptr
                        ? steps->temporaryName()
                        : ".moravel-" +
                              QByteArray::number(QRandomGenerator::global()->generate64(), 16) +
                              ".part";
        failure = Failure();
        if (filetree::copyItem(item.native, destination.fd(), temporary, options, failure)) {
            return true;
        }
        // The temporary name was taken by chance: nothing of ours is there, so try another.
        if (failure.error == EEXIST && failure.where == item.shown()) {
            continue;
        }
        Failure ignored;
        filetree::removeItem(destination.fd(), temporary, true, ignored);
        return false;
    }
    return false;
}

} // namespace

ShellOperations::~ShellOperations() {
    setSteps(nullptr);
}

void ShellOperations::setSteps(OperationSteps* steps) {
    m_steps = steps;
    for (const KeptFolder& kept : std::as_const(m_kept)) {
        ::close(kept.fd);
    }
    m_kept.clear();
}

void ShellOperations::keepOpen(const QByteArray& path, int folder, std::uint64_t device,
                               std::uint64_t inode) {
    // A plan names few folders; a hand-made one with thousands keeps the first few open.
    constexpr qsizetype mostKept = 16;
    if (m_kept.size() >= mostKept) {
        return;
    }
    const int fd = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (fd >= 0) {
        m_kept.insert(path, {fd, device, inode});
    }
}

QByteArray entryOf(int folderFd, const QByteArray& name) {
    constexpr QByteArrayView prefix = "/proc/self/fd/";
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, folderFd).ptr;
    QByteArray path;
    path.reserve(prefix.size() + (end - digits) + 1 + name.size());
    path.append(prefix).append(digits, end - digits).append('/').append(name);
    return path;
}

bool ShellOperations::shellMove(const QByteArray& source, const QByteArray& destinationFolder,
                                Arrival* arrival, const QByteArray& knownAs) {
    return shellMoveAs(source, destinationFolder, {}, arrival, knownAs);
}

bool ShellOperations::shellMoveAs(const QByteArray& source, const QByteArray& destinationFolder,
                                  const QByteArray& name, Arrival* arrival,
                                  const QByteArray& knownAs) {
    Item item;
    Failure failure;
    const auto shownDestination = [&] { return QFile::decodeName(destinationFolder); };
    const auto fail = [&] {
        m_prompts.showMessage(shelltexts::moveFailed().arg(item.shown(), shownDestination(),
                                                           failure.describe(item.native)));
        return false;
    };
    if (!item.setPath(source, failure, knownAs)) {
        return fail();
    }
    Destination destination;
    if (const auto kept = m_kept.constFind(destinationFolder);
        m_steps != nullptr && kept != m_kept.cend()) {
        // A run moves many items into a few folders: each is looked up once.
        destination.borrowed = kept->fd;
        destination.device = static_cast<dev_t>(kept->device);
        destination.inode = static_cast<ino_t>(kept->inode);
    } else {
        if (!destination.open(destinationFolder, failure)) {
            return fail();
        }
        if (m_steps != nullptr) {
            keepOpen(destinationFolder, destination.dir.get(), destination.device,
                     destination.inode);
        }
    }
    const QByteArray wanted = name.isEmpty() ? item.name : name;
    if (!isPlainFileName(wanted)) {
        failure.set(EINVAL, {});
        return fail();
    }
    // A name taken at the destination may be settled by whoever follows the steps.
    const auto settledElsewhere = [&] {
        return m_steps != nullptr &&
               m_steps->settleTakenName(item.native, item.status, destination.fd(), wanted);
    };
    const auto settled = [&] {
        if (arrival != nullptr) {
            arrival->name = wanted;
            arrival->alreadyThere = false;
        }
        return true;
    };
    // The common case costs one rename; what it takes to find out why it did not go through
    // runs only then.
    QByteArray arrived = wanted;
    bool alreadyThere = false;
    int error = 0;
    const QByteArray& from = item.folderFd == AT_FDCWD ? item.native : item.name;
    if (::renameat2(item.folderFd, from.constData(), destination.fd(), wanted.constData(),
                    RENAME_NOREPLACE) != 0) {
        error = errno;
        if (!item.lookAt(failure)) {
            return fail();
        }
        struct stat parent {};
        if (error == EEXIST && wanted == item.name &&
            ::stat(parentOf(item.native).constData(), &parent) == 0 &&
            parent.st_dev == destination.device && parent.st_ino == destination.inode) {
            alreadyThere = true;
            error = 0;
        } else if (error == EEXIST && settledElsewhere()) {
            return settled();
        } else if (item.isFolder && destination.isWithin(item.status)) {
            failure.set(shelltexts::insideItself(), {});
            return fail();
        } else if (error != EXDEV) {
            error =
                placeUnder(AT_FDCWD, item.native, destination.fd(), wanted, item.isFolder, arrived);
        }
        if (error != 0 && error != EXDEV) {
            setPlacementFailure(failure, error);
            return fail();
        }
    }
    if (error == EXDEV) {
        // Another file system: copy, put the copy in place, and only then remove the source.
        // Whatever cannot be removed afterwards is refused before anything is copied.
        if (!filetree::checkRemovable(parentOf(item.native), item.native, failure)) {
            return fail();
        }
        struct stat taken {};
        if (m_steps != nullptr &&
            ::fstatat(destination.fd(), wanted.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0 &&
            settledElsewhere()) {
            return settled();
        }
        QByteArray temporary;
        if (!copyToTemporary(item, destination, true, m_steps, temporary, failure)) {
            return fail();
        }
        struct stat copy {};
        if (m_steps != nullptr &&
            ::fstatat(destination.fd(), temporary.constData(), &copy, AT_SYMLINK_NOFOLLOW) == 0) {
            m_steps->copied(static_cast<std::uint64_t>(copy.st_dev),
                            static_cast<std::uint64_t>(copy.st_ino));
        }
        if (const int placed = placeUnder(destination.fd(), temporary, destination.fd(), wanted,
                                          item.isFolder, arrived);
            placed != 0) {
            Failure ignored;
            filetree::removeItem(destination.fd(), temporary, true, ignored);
            setPlacementFailure(failure, placed);
            return fail();
        }
        // A source that vanished meanwhile leaves the copy as the only one: it stays.
        if (!filetree::removeItem(AT_FDCWD, item.native, false, failure) &&
            failure.error != ENOENT) {
            if (!item.isFolder) {
                // The file is still whole where it was: take the copy back.
                Failure ignored;
                filetree::removeItem(destination.fd(), arrived, true, ignored);
                return fail();
            }
            // Part of the folder is gone from its old place; the copy holds all of it, so it
            // stays, and the user learns what is left behind.
            m_prompts.showMessage(shelltexts::sourceNotRemoved().arg(
                item.shown(), shownDestination(), QFile::decodeName(arrived),
                failure.describe(item.native)));
        }
    }
    if (arrival != nullptr) {
        arrival->name = arrived;
        arrival->alreadyThere = alreadyThere;
    }
    return true;
}

bool ShellOperations::shellCopy(const QByteArray& source, const QByteArray& destination,
                                QByteArray* arrivedName) {
    Item item;
    Failure failure;
    const auto fail = [&] {
        m_prompts.showMessage(shelltexts::copyFailed().arg(
            item.shown(), QFile::decodeName(destination), failure.describe(item.native)));
        return false;
    };
    if (!item.lookAt(source, failure)) {
        return fail();
    }
    QByteArray folder = cleanPath(destination);
    QByteArray wanted = item.name;
    struct stat status {};
    if (::stat(folder.constData(), &status) == 0) {
        if (!S_ISDIR(status.st_mode)) {
            if (item.isFolder) {
                failure.set(shelltexts::notAFolder(), {});
                return fail();
            }
            // The full path of a file that exists: the copy goes beside it, under a new name.
            wanted = lastPart(folder);
            folder = parentOf(folder);
        }
    } else if (errno == ENOENT && !item.isFolder) {
        // The full path of a file that does not exist yet: a single file is copied under it.
        wanted = lastPart(folder);
        folder = parentOf(folder);
    } else if (errno == ENOENT) {
        failure.set(shelltexts::noSuchFolder(), {});
        return fail();
    } else {
        failure.set(errno, {});
        return fail();
    }

    Destination target;
    if (!target.open(folder, failure)) {
        return fail();
    }
    if (item.isFolder && target.isWithin(item.status)) {
        failure.set(shelltexts::insideItself(), {});
        return fail();
    }
    QByteArray temporary;
    if (!copyToTemporary(item, target, false, m_steps, temporary, failure)) {
        return fail();
    }
    QByteArray arrived;
    if (const int placed =
            placeUnder(target.fd(), temporary, target.fd(), wanted, item.isFolder, arrived);
        placed != 0) {
        Failure ignored;
        filetree::removeItem(target.fd(), temporary, true, ignored);
        setPlacementFailure(failure, placed);
        return fail();
    }
    if (arrivedName != nullptr) {
        *arrivedName = arrived;
    }
    return true;
}

bool ShellOperations::shellDelete(const QByteArray& path, bool recycle, const QByteArray& knownAs) {
    Item item;
    Failure failure;
    const auto fail = [&](const QString& reason) {
        m_prompts.showMessage(recycle ? shelltexts::trashFailed().arg(item.shown(), reason)
                                      : shelltexts::deleteFailed().arg(item.shown(), reason));
        return false;
    };
    if (!item.setPath(path, failure, knownAs)) {
        return fail(failure.describe(item.native));
    }
    if (recycle) {
        QString reason;
        const Fd folder(
            ::open(parentOf(item.native).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder.valid()) {
            failure.set(errno, {});
            return fail(failure.describe(item.native));
        }
        if (!moveToTrash(folder.get(), item.name, knownAs.isEmpty() ? item.native : knownAs,
                         nullptr, reason)) {
            // The system's own words for a missing item; GIO's for everything else.
            return fail(item.lookAt(failure) ? reason : failure.describe(item.native));
        }
        return true;
    }
    if (!filetree::removeItem(AT_FDCWD, item.native, false, failure)) {
        return fail(failure.describe(item.native));
    }
    return true;
}

} // namespace moravel
