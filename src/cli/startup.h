#pragma once

namespace moravel {

class CliEnvironment;
class ShellInfo;
class SingleInstance;
class global;
class taskManager;

// Takes the single-instance lock for a command that changes the desktop or the log; false,
// with the reason on `env.err`, when another Moravel holds it or it cannot be made at all.
bool lockForChanges(SingleInstance& instance, CliEnvironment& env);

// Loads the configuration and the log into `state` as the window does at its start; on the first
// run writes the first-run configuration, the empty log and the archive folder, then loads them.
// On failure the reason is on `env.err` and the result is false.
bool loadState(global& state, CliEnvironment& env);

// Plans the desktops into `plan` (empty); false, with the reason on `env.err`, when a rule's mask
// stops the scan. A desktop folder that cannot be found plans nothing, and says so on `env.err`.
bool scanDesktops(taskManager& plan, const global& state, ShellInfo& shellInfo,
                  CliEnvironment& env);

} // namespace moravel
