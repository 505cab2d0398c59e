#pragma once

#include <QCoreApplication>
#include <QString>

namespace moravel::texts {

// What the windows and message boxes show. Each text is defined here once, in English; the
// person's language comes from the catalogues, looked up by the context "Ui" and the English text.

// The caption of the plain message box until the main window sets its own title. The program's
// name reads the same in every language.
inline QString applicationTitle() {
    return QStringLiteral("Moravel");
}
inline QString warningCaption() {
    return QCoreApplication::translate("Ui", "Warning");
}
inline QString confirmCaption() {
    return QCoreApplication::translate("Ui", "Confirm");
}
// A caption as screen readers read it: without the "&" that marks its access key.
inline QString withoutMnemonic(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i; // "&&" stands for one "&"
        }
        text.append(caption[i]);
    }
    return text;
}

inline QString okButton() {
    return QCoreApplication::translate("Ui", "OK");
}
inline QString cancelButton() {
    return QCoreApplication::translate("Ui", "Cancel");
}
inline QString yesButton() {
    return QCoreApplication::translate("Ui", "&Yes");
}
inline QString noButton() {
    return QCoreApplication::translate("Ui", "&No");
}
inline QString selectDirectoryTitle() {
    return QCoreApplication::translate("Ui", "Select directory");
}

// The progress window.
inline QString progressCaption() {
    return QCoreApplication::translate("Ui", "Operation in process");
}
inline QString progressStatus(int position, int total) {
    //: How far a run is: %1 items of %2 are done.
    return QCoreApplication::translate("Ui", "%1 / %2").arg(position).arg(total);
}

// The confirmation window of the clean command.
inline QString confirmActionsCaption() {
    return QCoreApplication::translate("Ui", "Confirm actions");
}
inline QString confirmActionsFrame() {
    return QCoreApplication::translate(
        "Ui", "Press OK to perform the selected actions or CANCEL to abort");
}

// The main window.
inline QString mainWindowCaption() {
    return QStringLiteral("Moravel");
}
// The application title while reminders are off.
inline QString titleWithoutReminder() {
    return QStringLiteral("Moravel.");
}
inline QString titleWithReminder(const QString& date) {
    //: The window's title; %1 is the date of the next reminder in the locale's short format.
    return QCoreApplication::translate("Ui", "Moravel - Next reminder %1").arg(date);
}
inline QString cleaningTab() {
    //: A tab. The letter after "&" is the access key (Alt+letter); the three tabs need different
    //: keys.
    return QCoreApplication::translate("Ui", "&Clean your desktop");
}
inline QString browseTab() {
    return QCoreApplication::translate("Ui", "&Browse cleaned files");
}
inline QString optionsTab() {
    return QCoreApplication::translate("Ui", "O&ptions and Help");
}
inline QString startCleaningButton() {
    return QCoreApplication::translate("Ui", "&Start Cleaning");
}
inline QString usageHint() {
    //: %1 is the caption of the "Start Cleaning" button, without its access key.
    return QCoreApplication::translate(
               "Ui", "Right click files to show option menu. Select which files and folders "
                     "you want to leave on desktop and then press \"%1\"")
        .arg(withoutMnemonic(startCleaningButton()));
}
inline QString desktopContentsGroup() {
    return QCoreApplication::translate("Ui", "Desktop contents");
}
inline QString configurationGroup() {
    return QCoreApplication::translate("Ui", "Configuration");
}
inline QString manageRulesButton() {
    return QCoreApplication::translate("Ui", "Manage &Rules");
}
inline QString settingsButton() {
    return QCoreApplication::translate("Ui", "S&ettings");
}
inline QString helpAndSupportGroup() {
    return QCoreApplication::translate("Ui", "Help and support");
}
inline QString helpButton() {
    return QCoreApplication::translate("Ui", "&Help");
}
inline QString feedbackButton() {
    return QCoreApplication::translate("Ui", "&Feedback and support");
}

