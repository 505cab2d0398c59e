/*
 * Tests the options dialog that the main window's settings button opens. Each test builds a
 * Settings fixture whose stored values differ from anything the test will set, then shows the
 * window. It opens the dialog through withOptions, works the controls inside the `work` callback,
 * and closes the dialog there. After the dialog ends, the test checks the window's in-memory
 * state, the bytes of the configuration file, the prompts shown, the title, the tray tip, the
 * reminder timer and the autostart entry. Rows from each `_data` slot drive the slot of the same
 * name.
 */
#include "modal.h"
#include "storage/localedatetime.h"
#include "ui/tfrmoptions.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// The window on settings that differ from every value the test sets, with an autostart folder
// of its own and an archive folder that exists.
struct Settings {
    // Owns the window and its temporary root. Every path the tests build, for the archive, other
    // folders, the autostart folder and the configuration file, lies under `f.root()`.
    WindowFixture f;
    // Absolute path of the archive folder. It is created in the constructor, so validation accepts
    // it unchanged.
    QString archive;

    // `change` defaults to an empty function, which the `if (change)` guard skips. When a test
    // passes one, it runs after the fixed values and so overrides any of them.
    explicit Settings(const std::function<void(global&)>& change = {}) {
        // Set before the window starts, so entryPath and the launch-at-login tests point at a
        // folder under the test root.
        f.locations.startup = f.root() + u"/autostart"_s;
        archive = f.root() + u"/Archive"_s;
        QDir().mkpath(archive);
        f.configure([&](global& state) {
            state.rutaRepositorio = archive;
            state.reglaCreacionCarpeta = datefolder::YyMmDd;
            state.includeFolders = false;
            state.opcionRecordatorio = reminder::Never;
            state.iniciarConWindows = false;
            state.chkForUpdates = false;
            state.mesesEnLog = 6;
            if (change) {
                change(state);
            }
        });
    }
    // Path of the autostart entry inside the fixture's startup folder. The launch-at-login and
    // cancel tests check whether it exists.
    QString entryPath() const { return f.locations.startup + u"/Moravel.desktop"_s; }
    // Returns the raw file bytes, or an empty array if the file cannot be opened. Comparing a
    // "before" copy with a later one shows whether anything rewrote the file.
    QByteArray savedConfiguration() const {
        QFile file(f.configPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The state as a fresh start reads it from the configuration file.
    std::unique_ptr<global> saved() {
        // Built from the same locations and clock as the window, so it reads the same
        // configuration path the window writes.
        auto state = std::make_unique<global>(f.locations, f.clock);
        errorControl error;
        // Any load result other than Read yields nullptr. Callers check for it before reading
        // fields.
        if (state->loadConfiguration(error, f.prompts) != ConfigLoad::Read) {
            return nullptr;
        }
        return state;
    }
};

// Runs `work` on the dialog that the window's "Settings" opens; `work` closes it (or leaves it
// open, and then it is closed as with the window's close command).
std::shared_ptr<ModalOutcome> withOptions(TfrmMain& window,
                                          const std::function<void(TfrmOptions&)>& work) {
    // Registered before the click, so the answer is in place when the dialog appears. A failed
    // QVERIFY inside this lambda returns from the lambda only, and `work` is then skipped.
    auto outcome = answerModal([work](QWidget& dialog) {
        auto* options = qobject_cast<TfrmOptions*>(&dialog);
        QVERIFY(options != nullptr);
        work(*options);
    });
    // The outcome records whether the dialog was seen and whether it was still open when the
    // answer finished.
    QTest::mouseClick(find<QToolButton>(window, "cmdSettings"), Qt::LeftButton);
    return outcome;
}

// Clicks a check box or radio button on its indicator, where a click counts however wide the
// layout made it.
void clickIndicator(QAbstractButton* button) {
    // The x offset of 8 keeps the click at the left edge. For example, a button 20 pixels high is
    // clicked at (8, 10).
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Lists the combo's item texts in index order, so one comparison checks both the wording and the
// order of the entries.
QStringList entries(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->itemText(i);
    }
    return texts;
}

} // namespace

// QtTest runs the private slots below in declaration order. Each `_data` slot supplies the rows
// for the slot of the same name.
class TfrmOptionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout_captionsGroupsAndTabOrder();
    void show_fillsEveryControl_data();
    void show_fillsEveryControl();
    void ok_storesEveryControlAndSaves();
    void validation_keepsTheDialogOpen_data();
    void validation_keepsTheDialogOpen();
    void archiveFolderNotWritable_isRefused();
    void cancel_changesNothing_data();
    void cancel_changesNothing();
    void select_startsOnTheBoxFolderOrHome_data();
    void select_startsOnTheBoxFolderOrHome();
    void reminderOutOfRange_storesNeverUnlessPicked_data();
    void reminderOutOfRange_storesNeverUnlessPicked();
    void reminder_titleAndTimerFollow();
    void launchAtLogin_writesAndRemovesTheEntry();
    void launchAtLogin_failureIsToldAndTheRestStored();
    void failedSave_isShownAndTheTitleStays();
    void everyControl_hasAnAccessibleName();
};

