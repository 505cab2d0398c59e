/*
 * Builds the messages shown to the user when the program cannot start because of the home folder
 * or its name. Each goes through QCoreApplication::translate under the "Storage" context, so one
 * catalogue translates them all.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

namespace moravel::startuptexts {

// What a program tells the user when it cannot start. Each text is defined here once.

inline QString noHomeFolderSet() {
    return QCoreApplication::translate(
        "Storage", "Your home folder is not set (HOME is empty). Moravel finds your "
                   "desktop and keeps its data there, so it cannot run; nothing was "
                   "changed.");
}
// arg fills %1 in the already translated text, so a translation must keep the %1 marker or the
// folder drops out of the message.
inline QString homeFolderMissing(const QString& folder) {
    return QCoreApplication::translate(
               "Storage", "Your home folder \"%1\" does not exist. Moravel finds your desktop "
                          "and keeps its data there, so it cannot run; nothing was changed.")
        .arg(folder);
}

inline QString folderNameNotText(const QString& folder) {
    return QCoreApplication::translate(
               "Storage", "The name of the folder \"%1\" is not valid UTF-8. Moravel finds your "
                          "desktop and keeps its data by the exact names of your folders, so it "
                          "cannot run; nothing was changed.")
        .arg(folder);
}

} // namespace moravel::startuptexts
