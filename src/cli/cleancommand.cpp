/*
 * Implements the `clean` command, in an interactive form and an `--auto` form. The interactive
 * path takes the single-instance lock, loads the state, finishes interrupted work and scans the
 * desktops into a plan. It then wires terminal progress, prompts, shell operations and a
 * TerminalConfirmation into a cleanCommand, which carries the plan out. Afterwards it may check
 * for an update and send a desktop notification. The automatic path keeps the same lock, load,
 * recover and scan order but calls cleanAutomatically, answers every prompt yes, and counts
 * another running instance as success.
 */
#include "executor/cleancommand.h"

#include "cli/clienvironment.h"
#include "cli/command.h"
#include "cli/notifyafter.h"
#include "cli/runtexts.h"
#include "cli/startup.h"
#include "cli/terminalprogress.h"
#include "engine/shownname.h"
#include "executor/autoclean.h"
#include "executor/busyguard.h"
#include "executor/recovery.h"
#include "executor/texts.h"
#include "executor/updatecheck.h"
#include "platform/shellinfo.h"
#include "platform/shelloperations.h"
#include "platform/singleinstance.h"
#include "platform/updateservice.h"
#include "platform/xdgurlopener.h"
#include "scanner/taskmanager.h"
#include "storage/global.h"

#include <QCoreApplication>

namespace moravel {

namespace {

// Passed to both RunPrompts and TerminalConfirmation, so the opening question and the run's own
// questions are all answered yes.
const QCommandLineOption yesOption(
    QStringLiteral("yes"),
    QStringLiteral(QT_TRANSLATE_NOOP("Cli",
                                     "Goes ahead without asking, and stops at once on Ctrl-C.")));
// Cannot be combined with --yes: execute rejects that pair as wrong usage before doing anything
// else.
const QCommandLineOption autoOption(
    QStringLiteral("auto"),
    QStringLiteral(QT_TRANSLATE_NOOP(
        "Cli", "Tidies as a timer or cron does: no question; items planned Delete or Ask and\n"
               "items changed in the last 10 minutes stay on the desktop. While another\n"
               "Moravel runs it does nothing and exits 0: the next due time tries again.")));

// Prints the summary on standard output, in colour on a terminal, and asks to go ahead.
class TerminalConfirmation final : public CleanConfirmation {
public:
    // answerYes only skips the question; the summary is printed either way.
    TerminalConfirmation(CliEnvironment& env, bool answerYes) : m_env(env), m_yes(answerYes) {}

    bool confirmCleaning(const QList<SummaryLine>& summary) override {
        for (const SummaryLine& line : summary) {
            // Escape codes go out only when standard output is a terminal and the line is bold or
            // red. Piped or redirected output, and plain lines, get the bare text.
            if (m_env.stdoutIsTerminal && (line.bold || line.colour == SummaryLine::Colour::Red)) {
                // Black is the terminal's own text colour, which may well be light.
                const QLatin1String style(line.colour == SummaryLine::Colour::Red
                                              ? (line.bold ? "\x1b[1;31m" : "\x1b[31m")
                                              : "\x1b[1m");
                // Each styled line ends with the reset sequence, so its style never spills into
                // the next line or the question.
                m_env.out << style << line.text << QLatin1String("\x1b[0m") << u'\n';
            } else {
                m_env.out << line.text << u'\n';
            }
        }
        // Flushed before asking, so the whole summary is visible before the question, which the
        // prompts write elsewhere.
        m_env.out.flush();
        // With --yes, confirmYesNo is never called. Otherwise the typed answer decides, and false
        // means the run does not go ahead.
        return m_yes || m_env.prompts.confirmYesNo(clitexts::proceedQuestion());
    }

private:
    CliEnvironment& m_env;
    bool m_yes;
};

// The window's "Start Cleaning" in a terminal.
class CleanCommand final : public Command {
public:
    QString name() const override { return QStringLiteral("clean"); }
    QString synopsis() const override { return QStringLiteral("clean [--yes | --auto]"); }
    QString description() const override {
        return QCoreApplication::translate(
            "Cli",
            "Cleans your desktop as planned (see plan): prints how many items will be\n"
            "deleted, trashed, archived, moved and left, asks \"Proceed? [y/N]\", then carries\n"
            "the plan out with a progress bar and logs every cleaned item. Ctrl-C stops the\n"
            "run between two items, after asking; SIGTERM and SIGHUP stop it there without\n"
            "asking. At the end it says how many items were cleaned, left as planned, changed\n"
            "since the plan, failed and not reached. Refused when the desktop is empty or an\n"
            "item is still planned as \"? Ask what to do\", and while another Moravel runs.\n"
            "After the run, a build with an update host asks it for a newer version; --yes\n"
            "does not answer its download question. Exit status 0 only when the run went\n"
            "ahead and cleaned or left every item as planned.\n"
            "With --auto (for cron or the moravel-clean.timer systemd user timer, which\n"
            "`systemctl --user enable --now moravel-clean.timer` turns on) it asks nothing,\n"
            "leaves items planned Delete or \"? Ask what to do\" and items changed in the\n"
            "last 10 minutes on the desktop, prints a summary and checks for no update;\n"
            "exit status 0 when the run went ahead (or had nothing to take) and handled every\n"
            "item it reached. While another Moravel runs it exits 0 without a word and\n"
            "waits for the next due time. After a run a desktop notification tells what\n"
            "was done when a session bus is there.");
    }

protected:
    QList<QCommandLineOption> options() const override { return {yesOption, autoOption}; }