// The tray icon and its menu.
inline QString showMoravelItem() {
    return QCoreApplication::translate("Ui", "&Show Moravel");
}
inline QString exitItem() {
    return QCoreApplication::translate("Ui", "E&xit");
}
// The window's own menu, shown when there is no tray to hold "Exit".
inline QString programMenu() {
    return QCoreApplication::translate("Ui", "&Moravel");
}
inline QString trayBalloonTitle() {
    return QCoreApplication::translate("Ui", "Moravel Tray");
}
inline QString trayBalloonText() {
    return QCoreApplication::translate(
        "Ui", "Moravel is now on the system tray. To bring it back, just click on the "
              "broom icon. To close it, right click on the broom icon and choose "
              "'exit'.");
}
inline QString reminderDue() {
    return QCoreApplication::translate("Ui", "It is time to clean your desktop.");
}

// The popup menu of the desktop contents list.
inline QString leaveItem() {
    return QCoreApplication::translate("Ui", "&Leave on Desktop");
}
inline QString archiveItem() {
    return QCoreApplication::translate("Ui", "&Archive");
}
inline QString deleteItem() {
    return QCoreApplication::translate("Ui", "&Delete");
}
inline QString recycleItem() {
    return QCoreApplication::translate("Ui", "&Recycle");
}
inline QString moveToItem() {
    return QCoreApplication::translate("Ui", "&Move to");
}
inline QString selectAllItem() {
    return QCoreApplication::translate("Ui", "Select A&ll");
}
inline QString unselectAllItem() {
    return QCoreApplication::translate("Ui", "&Unselect all");
}
inline QString createRuleItem() {
    return QCoreApplication::translate("Ui", "&Create rule for this file type");
}
inline QString selectDestinationItem() {
    return QCoreApplication::translate("Ui", "&Select destination folder");
}
inline QString userDocumentsItem() {
    return QCoreApplication::translate("Ui", "User &Documents");
}
// Followed at once by the reason.
inline QString configurationWriteError() {
    //: Followed at once by the reason; keep the space at the end.
    return QCoreApplication::translate("Ui", "Error while writing configuration file. ");
}

// The rule editor.
inline QString ruleEditorCaption() {
    return QCoreApplication::translate("Ui", "Rule Editor");
}
inline QString conditionsGroup() {
    return QCoreApplication::translate("Ui", "Conditions");
}
inline QString nameLikeCheck() {
    return QCoreApplication::translate("Ui", "Name like");
}
inline QString maskHelpLink() {
    return QCoreApplication::translate("Ui", "Help using file masks");
}
inline QString sizeBiggerCheck() {
    return QCoreApplication::translate("Ui", "Size bigger than");
}
inline QString megabytesLabel() {
    return QCoreApplication::translate("Ui", "MB");
}
inline QString modifiedMoreCheck() {
    //: Followed by a number box and "days ago".
    return QCoreApplication::translate("Ui", "Modified more than ");
}
inline QString accessedMoreCheck() {
    //: Followed by a number box and "days ago".
    return QCoreApplication::translate("Ui", "Accessed more than ");
}
inline QString daysAgoLabel() {
    return QCoreApplication::translate("Ui", "days ago");
}
inline QString isFolderCheck() {
    return QCoreApplication::translate("Ui", "Is Folder");
}
inline QString actionGroup() {
    return QCoreApplication::translate("Ui", "Action to take");
}
inline QString selectButton() {
    return QCoreApplication::translate("Ui", "Select");
}
// The name of the destination folder box, for screen readers; the window shows no label there.
inline QString destinationFolderName() {
    return QCoreApplication::translate("Ui", "Destination folder");
}
inline QString selectAnAction() {
    return QCoreApplication::translate("Ui", "Please select an action");
}
inline QString sizeLabel() {
    //: The name of a field in "Size must be an integer".
    return QCoreApplication::translate("Ui", "Size");
}
inline QString daysLabel() {
    //: The name of a field in "Days must be an integer".
    return QCoreApplication::translate("Ui", "Days");
}
inline QString folderDoesNotExist() {
    return QCoreApplication::translate("Ui", "Selected folder does not exist");
}