void TfrmOptionsTest::layout_captionsGroupsAndTabOrder() {
    Settings s;
    TfrmMain& window = s.f.startShown();
    auto outcome = withOptions(window, [](TfrmOptions& dialog) {
        QCOMPARE(dialog.windowTitle(), u"Options"_s);
        QVERIFY(dialog.width() >= 570 && dialog.height() >= 446);
        // Equal minimum and maximum sizes mean the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize()); // a fixed border
        QCOMPARE(dialog.grpArchiveFolder->title(), u"Archive folder"_s);
        QCOMPARE(dialog.cmdSelectRutaRepositorio->text(), u"&Select"_s);
        QCOMPARE(dialog.grpDateFolderFormat->title(), u"Date folder format"_s);
        QCOMPARE(dialog.optYYMMDD->text(), u"YY-MM-DD"_s);
        QCOMPARE(dialog.optMMDDYY->text(), u"MM-DD-YY"_s);
        QCOMPARE(dialog.grpFolders->title(), u"Folders"_s);
        QCOMPARE(dialog.chkFolders->text(), u"Include folders in cleaning process"_s);
        QCOMPARE(dialog.grpRemind->title(), u"Remind me to clean my desktop"_s);
        QVERIFY(!dialog.cmbRemindMode->isEditable());
        // Under the reminder choice, in its group.
        QCOMPARE(dialog.chkAutoTidy->text(), u"&Tidy automatically when a reminder is due"_s);
        QCOMPARE(dialog.chkAutoTidy->parentWidget(), dialog.grpRemind);
        QVERIFY(dialog.chkAutoTidy->geometry().top() > dialog.cmbRemindMode->geometry().bottom());
        QCOMPARE(dialog.grpStart->title(), u"Start Moravel automatically"_s);
        QCOMPARE(dialog.chkLaunchWithWindows->text(), u"&Launch at login"_s);
        QCOMPARE(dialog.grpUpdates->title(), u"Updates"_s);
        QCOMPARE(dialog.chkUpdates->text(), u"Inform me when a new version is available"_s);
        QCOMPARE(dialog.grpLog->title(), u"Log"_s);
        QCOMPARE(dialog.Label3->text(), u"&Keep"_s);
        QCOMPARE(dialog.Label3->buddy(), dialog.txtMonthLog);
        QCOMPARE(dialog.Label4->text(), u"months of log"_s);
        QCOMPARE(dialog.cmdOK->text(), u"OK"_s);
        QVERIFY(dialog.cmdOK->isDefault());
        QCOMPARE(dialog.cmdCancel->text(), u"Cancel"_s);

        // Expected tab order. Only focusable controls are listed, because the walk below skips
        // labels and group boxes.
        const QList<QWidget*> order{dialog.txtMonthLog,
                                    dialog.optYYMMDD,
                                    dialog.optMMDDYY,
                                    dialog.txtRutaRepositorio,
                                    dialog.cmdSelectRutaRepositorio,
                                    dialog.chkFolders,
                                    dialog.chkLaunchWithWindows,
                                    dialog.chkUpdates,
                                    dialog.cmbRemindMode,
                                    dialog.chkAutoTidy,
                                    dialog.cmdOK,
                                    dialog.cmdCancel};
        // Focus starts on the log-months box, the first entry of the order.
        QCOMPARE(dialog.focusWidget(), dialog.txtMonthLog);
        // Checks each adjacent pair. From `order[i]`, it follows the focus chain past every
        // NoFocus widget and expects to land on `order[i + 1]`.
        for (qsizetype i = 0; i + 1 < order.size(); ++i) {
            QWidget* next = order[i]->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus) {
                next = next->nextInFocusChain();
            }
            // The failure message names the widget whose successor was wrong.
            QVERIFY2(next == order[i + 1], qPrintable(order[i]->objectName()));
        }
        dialog.cmdCancel->click();
    });
    // Passes only if the dialog appeared and Cancel closed it before the answer returned.
    QVERIFY(outcome->seen && !outcome->leftOpen);
}

