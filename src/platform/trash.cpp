#include "platform/trash.h"

#include "engine/filename.h"
#include "platform/locations.h"
#include "platform/shelltexts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace moravel {

namespace {

const QByteArray infoSuffix = QByteArrayLiteral(".trashinfo");

// An open file descriptor, closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }

private:
    void reset() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = -1;
    }
    int m_fd = -1;
};

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Where a folder is. A rename works only within one mount, so two folders are one place only
// when their device and, where the kernel tells it, their mount agree: the same file system
// bound at two places is two places.
struct Place {
    dev_t device = 0;
    ino_t inode = 0;
    std::uint64_t mount = 0;
    bool mountKnown = false;
};

bool placeOf(int dirFd, const char* name, int flags, Place& place) {
    struct statx status {};
    if (::statx(dirFd, name, flags, STATX_INO | STATX_MNT_ID, &status) != 0) {
        return false;
    }
    place.device = makedev(status.stx_dev_major, status.stx_dev_minor);
    place.inode = status.stx_ino;
    place.mountKnown = (status.stx_mask & STATX_MNT_ID) != 0;
    place.mount = status.stx_mnt_id;
    return true;
}

bool samePlace(const Place& a, const Place& b) {
    return a.device == b.device && (!a.mountKnown || !b.mountKnown || a.mount == b.mount);
}

// The path the kernel knows for an open folder; empty when it cannot say.
QByteArray pathOfFolder(int fd) {
    char target[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), target, sizeof target);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof target) || target[0] != '/') {
        return {};
    }
    return QByteArray(target, n);
}

// Opens the folder `name` of `parent`, made owner-only when missing; never through a link.
// Leaves the reason in errno.
Fd openOrMakeFolder(int parent, const QByteArray& name) {
    const bool made = ::mkdirat(parent, name.constData(), 0700) == 0;
    const int makeError = errno;
    Fd folder(::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid() && !made && makeError != EEXIST) {
        errno = makeError; // what kept it from being made says more than "no such file"
    }
    return folder;
}

// A trash opened for one move: its two folders, its path, and the folder its recorded paths
// count from (null for the home trash, whose paths are absolute).
struct OpenTrash {
    Fd files;
    Fd info;
    QByteArray path;
    QByteArray top;
};

// Opens "files" and "info" of the open trash folder `trash`, making them when missing, and
// checks that they are on the same mount as the item's folder. Leaves the reason in errno.
bool openParts(int trash, const Place& folder, OpenTrash& opened) {
    opened.files = openOrMakeFolder(trash, "files");
    if (!opened.files.valid()) {
        return false;
    }
    opened.info = openOrMakeFolder(trash, "info");
    if (!opened.info.valid()) {
        return false;
    }
    Place files;
    if (!placeOf(opened.files.get(), "", AT_EMPTY_PATH, files)) {
        return false;
    }
    if (!samePlace(files, folder)) {
        errno = EXDEV;
        return false;
    }
    return true;
}

bool ownedByUser(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return false;
    }
    if (status.st_uid != ::getuid()) {
        errno = EPERM;
        return false;
    }
    return true;
}

// The home trash, when it is (or can be made) on the same mount as the item's folder.
bool openHomeTrash(const Place& folder, OpenTrash& opened) {
    const QByteArray path = homeTrash();
    if (path.isEmpty()) {
        return false;
    }
    // The nearest folder on the way to the trash that exists says where a trash made now would
    // be; nothing is made on a file system the item cannot be renamed to.
    QByteArray probe = path;
    Place there;
    while (!placeOf(AT_FDCWD, probe.constData(), 0, there)) {
        if (errno != ENOENT || probe == "/" || probe == ".") {
            return false;
        }
        probe = parentOf(probe);
    }
    if (!samePlace(there, folder)) {
        return false;
    }
    makeOwnerOnlyFolders(QFile::decodeName(path));
    // The data folder may be a link of the user's own; the trash folder's parts may not.
    const Fd trash(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!trash.valid() || !openParts(trash.get(), folder, opened)) {
        return false;
    }
    opened.path = path;
    opened.top = QByteArray();
    return true;
}

