#pragma once

#include "executor/busyguard.h"
#include "executor/undo.h"
#include "platform/shellinfo.h"
#include "ui/ending.h"
#include "ui/trayicon.h"
#include "ui/windowcontext.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTabWidget;
class QTimer;

namespace moravel {

class BrowserTab;
class Clock;
class DesktopContentsTab;
class Locations;
class Notifier;
class OptionsTab;
class Prompts;
class QtPrompts;
class TfrmProgress;
class UpdateService;
class UrlOpener;
class global;

// What the main window works with, handed down from main(): the folders, the clock, the tray,
// the browser and the update service of the desktop, or the fakes of a test.
struct MainWindowParts {
    const Locations& locations;
    const Clock& clock;
    TrayIcon& tray;
    UrlOpener& urlOpener;
    const UpdateService& updateService;
    QString feedbackHost;
    // Where the help pages are looked for, in order.
    QStringList helpFolders;
    // What the user answers; null: the window's own message boxes and folder picker.
    Prompts* prompts = nullptr;
    // Ends the application's event loop; null: QCoreApplication::exit(0).
    std::function<void()> endEventLoop;
};

// The application's main window and the owner of its life: it loads the configuration and
// the log, lives on in the notification area when closed, reminds on schedule and ends the
// application. After every cleaning and every undo it sends a desktop notification, whose
// "Undo" and "Show" come back to it. Its tabs, each a class of its own: the desktop contents, the
// cleaned files browser, and the options and help.
class TfrmMain final : public QMainWindow {
    Q_OBJECT

public:
    explicit TfrmMain(MainWindowParts parts, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The start-up: loads the configuration and the log (or writes the first-run ones), scans
    // the desktop, adds the tray icon, sets the title and the reminder timer. `arguments` are
    // the program's, without its name. False when the configuration could be neither read nor
    // created: the user has been told, and the program must end with a failure.
    bool FormCreate(const QStringList& arguments);
    // Shows the window after FormCreate; with "MIN", into the tray (or minimised without one).
    void showAtStart();

    global& state() { return *m_global; }
    // The title of the application: the tray tip and the caption of plain message boxes.
    QString applicationTitle() const { return m_applicationTitle; }
    bool isBusy() const { return m_guard.isBusy(); }
    // Whether closeApp has run: the program ends, also when that happened during FormCreate,
    // before its event loop started.
    bool isClosing() const { return m_closing; }
    // Whether the browser's date tree has been built in this run.
    bool browseTreeBuilt() const { return m_browseTreeBuilt; }

    void closeApp();
    void TrayMessage(TrayIcon::Activation activation);
    // "Show Moravel", and a second start of the program: the window comes back.
    void mnuShowClick();
    void mnuExitClick();
    void timerTimer();
    // What the person chose on a notification about run `run`: "undo" undoes it, "show" brings
    // the window back on the browser at that run.
    void notificationAction(const QString& action, std::int32_t run);
    // Title, tray tip and reminder timer from the reminder setting, then the column widths.
    void resize();
    using QMainWindow::resize;
    void mainPageControlChange(int index);
    void showGettingStarted();

    // Ends the application as "Exit" does, also from a logout or a termination signal: a run
    // under way stops between two items and keeps what it has done.
    void requestEnd();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTrayMenu();
    void buildExitMenu();
    void setApplicationTitle(const QString& title);
    void selectTab(int index);
    // Shown, not minimised, raised and active: wherever the window was, the user sees it.
    void bringToFront();
    void closeModalWindows();
    bool trayAvailable() const;
    // Without a tray the window itself must offer Exit.
    void offerExitInWindow();
    // The reminder's own run: scans and cleans without the confirmation window, leaving items
    // planned Delete or Ask and items changed just now for the person. True when the window
    // is to come back as a reminder (something was left, or the run went wrong).
    bool tidyAutomatically();
    // The notification after a cleaning run `run` (0: none went ahead).
    void notifyCleaning(std::int32_t run, int leftForPerson);
    void notifyUndone(const UndoResult& result);

    MainWindowParts m_parts;
    std::unique_ptr<QtPrompts> m_ownPrompts;
    Ending m_ending;
    std::unique_ptr<EndingPrompts> m_prompts;
    std::unique_ptr<global> m_global;
    ShellInfo m_shellInfo;
    BusyGuard m_guard;
    TfrmProgress* frmProgress = nullptr;
    std::unique_ptr<WindowContext> m_context;

    QTabWidget* mainPageControl = nullptr;
    DesktopContentsTab* tabCleaning = nullptr;
    BrowserTab* tabSearch = nullptr;
    OptionsTab* tabOptions = nullptr;
    QMenu* trayPopUp = nullptr;
    QAction* mnuShow = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuProgram = nullptr;
    QAction* mnuWindowExit = nullptr;
    QTimer* timer = nullptr;
    Notifier* m_notifier = nullptr;

    QString m_applicationTitle;
    bool m_hideOnFirstPaint = false;
    bool m_trayBalloonShown = false;
    bool m_browseTreeBuilt = false;
    bool m_closing = false;
};

} // namespace moravel
