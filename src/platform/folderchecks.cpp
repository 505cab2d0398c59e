/*
 * Compares folders by the device and inode that fstat reports on a descriptor opened with
 * O_DIRECTORY, so a path naming a file never passes as a folder. isSameOrInsideFolder walks upward
 * with openat(".."), keeping each folder open while it opens the next one, so the walk never
 * resolves a path a second time. The two problem checks test the folder against the user's desktop
 * and the shared desktop, as desktopFolder resolves them, and the archive check also asks whether
 * this user may write into the folder and enter it.
 */
#include "platform/folderchecks.h"

#include "platform/foldertexts.h"
#include "platform/locations.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace moravel {

namespace {

// Identity of a folder on one mounted file system; two paths are the same folder exactly when both
// fields match.
struct FolderId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FolderId&) const = default;
};

// A folder held open, so that walking up from it never goes back to its path.
class OpenFolder {
public:
    explicit OpenFolder(int fd) : m_fd(fd) {}
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    // Closes only a descriptor that was actually opened, so wrapping a failed open (-1) is
    // harmless; copying is deleted so the descriptor is closed exactly once.
    ~OpenFolder() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int fd() const { return m_fd; }
    bool id(FolderId& out) const {
        struct stat st {};
        if (m_fd < 0 || ::fstat(m_fd, &st) != 0) {
            return false;
        }
        out = {st.st_dev, st.st_ino};
        return true;
    }

private:
    int m_fd;
};

// An empty path gives -1 without a system call, and every caller treats -1 through OpenFolder::id
// failing.
int openFolder(const QString& path) {
    if (path.isEmpty()) {
        return -1;
    }
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool folderId(const QString& path, FolderId& out) {
    // The temporary closes the descriptor as soon as the identity has been read.
    return OpenFolder(openFolder(path)).id(out);
}

// The desktops Moravel tidies, as folders.
bool isOnADesktop(const QString& folder, const Locations& locations, bool insideCounts) {
    // A failed desktop lookup, always the case for the shared desktop on Linux, is skipped rather
    // than compared.
    for (const bool common : {false, true}) {
        const QString desktop = desktopFolder(locations, common);
        if (desktop.isEmpty()) {
            continue;
        }
        if (insideCounts ? isSameOrInsideFolder(folder, desktop) : isSameFolder(folder, desktop)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isSameFolder(const QString& a, const QString& b) {
    FolderId first;
    FolderId second;
    return folderId(a, first) && folderId(b, second) && first == second;
}

bool isSameOrInsideFolder(const QString& folder, const QString& ancestor) {
    FolderId target;
    if (!folderId(ancestor, target)) {
        return false;
    }
    // Held by pointer so that moving the parent in closes the folder just left.
    auto current = std::make_unique<OpenFolder>(openFolder(folder));
    FolderId id;
    if (!current->id(id)) {
        return false;
    }
    // Up to the root, whose ".." is itself; the bound only guards against a file system that
    // never says so.
    for (int depth = 0; depth < 4096; ++depth) {
        // For example, with folder /home/u/Desktop/a and ancestor /home/u/Desktop, the first step
        // up reaches the ancestor's identity and returns true.
        if (id == target) {
            return true;
        }
        auto parent = std::make_unique<OpenFolder>(
            ::openat(current->fd(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        FolderId parentId;
        // A parent that is the folder itself means the root was reached without meeting the
        // ancestor.
        if (!parent->id(parentId) || parentId == id) {
            return false;
        }
        current = std::move(parent);
        id = parentId;
    }
    return false;
}

QString archiveFolderProblem(const QString& folder, const Locations& locations) {
    if (isOnADesktop(folder, locations, true)) {
        return foldertexts::archiveOnDesktop();
    }
    // errno is read straight after the failed access call, before anything else can change it.
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        return foldertexts::archiveNotWritable(folder,
                                               QString::fromLocal8Bit(std::strerror(errno)));
    }
    return {};
}

QString moveToFolderProblem(const QString& folder, const Locations& locations) {
    return isOnADesktop(folder, locations, false) ? foldertexts::moveToDesktop() : QString();
}

} // namespace moravel
