/*
 * Qt Test cases that drive the main window through a WindowFixture. The fixture's desktop folder,
 * configuration file, tray, URL opener, prompts and clock record what the window does. Each test
 * builds its own fixture, then may set configuration or put desktop files before start, since
 * start reads both. It then acts through tray activations, menu actions, key clicks or direct
 * calls such as timerTimer and checks what was recorded: balloons, opened URLs, messages and the
 * eventLoopEnded count. Files put after start show whether a later step rescans the desktop.
 */
#include "modal.h"
#include "scanner/taskmanager.h"
#include "storage/localedatetime.h"
#include "ui/desktopcontentsview.h"
#include "ui/texts.h"
#include "ui/tfrmprogress.h"
#include "ui/tfrmruleeditor.h"
#include "ui/tfrmrules.h"
#include "ui/tfrmwarning.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// The balloon text expected the first time the window hides into the tray. It is compared
// verbatim, so any wording change in the window must be copied here.
const QString balloonText =
    u"Moravel is now on the system tray. To bring it back, just click on the broom icon. To "
    u"close it, right click on the broom icon and choose 'exit'."_s;

// Collects the task names from a plan and sorts them, so that comparisons do not depend on scan
// order. Files put as report.pdf and then notes.txt give {notes.txt, report.pdf}. Duplicate names
// stay as separate entries.
QStringList names(const taskManager& plan) {
    QStringList result;
    for (const auto& item : plan.tasks) {
        result << item->name;
    }
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace

// Each private slot is one test run by QTEST_MAIN. A slot ending in _data supplies rows to the
// slot of the same name without the suffix, which runs once per row.
class TfrmMainTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstRun_writesTheConfigurationAndOpensGettingStarted();
    void laterRun_opensNoHelpPage();
    void unreadableConfiguration_endsWithTheMessage();
    void start_showsTabZeroOnThePlan();
    void startArgument_data();
    void startArgument();
    void startMinWithoutTray_startsMinimised();
    void close_hidesIntoTheTrayWithOneBalloon();
    void close_withoutTray_minimisesWithoutBalloon();
    void escape_hidesAlsoFromTheList();
    void trayLeftClick_bringsTheWindowBackAndRescans();
    void trayLeftClick_restoresAMinimisedWindow();
    void comingBack_unminimisedRaisedAndActive_data();
    void comingBack_unminimisedRaisedAndActive();
    void withoutTray_theWindowOffersExitWithCtrlQ();
    void helpWithoutBrowser_saysSo();
    void trayOtherButtons_doNothing_data();
    void trayOtherButtons_doNothing();
    void trayMenu_showAndExit();
    void exit_endsTheApplicationOnce();
    void sessionQuit_endsTheApplication();
    void remindersOff_titleWithFullStopTimerStoppedTipKept();
    void remindersOn_titleTipAndTimer();
    void reminderTick_dueOnlyAfterMidnight();
    void tabs_rescanAndBuildTheBrowserOnce();
    void helpAndFeedback_openTheirPages();
    void missingHelpPage_isNotReported();
    void accessKeys_andPictureNames();
    void everyControl_hasAnAccessibleName();
};

// No configuration exists before start. Start is expected to write the file and open only the
// getting-started page, with no prompt of any kind.
void TfrmMainTest::firstRun_writesTheConfigurationAndOpensGettingStarted() {
    WindowFixture f;
    f.start();
    QVERIFY(f.started);
    QVERIFY(QFile::exists(f.configPath()));
    QCOMPARE(f.opener.opened.size(), 1);
    QCOMPARE(f.opener.opened.first(),
             QUrl::fromLocalFile(f.helpFolder + u"/getting-started.html"_s));
    QVERIFY(f.prompts.everything().isEmpty());
}

void TfrmMainTest::laterRun_opensNoHelpPage() {
    WindowFixture f;
    // Configuring with no changes is the only setup difference from the first-run test, and it is
    // enough to stop the help page from opening.
    f.configure([](global&) {});
    f.start();
    QVERIFY(f.started);
    QVERIFY(f.opener.opened.isEmpty());
}