// The mask help window.
inline QString maskHelpCaption() {
    return QCoreApplication::translate("Ui", "Learn to use masks");
}
inline QString closeButton() {
    return QCoreApplication::translate("Ui", "Close");
}
inline QString maskHelpIntro() {
    return QCoreApplication::translate("Ui",
                                       "File masks let you  select files of certain types easily");
}
inline QString maskHelpStar() {
    return QCoreApplication::translate(
        "Ui", "Using * and text you can select any type of file, like this:");
}
inline QString maskHelpExtension() {
    return QCoreApplication::translate(
        "Ui", "The mask \"*.doc\" selects all the files than end with the .DOC "
              "extension, for example: letter.doc, cv.doc, etc.");
}
inline QString maskHelpStart() {
    return QCoreApplication::translate(
        "Ui", "The mask \"Budget*\" selects any file that starts with \"Budget\", for "
              "example: \"Budget01.xls\", \"Budget_2009.doc\", etc.");
}
inline QString maskHelpInside() {
    return QCoreApplication::translate(
        "Ui", "The mask \"*mary*\" selects any file that has \"Mary\" in its name, for "
              "example:  \"Letter_Mary.doc\", \"Expensesmary.xls\" etc.");
}

// The cleaned files browser.
inline QString searchButton() {
    return QCoreApplication::translate("Ui", "Search");
}
inline QString searchHint() {
    return QCoreApplication::translate("Ui", "Search file");
}
// The name of the mask box, for screen readers; the window shows no label there.
inline QString maskBoxName() {
    return QCoreApplication::translate("Ui", "File mask");
}
inline QString openFolderButton() {
    return QCoreApplication::translate("Ui", "&Open Destination Folder");
}
inline QString openFolderHint() {
    return QCoreApplication::translate("Ui",
                                       "Opens destination folder in a new file manager window");
}
inline QString restoreButton() {
    return QCoreApplication::translate("Ui", "&Restore to Desktop");
}
inline QString restoreHint() {
    return QCoreApplication::translate("Ui", "Move back to desktop");
}
// The Action column of a record whose item an undo brought back.
inline QString returnedAction() {
    return QCoreApplication::translate("Ui", "Returned");
}
inline QString undoButton() {
    return QCoreApplication::translate("Ui", "&Undo this cleaning");
}
inline QString undoHint() {
    return QCoreApplication::translate("Ui",
                                       "Bring back every item of the selected item's cleaning");
}
inline QString showMoreLink() {
    return QCoreApplication::translate("Ui", "Showing first 50 items, click here to show all");
}
inline QString cleaningDateGroup() {
    return QCoreApplication::translate("Ui", "Cleaning date");
}
inline QString cleanedItemsGroup() {
    return QCoreApplication::translate("Ui", "Cleaned items");
}
inline QString allNode() {
    return QCoreApplication::translate("Ui", "All");
}
inline QString destinationFolderGone(const QString& folder) {
    //: %1 is the path of a folder.
    return QCoreApplication::translate("Ui", "The folder \"%1\" no longer exists.").arg(folder);
}
inline QString folderNotOpened(const QString& folder) {
    //: %1 is the path of a folder.
    return QCoreApplication::translate("Ui", "No file manager could open the folder \"%1\".")
        .arg(folder);
}

inline QString helpNotOpened(const QString& page) {
    //: %1 is the path of a help page.
    return QCoreApplication::translate(
               "Ui", "No web browser or help viewer could open the help page \"%1\".")
        .arg(page);
}