void TfrmOptionsTest::show_fillsEveryControl_data() {
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("reminder");
    QTest::addColumn<bool>("flags");
    QTest::addColumn<bool>("yyMmDdChecked");
    QTest::addColumn<int>("reminderEntry");
    // For the reminder values 0 to 3, the expected combo index equals the reminder value.
    QTest::newRow("YY-MM-DD, never, all off") << 0 << 0 << false << true << 0;
    QTest::newRow("MM-DD-YY, every Monday, all on") << 1 << 2 << true << false << 2;
    // The rows for formats 0 and 2 both expect the YY-MM-DD button; only format 1 expects
    // MM-DD-YY.
    QTest::newRow("a format of 2 shows YY-MM-DD") << 2 << 3 << true << true << 3;
    // Reminder 7 has no entry in the four-item list, so the combo is expected at index -1.
    QTest::newRow("a reminder out of range selects no entry") << 0 << 7 << false << true << -1;
}

void TfrmOptionsTest::show_fillsEveryControl() {
    QFETCH(int, dateFormat);
    QFETCH(int, reminder);
    QFETCH(bool, flags);
    QFETCH(bool, yyMmDdChecked);
    QFETCH(int, reminderEntry);
    // One `flags` value sets all four booleans, so a row checks either every box off or every box
    // on. Log months of 14 differs from the default 6.
    Settings s([&](global& state) {
        state.reglaCreacionCarpeta = static_cast<DateFolderFormat>(dateFormat);
        state.opcionRecordatorio = static_cast<ReminderOption>(reminder);
        state.includeFolders = flags;
        state.iniciarConWindows = flags;
        state.chkForUpdates = flags;
        state.autoTidy = flags;
        state.mesesEnLog = 14;
    });
    TfrmMain& window = s.f.startShown();
    auto outcome = withOptions(window, [&](TfrmOptions& dialog) {
        QCOMPARE(entries(dialog.cmbRemindMode),
                 (QStringList{u"Never"_s, u"Every day"_s, u"Every Monday"_s,
                              u"1st day of every month"_s}));
        QCOMPARE(dialog.cmbRemindMode->currentIndex(), reminderEntry);
        QCOMPARE(dialog.txtRutaRepositorio->text(), s.archive);
        QCOMPARE(dialog.optYYMMDD->isChecked(), yyMmDdChecked);
        QCOMPARE(dialog.optMMDDYY->isChecked(), !yyMmDdChecked);
        QCOMPARE(dialog.chkFolders->isChecked(), flags);
        QCOMPARE(dialog.chkLaunchWithWindows->isChecked(), flags);
        QCOMPARE(dialog.chkUpdates->isChecked(), flags);
        QCOMPARE(dialog.chkAutoTidy->isChecked(), flags);
        QCOMPARE(dialog.txtMonthLog->text(), u"14"_s);
        dialog.cmdCancel->click();
    });
    QVERIFY(outcome->seen && !outcome->leftOpen);
}