void TfrmMainTest::unreadableConfiguration_endsWithTheMessage() {
    WindowFixture f;
    // Malformed content is placed at the configuration path before start, so loading fails.
    // Exactly one message with the error prefix is expected, and start ends aborted.
    WindowFixture::write(f.configPath(), "<HTML><ITEM");
    f.start();
    QVERIFY(!f.started);
    QVERIFY(f.window->state().startAborted);
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.messages.first().startsWith(u"Error while reading configuration file. "_s),
             qPrintable(f.prompts.messages.first()));
    // Nothing of a running application was set up.
    QVERIFY(!f.tray.added);
    // Timers and other children are looked up by object name, so renaming them in the window
    // breaks these lookups.
    QVERIFY(!find<QTimer>(*f.window, "timer")->isActive());
    QVERIFY(f.opener.opened.isEmpty());
}

void TfrmMainTest::start_showsTabZeroOnThePlan() {
    WindowFixture f;
    // Both files are put before start so that the initial scan sees them. The plan and the list
    // view must both hold two entries.
    f.put(u"report.pdf"_s);
    f.put(u"notes.txt"_s);
    TfrmMain& window = f.startShown();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), u"Moravel"_s);
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->currentIndex(), 0);
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->count(), 3);
    // Each tab text carries an '&' access key, which the later access-key test relies on.
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->tabText(0), u"&Clean your desktop"_s);
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->tabText(1), u"&Browse cleaned files"_s);
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->tabText(2), u"O&ptions and Help"_s);
    QCOMPARE(names(cleaningTab(window).plan()), (QStringList{u"notes.txt"_s, u"report.pdf"_s}));
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->model()->rowCount(), 2);
    QVERIFY(f.tray.added);
    // The tray shows the window's own trayPopUp menu, not a copy of it.
    QCOMPARE(f.tray.menu, find<QMenu>(window, "trayPopUp"));
    // The window's usual size, as far as the screen's free area holds it.
    const QRect area = window.screen()->availableGeometry();
    // Height is fixed at 573. Width is either 1025 or, on a narrower screen, less than the free
    // area's width. The whole frame must also fit inside that area.
    QCOMPARE(window.height(), 573);
    QVERIFY(window.width() == 1025 || window.width() < area.width());
    QVERIFY(area.contains(window.frameGeometry()));
}

void TfrmMainTest::startArgument_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("visible");
    // Only a first argument that is exactly "MIN" starts the window hidden. Lowercase "min",
    // "tray", or MIN in second place all leave it visible.
    QTest::newRow("none") << QStringList{} << true;
    QTest::newRow("MIN") << QStringList{u"MIN"_s} << false;
    QTest::newRow("MIN and more") << QStringList{u"MIN"_s, u"x"_s} << false;
    QTest::newRow("min, compared with case") << QStringList{u"min"_s} << true;
    QTest::newRow("tray means nothing") << QStringList{u"tray"_s} << true;
    QTest::newRow("MIN only first") << QStringList{u"x"_s, u"MIN"_s} << true;
}

void TfrmMainTest::startArgument() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, visible);
    WindowFixture f;
    TfrmMain& window = f.startShown(arguments);
    // Processing pending events lets any queued show or hide take effect before visibility is
    // read. In no row is the window minimised or a balloon shown.
    QApplication::processEvents();
    QCOMPARE(window.isVisible(), visible);
    QVERIFY(!window.isMinimized());
    QVERIFY(f.tray.added);
    QVERIFY(f.tray.balloons.isEmpty());
}

void TfrmMainTest::startMinWithoutTray_startsMinimised() {
    WindowFixture f;
    // Without a tray, MIN minimises the window instead of hiding it, so the window can still be
    // reached.
    f.tray.available = false;
    TfrmMain& window = f.startShown({u"MIN"_s});
    QVERIFY(window.isVisible());
    QVERIFY(window.isMinimized());
    QVERIFY(f.tray.balloons.isEmpty());
}

void TfrmMainTest::close_hidesIntoTheTrayWithOneBalloon() {
    WindowFixture f;
    TfrmMain& window = f.startShown();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A false return from close() means the close event was ignored: the window is hidden, the
    // event loop keeps running, and one balloon appears with a 15000 ms timeout.
    QVERIFY(!window.close());
    QVERIFY(!window.isVisible());
    QCOMPARE(f.eventLoopEnded, 0);
    QCOMPARE(f.tray.balloons.size(), 1);
    QCOMPARE(f.tray.balloons.first().title, u"Moravel Tray"_s);
    QCOMPARE(f.tray.balloons.first().text, balloonText);
    QCOMPARE(f.tray.balloons.first().timeout, 15000);

    // Hiding a second time adds no balloon, because the count stays at one. The tray icon also
    // stays in place.
    window.show();
    QVERIFY(!window.close());
    QVERIFY(!window.isVisible());
    QCOMPARE(f.tray.balloons.size(), 1);
    QVERIFY(!f.tray.removed);
}

