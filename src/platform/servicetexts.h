#pragma once

#include <QCoreApplication>
#include <QString>

namespace moravel::texts {

// What the single-instance lock, the start-at-login entry and the update service tell the
// user. Each text is defined here once; the window and the command line take it from here.

inline QString anotherMoravelRuns() {
    return QCoreApplication::translate(
        "Platform", "Another Moravel is running. Close it first, then try again.");
}

// The lock could not be made: nothing that changes the desktop or the log may run.
inline QString lockNotMade(const QString& path, const QString& reason) {
    return path.isEmpty()
               ? QCoreApplication::translate(
                     "Platform", "Moravel cannot make sure that it runs only once: %1 Nothing was "
                                 "changed.")
                     .arg(reason)
               : QCoreApplication::translate(
                     "Platform", "Moravel cannot make sure that it runs only once: the lock "
                                 "\"%1\" could not be made (%2). Nothing was changed.")
                     .arg(path, reason);
}
inline QString lockNoDataFolder() {
    return QCoreApplication::translate("Platform", "its data folder could not be found.");
}
inline QString lockFolderNotWritable() {
    return QCoreApplication::translate("Platform", "its folder cannot be written to");
}

// The comment of the start-at-login entry that Moravel writes: its default (untranslated) one.
// The start-at-login entry's comment: the entry holds it in English and in every shipped
// language at once, whatever language the person has (Comment=, Comment[de]=, ...).
inline constexpr const char* autostartCommentSource =
    QT_TRANSLATE_NOOP("Platform", "Keeps your desktop tidy");
inline QString autostartComment() {
    return QString::fromLatin1(autostartCommentSource);
}
inline QString noAutostartFolder() {
    return QCoreApplication::translate(
        "Platform", "The folder of the programs that start at login could not be found.");
}
inline QString autostartFolderNotCreated(const QString& folder) {
    return QCoreApplication::translate("Platform", "The folder \"%1\" could not be created.")
        .arg(folder);
}
inline QString programPathUnusable(const QString& path) {
    return QCoreApplication::translate(
               "Platform", "The program \"%1\" cannot be started at login: its path is not a "
                           "full path or holds control characters.")
        .arg(path);
}
inline QString autostartNotWritten(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Platform",
                                       "The start-at-login entry \"%1\" could not be written: %2")
        .arg(path, reason);
}
inline QString autostartNotRemoved(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Platform",
                                       "The start-at-login entry \"%1\" could not be removed: %2")
        .arg(path, reason);
}

inline QString notAValidInteger(const QString& text) {
    return QCoreApplication::translate("Platform", "''%1'' is not a valid integer value").arg(text);
}

} // namespace moravel::texts