void TfrmOptionsTest::ok_storesEveryControlAndSaves() {
    // The test starts from DdMmYy, so the MM-DD-YY click is a real change and the stored result
    // must be MmDdYy.
    Settings s([](global& state) { state.reglaCreacionCarpeta = datefolder::DdMmYy; });
    // The new folder must exist, or validation would refuse OK.
    const QString other = s.f.root() + u"/Other"_s;
    QVERIFY(QDir().mkpath(other));
    TfrmMain& window = s.f.startShown();
    auto outcome = withOptions(window, [&](TfrmOptions& dialog) {
        dialog.txtRutaRepositorio->setText(other);
        clickIndicator(dialog.optMMDDYY);
        clickIndicator(dialog.chkFolders);
        // The value of byteOf is used directly as the combo index for the reminder entry.
        dialog.cmbRemindMode->setCurrentIndex(byteOf(reminder::FirstOfMonth));
        clickIndicator(dialog.chkUpdates);
        clickIndicator(dialog.chkAutoTidy);
        dialog.txtMonthLog->setText(u"24"_s);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        QVERIFY(dialog.confirmed);
        QVERIFY(!dialog.isVisible());
    });
    QVERIFY(outcome->seen && !outcome->leftOpen);
    // No prompt of any kind is allowed. On failure, the message lists every prompt text.
    QVERIFY2(s.f.prompts.everything().isEmpty(), qPrintable(s.f.prompts.everything().join(u'\n')));
    const std::unique_ptr<global> saved = s.saved();
    // Checks both the window's live state and a state reloaded from disk. A null reload fails at
    // the QVERIFY instead of crashing.
    for (const global* state : {&window.state(), saved.get()}) {
        QVERIFY(state != nullptr);
        QCOMPARE(state->rutaRepositorio, other);
        QCOMPARE(state->reglaCreacionCarpeta, datefolder::MmDdYy);
        QVERIFY(state->includeFolders);
        QCOMPARE(state->opcionRecordatorio, reminder::FirstOfMonth);
        // The launch box was not clicked, so it keeps the fixture's false.
        QVERIFY(!state->iniciarConWindows);
        QVERIFY(state->chkForUpdates);
        QVERIFY(state->autoTidy);
        QCOMPARE(state->mesesEnLog, 24);
    }
}

void TfrmOptionsTest::validation_keepsTheDialogOpen_data() {
    // A value that starts with '/' is appended to the test root. Anything else, including an empty
    // string, goes into the box as it is.
    QTest::addColumn<QString>("folder"); // relative to the test's folder, or a plain text
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such folder") << u"/Nowhere"_s << u"3"_s << u"Folder does not exist"_s;
    QTest::newRow("a file, not a folder") << u"/file"_s << u"3"_s << u"Folder does not exist"_s;
    // The current directory is the test root here, so "Archive" would resolve to an existing
    // folder. The row shows that a relative path is refused anyway.
    QTest::newRow("a relative path") << u"Archive"_s << u"3"_s << u"Folder does not exist"_s;
    QTest::newRow("an empty box") << QString() << u"3"_s << u"Folder does not exist"_s;
    QTest::newRow("months empty") << u"/Archive"_s << QString()
                                  << u"log months must be an integer"_s;
    QTest::newRow("months not a number")
        << u"/Archive"_s << u"six"_s << u"log months must be an integer"_s;
    // Both fields are bad, but only the folder message is expected: the folder is checked first
    // and one message is shown.
    QTest::newRow("the folder first") << u"/Nowhere"_s << u"six"_s << u"Folder does not exist"_s;
    QTest::newRow("months negative")
        << u"/Archive"_s << u"-3"_s << u"log months must not be negative"_s;
    QTest::newRow("months too large")
        << u"/Archive"_s << u"99999999999"_s << u"log months must be at most 2147483647"_s;
    // The desktop however it is named: each cleaning would archive the archive.
    const QString onDesktop = u"The archive folder cannot be the desktop or a folder inside it: "
                              u"each cleaning would archive the archive itself."_s;
    // These rows expect the Desktop folder under the test root to count as the desktop.
    QTest::newRow("the desktop") << u"/Desktop"_s << u"3"_s << onDesktop;
    QTest::newRow("inside the desktop") << u"/Desktop/Old/Archive"_s << u"3"_s << onDesktop;
    // DesktopLink is a symbolic link to Desktop, created in the test below. The row expects it to
    // be recognised through the link.
    QTest::newRow("the desktop through a link") << u"/DesktopLink"_s << u"3"_s << onDesktop;
    // Root/Archive/../Desktop/Old resolves to a folder inside Desktop, so `..` must not hide it.
    QTest::newRow("inside the desktop through ..")
        << u"/Archive/../Desktop/Old"_s << u"3"_s << onDesktop;
}

