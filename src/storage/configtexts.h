#pragma once

#include <QCoreApplication>
#include <QString>

namespace moravel::configtexts {

// What the configuration file and the data folders tell the user. Each text is defined here
// once; the missing data folder's text lives with the log's texts (logtexts.h).

// A folder that could not be made: the system's error code, why in words, and which folder
// (none when no folder was set).
inline QString folderCreationFailed(int code, const QString& reason, const QString& path) {
    //: %1 is the system's error code, %2 the reason in words.
    const QString failed =
        QCoreApplication::translate("Storage", "Fallo creación directorio %1: %2")
            .arg(QString::number(code), reason);
    return path.isEmpty()
               ? failed
               : failed + QCoreApplication::translate("Storage", " (folder \"%1\")").arg(path);
}
inline QString noFolderGiven() {
    return QCoreApplication::translate("Storage", "no folder is set");
}
inline QString notAFullPath() {
    return QCoreApplication::translate("Storage", "not a full path");
}
// Followed at once by the source text of the line that could not be read.
inline QString xmlOpenError() {
    return QCoreApplication::translate("Storage", "Error al abrir archivo XML");
}
// Followed at once by the reason.
inline QString logReadError() {
    return QCoreApplication::translate("Storage", "Error while reading log. ");
}
inline QString configWriteError() {
    return QCoreApplication::translate("Storage", "Error while writing configuration file");
}
inline QString logWriteError() {
    return QCoreApplication::translate("Storage", "Error while writing log file");
}
// Followed at once by the reason.
inline QString archiveFolderError() {
    return QCoreApplication::translate("Storage", "Error while creating the archive folder. ");
}
// Followed at once by the reason.
inline QString configurationReadError() {
    return QCoreApplication::translate("Storage", "Error while reading configuration file. ");
}
inline QString firstRunFailed(const QString& dataFolder) {
    return dataFolder.isEmpty()
               ? QCoreApplication::translate("Storage",
                                             "Moravel found no folder for its configuration.")
               : QCoreApplication::translate("Storage",
                                             "Moravel could not set up its configuration in %1.")
                     .arg(dataFolder);
}
inline QString noDocumentsFolder() {
    return QCoreApplication::translate("Storage", "No Documents Folder found.");
}

// A file of Moravel's that could not be written, and why.
inline QString fileNotWritten(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Storage", "\"%1\" could not be written: %2")
        .arg(path, reason);
}

// Why a configuration file was refused before it was parsed.
inline QString fileTooLarge(qint64 limit) {
    return QCoreApplication::translate("Storage", "the file is larger than %1 bytes").arg(limit);
}
inline QString nestedTooDeep(int limit) {
    return QCoreApplication::translate("Storage", "elements nested deeper than %1 levels")
        .arg(limit);
}
inline QString tooManyAttributes(int limit) {
    return QCoreApplication::translate("Storage", "an element with more than %1 attributes")
        .arg(limit);
}
inline QString tooManyElements(qint64 limit) {
    return QCoreApplication::translate("Storage", "more than %1 elements").arg(limit);
}
inline QString notARegularFile() {
    return QCoreApplication::translate("Storage", "it is not a regular file");
}
inline QString declarationsNotAccepted() {
    return QCoreApplication::translate("Storage", "a document type with declarations of its own");
}
inline QString atLine(const QString& reason, qint64 line, qint64 column) {
    //: Follows the name of the fault; %1 is the reason, %2 and %3 where in the file.
    return QCoreApplication::translate("Storage", ": %1 (line %2, column %3)")
        .arg(reason)
        .arg(line)
        .arg(column);
}
inline QString inFile(const QString& path) {
    return QCoreApplication::translate("Storage", " in \"%1\"").arg(path);
}

// Followed at once by the reason the file cannot be read.
inline QString changedFileUnreadable(const QString& path) {
    return QCoreApplication::translate(
               "Storage", "\"%1\" was changed by another program since Moravel read it and "
                          "cannot be read now, so it was not replaced; mend or remove it, then "
                          "try again. ")
        .arg(path);
}

// A text that XML 1.0 cannot hold (control characters, unpaired surrogates).
inline QString unstorableText(const QString& text) {
    return QCoreApplication::translate(
               "Storage", "\"%1\" holds a character that the configuration file cannot store")
        .arg(text);
}

} // namespace moravel::configtexts
