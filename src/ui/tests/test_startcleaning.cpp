/*
 * Runs the main window through whole cleaning runs on a real XDG layout inside a temporary home,
 * with a fixed clock, a fake tray, scripted prompts and a recording URL opener. Home redirects
 * HOME and the XDG variables for its lifetime, and Session writes the configuration and builds the
 * window. DuringTheRun fires a callback once the progress window reports a given item, which lets
 * tests press buttons, signal or quit while cleaning is under way. Results are read back from the
 * file system, from the prompts' records and from a fresh load of the log.
 */
#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "engine/rule.h"
#include "fixedclock.h"
#include "httpserver.h"
#include "modal.h"
#include "platform/locations.h"
#include "platform/terminationsignals.h"
#include "platform/updateservice.h"
#include "scanner/taskmanager.h"
#include "scriptedprompts.h"
#include "storage/global.h"
#include "ui/desktopcontentsview.h"
#include "ui/tfrmmain.h"
#include "ui/tfrmprogress.h"
#include "ui/tfrmwarning.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <csignal>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// A home folder of its own with the XDG folders, set as the process's home for the life of the
// fixture, in which the window runs on the desktop's real folders (XdgLocations).
class Home {
public:
    // Saves the four variables before overwriting them, so the destructor can put back what the
    // process had.
    Home() {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            m_saved.append({name, qgetenv(name)});
        }
        qputenv("HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(u".config"_s)));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(u".local/share"_s)));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(path(u".cache"_s)));
        for (const QString& folder : {u".config"_s, u"Desktop"_s, u"Documents"_s}) {
            QDir().mkpath(path(folder));
        }
        // user-dirs.dirs maps the desktop and documents folders to Desktop and Documents under the
        // new home.
        WindowFixture::write(path(u".config/user-dirs.dirs"_s),
                             "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                             "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    }
    ~Home() {
        for (const auto& [name, value] : m_saved) {
            qputenv(name, value);
        }
    }
    // Copying is deleted, so only one object restores the environment.
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    QString path(const QString& relative) const { return dir.path() + u'/' + relative; }

    // Public so Session can build paths from it; QTemporaryDir removes the folder when it is
    // destroyed.
    QTemporaryDir dir;

private:
    QList<QPair<const char*, QByteArray>> m_saved;
};

// The window of a person's session: the XDG folders of the home above, a clock on a Monday
// morning, a fake tray, scripted answers and a recording browser.
class Session {
public:
    // The update service gets an empty address here; a test that needs a server replaces it before
    // start.
    Session() { updateService = std::make_unique<UpdateService>(QString()); }

    // Writes the first-run configuration, lets `change` alter it and saves it.
    void configure(const std::function<void(global&)>& change) {
        global state(locations, clock);
        errorControl error;
        // On a first start no file exists yet, so the default configuration is created and must
        // then read back.
        if (state.loadConfiguration(error, prompts) == ConfigLoad::NoFileYet) {
            QVERIFY(createDefaultConfiguration(locations, clock, prompts));
            QCOMPARE(state.loadConfiguration(error, prompts), ConfigLoad::Read);
        }
        change(state);
        // Saved to disk so that a window started afterwards loads the change.
        QVERIFY2(state.saveConfiguration(error), qPrintable(error.message));
    }

    TfrmMain& start() {
        // endEventLoop only counts its calls, so an end request leaves the test's event loop
        // running and shows up in eventLoopEnded.
        window = std::make_unique<TfrmMain>(
            MainWindowParts{.locations = locations,
                            .clock = clock,
                            .tray = tray,
                            .urlOpener = opener,
                            .updateService = *updateService,
                            .feedbackHost = {},
                            .helpFolders = {},
                            .prompts = &prompts,
                            .endEventLoop = [this] { ++eventLoopEnded; }});
        // FormCreate's result is kept in started for the tests to check.
        started = window->FormCreate({});
        window->showAtStart();
        return *window;
    }

    // With no name, this returns the Desktop folder itself.
    QString desktop(const QString& name = {}) const {
        return home.path(name.isEmpty() ? u"Desktop"_s : u"Desktop/"_s + name);
    }
    // The folder name matches the clock's date, 7 March 2011, written as 11-03-07.
    QString archiveDay() const { return home.path(u"Documents/My Desktop Files/11-03-07"_s); }
    // The default content is a single byte.
    void put(const QString& name, const QByteArray& content = "x") const {
        WindowFixture::write(desktop(name), content);
    }
    // The records of the log file as a fresh start reads them.
    std::size_t loggedRecords() {
        global state(locations, clock);
        errorControl error;
        if (state.loadConfiguration(error, prompts) != ConfigLoad::Read) {
            return 0;
        }
        return state.logLines.size();
    }

