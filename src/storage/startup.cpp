#include "storage/startup.h"

#include "engine/errorcontrol.h"
#include "platform/locations.h"
#include "storage/configtexts.h"
#include "storage/global.h"
#include "storage/startuptexts.h"

#include <QFile>

#include <sys/stat.h>

namespace moravel {

namespace {} // namespace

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
