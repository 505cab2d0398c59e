/*
 * Records the device and inode of a folder and of every folder above it, so that a later contains
 * check recognises those folders whatever path names them. addWithParents first trims the path
 * back to its deepest part that opens as a folder, then climbs with openat("..") until the parent
 * is the folder itself. contains uses lstat, so an entry that is a link to a guarded folder does
 * not match.
 */
#include "platform/folderset.h"

#include "platform/filetree.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace moravel {

void FolderSet::addWithParents(const QString& path) {
    // Empty and relative paths add nothing, so the set may stay empty.
    if (path.isEmpty() || QDir::isRelativePath(path)) {
        return;
    }
    // A folder that is not there yet (a data folder before the first start) is guarded through
    // the deepest folder on its way that is.
    QString existing = QDir::cleanPath(path);
    filetree::Fd current;
    for (;;) {
        current = filetree::Fd(
            ::open(QFile::encodeName(existing).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (current.valid() || slash < 0 || existing == u"/") {
            break;
        }
        // For a missing /a/b/c, this tries /a/b, then /a, then "/", since a slash at index 0
        // leaves the root.
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    struct stat here {};
    if (!current.valid() || ::fstat(current.get(), &here) != 0) {
        return;
    }
    for (;;) {
        m_ids.insert(
            {static_cast<std::uint64_t>(here.st_dev), static_cast<std::uint64_t>(here.st_ino)});
        filetree::Fd up(::openat(current.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat above {};
        if (!up.valid() || ::fstat(up.get(), &above) != 0 ||
            (above.st_dev == here.st_dev && above.st_ino == here.st_ino)) {
            return;
        }
        current = std::move(up);
        here = above;
    }
}

bool FolderSet::contains(const QByteArray& path) const {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           contains(static_cast<std::uint64_t>(status.st_dev),
                    static_cast<std::uint64_t>(status.st_ino));
}

} // namespace moravel