    int execute(CliEnvironment& env, const QCommandLineParser& parser) override {
        // --auto is checked first, so it sends control to automatic before any lock is taken here.
        if (parser.isSet(autoOption)) {
            if (parser.isSet(yesOption)) {
                // Returns the usage status from wrongUsage, which is 2, not the failure status.
                return wrongUsage(env, clitexts::autoAndYes());
            }
            return automatic(env);
        }
        // A window running beside the run would later save its own, older configuration and
        // log over the run's: the lock is held from here to the end, questions included.
        SingleInstance instance(env.locations);
        // On failure the command returns at once, before any state is loaded.
        if (!lockForChanges(instance, env)) {
            return exitstatus::Failure;
        }
        global state(env.locations, env.clock);
        if (!loadState(state, env)) {
            return exitstatus::Failure;
        }
        // What a run or a restore cut short by a kill had begun is finished before anything
        // else is looked at.
        recoverInterruptedWork(state, env.prompts);
        ShellInfo shellInfo;
        taskManager plan;
        // A failed scan ends the command with failure; nothing is cleaned.
        if (!scanDesktops(plan, state, shellInfo, env)) {
            return exitstatus::Failure;
        }

        // One yes flag drives both the run prompts and the confirmation. RunPrompts needs the
        // progress object, and ShellOperations needs the prompts, so they are built in this order.
        const bool yes = parser.isSet(yesOption);
        TerminalProgress progress(env.err, env.stderrIsTerminal);
        RunPrompts prompts(env.prompts, env.err, progress, yes);
        ShellOperations shell(prompts);
        TerminalConfirmation confirmation(env, yes);
        BusyGuard guard;
        cleanCommand command(state, prompts, progress, shell, confirmation, guard);
        // No rescan: a terminal has no view of the desktop to bring up to date.
        const UpdateService buildService;
        XdgUrlOpener xdgOpener;
        // An update service or URL opener supplied by the environment takes precedence over the
        // local defaults built just above.
        const UpdateService& service = env.updateService ? *env.updateService : buildService;
        UrlOpener& opener = env.urlOpener ? *env.urlOpener : xdgOpener;
        // Downloading is the user's own decision: --yes does not answer it.
        RunPrompts updatePrompts(env.prompts, env.err, progress, false);
        // A program asked to end (SIGTERM, a closed terminal) does not wait on the network.
        command.afterRun = [&] {
            // mustStop is tested first, so checkForUpdate is not called at all once progress
            // reports a stop.
            return !progress.mustStop() && checkForUpdate(state, updatePrompts, opener, service);
        };
        const CleanOutcome outcome = command.clean(plan);
        // Called with no items left for a person, so notifyAfterClean sends something only when
        // the run went ahead.
        notifyAfterClean(env, state, outcome, 0);
        // Only a successful outcome gives exit status 0; refusals and partial runs give failure.
        return outcome.succeeded() ? exitstatus::Success : exitstatus::Failure;
    }

private:
    // Does the same load, recover and scan steps as execute. It differs in having no confirmation,
    // prompts answered yes, no update check, and a printed summary.
    static int automatic(CliEnvironment& env) {
        SingleInstance instance(env.locations);
        switch (instance.acquire()) {
        case SingleInstance::Result::Held:
            break;
        // Returns before loading or writing any state, so the instance that holds the lock is left
        // undisturbed.
        case SingleInstance::Result::AnotherRuns:
            // The window or another run is at work: the next due time tries again.
            return exitstatus::Success;
        case SingleInstance::Result::Unavailable:
            // The lock could not be checked at all; the reason goes to standard error and the
            // command fails.
            env.err << shownMessage(instance.failure()) << u'\n';
            return exitstatus::Failure;
        }
        global state(env.locations, env.clock);
        if (!loadState(state, env)) {
            return exitstatus::Failure;
        }
        recoverInterruptedWork(state, env.prompts);
        ShellInfo shellInfo;
        taskManager plan;
        if (!scanDesktops(plan, state, shellInfo, env)) {
            return exitstatus::Failure;
        }
        TerminalProgress progress(env.err, env.stderrIsTerminal);
        RunPrompts prompts(env.prompts, env.err, progress, true);
        ShellOperations shell(prompts);
        BusyGuard guard;
        const AutoCleanOutcome outcome =
            cleanAutomatically(state, plan, prompts, progress, shell, guard);
        // The nothing-to-clean text appears only when nothing was taken and nothing was left for a
        // person. For example, nothingToTake with leftForPerson 3 prints the run summary instead.
        env.out << (outcome.nothingToTake && outcome.leftForPerson == 0
                        ? texts::nothingToClean()
                        : cleaningNoticeSummary(outcome))
                << u'\n';
        // Skipped when nothing was taken, so with nothingToTake and 3 left, the summary alone is
        // printed.
        if (outcome.leftForPerson > 0 && !outcome.nothingToTake) {
            env.out << texts::leftForYou(outcome.leftForPerson) << u'\n';
        }
        env.out.flush();
        // Mirrors the print choice: a notification unless nothing was taken and nothing was left
        // over.
        if (!outcome.nothingToTake || outcome.leftForPerson > 0) {
            notifyAfterClean(env, state, outcome.run, outcome.leftForPerson);
        }
        return outcome.succeeded() ? exitstatus::Success : exitstatus::Failure;
    }
};

} // namespace

// Factory named in commandlist.h, which command.cpp expands to build the command list.
std::unique_ptr<Command> newCleanCommand() {
    return std::make_unique<CleanCommand>();
}

} // namespace moravel