void TfrmMainTest::close_withoutTray_minimisesWithoutBalloon() {
    WindowFixture f;
    f.tray.available = false;
    TfrmMain& window = f.startShown();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.close());
    // Hidden, it could never be reached again: a second start ends silently.
    QVERIFY(window.isVisible());
    QVERIFY(window.isMinimized());
    QVERIFY(f.tray.balloons.isEmpty());
    QCOMPARE(f.eventLoopEnded, 0);

    // Once the panel brings a tray, closing hides into it.
    f.tray.available = true;
    // This is the first balloon of the run, because the earlier close without a tray showed none.
    window.showNormal();
    QVERIFY(!window.close());
    QVERIFY(!window.isVisible());
    QCOMPARE(f.tray.balloons.size(), 1);
}

void TfrmMainTest::escape_hidesAlsoFromTheList() {
    WindowFixture f;
    f.put(u"a.txt"_s);
    TfrmMain& window = f.startShown();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus is placed on the list and checked first, so that Escape goes to the list view. Escape
    // must then hide the window just as close does.
    find<DesktopContentsView>(window, "lvFiles")->setFocus();
    QCOMPARE(QApplication::focusWidget(), find<DesktopContentsView>(window, "lvFiles"));
    QTest::keyClick(find<DesktopContentsView>(window, "lvFiles"), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QCOMPARE(f.tray.balloons.size(), 1);
    QCOMPARE(f.eventLoopEnded, 0);
}

void TfrmMainTest::trayLeftClick_bringsTheWindowBackAndRescans() {
    WindowFixture f;
    // Started hidden with an empty desktop, the plan is empty. A file put afterwards appears only
    // if the tray's Trigger activation rescans.
    TfrmMain& window = f.startShown({u"MIN"_s});
    QVERIFY(!window.isVisible());
    QVERIFY(cleaningTab(window).plan().tasks.empty());
    f.put(u"arrived.txt"_s);
    f.tray.press(TrayIcon::Activation::Trigger);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    QCOMPARE(names(cleaningTab(window).plan()), QStringList{u"arrived.txt"_s});
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->model()->rowCount(), 1);
}

void TfrmMainTest::trayLeftClick_restoresAMinimisedWindow() {
    WindowFixture f;
    TfrmMain& window = f.startShown();
    // Trigger must also restore a window that was minimised rather than hidden.
    window.showMinimized();
    QVERIFY(window.isMinimized());
    f.tray.press(TrayIcon::Activation::Trigger);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
}

void TfrmMainTest::comingBack_unminimisedRaisedAndActive_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("tray");
    // "how" picks the path that calls the window back: the Show menu action, a tray Trigger, or a
    // due reminder tick. "tray" sets whether a tray exists.
    QTest::newRow("Show Moravel") << u"show"_s << true;
    // A second start asks the running copy as "Show Moravel" does.
    QTest::newRow("a second start, no tray") << u"show"_s << false;
    QTest::newRow("tray click") << u"click"_s << true;
    QTest::newRow("a due reminder") << u"reminder"_s << true;
    QTest::newRow("a due reminder, no tray") << u"reminder"_s << false;
}

