/*
 * Reads an entry's identity from a stat result and forms an item's path as file-system bytes.
 */
#include "engine/task.h"

#include <QFile>

#include <sys/stat.h>

namespace moravel {

EntryIdentity EntryIdentity::of(const struct stat& status) {
    EntryIdentity identity;
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.inode = static_cast<std::uint64_t>(status.st_ino);
    // Only the type bits of the mode are kept, so a change of permissions alone leaves the
    // identity equal.
    identity.type = static_cast<std::uint32_t>(status.st_mode & S_IFMT);
    identity.size = static_cast<std::int64_t>(status.st_size);
    identity.modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
    identity.modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_nsec);
    return identity;
}

QByteArray task::nativePath() const {
    return QFile::encodeName(sourceFolder) + '/' + nameBytes;
}

} // namespace moravel