void TfrmOptionsTest::validation_keepsTheDialogOpen() {
    QFETCH(QString, folder);
    QFETCH(QString, months);
    QFETCH(QString, message);
    Settings s;
    WindowFixture::write(s.f.root() + u"/file"_s, "x");
    // mkpath also creates Desktop and Desktop/Old, which the desktop rows need.
    QVERIFY(QDir().mkpath(s.f.root() + u"/Desktop/Old/Archive"_s));
    QVERIFY(QFile::link(s.f.root() + u"/Desktop"_s, s.f.root() + u"/DesktopLink"_s));
    // Makes relative box text resolve against the test root; see the "a relative path" row.
    QVERIFY(QDir::setCurrent(s.f.root()));
    const QByteArray before = s.savedConfiguration();
    TfrmMain& window = s.f.startShown();
    auto outcome = withOptions(window, [&](TfrmOptions& dialog) {
        dialog.txtRutaRepositorio->setText(folder.startsWith(u'/') ? s.f.root() + folder : folder);
        dialog.txtMonthLog->setText(months);
        // Leaves a pending change in the dialog, so the test can prove a refused OK stores none of
        // it.
        clickIndicator(dialog.chkFolders);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        // Exactly one message is expected, so the dialog reports only the first failing check.
        QCOMPARE(s.f.prompts.messages, QStringList{message});
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.confirmed);
        dialog.cmdCancel->click();
    });
    // Restores the current directory once the dialog has ended, before the state checks.
    QVERIFY(QDir::setCurrent(QDir::homePath()));
    QVERIFY(outcome->seen && !outcome->leftOpen);
    // A refused OK keeps the old archive, the unticked folders box and 6 months, and leaves the
    // file byte-for-byte unchanged.
    QCOMPARE(window.state().rutaRepositorio, s.archive);
    QVERIFY(!window.state().includeFolders);
    QCOMPARE(window.state().mesesEnLog, 6);
    QCOMPARE(s.savedConfiguration(), before);
}

void TfrmOptionsTest::archiveFolderNotWritable_isRefused() {
    // The root user can write despite the permissions, so the refusal cannot be provoked there.
    if (::geteuid() == 0) {
        QSKIP("the superuser writes into any folder");
    }
    Settings s;
    const QString locked = s.f.root() + u"/Locked"_s;
    QVERIFY(QDir().mkpath(locked));
    // Read and execute only, so the folder exists and can be listed but not written.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    TfrmMain& window = s.f.startShown();
    auto outcome = withOptions(window, [&](TfrmOptions& dialog) {
        dialog.txtRutaRepositorio->setText(locked);
        dialog.cmdOK->click();
        // The message carries the folder path and the system's error text.
        QCOMPARE(
            s.f.prompts.messages,
            QStringList{
                u"The archive folder \"%1\" cannot be written: Permission denied"_s.arg(locked)});
        QVERIFY(dialog.isVisible());
        dialog.cmdCancel->click();
    });
    QVERIFY(outcome->seen && !outcome->leftOpen);
    QCOMPARE(window.state().rutaRepositorio, s.archive);
}

void TfrmOptionsTest::cancel_changesNothing_data() {
    // 0 clicks Cancel, 1 presses Esc, 2 calls close().
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("the window's close command") << 2;
}

