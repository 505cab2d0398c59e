#include "engine/clock.h"
#include "platform/appid.h"
#include "platform/instancechannel.h"
#include "platform/locations.h"
#include "platform/singleinstance.h"
#include "platform/terminationsignals.h"
#include "platform/translations.h"
#include "platform/updateservice.h"
#include "storage/startup.h"
#include "ui/desktopurlopener.h"
#include "ui/helppages.h"
#include "ui/pictures.h"
#include "ui/qtprompts.h"
#include "ui/systemtrayicon.h"
#include "ui/tfrmmain.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Says why the program cannot start: on standard error for whoever started it from a terminal
// or a session log, and in a message box for the person at the desktop.
void refuseToStart(const QString& text) {
    QTextStream(stderr) << text << u'\n';
    moravel::QtPrompts(nullptr).showMessage(text);
}

// Made after the catalogues are installed, so that it reads in the person's language.
QString usageText() {
    //: The output of "moravel --help". The program's name, "MIN", "--help", "--version" and
    //: "moravel-cli" stay as they are; keep the explanations in one column.
    return QCoreApplication::translate(
        "Ui", "Usage: moravel [MIN]\n"
              "Tidies your desktop folder by your rules; lives on in the tray.\n"
              "\n"
              "  MIN        start in the tray (or minimised), as the start at login does\n"
              "  --help     show this help and end\n"
              "  --version  show the version and end\n"
              "\n"
              "The command line program moravel-cli cleans and restores without a window.\n");
}

// What the command line asks for before anything is started.
enum class Request { Window, Help, Version, Unknown };

Request requestOf(const QStringList& arguments) {
    if (arguments.isEmpty() || arguments == QStringList{QStringLiteral("MIN")}) {
        return Request::Window;
    }
    if (arguments.size() == 1 && (arguments.first() == QLatin1String("--help") ||
                                  arguments.first() == QLatin1String("-h"))) {
        return Request::Help;
    }
    if (arguments.size() == 1 && arguments.first() == QLatin1String("--version")) {
        return Request::Version;
    }
    return Request::Unknown;
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version need no display, no home folder and no configuration: they are
    // answered before Qt looks for a screen, by a core application that only loads the
    // translations. Qt's own options (-platform, -style) are taken out by QApplication, so the
    // rest is judged after it.
    if (argc == 2) {
        const QString only = QString::fromLocal8Bit(argv[1]);
        switch (requestOf({only})) {
        case Request::Help: {
            QCoreApplication core(argc, argv);
            moravel::installTranslations(core);
            QTextStream(stdout) << usageText();
            return 0;
        }
        case Request::Version:
            std::printf("moravel %s\n", MORAVEL_VERSION);
            return 0;
        default:
            break;
        }
    }
    QApplication app(argc, argv);
    // The person's language for every text that follows, Qt's own standard buttons included.
    moravel::installTranslations(app);
    // With no organisation name the data folder is $XDG_DATA_HOME/Moravel.
    QApplication::setApplicationName(QStringLiteral("Moravel"));
    QGuiApplication::setDesktopFileName(QString::fromUtf16(moravel::applicationId));
    // The window lives on in the tray when it is closed; only "Exit" ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(moravel::applicationIcon());

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (requestOf(arguments) != Request::Window) {
        QTextStream(stderr)
            //: %1 is what was given on the command line.
            << QCoreApplication::translate("Ui", "moravel: unknown argument \"%1\"")
                   .arg(arguments.join(u' '))
            << u'\n' << usageText();
        return 2;
    }

    // One Moravel per set of data files: a second start ends at once and silently, and the lock
    // is held for the life of the process so that moravel-cli clean and restore wait their turn.
    // Started again from the menu, it first asks the running copy to show its window; the
    // start at login ("MIN") asks nothing.
    // Nothing is looked up or made before the home folder is known to be there.
    const QString homeProblem = moravel::homeFolderProblem();
    if (!homeProblem.isEmpty()) {
        refuseToStart(homeProblem);
        return 1;
    }
    const moravel::XdgLocations locations;
    const bool minimised = !arguments.isEmpty() && arguments.first() == QLatin1String("MIN");
    moravel::SingleInstance instance(locations);
    moravel::InstanceChannel channel(locations.dataFolder());
    switch (instance.acquire()) {
    case moravel::SingleInstance::Result::Held:
        break;
    case moravel::SingleInstance::Result::AnotherRuns:
        if (!minimised) {
            channel.askToShow(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"));
        }
        return 0;
    case moravel::SingleInstance::Result::Unavailable:
        // Without the lock a second copy could clean or restore beside this one.
        refuseToStart(instance.failure());
        return 1;
    }

    const moravel::SystemClock clock;
    moravel::SystemTrayIcon tray;
    moravel::DesktopUrlOpener urlOpener;
    const moravel::UpdateService updateService;
    moravel::TfrmMain window({.locations = locations,
                              .clock = clock,
                              .tray = tray,
                              .urlOpener = urlOpener,
                              .updateService = updateService,
                              .feedbackHost = moravel::configuredFeedbackHost(),
                              .helpFolders = moravel::helpFolders(),
                              .prompts = nullptr,
                              .endEventLoop = {}});
    // A logout or `kill` ends the program as "Exit" does, with a run stopped between two items.
    moravel::TerminationSignals signals;
    QObject::connect(&signals, &moravel::TerminationSignals::received, &window,
                     &moravel::TfrmMain::requestEnd);

    if (!window.FormCreate(arguments)) {
        return 1;
    }
    QObject::connect(&channel, &moravel::InstanceChannel::showRequested, &window,
                     [&window](const QString& activationToken) {
                         // Qt's Wayland plugin activates the window with the token it finds
                         // here, which lets the window come to the front as the launcher meant.
                         if (!activationToken.isEmpty()) {
                             qputenv("XDG_ACTIVATION_TOKEN", activationToken.toLatin1());
                         }
                         window.mnuShowClick();
                     });
    channel.listen();
    // A signal that arrived while the start-up let events through has ended it already.
    if (window.isClosing()) {
        return 0;
    }
    window.showAtStart();
    return QApplication::exec();
}