// The rule list.
inline QString ruleListCaption() {
    return QCoreApplication::translate("Ui", "Rule List");
}
inline QString highPriorityCaption() {
    //: Set on three short lines beside the top of the rule list.
    return QCoreApplication::translate("Ui", "High\nPriority\nRules");
}
inline QString lowPriorityCaption() {
    //: Set on three short lines beside the bottom of the rule list.
    return QCoreApplication::translate("Ui", "Low\nPriority\nRules");
}
// A caption set on several lines, as one line for screen readers.
inline QString withoutLineBreaks(const QString& caption) {
    QString line = caption;
    return line.replace(u'\n', u' ');
}
inline QString conditionColumn() {
    return QCoreApplication::translate("Ui", "Condition");
}
inline QString folderColumn() {
    return QCoreApplication::translate("Ui", "Folder");
}
inline QString newRuleButton() {
    return QCoreApplication::translate("Ui", "&New");
}
inline QString editRuleButton() {
    return QCoreApplication::translate("Ui", "&Edit");
}
inline QString removeRuleButton() {
    return QCoreApplication::translate("Ui", "&Remove");
}
inline QString moveUpButton() {
    return QCoreApplication::translate("Ui", "Move &Up");
}
inline QString moveDownButton() {
    return QCoreApplication::translate("Ui", "Move &Down");
}
inline QString deleteRuleQuestion() {
    return QCoreApplication::translate("Ui", "Do you want to delete this rule?");
}

// The settings dialog.
inline QString optionsCaption() {
    return QCoreApplication::translate("Ui", "Options");
}
inline QString archiveFolderGroup() {
    return QCoreApplication::translate("Ui", "Archive folder");
}
inline QString selectArchiveFolderButton() {
    return QCoreApplication::translate("Ui", "&Select");
}
inline QString dateFolderFormatGroup() {
    return QCoreApplication::translate("Ui", "Date folder format");
}
inline QString yyMmDdOption() {
    //: The order of year, month and day in the names of date folders; the names themselves stay the
    //: same.
    return QCoreApplication::translate("Ui", "YY-MM-DD");
}
inline QString mmDdYyOption() {
    return QCoreApplication::translate("Ui", "MM-DD-YY");
}
inline QString foldersGroup() {
    return QCoreApplication::translate("Ui", "Folders");
}
inline QString includeFoldersCheck() {
    return QCoreApplication::translate("Ui", "Include folders in cleaning process");
}
inline QString reminderGroup() {
    return QCoreApplication::translate("Ui", "Remind me to clean my desktop");
}
inline QString startAutomaticallyGroup() {
    return QCoreApplication::translate("Ui", "Start Moravel automatically");
}
inline QString launchAtLoginCheck() {
    return QCoreApplication::translate("Ui", "&Launch at login");
}
inline QString autoTidyCheck() {
    return QCoreApplication::translate("Ui", "&Tidy automatically when a reminder is due");
}
inline QString autoTidyHint() {
    return QCoreApplication::translate(
        "Ui", "Items planned Delete or Ask and items changed in the last 10 minutes "
              "stay on the desktop");
}
inline QString updatesGroup() {
    return QCoreApplication::translate("Ui", "Updates");
}
inline QString updatesCheck() {
    return QCoreApplication::translate("Ui", "Inform me when a new version is available");
}
inline QString logGroup() {
    return QCoreApplication::translate("Ui", "Log");
}
inline QString keepLabel() {
    //: Followed by a number box and "months of log".
    return QCoreApplication::translate("Ui", "&Keep");
}
inline QString monthsOfLogLabel() {
    return QCoreApplication::translate("Ui", "months of log");
}
// The name of the months box, for screen readers: its two labels read as one.
inline QString monthsOfLogName() {
    return QCoreApplication::translate("Ui", "Keep months of log");
}
inline QString archiveFolderDoesNotExist() {
    return QCoreApplication::translate("Ui", "Folder does not exist");
}
// Followed by " must be an integer" when the months box holds no integer.
inline QString logMonthsLabel() {
    //: The name of a field in "log months must be an integer".
    return QCoreApplication::translate("Ui", "log months");
}

// What the program says on its way out when nobody is there to read a message box.
inline QString unshownMessage(const QString& text) {
    //: Written to standard error; %1 is the message that could not be shown.
    return QCoreApplication::translate("Ui", "Moravel: %1").arg(text);
}

} // namespace moravel::texts