// Also after "&Select" put another folder into the box; the title and timer are updated all
// the same.
void TfrmOptionsTest::cancel_changesNothing() {
    QFETCH(int, how);
    Settings s;
    const QString other = s.f.root() + u"/Other"_s;
    QVERIFY(QDir().mkpath(other));
    // The next folder picker returns `other`, so "&Select" fills the box without a real dialog.
    s.f.prompts.pickedFolders = {other};
    const QByteArray before = s.savedConfiguration();
    TfrmMain& window = s.f.startShown();
    // Set straight on the state, so the title does not yet reflect EveryDay.
    window.state().opcionRecordatorio = reminder::EveryDay; // changed behind the title's back
    bool confirmed = true;
    auto outcome = withOptions(window, [&](TfrmOptions& dialog) {
        QTest::mouseClick(dialog.cmdSelectRutaRepositorio, Qt::LeftButton);
        QCOMPARE(dialog.txtRutaRepositorio->text(), other);
        // The dialog change to Never must be discarded; the state must keep EveryDay.
        dialog.cmbRemindMode->setCurrentIndex(byteOf(reminder::Never));
        // Ticking launch at login must not create the autostart entry once the dialog is
        // cancelled.
        clickIndicator(dialog.chkLaunchWithWindows);
        switch (how) {
        case 0:
            QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
            break;
        case 1:
            // Esc goes to the focused line edit and must still end the dialog as a cancel.
            QTest::keyClick(dialog.txtMonthLog, Qt::Key_Escape);
            break;
        default:
            dialog.close();
            break;
        }
        // Copied out, because it is checked after the dialog has ended.
        confirmed = dialog.confirmed;
    });
    QVERIFY(outcome->seen && !outcome->leftOpen);
    QVERIFY(!confirmed);
    QCOMPARE(window.state().rutaRepositorio, s.archive);
    QCOMPARE(window.state().opcionRecordatorio, reminder::EveryDay);
    QVERIFY(!window.state().iniciarConWindows);
    QVERIFY(!QFile::exists(s.entryPath()));
    QCOMPARE(s.savedConfiguration(), before);
    QVERIFY(window.applicationTitle().startsWith(u"Moravel - Next reminder "_s));
}

void TfrmOptionsTest::select_startsOnTheBoxFolderOrHome_data() {
    // "archive" and "home" are tokens, replaced by the archive path and QDir::homePath().
    QTest::addColumn<QString>("boxText"); // "archive" for the existing archive folder
    QTest::addColumn<bool>("pick");
    QTest::addColumn<QString>("start");
    QTest::newRow("an existing folder, picked") << u"archive"_s << true << u"archive"_s;
    QTest::newRow("an existing folder, cancelled") << u"archive"_s << false << u"archive"_s;
    // A box path that does not exist makes the picker start at home.
    QTest::newRow("a folder that does not exist") << u"/nowhere/at/all"_s << true << u"home"_s;
    QTest::newRow("an empty box") << QString() << false << u"home"_s;
}

void TfrmOptionsTest::select_startsOnTheBoxFolderOrHome() {
    QFETCH(QString, boxText);
    QFETCH(bool, pick);
    QFETCH(QString, start);
    Settings s;
    const QString picked = s.f.root() + u"/Picked"_s;
    QVERIFY(QDir().mkpath(picked));
    if (pick) {
        s.f.prompts.pickedFolders = {picked};
    }
    // Turns the "archive" token into the real archive path; any other text is used as given.
    const QString text = boxText == u"archive"_s ? s.archive : boxText;
    TfrmMain& window = s.f.startShown();
    auto outcome = withOptions(window, [&](TfrmOptions& dialog) {
        dialog.txtRutaRepositorio->setText(text);
        QTest::mouseClick(dialog.cmdSelectRutaRepositorio, Qt::LeftButton);
        // A cancelled picker leaves the box text unchanged.
        QCOMPARE(dialog.txtRutaRepositorio->text(), pick ? picked : text);
        dialog.cmdCancel->click();
    });
    QVERIFY(outcome->seen);
    // Exactly one picker was opened, and it started at the expected folder.
    QCOMPARE(s.f.prompts.pickerStarts,
             QStringList{start == u"home"_s ? QDir::homePath() : s.archive});
}

