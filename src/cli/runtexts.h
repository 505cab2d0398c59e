#pragma once

#include "cli/texts.h"
#include "engine/shownname.h"

#include <QCoreApplication>
#include <QString>

namespace moravel::clitexts {

// What `clean` and `restore` tell the user in a terminal besides the texts they share with the
// window. Each text is defined here once.

inline QString proceedQuestion() {
    return QCoreApplication::translate("Cli", "Proceed?");
}
inline QString answeredYes() {
    //: %1 is the letter for Yes; --yes is the option that answered the question.
    return QCoreApplication::translate("Cli", "%1 (--yes)").arg(yesLetter());
}
inline QString notAnIndex(const QString& argument) {
    return QCoreApplication::translate("Cli", "'%1' is not a log record index.").arg(argument);
}
// What came back, and under which name when its own was taken on the desktop. The names are
// shown as a terminal may show them.
inline QString restored(const QString& name, const QString& desktopName) {
    return name == desktopName
               ? QCoreApplication::translate("Cli", "Restored \"%1\" to the desktop.")
                     .arg(shownName(name))
               : QCoreApplication::translate("Cli", "Restored \"%1\" to the desktop as \"%2\".")
                     .arg(shownName(name), shownName(desktopName));
}
inline QString missingIndex() {
    return QCoreApplication::translate("Cli", "Give the index of at least one log record.");
}
inline QString noSuchRecord(qsizetype index, qsizetype count) {
    return count == 0
               ? QCoreApplication::translate("Cli", "There is no log record %1: the log is empty.")
                     .arg(index)
               : QCoreApplication::translate(
                     "Cli", "There is no log record %1: the indexes go from 0 to %2.")
                     .arg(index)
                     .arg(count - 1);
}

inline QString autoAndYes() {
    return QCoreApplication::translate(
        "Cli", "--auto asks nothing already: give --auto or --yes, not both.");
}
inline QString oneRunOnly() {
    return QCoreApplication::translate("Cli", "Give at most one run number.");
}
inline QString notARun(const QString& argument) {
    return QCoreApplication::translate("Cli", "'%1' is not a run number.").arg(argument);
}
// What came back from an undo, and under which name when its own was taken on the desktop.
inline QString returned(const QString& name, const QString& desktopName) {
    return name == desktopName
               ? QCoreApplication::translate("Cli", "\"%1\" is back on the desktop.")
                     .arg(shownName(name))
               : QCoreApplication::translate("Cli", "\"%1\" is back on the desktop as \"%2\".")
                     .arg(shownName(name), shownName(desktopName));
}

} // namespace moravel::clitexts
