#pragma once

#include <QCoreApplication>
#include <QString>

namespace moravel::listtexts {

// The texts of the lists of the plan and of the cleaned items, which the window and the
// command line both show. Each text is defined here once.

// Shown instead of the items when the user's desktop folder cannot be found.
inline QString noDesktopFound() {
    return QCoreApplication::translate(
        "Scanner", "No desktop folder was found (XDG_DESKTOP_DIR), so there is nothing to tidy.");
}

// Shown instead of the items when the desktop has none.
inline QString desktopIsTidy() {
    return QCoreApplication::translate("Scanner", "Your desktop is tidy: nothing is on it.");
}
// Shown instead of the cleaned items when the log holds none, and when none matches the search.
inline QString nothingCleanedYet() {
    return QCoreApplication::translate("Scanner", "Nothing has been cleaned yet.");
}
inline QString noCleanedItemMatches() {
    return QCoreApplication::translate("Scanner", "No cleaned item matches the search.");
}

// Column titles.
inline QString nameColumn() {
    return QCoreApplication::translate("Scanner", "Name");
}
inline QString typeColumn() {
    return QCoreApplication::translate("Scanner", "Type");
}
inline QString sizeColumn() {
    return QCoreApplication::translate("Scanner", "Size");
}
inline QString modifiedColumn() {
    return QCoreApplication::translate("Scanner", "Modified");
}
inline QString desktopColumn() {
    return QCoreApplication::translate("Scanner", "Desktop");
}
inline QString actionColumn() {
    return QCoreApplication::translate("Scanner", "Action");
}
inline QString destinationColumn() {
    return QCoreApplication::translate("Scanner", "Destination");
}
inline QString cleaningDateColumn() {
    return QCoreApplication::translate("Scanner", "Cleaning date");
}
// The size of a folder, which the list does not give.
inline QString folderSize() {
    //: What the Size column shows for a folder.
    return QCoreApplication::translate("Scanner", "-");
}
// A size, rounded up to whole units of 1024 bytes.
inline QString kilobytes(qint64 count) {
    //: A size in kilobytes (units of 1024 bytes).
    return QCoreApplication::translate("Scanner", "%1 KB").arg(count);
}
inline QString megabytes(qint64 count) {
    //: A size in megabytes (units of 1024 kilobytes).
    return QCoreApplication::translate("Scanner", "%1 MB").arg(count);
}
inline QString gigabytes(qint64 count) {
    //: A size in gigabytes (units of 1024 megabytes).
    return QCoreApplication::translate("Scanner", "%1 GB").arg(count);
}
// The desktop an item lies on.
inline QString userDesktop() {
    return QCoreApplication::translate("Scanner", "User");
}
inline QString publicDesktop() {
    return QCoreApplication::translate("Scanner", "Public");
}

} // namespace moravel::listtexts