void TfrmOptionsTest::reminderOutOfRange_storesNeverUnlessPicked_data() {
    QTest::addColumn<int>("picked"); // -1: nothing picked
    QTest::addColumn<int>("stored");
    // With nothing picked, the combo stays at -1 and OK stores Never, which is 0.
    QTest::newRow("nothing picked: Never") << -1 << 0;
    QTest::newRow("Every Monday picked") << 2 << 2;
}

void TfrmOptionsTest::reminderOutOfRange_storesNeverUnlessPicked() {
    QFETCH(int, picked);
    QFETCH(int, stored);
    // Stores a reminder value outside the four entries. The dialog shows it as no selection, as
    // checked below.
    Settings s([](global& state) { state.opcionRecordatorio = reminderOptionOfByte(9); });
    TfrmMain& window = s.f.startShown();
    auto outcome = withOptions(window, [&](TfrmOptions& dialog) {
        QCOMPARE(dialog.cmbRemindMode->currentIndex(), -1);
        if (picked >= 0) {
            dialog.cmbRemindMode->setCurrentIndex(picked);
        }
        dialog.cmdOK->click();
    });
    QVERIFY(outcome->seen && !outcome->leftOpen);
    QCOMPARE(int(window.state().opcionRecordatorio), stored);
    // Checks the value read back from the configuration file, not only the live state.
    QCOMPARE(int(s.saved()->opcionRecordatorio), stored);
}

// "Every day" on a Monday morning: the next reminder is due at midnight, and the title and the
// tray tip say so. "Never" then leaves the date alone and stops the timer.
void TfrmOptionsTest::reminder_titleAndTimerFollow() {
    Settings s;
    TfrmMain& window = s.f.startShown();
    // With Never stored, the title shows no reminder and the timer is off.
    QCOMPARE(window.applicationTitle(), u"Moravel."_s);
    QVERIFY(!find<QTimer>(window, "timer")->isActive());
    auto everyDay = withOptions(window, [](TfrmOptions& dialog) {
        dialog.cmbRemindMode->setCurrentIndex(byteOf(reminder::EveryDay));
        dialog.cmdOK->click();
    });
    QVERIFY(everyDay->seen && !everyDay->leftOpen);
    // Midnight at the start of 8 March 2011, the day after the Monday named in the comment above.
    const DateTimeValue tomorrow = toDateTimeValue(QDate(2011, 3, 8), QTime(0, 0));
    QCOMPARE(window.state().nextReminder, tomorrow);
    const QString title = u"Moravel - Next reminder "_s + shortDateText(QDate(2011, 3, 8));
    QCOMPARE(window.applicationTitle(), title);
    // The tray tip shows the same text as the title.
    QCOMPARE(s.f.tray.tip, title);
    QVERIFY(find<QTimer>(window, "timer")->isActive());

    auto never = withOptions(window, [](TfrmOptions& dialog) {
        dialog.cmbRemindMode->setCurrentIndex(byteOf(reminder::Never));
        dialog.cmdOK->click();
    });
    QVERIFY(never->seen && !never->leftOpen);
    // Never keeps the stored next-reminder date and only stops the timer and clears the title.
    QCOMPARE(window.state().nextReminder, tomorrow);
    QCOMPARE(window.applicationTitle(), u"Moravel."_s);
    QCOMPARE(s.f.tray.tip, title); // the tip keeps its text
    QVERIFY(!find<QTimer>(window, "timer")->isActive());
}