    // Declared first, home is built before locations and the other members, so the environment is
    // already redirected when they are constructed.
    Home home;
    const XdgLocations locations;
    FixedClock clock{QDateTime(QDate(2011, 3, 7), QTime(10, 15, 30))};
    FakeTray tray;
    RecordingUrlOpener opener;
    std::unique_ptr<UpdateService> updateService;
    ScriptedPrompts prompts;
    // Incremented by the window's endEventLoop callback.
    int eventLoopEnded = 0;
    bool started = false;
    std::unique_ptr<TfrmMain> window;
};

// rotate moves the new rule from the back to the front. Trace: [archive-all, A] becomes [A,
// archive-all]; adding B gives [A, archive-all, B], which rotates to [B, A, archive-all], so the
// newest rule leads.
void addRule(global& state, ActionKind action, const QString& mask, const QString& folder = {}) {
    rule& added = state.newRule();
    added.action = action;
    added.folder = folder;
    added.addCondition().mask = mask;
    // Ahead of the first-run rule, which archives everything.
    std::rotate(state.rules.begin(), state.rules.end() - 1, state.rules.end());
}

// Runs `work` once, from inside the run, when the progress window shows `position`.
class DuringTheRun {
public:
    // For position 3 the label is "3 / ", matched against the start of the progress status text.
    DuringTheRun(TfrmMain& window, int position, std::function<void()> work)
        : m_window(window), m_label(u"%1 / "_s.arg(position)), m_work(std::move(work)) {
        // An interval of 0 fires whenever the event loop is idle, including loops run during
        // cleaning, so the check runs between items.
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // m_done limits the work to a single run, although the timer keeps firing.
            if (!m_done && find<TfrmProgress>(m_window)->isVisible() &&
                find<TfrmProgress>(m_window)->lblStatus->text().startsWith(m_label)) {
                m_done = true;
                m_work();
            }
        });
        m_timer.start();
    }
    bool done() const { return m_done; }

private:
    TfrmMain& m_window;
    QString m_label;
    std::function<void()> m_work;
    QTimer m_timer;
    bool m_done = false;
};

} // namespace

class StartCleaningTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyDesktop_nothingToCleanWithoutConfirmation();
    void askItem_isNamedAndNothingIsCleaned();
    void cancel_changesNothing();
    void ok_cleansLogsAndShowsTheCleanedFiles();
    void busy_keepsASecondCommandOut();
    void stoppedByTheUser_endsLikeACompleteRun();
    void endDuringARun_stopsBetweenTwoItemsAndLogs_data();
    void endDuringARun_stopsBetweenTwoItemsAndLogs();
    void newerVersionAccepted_endsTheApplication();
};

void StartCleaningTest::emptyDesktop_nothingToCleanWithoutConfirmation() {
    Session s;
    TfrmMain& window = s.start();
    QVERIFY(s.started);
    // Any box that opens is closed at once. The check below requires that none appeared within 200
    // ms, so an empty desktop gets only a message and no confirmation.
    auto outcome = answerModal([](QWidget& box) { box.close(); });
    QTest::mouseClick(find<QPushButton>(window, "spSkinButton1"), Qt::LeftButton);
    QCOMPARE(s.prompts.messages, QStringList{u"There is nothing to clean."_s});
    QTRY_VERIFY_WITH_TIMEOUT(!outcome->seen && QApplication::activeModalWidget() == nullptr, 200);
    // No operation number was used up.
    QCOMPARE(window.state().nroOperacion, 0);
}

void StartCleaningTest::askItem_isNamedAndNothingIsCleaned() {
    Session s;
    s.configure([](global& state) { addRule(state, actions::Ask, u"*.doc"_s); });
    s.put(u"a.doc"_s);
    s.put(u"b.doc"_s);
    s.put(u"c.txt"_s);
    TfrmMain& window = s.start();
    cleaningTab(window).clean();
    // Exactly one warning. Either .doc file is accepted, since the test does not fix which one
    // comes first.
    QCOMPARE(s.prompts.warnings.size(), 1);
    const QString& warning = s.prompts.warnings.first();
    QVERIFY2(warning == u"Please choose what to do with the file: \"a.doc\""_s ||
                 warning == u"Please choose what to do with the file: \"b.doc\""_s,
             qPrintable(warning));
    // All three files stay on the desktop.
    QCOMPARE(WindowFixture::entries(s.desktop()).size(), 3);
    QCOMPARE(window.state().nroOperacion, 0);
}

