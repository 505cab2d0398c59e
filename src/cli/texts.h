#pragma once

#include <QCoreApplication>
#include <QString>

namespace moravel::clitexts {

// What moravel-cli itself tells the user. Each text is defined here once.

// The command's own name: the same in every language.
inline QString programName() {
    return QStringLiteral("moravel-cli");
}
inline QString usage(const QString& synopsis) {
    //: %1 is the command's synopsis, as "clean [--yes | --auto]"; it stays as it is.
    return QCoreApplication::translate("Cli", "Usage: moravel-cli %1").arg(synopsis);
}
inline QString unknownCommand(const QString& command) {
    return QCoreApplication::translate("Cli", "Unknown command '%1'.").arg(command);
}
inline QString missingCommand() {
    return QCoreApplication::translate("Cli", "No command given.");
}
inline QString unexpectedArgument(const QString& argument) {
    return QCoreApplication::translate("Cli", "Unexpected argument '%1'.").arg(argument);
}
inline QString seeHelp() {
    return QCoreApplication::translate(
        "Cli", "Run 'moravel-cli --help' for the commands and their options.");
}
inline QString warningPrefix() {
    return QCoreApplication::translate("Cli", "Warning: ");
}
// The answers to a question in the terminal, in the person's language; the English "y" and
// "yes" are understood in every language as well.
inline QString yesLetter() {
    //: The letter that answers Yes to a question in the terminal (German "j"); lower case.
    return QCoreApplication::translate("Cli", "y");
}
inline QString yesWord() {
    //: The word that answers Yes to a question in the terminal (German "ja"); lower case.
    return QCoreApplication::translate("Cli", "yes");
}
inline QString noLetter() {
    //: The letter for No in a question in the terminal (German "n"); it is shown in upper case,
    //: as the answer given when the person just presses Enter.
    return QCoreApplication::translate("Cli", "n");
}
inline QString askYesNo() {
    //: Follows a question in the terminal: %1 is the letter for Yes, %2 the one for No.
    return QCoreApplication::translate("Cli", " [%1/%2] ").arg(yesLetter(), noLetter().toUpper());
}
inline QString noTerminalAnswersNo() {
    //: %1 is the letter for No, in upper case.
    return QCoreApplication::translate("Cli", "%1 (no terminal to ask)").arg(noLetter().toUpper());
}

inline QString actionCount(const QString& actionName, int count) {
    //: %1 is the name of an action, %2 the number of items planned for it.
    return QCoreApplication::translate("Cli", "%1: %2").arg(actionName, QString::number(count));
}

// `log`
inline QString notADate(const QString& typed, const QString& example) {
    return QCoreApplication::translate(
               "Cli", "'%1' is not a date in your short date format (for example %2).")
        .arg(typed, example);
}
inline QString showingFirst(int shown) {
    return QCoreApplication::translate(
        "Cli", "Showing first %n items, run again with --all to show all", nullptr, shown);
}

} // namespace moravel::clitexts