// Wherever the window was (minimised, behind others), what calls it back shows it to the user.
void TfrmMainTest::comingBack_unminimisedRaisedAndActive() {
    QFETCH(QString, how);
    QFETCH(bool, tray);
    WindowFixture f;
    f.tray.available = tray;
    // Daily reminders are set before start so that the reminder row has a date to become due.
    f.configure([](global& state) { state.opcionRecordatorio = reminder::EveryDay; });
    TfrmMain& window = f.startShown();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Another window takes activation, so a passing result needs the main window to actively take
    // focus back, not merely become visible.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.showMinimized();
    QVERIFY(window.isMinimized());

    if (how == u"show"_s) {
        window.mnuShowClick();
    } else if (how == u"click"_s) {
        f.tray.press(TrayIcon::Activation::Trigger);
    } else {
        // 00:00:40 on 2011-03-08 falls after the reminder date these tests expect at start, so
        // this tick is due and shows the reminder message.
        f.clock.set(QDateTime(QDate(2011, 3, 8), QTime(0, 0, 40)));
        window.timerTimer();
        QCOMPARE(f.prompts.messages, QStringList{u"It is time to clean your desktop."_s});
    }
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void TfrmMainTest::withoutTray_theWindowOffersExitWithCtrlQ() {
    WindowFixture f;
    f.tray.available = false;
    TfrmMain& window = f.startShown();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Without a tray, the window's own menu bar offers an Exit action on Ctrl+Q. Its text reads
    // "Exit" once the mnemonic is removed.
    auto* exit = find<QAction>(window, "mnuWindowExit");
    QVERIFY(window.menuBar()->isVisible());
    QCOMPARE(exit->shortcut(), QKeySequence(u"Ctrl+Q"_s));
    QCOMPARE(texts::withoutMnemonic(exit->text()), u"Exit"_s);
    // Closing still only minimises.
    QVERIFY(!window.close());
    QCOMPARE(f.eventLoopEnded, 0);
    window.showNormal();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Ctrl+Q ends the event loop exactly once and removes the tray icon, even though no tray was
    // available.
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.eventLoopEnded, 1);
    QVERIFY(f.tray.removed);
}

void TfrmMainTest::helpWithoutBrowser_saysSo() {
    WindowFixture f;
    TfrmMain& window = f.startShown();
    // Failure is switched on only after start, and the recorded URLs are cleared, so only the Help
    // click is counted. One attempted open and one message are expected.
    f.opener.works = false;
    f.opener.opened.clear();
    QTest::mouseClick(find<QToolButton>(window, "cmdHelp"), Qt::LeftButton);
    QCOMPARE(f.opener.opened.size(), 1);
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.messages.first().startsWith(u"No web browser or help viewer could open"_s),
             qPrintable(f.prompts.messages.first()));
}

void TfrmMainTest::trayOtherButtons_doNothing_data() {
    QTest::addColumn<TrayIcon::Activation>("activation");
    // Every activation except Trigger must leave the window hidden, leave the plan unscanned and
    // leave the event loop running.
    QTest::newRow("menu button") << TrayIcon::Activation::Context;
    QTest::newRow("double click") << TrayIcon::Activation::DoubleClick;
    QTest::newRow("middle click") << TrayIcon::Activation::MiddleClick;
    QTest::newRow("other") << TrayIcon::Activation::Other;
}

void TfrmMainTest::trayOtherButtons_doNothing() {
    QFETCH(TrayIcon::Activation, activation);
    WindowFixture f;
    TfrmMain& window = f.startShown({u"MIN"_s});
    f.put(u"arrived.txt"_s);
    f.tray.press(activation);
    QVERIFY(!window.isVisible());
    QVERIFY(cleaningTab(window).plan().tasks.empty());
    QCOMPARE(f.eventLoopEnded, 0);
}

void TfrmMainTest::trayMenu_showAndExit() {
    WindowFixture f;
    TfrmMain& window = f.startShown({u"MIN"_s});
    // The tray menu holds exactly two entries in this order, and the tests below trigger them by
    // index.
    const QList<QAction*> entries = find<QMenu>(window, "trayPopUp")->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0]->text(), u"&Show Moravel"_s);
    QCOMPARE(entries[1]->text(), u"E&xit"_s);

    f.put(u"arrived.txt"_s);
    // Show rescans as Trigger does, so the file put after start appears in the plan.
    entries[0]->trigger();
    QVERIFY(window.isVisible());
    QCOMPARE(names(cleaningTab(window).plan()), QStringList{u"arrived.txt"_s});
    QCOMPARE(f.eventLoopEnded, 0);

    // Exit ends the event loop and removes the tray icon.
    entries[1]->trigger();
    QCOMPARE(f.eventLoopEnded, 1);
    QVERIFY(f.tray.removed);
}

