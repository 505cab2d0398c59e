#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace moravel {

class BusyGuard;
class Ending;
class Locations;
class Prompts;
class ShellInfo;
class TfrmProgress;
class UpdateService;
class UrlOpener;
class global;

// What the main window shares with its tabs: the world handed down from main(), the window's
// own prompts, the progress window, and the application state once the start-up has loaded it.
struct WindowContext {
    const Locations& locations;
    UrlOpener& urlOpener;
    const UpdateService& updateService;
    QString feedbackHost;
    // Where the help pages are looked for, in order.
    QStringList helpFolders;
    // The window's prompts, which give way when the program must end.
    Prompts& prompts;
    Ending& ending;
    // Busy while a command changes files.
    BusyGuard& guard;
    ShellInfo& shellInfo;
    TfrmProgress& progress;
    // The window the tabs' dialogs belong to: they stay on top of it and stay usable while the
    // tabs wait for a command to end.
    QWidget& owner;
    // Null until the configuration and the log are loaded.
    global* state = nullptr;
};

} // namespace moravel
