/*
 * Start-up steps shared by the command-line commands. Each one turns a failure into a message on
 * env.err and a false result: taking the single-instance lock, loading or creating the
 * configuration and log, and scanning the desktops into a plan. A command that changes the desktop
 * or the log takes the lock before it loads the state.
 */
#include "cli/startup.h"

#include "cli/clienvironment.h"
#include "engine/errorcontrol.h"
#include "engine/shownname.h"
#include "platform/servicetexts.h"
#include "platform/singleinstance.h"
#include "scanner/listtexts.h"
#include "scanner/taskmanager.h"
#include "storage/startup.h"

namespace moravel {

bool lockForChanges(SingleInstance& instance, CliEnvironment& env) {
    // Both refusals fall through to the flush, so the message is written out before the command
    // returns false.
    switch (instance.acquire()) {
    case SingleInstance::Result::Held:
        return true;
    case SingleInstance::Result::AnotherRuns:
        env.err << texts::anotherMoravelRuns() << u'\n';
        break;
    case SingleInstance::Result::Unavailable:
        env.err << shownMessage(instance.failure()) << u'\n';
        break;
    }
    env.err.flush();
    return false;
}

bool loadState(global& state, CliEnvironment& env) {
    const StartupOutcome outcome = loadOrCreateConfiguration(state, env.prompts);
    if (!outcome.loaded) {
        env.err << shownMessage(outcome.message) << u'\n';
        env.err.flush();
    }
    return outcome.loaded;
}

bool scanDesktops(taskManager& plan, const global& state, ShellInfo& shellInfo,
                  CliEnvironment& env) {
    errorControl error;
    if (!plan.scanDesktops(state, shellInfo, error)) {
        env.err << shownMessage(error.message) << u'\n';
        return false;
    }
    // A missing user desktop is only a notice: the result stays true and that desktop contributes
    // nothing to the plan.
    if (!plan.userDesktopFound()) {
        env.err << listtexts::noDesktopFound() << u'\n';
    }
    env.err.flush();
    return true;
}

} // namespace moravel
