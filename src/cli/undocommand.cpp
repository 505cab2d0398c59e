/*
 * Runs the `undo` command in a terminal. It reads an optional run number and takes the
 * single-instance lock. It then loads the state, finishes interrupted work and, when no run was
 * named, picks the newest run that can still be undone. undoCommand does the work with terminal
 * prompts and progress on stderr. Each returned item and the outcome go to stdout, and the result
 * gives the exit status.
 */
#include "cli/clienvironment.h"
#include "cli/command.h"
#include "cli/notifyafter.h"
#include "cli/runtexts.h"
#include "cli/startup.h"
#include "cli/terminalprogress.h"
#include "executor/busyguard.h"
#include "executor/recovery.h"
#include "executor/texts.h"
#include "executor/undo.h"
#include "platform/shelloperations.h"
#include "platform/singleinstance.h"
#include "storage/global.h"

#include <QCoreApplication>

namespace moravel {

namespace {

// The help text is only marked for translation here; the option itself holds the English text.
const QCommandLineOption
    undoYesOption(QStringLiteral("yes"),
                  QStringLiteral(QT_TRANSLATE_NOOP("Cli", "Goes ahead without asking.")));

// "Undo this cleaning" in a terminal.
class UndoCommand final : public Command {
public:
    QString name() const override { return QStringLiteral("undo"); }
    QString synopsis() const override { return QStringLiteral("undo [--yes] [RUN]"); }
    QString description() const override {
        return QCoreApplication::translate(
            "Cli",
            "Undoes a whole cleaning run (RUN is the operationNumber that log --json shows;\n"
            "without it, the newest run that still has something to bring back): says how\n"
            "many items will come back and how many were deleted and cannot, asks, then\n"
            "moves every archived or moved item back to your desktop under the name it had\n"
            "there and takes every recycled item back out of the trash. An item whose name\n"
            "is taken on the desktop comes back as \"name (2).ext\". The log keeps its records\n"
            "and notes each item that came back, which is then no longer offered for\n"
            "restore. Ctrl-C stops it between two items, after asking; SIGTERM and SIGHUP\n"
            "stop it there without asking. Refused while another Moravel runs. Exit status 0\n"
            "only when every item that could come back came back.");
    }

protected:
    QList<QCommandLineOption> options() const override { return {undoYesOption}; }
    // Lets the optional RUN argument through to execute.
    bool takesArguments() const override { return true; }

    int execute(CliEnvironment& env, const QCommandLineParser& parser) override {
        QStringList arguments = parser.positionalArguments();
        // A literal "--" is not counted as a run.
        arguments.removeAll(QStringLiteral("--"));
        if (arguments.size() > 1) {
            return wrongUsage(env, clitexts::oneRunOnly());
        }
        std::int32_t run = 0;
        if (!arguments.isEmpty()) {
            bool ok = false;
            // Parsing in base 10 rejects forms such as "0x5". Zero and negative numbers are wrong
            // usage, because 0 stands for "no run given".
            run = arguments.first().toInt(&ok, 10);
            if (!ok || run <= 0) {
                return wrongUsage(env, clitexts::notARun(arguments.first()));
            }
        }
        // The lock is taken before the state is loaded, so no other Moravel changes it between
        // loading and undoing.
        SingleInstance instance(env.locations);
        if (!lockForChanges(instance, env)) {
            return exitstatus::Failure;
        }
        global state(env.locations, env.clock);
        if (!loadState(state, env)) {
            return exitstatus::Failure;
        }
        // Runs before the newest run is looked up, so that lookup sees the state after recovery.
        recoverInterruptedWork(state, env.prompts);
        if (run == 0) {
            run = newestUndoableRun(state);
            if (run == 0) {
                env.err << texts::nothingToUndo() << u'\n';
                return exitstatus::Failure;
            }
        }
        const bool yes = parser.isSet(undoYesOption);
        TerminalProgress progress(env.err, env.stderrIsTerminal);
        // With --yes the prompts go ahead without asking. Progress writes to stderr, so stdout
        // holds only the lines below.
        RunPrompts prompts(env.prompts, env.err, progress, yes);
        ShellOperations shell(prompts);
        BusyGuard guard;
        undoCommand command(state, prompts, progress, shell, guard);
        const UndoResult result = command.undo(run);
        for (const UndoneItem& item : result.returned) {
            // logIndex is used as an index into state.logLines with no bounds check.
            const QString& name = state.logLines[static_cast<std::size_t>(item.logIndex)].itemName;
            env.out << clitexts::returned(name, item.desktopName) << u'\n';
        }
        const QString outcome = undoOutcomeText(result);
        // An empty outcome prints no line.
        if (!outcome.isEmpty()) {
            env.out << outcome << u'\n';
        }
        // Flushed before the notification, so everything printed is out first.
        env.out.flush();
        // A notification is sent only when the undo actually went ahead.
        if (result.wentAhead()) {
            notifyAfterUndo(env, state, result);
        }
        return result.succeeded() ? exitstatus::Success : exitstatus::Failure;
    }
};

} // namespace

// The only way to reach UndoCommand from outside this file's anonymous namespace.
std::unique_ptr<Command> newUndoCommand() {
    return std::make_unique<UndoCommand>();
}

} // namespace moravel
