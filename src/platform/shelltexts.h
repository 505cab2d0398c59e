#pragma once

#include <QCoreApplication>
#include <QString>

namespace moravel::shelltexts {

// The messages of the file operations. %1 is the item, %2 the destination, and the last
// argument the system's reason.
inline QString moveFailed() {
    //: %1 is the item, %2 the destination folder, %3 the system's reason.
    return QCoreApplication::translate("Platform", "Cannot move \"%1\" to \"%2\": %3.");
}
inline QString copyFailed() {
    //: %1 is the item, %2 the destination folder, %3 the system's reason.
    return QCoreApplication::translate("Platform", "Cannot copy \"%1\" to \"%2\": %3.");
}
inline QString deleteFailed() {
    //: %1 is the item, %2 the system's reason.
    return QCoreApplication::translate("Platform", "Cannot delete \"%1\": %2.");
}
inline QString trashFailed() {
    //: %1 is the item, %2 the system's reason.
    return QCoreApplication::translate("Platform", "Cannot move \"%1\" to the trash: %2.");
}
// A folder copied in full to its destination whose old place could not be emptied.
inline QString sourceNotRemoved() {
    //: %1 is the item, %2 the destination folder, %3 its name there, %4 the system's reason.
    return QCoreApplication::translate(
        "Platform",
        "\"%1\" was moved to \"%2\" as \"%3\", but it could not be removed from its old place: "
        "%4.");
}

// Reasons of our own, where the system has none that says it.
inline QString noSuchFolder() {
    return QCoreApplication::translate("Platform", "the destination folder does not exist");
}
inline QString notAFolder() {
    return QCoreApplication::translate("Platform", "the destination is not a folder");
}
inline QString insideItself() {
    return QCoreApplication::translate("Platform", "the destination folder is inside the item");
}
inline QString changedMeanwhile() {
    return QCoreApplication::translate("Platform", "the item changed while it was being copied");
}
// %1 is the system's reason why no trash could be opened or made there.
inline QString noTrashHere() {
    //: %1 is the system's reason.
    return QCoreApplication::translate(
        "Platform", "there is no trash on its file system, and none could be made (%1)");
}
inline QString noFreeName() {
    return QCoreApplication::translate("Platform",
                                       "no free name was found in the destination folder");
}

} // namespace moravel::shelltexts
