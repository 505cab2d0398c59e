#pragma once

#include <QCoreApplication>
#include <QString>

namespace moravel::foldertexts {

// Why a folder cannot serve as the archive or as a Move-to destination. Each text is defined
// here once.

inline QString archiveOnDesktop() {
    return QCoreApplication::translate(
        "Platform", "The archive folder cannot be the desktop or a folder inside it: each "
                    "cleaning would archive the archive itself.");
}
inline QString archiveNotWritable(const QString& folder, const QString& reason) {
    return QCoreApplication::translate("Platform",
                                       "The archive folder \"%1\" cannot be written: %2")
        .arg(folder, reason);
}
inline QString moveToDesktop() {
    return QCoreApplication::translate(
        "Platform", "Items cannot be moved to the desktop itself: please choose another "
                    "folder.");
}

} // namespace moravel::foldertexts
