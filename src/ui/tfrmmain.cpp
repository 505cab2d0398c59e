#include "ui/tfrmmain.h"

#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "executor/autoclean.h"
#include "executor/recovery.h"
#include "executor/texts.h"
#include "platform/notifier.h"
#include "platform/prompts.h"
#include "platform/shelloperations.h"
#include "platform/urlopener.h"
#include "scanner/taskmanager.h"
#include "storage/global.h"
#include "storage/localedatetime.h"
#include "storage/startup.h"
#include "ui/browsertab.h"
#include "ui/desktopcontentstab.h"
#include "ui/helppages.h"
#include "ui/optionstab.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/qtprompts.h"
#include "ui/texts.h"
#include "ui/tfrmprogress.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

namespace moravel {

namespace {
constexpr int reminderInterval = 60000;
constexpr int balloonTimeout = 15000;

// The prompts of a run that nobody started: what it would say in a message box waits, for the
// notification says what was done; only when the run went wrong is it shown. Questions and
// warnings reach the person as ever.
class QuietPrompts final : public Prompts {
public:
    explicit QuietPrompts(Prompts& inner) : m_inner(inner) {}

    void showMessage(const QString& text) override { held << text; }
    void showWarning(const QString& text) override { m_inner.showWarning(text); }
    bool confirmYesNo(const QString& text) override { return m_inner.confirmYesNo(text); }
    bool browseForFolder(QString& folder) override { return m_inner.browseForFolder(folder); }

    QStringList held;

private:
    Prompts& m_inner;
};

// The user's session bus; none where the session has no bus, so that a window without one
// never waits for a bus to be started.
QDBusConnection notificationBus() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return QDBusConnection(QStringLiteral("moravel-no-session-bus"));
    }
    return QDBusConnection::sessionBus();
}
} // namespace

TfrmMain::TfrmMain(MainWindowParts parts, QWidget* parent)
    : QMainWindow(parent), m_parts(std::move(parts)),
      m_applicationTitle(texts::applicationTitle()) {
    setObjectName(QStringLiteral("frmMain"));
    if (m_parts.prompts == nullptr) {
        m_ownPrompts = std::make_unique<QtPrompts>(this);
        m_parts.prompts = m_ownPrompts.get();
    }
    m_prompts = std::make_unique<EndingPrompts>(*m_parts.prompts, m_ending);
    // A child of the window, so that it stays on top of it while a run goes on.
    frmProgress = new TfrmProgress(this);
    m_context =
        std::make_unique<WindowContext>(WindowContext{.locations = m_parts.locations,
                                                      .urlOpener = m_parts.urlOpener,
                                                      .updateService = m_parts.updateService,
                                                      .feedbackHost = m_parts.feedbackHost,
                                                      .helpFolders = m_parts.helpFolders,
                                                      .prompts = *m_prompts,
                                                      .ending = m_ending,
                                                      .guard = m_guard,
                                                      .shellInfo = m_shellInfo,
                                                      .progress = *frmProgress,
                                                      .owner = *this,
                                                      .state = nullptr});

    setWindowTitle(texts::mainWindowCaption());
    setWindowIcon(applicationIcon());
    setAccessibleName(texts::mainWindowCaption());

    mainPageControl = new QTabWidget;
    mainPageControl->setObjectName(QStringLiteral("mainPageControl"));
    mainPageControl->setAccessibleName(texts::mainWindowCaption());
    mainPageControl->setContentsMargins(3, 3, 3, 3);
    setCentralWidget(mainPageControl);

    tabCleaning = new DesktopContentsTab(*m_context);
    tabSearch = new BrowserTab(*m_context);
    tabOptions = new OptionsTab(*m_context);
    mainPageControl->addTab(tabCleaning, picture(Picture::CleaningTab), texts::cleaningTab());
    mainPageControl->addTab(tabSearch, picture(Picture::BrowseTab), texts::browseTab());
    mainPageControl->addTab(tabOptions, picture(Picture::OptionsTab), texts::optionsTab());
    connect(mainPageControl, &QTabWidget::currentChanged, this, &TfrmMain::mainPageControlChange);

    const auto running = [this](bool busy) { mainPageControl->setEnabled(!busy); };
    connect(tabCleaning, &DesktopContentsTab::commandRunning, this, running);
    connect(tabSearch, &BrowserTab::commandRunning, this, running);
    connect(tabCleaning, &DesktopContentsTab::endWanted, this, &TfrmMain::closeApp);
    connect(tabSearch, &BrowserTab::endWanted, this, &TfrmMain::closeApp);
    connect(tabCleaning, &DesktopContentsTab::showCleanedItems, this, [this] {
        tabSearch->genSearchTree();
        m_browseTreeBuilt = true;
        selectTab(1);
        // The run's log is written: the notification can count its records.
        notifyCleaning(m_global->nroOperacion, 0);
    });
    connect(tabSearch, &BrowserTab::undone, this, [this](const UndoResult& result) {
        if (!m_closing) {
            tabCleaning->refreshDesktopView();
        }
        notifyUndone(result);
    });
    connect(tabOptions, &OptionsTab::rulesChanged, this, [this] {
        if (!m_closing) {
            tabCleaning->refreshDesktopView();
        }
    });
    connect(tabOptions, &OptionsTab::settingsChanged, this, [this] { resize(); });

    buildTrayMenu();
    buildExitMenu();

    m_notifier = new Notifier(notificationBus(), this);
    m_notifier->setObjectName(QStringLiteral("notifier"));
    m_notifier->fallback = [this](const QString& summary, const QString& body) {
        if (trayAvailable()) {
            m_parts.tray.showBalloon(summary, body, balloonTimeout);
        }
    };
    connect(m_notifier, &Notifier::actionInvoked, this,
            [this](std::uint32_t, const QString& action, std::int32_t run) {
                notificationAction(action, run);
            });

    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("timer"));
    connect(timer, &QTimer::timeout, this, &TfrmMain::timerTimer);

    // Esc hides the window whichever control has the focus: a shortcut is seen before the
    // control gets the key.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] { close(); });

    // The session manager ends the application with a Quit event, which Qt would turn into
    // close requests that this window only answers by hiding.
    qApp->installEventFilter(this);

    QMainWindow::resize(1025, 573);
}