void TfrmOptionsTest::launchAtLogin_writesAndRemovesTheEntry() {
    Settings s;
    TfrmMain& window = s.f.startShown();
    // setChecked rather than a click, so the box ends up in the wanted state whatever it showed
    // before.
    const auto launch = [&](bool on) {
        auto outcome = withOptions(window, [on](TfrmOptions& dialog) {
            dialog.chkLaunchWithWindows->setChecked(on);
            dialog.cmdOK->click();
        });
        QVERIFY(outcome->seen && !outcome->leftOpen);
    };
    launch(true);
    QVERIFY(window.state().iniciarConWindows);
    QFile entry(s.entryPath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    entry.close();
    // The entry must name the running executable and pass the " MIN" argument.
    QVERIFY2(text.contains(QCoreApplication::applicationFilePath()), qPrintable(text));
    QVERIFY2(text.contains(u" MIN"_s), qPrintable(text));

    // Every OK with the box ticked writes the entry again, even without a change.
    QVERIFY(QFile::remove(s.entryPath()));
    launch(true);
    QVERIFY(QFile::exists(s.entryPath()));

    launch(false);
    QVERIFY(!QFile::exists(s.entryPath()));
    QVERIFY(!window.state().iniciarConWindows);
    launch(false);
    QVERIFY(!QFile::exists(s.entryPath()));
    QVERIFY(s.f.prompts.everything().isEmpty());
}

void TfrmOptionsTest::launchAtLogin_failureIsToldAndTheRestStored() {
    Settings s;
    // A file where the autostart folder must be.
    WindowFixture::write(s.f.locations.startup, "in the way");
    TfrmMain& window = s.f.startShown();
    auto outcome = withOptions(window, [](TfrmOptions& dialog) {
        dialog.chkLaunchWithWindows->setChecked(true);
        dialog.txtMonthLog->setText(u"2"_s);
        dialog.cmdOK->click();
    });
    QVERIFY(outcome->seen && !outcome->leftOpen);
    // Exactly one message, and it names the startup folder.
    QCOMPARE(s.f.prompts.messages.size(), 1);
    QVERIFY2(s.f.prompts.messages.first().contains(s.f.locations.startup),
             qPrintable(s.f.prompts.messages.first()));
    // The log months and the ticked box are still saved, despite the entry failing.
    QCOMPARE(s.saved()->mesesEnLog, 2);
    QVERIFY(s.saved()->iniciarConWindows);
}

void TfrmOptionsTest::failedSave_isShownAndTheTitleStays() {
    Settings s;
    TfrmMain& window = s.f.startShown();
    // A folder where the file must go: it cannot be replaced, by root neither.
    QVERIFY(QFile::remove(s.f.configPath()));
    // The configuration path becomes a non-empty folder, so writing the file there fails.
    QVERIFY(QDir().mkpath(s.f.configPath() + u"/in the way"_s));
    auto outcome = withOptions(window, [](TfrmOptions& dialog) {
        dialog.cmbRemindMode->setCurrentIndex(byteOf(reminder::EveryDay));
        dialog.cmdOK->click();
    });
    QVERIFY(outcome->seen && !outcome->leftOpen);
    QCOMPARE(s.f.prompts.messages.size(), 1);
    QVERIFY2(s.f.prompts.messages.first().startsWith(u"Error while writing configuration file. "_s),
             qPrintable(s.f.prompts.messages.first()));
    // The new values stay in memory; the title and the timer wait for their next update.
    QCOMPARE(window.state().opcionRecordatorio, reminder::EveryDay);
    // Neither the title nor the timer is updated after the failed save.
    QCOMPARE(window.applicationTitle(), u"Moravel."_s);
    QVERIFY(!find<QTimer>(window, "timer")->isActive());
}

void TfrmOptionsTest::everyControl_hasAnAccessibleName() {
    Settings s;
    TfrmMain& window = s.f.startShown();
    auto outcome = withOptions(window, [](TfrmOptions& dialog) {
        QStringList unnamed;
        // Considers only focusable buttons, line edits and combo boxes; controls with NoFocus are
        // skipped.
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            const bool isControl = qobject_cast<QAbstractButton*>(control) != nullptr ||
                                   qobject_cast<QLineEdit*>(control) != nullptr ||
                                   qobject_cast<QComboBox*>(control) != nullptr;
            if (!isControl || control->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            // A control with no accessibility interface counts as unnamed, the same as one with an
            // empty name.
            if (accessible == nullptr || accessible->text(QAccessible::Name).isEmpty()) {
                unnamed << control->objectName();
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
        // The accessible name omits the "&" that the box's caption carries.
        QCOMPARE(dialog.chkLaunchWithWindows->accessibleName(), u"Launch at login"_s);
        dialog.cmdCancel->click();
    });
    QVERIFY(outcome->seen);
}

// Provides main() for the test class. The moc include is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TfrmOptionsTest)
#include "test_tfrmoptions.moc"
