#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <sys/types.h>
#include <vector>

namespace moravel {

// Where a trashed item went: its place in the trash's "files" folder and its ".trashinfo".
struct TrashedItem {
    QByteArray file;
    QByteArray info;
};

// Moves the entry `name` of the open folder `dirFd` (a link itself, never its target) into the
// freedesktop.org trash of its file system: the home trash when the folder is on the home
// trash's file system, otherwise the trash at the top of the folder's own file system. Nothing
// is ever copied: with no trash on the folder's file system the item stays. `originalPath` is
// the item's absolute path as the user knows it, written to the ".trashinfo" so that any trash
// tool can put it back. An item whose name is too long for its ".trashinfo" goes to the trash
// under a shorter name. `trashed` (may be null) receives where the item went. On failure the
// item is where it was, nothing is left in the trash, and `reason` says why.
bool moveToTrash(int dirFd, const QByteArray& name, const QByteArray& originalPath,
                 TrashedItem* trashed, QString& reason);

// The same for the item at `path`, whose folder is opened here.
bool moveToTrash(const QByteArray& path, QString& reason);

// One item in a freedesktop.org trash: its place in the trash's "files" folder, its
// ".trashinfo" in "info", and what that says of it.
struct TrashEntry {
    QByteArray file;
    QByteArray info;
    QByteArray originalPath; // absolute, as the file system has it
    QDateTime deletedAt;     // local time, to the second
};

// The entries of the trashes that may hold an item that was at `originalPath`: the user's home
// trash and the trashes at the top of the item's file system (".Trash/<uid>", ".Trash-<uid>"),
// those whose original path is `originalPath`. Entries that do not read are passed over.
std::vector<TrashEntry> trashEntriesOf(const QByteArray& originalPath);

// The entry of the trashes that may hold an item from `originalPath` (as above) whose file is
// `device` and `inode`, looked at without following links: the item itself, whatever name its
// ".trashinfo" gives it. `info` and `deletedAt` are empty when its ".trashinfo" is missing.
std::optional<TrashEntry> trashEntryByIdentity(const QByteArray& originalPath, dev_t device,
                                               ino_t inode);

// The home trash: "Trash" in the user's data folder ($XDG_DATA_HOME).
QByteArray homeTrash();

} // namespace moravel