TfrmMain::~TfrmMain() {
    // The tray may outlive the window; it must not call into it or show its menu any more.
    m_parts.tray.activated = nullptr;
    m_parts.tray.setMenu(nullptr);
    // The tabs must let go of the plan and the log before the state goes.
    delete mainPageControl;
    mainPageControl = nullptr;
}

void TfrmMain::buildTrayMenu() {
    trayPopUp = new QMenu(this);
    trayPopUp->setObjectName(QStringLiteral("trayPopUp"));
    mnuShow = trayPopUp->addAction(texts::showMoravelItem());
    mnuShow->setObjectName(QStringLiteral("mnuShow"));
    mnuExit = trayPopUp->addAction(texts::exitItem());
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuShow, &QAction::triggered, this, &TfrmMain::mnuShowClick);
    connect(mnuExit, &QAction::triggered, this, &TfrmMain::mnuExitClick);
}

void TfrmMain::buildExitMenu() {
    // Shown only while there is no tray, whose menu otherwise holds Exit; Ctrl+Q works always.
    mnuProgram = menuBar()->addMenu(texts::programMenu());
    mnuProgram->setObjectName(QStringLiteral("mnuProgram"));
    mnuWindowExit = mnuProgram->addAction(texts::exitItem());
    mnuWindowExit->setObjectName(QStringLiteral("mnuWindowExit"));
    mnuWindowExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuWindowExit->setShortcutContext(Qt::WindowShortcut);
    addAction(mnuWindowExit);
    connect(mnuWindowExit, &QAction::triggered, this, &TfrmMain::mnuExitClick);
    menuBar()->setVisible(false);
}

void TfrmMain::offerExitInWindow() {
    menuBar()->setVisible(!trayAvailable());
}

// --- Start and end -----------------------------------------------------------------------

bool TfrmMain::FormCreate(const QStringList& arguments) {
    m_global = std::make_unique<global>(m_parts.locations, m_parts.clock);

    const StartupOutcome outcome = loadOrCreateConfiguration(*m_global, *m_prompts);
    if (!outcome.loaded) {
        m_prompts->showMessage(outcome.message);
        m_global->startAborted = true;
        return false;
    }
    if (outcome.firstRun) {
        showGettingStarted();
    }
    // What a run or a restore cut short by a kill had begun is finished before the desktop is
    // read.
    recoverInterruptedWork(*m_global, *m_prompts);
    m_context->state = m_global.get();

    tabCleaning->refreshDesktopView();
    m_parts.tray.activated = [this](TrayIcon::Activation activation) { TrayMessage(activation); };
    m_parts.tray.setMenu(trayPopUp);
    m_parts.tray.add(applicationIcon(), m_applicationTitle);
    resize();
    selectTab(0);
    offerExitInWindow();
    // Compared with case: "min" or "tray" start the window as usual.
    m_hideOnFirstPaint = !arguments.isEmpty() && arguments.first() == QLatin1String("MIN");
    return true;
}