void StartCleaningTest::cancel_changesNothing() {
    Session s;
    s.put(u"report.txt"_s);
    TfrmMain& window = s.start();
    // Cancel is pressed on the summary warning as soon as it opens.
    auto outcome = answerModal(
        [&](QWidget&) { QTest::mouseClick(find<TfrmWarning>(window)->cmdCancel, Qt::LeftButton); });
    cleaningTab(window).clean();
    QVERIFY(outcome->seen);
    QCOMPARE(WindowFixture::entries(s.desktop()), QStringList{u"report.txt"_s});
    QCOMPARE(window.state().nroOperacion, 0);
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->currentIndex(), 0);
    // Cancelling raises no further message, warning or question.
    QVERIFY(s.prompts.everything().isEmpty());
    QVERIFY(find<QTabWidget>(window, "mainPageControl")->isEnabled());
}

void StartCleaningTest::ok_cleansLogsAndShowsTheCleanedFiles() {
    Session s;
    const QString letters = s.home.path(u"Letters"_s);
    QVERIFY(QDir().mkpath(letters));
    s.configure([&](global& state) {
        addRule(state, actions::Delete, u"*.tmp"_s);
        // After both rotations the order is move, delete, then the first-run archive-all rule.
        addRule(state, actions::MoveToFolder, u"*.odt"_s, letters);
    });
    s.put(u"report.txt"_s, "the report");
    s.put(u"junk.tmp"_s);
    s.put(u"letter.odt"_s, "dear");
    s.put(u"keep.me"_s);
    TfrmMain& window = s.start();
    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(2);
    find<QTabWidget>(window, "mainPageControl")->setCurrentIndex(0);
    // The user keeps one item on the desktop.
    find<DesktopContentsView>(window, "lvFiles")->clearSelection();
    for (int row = 0; row < find<DesktopContentsView>(window, "lvFiles")->model()->rowCount();
         ++row) {
        if (find<DesktopContentsView>(window, "lvFiles")
                ->model()
                ->index(row, 0)
                .data()
                .toString() == u"keep.me"_s) {
            find<DesktopContentsView>(window, "lvFiles")
                ->selectionModel()
                ->select(find<DesktopContentsView>(window, "lvFiles")->model()->index(row, 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    cleaningTab(window).popUpItemClick(byteOf(actions::Leave));

    QString summary;
    auto outcome = answerModal([&](QWidget&) {
        summary = find<TfrmWarning>(window)->reOne->toPlainText();
        QTest::mouseClick(find<TfrmWarning>(window)->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(find<QPushButton>(window, "spSkinButton1"), Qt::LeftButton);
    QVERIFY(outcome->seen);
    // One line per action with its count. report.txt falls to the first-run rule and is archived.
    QCOMPARE(summary, u"1 item will be deleted\n1 item will be archived\n1 item will be moved "
                      u"to the folders defined in rules\n1 item will be left on desktop"_s);

    QCOMPARE(WindowFixture::entries(s.desktop()), QStringList{u"keep.me"_s});
    // Archived into the day folder named from the clock.
    QCOMPARE(WindowFixture::entries(s.archiveDay()), QStringList{u"report.txt"_s});
    QCOMPARE(WindowFixture::entries(letters), QStringList{u"letter.odt"_s});
    QCOMPARE(
        s.prompts.messages,
        QStringList{u"Cleaning finished: 3 items cleaned, 1 left on the desktop as planned."_s});
    // After the run the window is on page 1 with the browse tree built, and its controls are
    // enabled again.
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->currentIndex(), 1);
    QVERIFY(window.browseTreeBuilt());
    QVERIFY(find<QTabWidget>(window, "mainPageControl")->isEnabled());
    // The list shows the fresh scan.
    QCOMPARE(cleaningTab(window).plan().taskCount(), 1);
    QCOMPARE(find<DesktopContentsView>(window, "lvFiles")->model()->rowCount(), 1);
    // Three records: the item left on the desktop is not logged.
    QCOMPARE(s.loggedRecords(), 3u);
    QCOMPARE(window.state().nroOperacion, 1);
    // The kept item enters the ignore list in upper case.
    QCOMPARE(window.state().ignoreList, QStringList{u"KEEP.ME"_s});
    // No update host in this build: nothing was asked or opened.
    QVERIFY(s.prompts.questions.isEmpty());
    QVERIFY(s.opener.opened.isEmpty());
    QCOMPARE(s.eventLoopEnded, 0);
}

void StartCleaningTest::busy_keepsASecondCommandOut() {
    Session s;
    // A daily reminder, so moving the clock to the next day makes a reminder due.
    s.configure([](global& state) { state.opcionRecordatorio = reminder::EveryDay; });
    for (int i = 0; i < 20; ++i) {
        s.put(u"item %1.txt"_s.arg(i));
    }
    TfrmMain& window = s.start();
    bool buttonEnabled = true;
    bool onTopOfTheWindow = false;
    const taskManager* planDuringTheRun = nullptr;
    const taskManager* planAfterTheSecondTries = nullptr;
    QStringList messagesDuringTheRun;
    // At item 3 the callback records the window's state. It then tries a second clean, a tray
    // press, a page change and a timer tick with the clock past midnight.
    DuringTheRun during(window, 3, [&] {
        buttonEnabled = find<QPushButton>(window, "spSkinButton1")->isEnabled() &&
                        find<QPushButton>(window, "spSkinButton1")->isVisibleTo(&window) &&
                        find<QTabWidget>(window, "mainPageControl")->isEnabled();
        // The progress window must be a child of the main window.
        onTopOfTheWindow = find<TfrmProgress>(window)->parentWidget() == &window;
        planDuringTheRun = &cleaningTab(window).plan();
        cleaningTab(window).clean();
        s.put(u"arrived meanwhile.txt"_s);
        s.tray.press(TrayIcon::Activation::Trigger);
        window.mainPageControlChange(0);
        // 8 March 2011 at 00:05, the day after the start.
        s.clock.set(QDateTime(QDate(2011, 3, 8), QTime(0, 5)));
        window.timerTimer();
        planAfterTheSecondTries = &cleaningTab(window).plan();
        messagesDuringTheRun = s.prompts.messages;
    });
    // Confirming the summary with OK starts the run.
    auto outcome = answerModal([&](QWidget&) { find<TfrmWarning>(window)->cmdOK->click(); });
    cleaningTab(window).clean();
    QVERIFY(outcome->seen);
    QVERIFY(during.done());
    QVERIFY(!buttonEnabled);
    QVERIFY(onTopOfTheWindow);
    // None of the attempts replaced the plan that the run is working through.
    QCOMPARE(planAfterTheSecondTries, planDuringTheRun);
    // Several commands were tried, yet only this one message had been recorded by then.
    QCOMPARE(messagesDuringTheRun,
             QStringList{u"A cleaning or a restore is under way. Please wait until it has "
                         u"finished."_s});
    // All 20 items are archived and logged despite the interruptions.
    QCOMPARE(WindowFixture::entries(s.archiveDay()).size(), 20);
    QCOMPARE(s.loggedRecords(), 20u);
    // The rescan after the run sees what arrived meanwhile; the reminder comes at the next tick.
    QCOMPARE(WindowFixture::entries(s.desktop()), QStringList{u"arrived meanwhile.txt"_s});
    QCOMPARE(cleaningTab(window).plan().taskCount(), 1);
    QVERIFY(find<QPushButton>(window, "spSkinButton1")->isEnabled() &&
            find<QTabWidget>(window, "mainPageControl")->isEnabled());
    window.timerTimer();
    QCOMPARE(s.prompts.messages.last(), u"It is time to clean your desktop."_s);
}

void StartCleaningTest::stoppedByTheUser_endsLikeACompleteRun() {
    Session s;
    for (int i = 0; i < 30; ++i) {
        s.put(u"item %1.txt"_s.arg(i));
    }
    TfrmMain& window = s.start();
    // Cancel is pressed at item 4, and the scripted answer true says yes to the stop question.
    DuringTheRun during(window, 4, [&] { find<TfrmProgress>(window)->cmdCancel->click(); });
    s.prompts.answers << true; // "Do you want to stop the cleaning process?"
    auto outcome = answerModal([&](QWidget&) { find<TfrmWarning>(window)->cmdOK->click(); });
    cleaningTab(window).clean();
    QVERIFY(during.done());
    QCOMPARE(s.prompts.questions, QStringList{u"Do you want to stop the cleaning process?"_s});
    const qsizetype archived = WindowFixture::entries(s.archiveDay()).size();
    // At least 4 items had gone when Cancel was pressed, and not all 30.
    QVERIFY2(archived >= 4 && archived < 30, qPrintable(QString::number(archived)));
    QCOMPARE(WindowFixture::entries(s.desktop()).size(), 30 - archived);
    QCOMPARE(s.loggedRecords(), static_cast<std::size_t>(archived));
    // The message says how far the run got.
    const qsizetype remaining = 30 - archived;
    // Trace: with 12 archived, remaining is 18 and the message reads "Cleaning finished: 12 items
    // cleaned. The run stopped part-way: 18 items are still on the desktop."; with 29 archived,
    // the singular form is used.
    QCOMPARE(
        s.prompts.messages,
        QStringList{
            u"Cleaning finished: %1 items cleaned. The run stopped part-way: %2."_s.arg(archived)
                .arg(remaining == 1 ? u"1 item is still on the desktop"_s
                                    : u"%1 items are still on the desktop"_s.arg(remaining))});
    QCOMPARE(find<QTabWidget>(window, "mainPageControl")->currentIndex(), 1);
    // The rescan lists exactly the items still on the desktop.
    QCOMPARE(cleaningTab(window).plan().taskCount(), 30 - archived);
    QCOMPARE(s.eventLoopEnded, 0);
}

void StartCleaningTest::endDuringARun_stopsBetweenTwoItemsAndLogs_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit in the tray menu") << u"exit"_s;
    QTest::newRow("the session ends") << u"session"_s;
    QTest::newRow("SIGTERM") << u"sigterm"_s;
}

void StartCleaningTest::endDuringARun_stopsBetweenTwoItemsAndLogs() {
    QFETCH(QString, how);
    Session s;
    constexpr int count = 200;
    for (int i = 0; i < count; ++i) {
        s.put(u"item %1.txt"_s.arg(i));
    }
    TfrmMain& window = s.start();
    TerminationSignals signals;
    // If the watcher is not active, the test returns here, before SIGTERM is raised.
    QVERIFY(signals.isWatching());
    // Each received termination signal is routed to requestEnd.
    QObject::connect(&signals, &TerminationSignals::received, &window, &TfrmMain::requestEnd);
    DuringTheRun during(window, 3, [&] {
        if (how == u"exit"_s) {
            find<QAction>(window, "mnuExit")->trigger();
        } else if (how == u"session"_s) {
            // A Quit event is sent straight to the application.
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        } else {
            std::raise(SIGTERM);
        }
    });
    auto outcome = answerModal([&](QWidget&) { find<TfrmWarning>(window)->cmdOK->click(); });
    cleaningTab(window).clean();
    QVERIFY(during.done());
    // The end request reaches endEventLoop exactly once, and the tray icon is removed.
    QCOMPARE(s.eventLoopEnded, 1);
    QVERIFY(s.tray.removed);
    const qsizetype archived = WindowFixture::entries(s.archiveDay()).size();
    // At least the 3 items reached before the request must be done, and fewer than all 200, with
    // the desktop and the log agreeing with that count.
    QVERIFY2(archived >= 3 && archived < count, qPrintable(QString::number(archived)));
    QCOMPARE(WindowFixture::entries(s.desktop()).size(), count - archived);
    QCOMPARE(s.loggedRecords(), static_cast<std::size_t>(archived));
    // Nobody was asked anything on the way out, and no box held the exit up.
    QVERIFY(s.prompts.everything().isEmpty());
    QVERIFY(!find<TfrmProgress>(window)->isVisible());
}

void StartCleaningTest::newerVersionAccepted_endsTheApplication() {
    Session s;
    // The update check goes to this local server.
    HttpServer server;
    QVERIFY(server.isListening());
    server.body = "31";
    s.updateService = std::make_unique<UpdateService>(server.root());
    s.put(u"report.txt"_s);
    s.prompts.answers << true; // download the newer version
    TfrmMain& window = s.start();
    auto outcome = answerModal([&](QWidget&) { find<TfrmWarning>(window)->cmdOK->click(); });
    cleaningTab(window).clean();
    QVERIFY(outcome->seen);
    QCOMPARE(server.requestTargets.size(), 1);
    // The run made one version request, to getVerCode.aspx with an hbase parameter.
    QVERIFY(server.requestTargets.first().startsWith("/getVerCode.aspx?hbase="));
    QCOMPARE(s.prompts.messages, QStringList{u"Cleaning finished: 1 item cleaned."_s});
    QCOMPARE(s.prompts.questions.size(), 1);
    QCOMPARE(s.opener.opened.size(), 1);
    // Accepting opens the update page; the application then ends and removes its tray icon.
    QCOMPARE(s.opener.opened.first().path(), u"/update.aspx"_s);
    QCOMPARE(s.eventLoopEnded, 1);
    QVERIFY(s.tray.removed);
}

QTEST_MAIN(StartCleaningTest)
#include "test_startcleaning.moc"