void TfrmMainTest::exit_endsTheApplicationOnce() {
    WindowFixture f;
    f.configure([](global& state) { state.opcionRecordatorio = reminder::EveryDay; });
    TfrmMain& window = f.startShown();
    QVERIFY(find<QTimer>(window, "timer")->isActive());
    find<QAction>(window, "mnuExit")->trigger();
    // Calling closeApp directly after the Exit action still leaves eventLoopEnded at 1, so a
    // second end request is not counted again. The reminder timer is stopped.
    window.closeApp();
    QCOMPARE(f.eventLoopEnded, 1);
    QVERIFY(!find<QTimer>(window, "timer")->isActive());
    // Once ending, a close is a close, not a trip into the tray.
    QVERIFY(window.close());
    QVERIFY(f.tray.balloons.isEmpty());
}

void TfrmMainTest::sessionQuit_endsTheApplication() {
    WindowFixture f;
    f.startShown();
    // A Quit event sent straight to the application object ends the loop and removes the tray icon
    // without showing a balloon.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QCOMPARE(f.eventLoopEnded, 1);
    QVERIFY(f.tray.removed);
    QVERIFY(f.tray.balloons.isEmpty());
}

void TfrmMainTest::remindersOff_titleWithFullStopTimerStoppedTipKept() {
    WindowFixture f;
    f.configure([](global& state) { state.opcionRecordatorio = reminder::Never; });
    TfrmMain& window = f.startShown();
    // With reminders off, applicationTitle is the name followed by a full stop, while the window
    // title stays the plain name and the tray tip is the plain name.
    QCOMPARE(window.applicationTitle(), u"Moravel."_s);
    QCOMPARE(window.windowTitle(), u"Moravel"_s);
    QVERIFY(!find<QTimer>(window, "timer")->isActive());
    QCOMPARE(f.tray.tip, u"Moravel"_s);
}

void TfrmMainTest::remindersOn_titleTipAndTimer() {
    WindowFixture f;
    f.configure([](global& state) { state.opcionRecordatorio = reminder::EveryDay; });
    TfrmMain& window = f.startShown();
    // With daily reminders, the title and the tray tip both show the next date, 2011-03-08 under
    // the fixture clock. The timer ticks every 60000 ms, which is one minute.
    const QString title = u"Moravel - Next reminder "_s + shortDateText(QDate(2011, 3, 8));
    QCOMPARE(window.applicationTitle(), title);
    QCOMPARE(f.tray.tip, title);
    QVERIFY(find<QTimer>(window, "timer")->isActive());
    QCOMPARE(find<QTimer>(window, "timer")->interval(), 60000);
    QCOMPARE(window.windowTitle(), u"Moravel"_s);

    // Switched off later: the title says so, the tip keeps its last text.
    window.state().opcionRecordatorio = reminder::Never;
    // resize() is the call that recomputes the title and the timer here, after the reminder option
    // is changed in the state.
    window.resize();
    QCOMPARE(window.applicationTitle(), u"Moravel."_s);
    QVERIFY(!find<QTimer>(window, "timer")->isActive());
    QCOMPARE(f.tray.tip, title);
}

void TfrmMainTest::reminderTick_dueOnlyAfterMidnight() {
    WindowFixture f;
    f.configure([](global& state) { state.opcionRecordatorio = reminder::EveryDay; });
    TfrmMain& window = f.startShown({u"MIN"_s});
    // Tab 2 is selected first, so the test can show that a due reminder switches back to tab 0.
    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(2);

    // At 23:59:59 on the day before the reminder date, the tick is not due: no message appears and
    // the window stays hidden.
    f.clock.set(QDateTime(QDate(2011, 3, 7), QTime(23, 59, 59)));
    window.timerTimer();
    QVERIFY(f.prompts.messages.isEmpty());
    QVERIFY(!window.isVisible());

    // The tick at midnight itself is not later than the reminder date; the next one is.
    f.clock.set(QDateTime(QDate(2011, 3, 8), QTime(0, 0)));
    window.timerTimer();
    QVERIFY(f.prompts.messages.isEmpty());

    // A file put before the due tick proves that the reminder rescans. The next date then moves
    // one day on, to 2011-03-09, in both the title and the tip.
    f.put(u"new.txt"_s);
    f.clock.set(QDateTime(QDate(2011, 3, 8), QTime(0, 0, 40)));
    window.timerTimer();
    QCOMPARE(f.prompts.messages, QStringList{u"It is time to clean your desktop."_s});
    QVERIFY(window.isVisible());
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->currentIndex(), 0);
    QCOMPARE(names(cleaningTab(window).plan()), QStringList{u"new.txt"_s});
    const QString title = u"Moravel - Next reminder "_s + shortDateText(QDate(2011, 3, 9));
    QCOMPARE(window.applicationTitle(), title);
    QCOMPARE(f.tray.tip, title);

    // The new date is saved, and a tick later the same night finds nothing due.
    global saved(f.locations, f.clock);
    // A fresh global reads the configuration file back successfully. The following tick, still at
    // 00:00:40 on the 8th, is before the 9th, so the message count stays at one.
    errorControl error;
    QCOMPARE(saved.loadConfiguration(error, f.prompts), ConfigLoad::Read);
    window.timerTimer();
    QCOMPARE(f.prompts.messages.size(), 1);
}