void TfrmMain::showAtStart() {
    centreOnScreen(*this);
    if (!m_hideOnFirstPaint) {
        show();
        return;
    }
    m_hideOnFirstPaint = false;
    // Straight into the tray, never shown; without a tray a hidden window could never be
    // reached again, so it starts minimised instead.
    if (!trayAvailable()) {
        showMinimized();
    }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    // FormClose: closing only puts the window away; the application keeps running.
    event->ignore();
    offerExitInWindow();
    if (!trayAvailable()) {
        showMinimized();
        return;
    }
    hide();
    if (!m_trayBalloonShown) {
        m_parts.tray.showBalloon(texts::trayBalloonTitle(), texts::trayBalloonText(),
                                 balloonTimeout);
        m_trayBalloonShown = true;
    }
}

bool TfrmMain::trayAvailable() const {
    return m_parts.tray.isAvailable();
}

void TfrmMain::closeApp() {
    if (m_closing) {
        return;
    }
    m_closing = true;
    timer->stop();
    m_parts.tray.remove();
    if (m_parts.endEventLoop) {
        m_parts.endEventLoop();
    } else {
        // exit() rather than quit(): quit() would first ask every window to close.
        QCoreApplication::exit(0);
    }
}

void TfrmMain::requestEnd() {
    m_ending.requested = true;
    if (m_guard.isBusy()) {
        // The command under way ends the application when it returns; a question or message
        // box of it gives way now, and its run stops before the next item.
        closeModalWindows();
        return;
    }
    closeApp();
}

