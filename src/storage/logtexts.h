#pragma once

#include <QCoreApplication>
#include <QString>

namespace moravel::logtexts {

// What the cleaning log tells the user. Each text is defined here once.

inline QString logFileNotFound() {
    return QCoreApplication::translate("Storage", "Log file not found.");
}
// The log's name leads to a folder, a device or the like, which is not read.
inline QString notAFile() {
    return QCoreApplication::translate("Storage", "The log is not a file.");
}
// The data folder could not be looked up; the log is then neither read nor written.
inline QString noDataFolder() {
    return QCoreApplication::translate("Storage", "No Data Folder found.");
}

// The log cannot take records: a run would clean items that could never be found again.
inline QString logCannotBeWritten(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Storage", "The cleaning log \"%1\" cannot be written: %2.")
        .arg(path, reason);
}
// The log could not be read at start: a run is refused until it can, since its records could
// not be shown or restored either.
inline QString logNotRead(const QString& path, const QString& reason) {
    return QCoreApplication::translate(
               "Storage", "The cleaning log \"%1\" could not be read: %2. Moravel cleans "
                          "nothing until it can keep a record of every item.")
        .arg(path, reason);
}

// The journal that lets a start after a kill finish what was under way cannot be written: the
// run touches nothing, since an item cut short could not be found again.
inline QString journalCannotBeWritten(const QString& path, const QString& reason) {
    return QCoreApplication::translate(
               "Storage", "The journal \"%1\" cannot be written: %2. Moravel touches no item "
                          "until it can.")
        .arg(path, reason);
}

} // namespace moravel::logtexts