void TfrmMainTest::tabs_rescanAndBuildTheBrowserOnce() {
    WindowFixture f;
    f.put(u"a.txt"_s);
    TfrmMain& window = f.startShown();
    // Tab 2 does not build the browse tree. Going back to tab 0 rescans, so b.txt, which was put
    // after start, appears.
    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(2);
    QVERIFY(!window.browseTreeBuilt());
    f.put(u"b.txt"_s);
    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(0);
    QCOMPARE(names(cleaningTab(window).plan()), (QStringList{u"a.txt"_s, u"b.txt"_s}));

    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(1);
    QVERIFY(window.browseTreeBuilt());
    // Going to tab 2 and back to tab 1 neither rescans nor rebuilds anything.
    f.put(u"c.txt"_s);
    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(2);
    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(1);
    QCOMPARE(cleaningTab(window).plan().taskCount(), 2);
}

void TfrmMainTest::helpAndFeedback_openTheirPages() {
    WindowFixture f;
    f.configure([](global&) {});
    // The feedback host is set before start. The feedback URL must use that host and have a query
    // beginning with "hbase=".
    f.feedbackHost = u"http://feedback.example/"_s;
    TfrmMain& window = f.startShown();
    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(2);
    QTest::mouseClick(find<QToolButton>(window, "cmdHelp"), Qt::LeftButton);
    QCOMPARE(f.opener.opened, QList<QUrl>{QUrl::fromLocalFile(f.helpFolder + u"/index.html"_s)});
    QTest::mouseClick(find<QToolButton>(window, "cmdFeedback"), Qt::LeftButton);
    QCOMPARE(f.opener.opened.size(), 2);
    QCOMPARE(f.opener.opened[1].host(), u"feedback.example"_s);
    QVERIFY(f.opener.opened[1].query().startsWith(u"hbase="_s));
    // The other two buttons open the rule list and the settings dialog, and nothing else.
    QStringList opened;
    // Records each dialog's title and closes it. Each answerModal result is checked after its
    // click through its seen and leftOpen flags.
    const auto closeIt = [&opened](QWidget& dialog) {
        opened << dialog.windowTitle();
        dialog.close();
    };
    auto rules = answerModal(closeIt);
    QTest::mouseClick(find<QToolButton>(window, "cmdRules"), Qt::LeftButton);
    QVERIFY(rules->seen && !rules->leftOpen);
    auto settings = answerModal(closeIt);
    QTest::mouseClick(find<QToolButton>(window, "cmdSettings"), Qt::LeftButton);
    QVERIFY(settings->seen && !settings->leftOpen);
    // Titles are recorded in click order. The two dialogs add no prompt and no URL beyond the two
    // pages already opened.
    QCOMPARE(opened, (QStringList{u"Rule List"_s, u"Options"_s}));
    QVERIFY(f.prompts.everything().isEmpty());
    QCOMPARE(f.opener.opened.size(), 2);
}

void TfrmMainTest::missingHelpPage_isNotReported() {
    WindowFixture f;
    // Both help pages are removed before start. Neither the first-run page nor a direct help()
    // call may open anything or report anything.
    QVERIFY(QFile::remove(f.helpFolder + u"/getting-started.html"_s));
    QVERIFY(QFile::remove(f.helpFolder + u"/index.html"_s));
    TfrmMain& window = f.startShown();
    QVERIFY(f.started);
    optionsTab(window).help();
    QVERIFY(f.opener.opened.isEmpty());
    QVERIFY(f.prompts.everything().isEmpty());
}

