#pragma once

#include <QString>

namespace moravel {

class Prompts;
class global;

// How the start of a program went: the window and the command line run the same steps and
// differ only in how they tell the user.
struct StartupOutcome {
    bool loaded = false;   // `global` holds the configuration and the log
    bool firstRun = false; // the first-run configuration was written on the way
    QString message;       // when not loaded: what the user must read, ready to show
};

// Why no program may start: HOME unset or empty, or not a folder that exists. Every folder of
// Moravel lies under it; without it they would be made under the root (as root, even
// "/Documents"), so each program asks this before it looks up or makes any folder. Also why,
// when the name of the home folder or of another folder Moravel uses is not UTF-8 and so has no
// exact text. Empty when the home folder is usable.
QString homeFolderProblem();

// Loads the configuration and the log into `state` (a fresh one); when there is no
// configuration yet, writes the first-run configuration, the empty log and the archive folder,
// then loads again. Messages on the way (an unreadable log, a failed first run) go to `prompts`.
StartupOutcome loadOrCreateConfiguration(global& state, Prompts& prompts);

} // namespace moravel
