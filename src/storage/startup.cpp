#include "storage/startup.h"

#include "engine/errorcontrol.h"
#include "engine/filename.h"
#include "platform/locations.h"
#include "storage/configtexts.h"
#include "storage/global.h"
#include "storage/startuptexts.h"

#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace moravel {

QString homeFolderProblem() {
    const QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) {
        return startuptexts::noHomeFolderSet();
    }
    struct stat status {};
    if (!home.startsWith('/') || ::stat(home.constData(), &status) != 0 ||
        !S_ISDIR(status.st_mode)) {
        return startuptexts::homeFolderMissing(QFile::decodeName(home));
    }
    // A folder whose name is not UTF-8 has no exact text: Qt reads it with U+FFFD in place of
    // the bytes it cannot decode, and every folder looked up or made under that text would be
    // another than the person's (a second home beside the real one, with an empty desktop).
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        const QByteArray value = qgetenv(variable);
        if (!textKeepsBytes(value)) {
            return startuptexts::folderNameNotText(QFile::decodeName(value));
        }
    }
    // The desktop and the documents are named in user-dirs.dirs, read as UTF-8.
    for (const auto location :
         {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (folder.contains(QChar::ReplacementCharacter)) {
            return startuptexts::folderNameNotText(folder);
        }
    }
    return {};
}

StartupOutcome loadOrCreateConfiguration(global& state, Prompts& prompts) {
    StartupOutcome outcome;
    errorControl error;
    ConfigLoad result = state.loadConfiguration(error, prompts);
    if (result == ConfigLoad::NoFileYet) {
        if (!createDefaultConfiguration(state.locations(), state.clock(), prompts)) {
            // Some of its failures show no message of their own; never end without one.
            outcome.message = configtexts::firstRunFailed(state.locations().dataFolder());
            return outcome;
        }
        outcome.firstRun = true;
        error = {};
        result = state.loadConfiguration(error, prompts);
    }
    if (result != ConfigLoad::Read) {
        outcome.message = configtexts::configurationReadError() + error.message;
        return outcome;
    }
    outcome.loaded = true;
    return outcome;
}

} // namespace moravel