void TfrmMainTest::accessKeys_andPictureNames() {
    WindowFixture f;
    f.put(u"a.txt"_s);
    TfrmMain& window = f.startShown();
    auto* tabs = find<QTabWidget>(window, "mainPageControl");
    // Every tab, the four option buttons, every non-separator action entry and every tray entry
    // must carry an '&' access key.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QVERIFY2(tabs->tabText(tab).contains(u'&'), qPrintable(tabs->tabText(tab)));
    }
    QCOMPARE(find<QPushButton>(window, "spSkinButton1")->text(), u"&Start Cleaning"_s);
    for (const char* name : {"cmdRules", "cmdSettings", "cmdHelp", "cmdFeedback"}) {
        const QString text = find<QToolButton>(window, name)->text();
        QVERIFY2(text.contains(u'&'), qPrintable(text));
        // Each option button's accessible name is its text with the mnemonic removed, so a screen
        // reader reads it without the '&'.
        QCOMPARE(find<QToolButton>(window, name)->accessibleName(), texts::withoutMnemonic(text));
    }
    for (const QAction* entry : find<QMenu>(window, "popUpActions")->actions()) {
        QVERIFY2(entry->isSeparator() || entry->text().contains(u'&'), qPrintable(entry->text()));
    }
    for (const QAction* entry : find<QMenu>(window, "trayPopUp")->actions()) {
        QVERIFY2(entry->text().contains(u'&'), qPrintable(entry->text()));
    }
    // The hint names the button as the user reads it.
    QVERIFY(find<QLabel>(window, "lblHint")->text().endsWith(u"\"Start Cleaning\""_s));
    // The date tree's header is named, though hidden.
    QCOMPARE(find<QTreeWidget>(window, "tree")->headerItem()->text(0), u"Cleaning date"_s);

    // The rule list is built directly on the window's state and prompts to check the names on its
    // two picture labels.
    TfrmRules rules(window.state(), f.prompts, &window);
    QCOMPARE(rules.findChild<QLabel*>(u"Image1"_s)->accessibleName(), u"High Priority Rules"_s);
    QCOMPARE(rules.findChild<QLabel*>(u"Image2"_s)->accessibleName(), u"Low Priority Rules"_s);
}

void TfrmMainTest::everyControl_hasAnAccessibleName() {
    WindowFixture f;
    f.put(u"a.txt"_s);
    TfrmMain& window = f.startShown();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList unnamed;
    // The rule editor, warning and progress windows are found as children of the main window and
    // are checked along with it.
    const QList<QWidget*> windows{static_cast<QWidget*>(&window), find<TfrmRuleEditor>(window),
                                  find<TfrmWarning>(window), find<TfrmProgress>(window)};
    for (QWidget* top : windows) {
        for (QWidget* control : top->findChildren<QWidget*>()) {
            // A control here is a button, item view, line edit, combo box or tab widget. Controls
            // that never take focus are skipped, since the keyboard cannot reach them.
            const bool isControl = qobject_cast<QAbstractButton*>(control) != nullptr ||
                                   qobject_cast<QAbstractItemView*>(control) != nullptr ||
                                   qobject_cast<QLineEdit*>(control) != nullptr ||
                                   qobject_cast<QComboBox*>(control) != nullptr ||
                                   qobject_cast<QTabWidget*>(control) != nullptr;
            if (!isControl || control->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            // A missing interface or an empty name adds a top/object/class entry, so one failure
            // message lists every unnamed control.
            if (accessible == nullptr || accessible->text(QAccessible::Name).isEmpty()) {
                unnamed << top->objectName() + u'/' + control->objectName() + u'/' +
                               QString::fromLatin1(control->metaObject()->className());
            }
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));

    // The list's cells expose their text.
    QAccessibleInterface* list =
        QAccessible::queryAccessibleInterface(find<DesktopContentsView>(window, "lvFiles"));
    QVERIFY(list != nullptr);
    // The list must expose a table interface with one row, for a.txt, and cell (0,0) must be named
    // after the file.
    QAccessibleTableInterface* table = list->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 1);
    QAccessibleInterface* cell = table->cellAt(0, 0);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(QAccessible::Name), u"a.txt"_s);
}

// QTEST_MAIN creates the application and runs every test slot. The moc include is needed because
// Q_OBJECT appears in this .cpp file.
QTEST_MAIN(TfrmMainTest)
#include "test_tfrmmain.moc"