void TfrmMain::closeModalWindows() {
    // Each box closed lets the code that opened it go on; a few rounds reach nested ones.
    for (int round = 0; round < 8; ++round) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        modal->close();
    }
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::Quit) {
        requestEnd();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Tray and reminders ------------------------------------------------------------------

void TfrmMain::bringToFront() {
    offerExitInWindow();
    if (isVisible() && !isActiveWindow() &&
        QGuiApplication::platformName().startsWith(u"wayland")) {
        // Wayland has no request that takes a minimised window back, and a compositor without
        // the activation protocol raises nothing: it shows a window mapped anew. (Qt forgets
        // the minimised state at the compositor's next configure, so it cannot be asked.)
        hide();
    }
    show();
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
}

void TfrmMain::TrayMessage(TrayIcon::Activation activation) {
    switch (activation) {
    case TrayIcon::Activation::Trigger:
        bringToFront();
        tabCleaning->refreshDesktopView();
        break;
    case TrayIcon::Activation::Context:
        // The tray opens `trayPopUp` itself, where the desktop puts its menus.
    default:
        break;
    }
}

void TfrmMain::mnuShowClick() {
    bringToFront();
    tabCleaning->refreshDesktopView();
}

void TfrmMain::mnuExitClick() {
    requestEnd();
}

void TfrmMain::timerTimer() {
    if (m_global == nullptr || m_global->opcionRecordatorio == reminder::Never) {
        return;
    }
    // A run under way keeps the window busy; the reminder comes at the first tick after it.
    if (m_guard.isBusy()) {
        return;
    }
    if (!(m_parts.clock.nowValue() > m_global->nextReminder)) {
        return;
    }
    // Moved on before the message, so that the ticks while it is open find nothing due.
    m_global->nextReminder = m_global->nextReminderDate();
    errorControl ignored;
    m_global->saveConfiguration(ignored);
    if (m_global->autoTidy && !tidyAutomatically()) {
        // Ended during the run: the timer stays stopped.
        if (!m_closing) {
            resize();
        }
        return;
    }
    if (m_closing) {
        return;
    }
    selectTab(0);
    bringToFront();
    tabCleaning->refreshDesktopView();
    resize();
    m_prompts->showMessage(texts::reminderDue());
}

bool TfrmMain::tidyAutomatically() {
    taskManager plan;
    errorControl error;
    if (!plan.scanDesktops(*m_global, m_shellInfo, error)) {
        // The reminder comes as ever, and the list says what the scan found.
        return true;
    }
    QuietPrompts prompts(*m_prompts);
    EndingProgress progress(*frmProgress, m_ending);
    ShellOperations shell(prompts);
    mainPageControl->setEnabled(false);
    const AutoCleanOutcome outcome =
        cleanAutomatically(*m_global, plan, prompts, progress, shell, m_guard);
    mainPageControl->setEnabled(true);
    if (m_ending.requested) {
        closeApp();
        return false;
    }
    if (!outcome.nothingToTake && m_browseTreeBuilt) {
        tabSearch->genSearchTree();
    }
    tabCleaning->refreshDesktopView();
    if (!outcome.nothingToTake || outcome.leftForPerson > 0) {
        notifyCleaning(outcome.runNumber, outcome.leftForPerson);
    }
    if (!outcome.succeeded()) {
        // What went wrong is said in the window, as after a run the person started.
        for (const QString& text : std::as_const(prompts.held)) {
            m_prompts->showMessage(text);
        }
        return true;
    }
    return outcome.leftForPerson > 0;
}

void TfrmMain::notifyCleaning(std::int32_t run, int leftForPerson) {
    AutoCleanOutcome counts;
    counts.runNumber = run;
    counts.leftForPerson = leftForPerson;
    if (run != 0) {
        countRunRecords(*m_global, run, counts);
    }
    if (counts.archived + counts.moved + counts.recycled + counts.deleted + leftForPerson == 0) {
        return;
    }
    const bool undoable = run != 0 && !planUndo(*m_global, run).isEmpty();
    m_notifier->notify(cleaningNoticeSummary(counts), cleaningNoticeBody(counts), run, undoable);
}

void TfrmMain::notifyUndone(const UndoResult& result) {
    m_notifier->notify(texts::undoneSummary(static_cast<int>(result.returned.size())),
                       undoOutcomeText(result), result.run, false);
}

void TfrmMain::notificationAction(const QString& action, std::int32_t run) {
    if (m_global == nullptr || m_closing || run == 0) {
        return;
    }
    const bool undo = action == QString::fromUtf16(Notifier::undoAction);
    if (!undo && action != QString::fromUtf16(Notifier::showAction)) {
        return;
    }
    // Either way the person sees the run in the browser: the undo asks there, with the counts.
    bringToFront();
    selectTab(1);
    m_browseTreeBuilt = true;
    tabSearch->showRun(run);
    if (undo) {
        tabSearch->undoCleaning(run);
    }
}

void TfrmMain::resize() {
    if (m_global == nullptr || m_global->startAborted) {
        return;
    }
    if (m_global->opcionRecordatorio != reminder::Never) {
        // Started only when it is not running, so that resizing the window never puts a
        // reminder off.
        if (!timer->isActive()) {
            timer->start(reminderInterval);
        }
        setApplicationTitle(texts::titleWithReminder(shortDateText(m_global->nextReminder)));
        m_parts.tray.setTip(m_applicationTitle);
    } else {
        setApplicationTitle(texts::titleWithoutReminder());
        timer->stop();
    }
    tabCleaning->resizeCols();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (isVisible()) {
        resize();
    }
}

void TfrmMain::setApplicationTitle(const QString& title) {
    m_applicationTitle = title;
    if (m_ownPrompts) {
        m_ownPrompts->setApplicationTitle(title);
    }
}

void TfrmMain::selectTab(int index) {
    // Chosen by the program, not the user: mainPageControlChange does not run.
    const QSignalBlocker blocker(mainPageControl);
    mainPageControl->setCurrentIndex(index);
}

void TfrmMain::mainPageControlChange(int index) {
    switch (index) {
    case 0:
        tabCleaning->refreshDesktopView();
        break;
    case 1:
        if (!m_browseTreeBuilt && m_global != nullptr) {
            tabSearch->genSearchTree();
            m_browseTreeBuilt = true;
            // The first visit begins with a search; later ones go back to where the user was.
            if (QWidget* mask = tabSearch->findChild<QWidget*>(QStringLiteral("txtMask"))) {
                mask->setFocus(Qt::TabFocusReason);
            }
        }
        break;
    default:
        break;
    }
}

void TfrmMain::showGettingStarted() {
    // Offered, not asked for: on a desktop without a browser the first start goes on quietly.
    const QString path = findHelpPage(m_parts.helpFolders, QString::fromUtf16(gettingStartedPage));
    if (!path.isEmpty()) {
        m_parts.urlOpener.openUrl(QUrl::fromLocalFile(path));
    }
}

} // namespace moravel
