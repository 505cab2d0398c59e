#pragma once

#include "engine/actionkind.h"
#include "engine/datetimevalue.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

struct stat;

namespace moravel {

// What makes a directory entry the one a plan was made for: the same object of the file system
// (device and inode), of the same type, and unchanged since (size and modification time to the
// nanosecond). A file saved anew under the same name, a folder whose contents changed, or an
// entry turned into a link is another item.
struct EntryIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint32_t type = 0; // the file type bits of the mode
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    static EntryIdentity of(const struct stat& status);
    // The same object of the file system, changed or not.
    bool sameObject(const EntryIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
    bool operator==(const EntryIdentity& other) const = default;
};

// One item found on a desktop and its planned action.
class task {
public:
    ActionKind action = actions::Leave;
    QString destination;  // folder of a MoveToFolder action; empty when none was given
    QString sourceFolder; // the desktop folder holding the item, without a trailing "/"
    std::int32_t iconIndex = -1;
    QString name;         // file or folder name, without path, as the user reads it
    QByteArray nameBytes; // the same name exactly as the file system holds it
    QString typeName;
    std::int64_t size = 0; // bytes as the directory entry reports them; 0 for folders
    DateTimeValue modified = 0;
    DateTimeValue accessed = 0;
    DesktopKind desktop = DesktopKind::User;
    bool isFolder = false;
    // The entry as the scan saw it, and the desktop folder it was read from: a run acts on the
    // item only while both are still what the plan was made for.
    EntryIdentity identity;
    EntryIdentity folderIdentity;

    // The item's path as the user reads it.
    QString fullPath() const { return sourceFolder + u'/' + name; }
    // The item's path as the file system takes it: every file operation goes there.
    QByteArray nativePath() const;
};

} // namespace moravel