// The top folder of the mount that holds the open folder `fd`, found by climbing ".." while it
// stays on that mount (no path is followed, so a renamed or replaced path changes nothing).
// `depth` receives the number of steps up.
Fd topOfMount(int fd, const Place& folder, int& depth) {
    // Path handles: climbing needs no right to read the folders above, only to pass them.
    Fd current(::openat(fd, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    Place here = folder;
    depth = 0;
    while (current.valid()) {
        Fd parent(::openat(current.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        Place above;
        if (!parent.valid() || !placeOf(parent.get(), "", AT_EMPTY_PATH, above)) {
            return Fd();
        }
        if (!samePlace(above, folder) ||
            (above.device == here.device && above.inode == here.inode)) {
            break;
        }
        current = std::move(parent);
        here = above;
        ++depth;
    }
    return current;
}

// The trash at the top of the folder's mount: the administrator's shared ".Trash/<uid>" when
// that is safe to use, else ".Trash-<uid>". `error` receives why neither can be had.
bool openTopTrash(int dirFd, const Place& folder, const QByteArray& originalPath, OpenTrash& opened,
                  int& error) {
    int depth = 0;
    const Fd top = topOfMount(dirFd, folder, depth);
    if (!top.valid()) {
        error = errno;
        return false;
    }
    QByteArray topPath = pathOfFolder(top.get());
    if (topPath.isEmpty()) {
        topPath = parentOf(originalPath);
        for (int i = 0; i < depth; ++i) {
            topPath = parentOf(topPath);
        }
    }
    const QByteArray base = topPath == "/" ? QByteArray() : topPath;
    const QByteArray uid = QByteArray::number(::getuid());
    opened.top = topPath;

    // A shared ".Trash" counts only as a real folder with the sticky bit: a link there could
    // lead anywhere, and without the bit other users could remove what is in it.
    struct stat shared {};
    if (::fstatat(top.get(), ".Trash", &shared, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX) != 0) {
        const Fd sharedFd(
            ::openat(top.get(), ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (sharedFd.valid()) {
            const Fd own = openOrMakeFolder(sharedFd.get(), uid);
            if (own.valid() && ownedByUser(own.get()) && openParts(own.get(), folder, opened)) {
                opened.path = base + "/.Trash/" + uid;
                return true;
            }
        }
    }
    const Fd own = openOrMakeFolder(top.get(), ".Trash-" + uid);
    if (!own.valid() || !ownedByUser(own.get()) || !openParts(own.get(), folder, opened)) {
        error = errno;
        return false;
    }
    opened.path = base + "/.Trash-" + uid;
    return true;
}

// The path a top folder's trash records: relative to the top when the item lies under it, as
// other trash tools expect there; absolute otherwise.
QByteArray recordedPath(const QByteArray& original, const QByteArray& top) {
    if (top.isNull()) {
        return original;
    }
    const QByteArray prefix = top == "/" ? top : top + '/';
    if (!original.startsWith(prefix) || original.size() == prefix.size()) {
        return original;
    }
    const QByteArray rest = original.mid(prefix.size());
    for (const QByteArray& part : rest.split('/')) {
        if (part.isEmpty() || part == "." || part == "..") {
            return original;
        }
    }
    return rest;
}

// The name the item takes in the trash: its own with `tail` (the mark of a later try) added,
// cut to `room` bytes when that is too long. A cut name keeps a short extension and never
// splits a UTF-8 character; names that are not UTF-8 are cut as bytes.
QByteArray trashNameFor(const QByteArray& name, const QByteArray& tail, qsizetype room) {
    if (name.size() + tail.size() <= room) {
        return name + tail;
    }
    QByteArray extension;
    const qsizetype dot = name.lastIndexOf('.');
    if (dot > 0 && name.size() - dot <= 16 && name.size() - dot + tail.size() <= room / 2) {
        extension = name.mid(dot);
    }
    const QByteArray stem = name.left(name.size() - extension.size());
    qsizetype keep = qMax<qsizetype>(0, room - tail.size() - extension.size());
    for (int i = 0; i < 3 && keep > 0 && keep < stem.size() &&
                    (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80;
         ++i) {
        --keep;
    }
    const QByteArray cut = stem.left(keep) + tail + extension;
    return isPlainFileName(cut) ? cut : "trashed" + tail;
}

int writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        done += n;
    }
    return 0;
}

// Renames without ever replacing what is there; 0 or the reason.
int renameNoReplace(int fromDir, const QByteArray& from, int toDir, const QByteArray& to) {
    if (::renameat2(fromDir, from.constData(), toDir, to.constData(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    const int error = errno;
    if (error != EINVAL && error != ENOSYS) {
        return error;
    }
    // Some file systems do not take the flag. The name's ".trashinfo" is ours already, so no
    // trash tool takes the name meanwhile; a stray file of that name is left alone.
    struct stat there {};
    if (::fstatat(toDir, to.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
        return EEXIST;
    }
    if (errno != ENOENT) {
        return errno;
    }
    return ::renameat(fromDir, from.constData(), toDir, to.constData()) == 0 ? 0 : errno;
}

// The top folder of the file system that holds `folder`: the last folder on the way up that is
// on the same device.
QByteArray topFolderOf(QByteArray folder) {
    struct stat here {};
    if (::stat(folder.constData(), &here) != 0) {
        return {};
    }
    while (folder != "/") {
        const QByteArray parent = parentOf(folder);
        struct stat above {};
        if (::stat(parent.constData(), &above) != 0 || above.st_dev != here.st_dev) {
            break;
        }
        folder = parent;
    }
    return folder;
}

// A small file read whole; empty when it cannot be read.
QByteArray readSmallFile(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0 || bytes.size() > 64 * 1024) {
            break;
        }
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

// What a ".trashinfo" says: the original path (made absolute from `top`) and the date.
// False when it does not read.
bool readInfo(const QByteArray& info, const QByteArray& top, QByteArray& path, QDateTime& date) {
    QByteArray rawDate;
    path.clear();
    bool inSection = false;
    for (const QByteArray& rawLine : readSmallFile(info).split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inSection = line == "[Trash Info]";
        } else if (inSection && line.startsWith("Path=")) {
            path = QByteArray::fromPercentEncoding(line.mid(5));
        } else if (inSection && line.startsWith("DeletionDate=")) {
            rawDate = line.mid(13);
        }
    }
    if (path.isEmpty()) {
        return false;
    }
    if (!path.startsWith('/')) {
        path = (top == "/" ? QByteArray() : top) + '/' + path;
    }
    date = QDateTime::fromString(QString::fromLatin1(rawDate), Qt::ISODate);
    return date.isValid();
}

// One trash folder and the folder its relative paths count from.
struct TrashPlace {
    QByteArray path;
    QByteArray top;
};

// The trashes that may hold an item that was at `originalPath`, each once: the home trash and
// the trashes at the top of its file system, found from its folder's path as given and as it
// really is (the path may pass through a link to another file system).
std::vector<TrashPlace> trashesFor(const QByteArray& originalPath) {
    std::vector<TrashPlace> candidates;
    const QByteArray home = homeTrash();
    if (!home.isEmpty()) {
        candidates.push_back({home, QByteArrayLiteral("/")});
    }
    // The item's folder may be gone meanwhile; its nearest folder that is still there is on
    // the same file system in all likelihood.
    QByteArray folder = parentOf(originalPath);
    struct stat status {};
    while (folder != "/" && folder != "." && ::stat(folder.constData(), &status) != 0) {
        folder = parentOf(folder);
    }
    std::vector<QByteArray> tops{topFolderOf(folder)};
    if (char* real = ::realpath(folder.constData(), nullptr)) {
        tops.push_back(topFolderOf(QByteArray(real)));
        ::free(real);
    }
    const QByteArray uid = QByteArray::number(::getuid());
    for (const QByteArray& top : tops) {
        if (top.isEmpty()) {
            continue;
        }
        const QByteArray base = top == "/" ? QByteArray() : top;
        struct stat shared {};
        if (::lstat((base + "/.Trash").constData(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
            (shared.st_mode & S_ISVTX) != 0) {
            candidates.push_back({base + "/.Trash/" + uid, top});
        }
        candidates.push_back({base + "/.Trash-" + uid, top});
    }
    // The same trash reached twice (the home trash on the root's file system, a top found by
    // both paths) is read once.
    std::vector<TrashPlace> trashes;
    std::vector<std::pair<dev_t, ino_t>> seen;
    for (TrashPlace& candidate : candidates) {
        struct stat trash {};
        if (::stat(candidate.path.constData(), &trash) != 0) {
            continue;
        }
        const std::pair<dev_t, ino_t> id{trash.st_dev, trash.st_ino};
        if (std::find(seen.begin(), seen.end(), id) == seen.end()) {
            seen.push_back(id);
            trashes.push_back(std::move(candidate));
        }
    }
    return trashes;
}

// The entries of one trash folder (with "files" and "info") whose original path is `wanted`.
void collect(const TrashPlace& trash, const QByteArray& wanted, std::vector<TrashEntry>& entries) {
    const QByteArray infoFolder = trash.path + "/info";
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(infoFolder.constData()));
    if (!dir) {
        return;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (!name.endsWith(infoSuffix) || name.size() == infoSuffix.size()) {
            continue;
        }
        TrashEntry found;
        found.info = infoFolder + '/' + name;
        if (!readInfo(found.info, trash.top, found.originalPath, found.deletedAt) ||
            found.originalPath != wanted) {
            continue;
        }
        found.file = trash.path + "/files/" + name.chopped(infoSuffix.size());
        struct stat status {};
        if (::lstat(found.file.constData(), &status) == 0) {
            entries.push_back(std::move(found));
        }
    }
}

} // namespace

bool moveToTrash(int dirFd, const QByteArray& name, const QByteArray& originalPath,
                 TrashedItem* trashed, QString& reason) {
    if (!isPlainFileName(name) || !originalPath.startsWith('/')) {
        reason = systemReason(EINVAL);
        return false;
    }
    struct stat item {};
    Place folder;
    if (::fstatat(dirFd, name.constData(), &item, AT_SYMLINK_NOFOLLOW) != 0 ||
        !placeOf(dirFd, "", AT_EMPTY_PATH, folder)) {
        reason = systemReason(errno);
        return false;
    }
    OpenTrash trash;
    int error = 0;
    if (!openHomeTrash(folder, trash)) {
        trash = OpenTrash();
        if (!openTopTrash(dirFd, folder, originalPath, trash, error)) {
            reason = shelltexts::noTrashHere().arg(systemReason(error));
            return false;
        }
    }

    const QByteArray contents =
        "[Trash Info]\nPath=" + recordedPath(originalPath, trash.top).toPercentEncoding("/") +
        "\nDeletionDate=" +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toLatin1() +
        '\n';
    // The ".trashinfo" must fit the file system's limit on names too; a longer name is cut
    // (the info keeps the whole original path, so the item comes back under its own name).
    const long nameMax = ::fpathconf(trash.info.get(), _PC_NAME_MAX);
    const qsizetype room = (nameMax > 0 ? nameMax : 255) - infoSuffix.size();

    // The ".trashinfo" is made first under a free name: whoever makes it first owns the name,
    // so two tools trashing at once never pick the same one.
    constexpr int numberedTries = 100;
    constexpr int randomTries = 100;
    for (int attempt = 1; attempt <= numberedTries + randomTries; ++attempt) {
        QByteArray tail;
        if (attempt > numberedTries) {
            tail = '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        } else if (attempt > 1) {
            tail = '.' + QByteArray::number(attempt);
        }
        const QByteArray trashName = trashNameFor(name, tail, room);
        const QByteArray infoName = trashName + infoSuffix;
        Fd info(::openat(trash.info.get(), infoName.constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!info.valid()) {
            if (errno == EEXIST) {
                continue;
            }
            reason = systemReason(errno);
            return false;
        }
        int failure = writeAll(info.get(), contents);
        if (::close(info.release()) != 0 && failure == 0) {
            failure = errno;
        }
        if (failure == 0) {
            failure = renameNoReplace(dirFd, name, trash.files.get(), trashName);
            if (failure == 0) {
                if (trashed != nullptr) {
                    trashed->file = trash.path + "/files/" + trashName;
                    trashed->info = trash.path + "/info/" + infoName;
                }
                return true;
            }
        }
        // Nothing half-done stays: without its item the info would list a ghost.
        ::unlinkat(trash.info.get(), infoName.constData(), 0);
        if (failure != EEXIST) {
            reason = systemReason(failure);
            return false;
        }
    }
    reason = shelltexts::noFreeName();
    return false;
}

bool moveToTrash(const QByteArray& path, QString& reason) {
    QByteArray absolute = path;
    while (absolute.size() > 1 && absolute.endsWith('/')) {
        absolute.chop(1);
    }
    if (!absolute.startsWith('/')) {
        absolute = QFile::encodeName(QDir::currentPath()) + '/' + absolute;
    }
    const QByteArray folder = parentOf(absolute);
    const QByteArray name = absolute.mid(absolute.lastIndexOf('/') + 1);
    const Fd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) {
        reason = systemReason(errno);
        return false;
    }
    return moveToTrash(dir.get(), name, absolute, nullptr, reason);
}

QByteArray homeTrash() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QByteArray() : QFile::encodeName(data) + "/Trash";
}

std::vector<TrashEntry> trashEntriesOf(const QByteArray& originalPath) {
    std::vector<TrashEntry> entries;
    for (const TrashPlace& trash : trashesFor(originalPath)) {
        collect(trash, originalPath, entries);
    }
    return entries;
}

std::optional<TrashEntry> trashEntryByIdentity(const QByteArray& originalPath, dev_t device,
                                               ino_t inode) {
    for (const TrashPlace& trash : trashesFor(originalPath)) {
        const QByteArray filesFolder = trash.path + "/files";
        const std::unique_ptr<DIR, DirCloser> dir(::opendir(filesFolder.constData()));
        if (!dir) {
            continue;
        }
        while (const dirent* entry = ::readdir(dir.get())) {
            const QByteArray name(entry->d_name);
            struct stat status {};
            if (name == "." || name == ".." ||
                ::fstatat(::dirfd(dir.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
                status.st_dev != device || status.st_ino != inode) {
                continue;
            }
            TrashEntry found;
            found.file = filesFolder + '/' + name;
            const QByteArray info = trash.path + "/info/" + name + infoSuffix;
            if (::lstat(info.constData(), &status) == 0) {
                found.info = info;
            }
            if (!readInfo(info, trash.top, found.originalPath, found.deletedAt)) {
                found.originalPath = originalPath;
                found.deletedAt = QDateTime();
            }
            return found;
        }
    }
    return std::nullopt;
}

} // namespace moravel
