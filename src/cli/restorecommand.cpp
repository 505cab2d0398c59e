/*
 * Defines the `restore` command, which copies the items of chosen log records back to the desktop
 * through restoreCommand. It first validates the arguments, then takes the single-instance lock,
 * loads the state and finishes interrupted work. Every index is checked against the log before
 * anything is restored. Progress and Ctrl-C go through TerminalProgress on standard error, and the
 * RunPrompts here never answers Yes on the user's behalf.
 */
#include "executor/restorecommand.h"

#include "cli/clienvironment.h"
#include "cli/command.h"
#include "cli/runtexts.h"
#include "cli/startup.h"
#include "cli/terminalprogress.h"
#include "executor/busyguard.h"
#include "executor/recovery.h"
#include "executor/texts.h"
#include "platform/shelloperations.h"
#include "platform/singleinstance.h"
#include "storage/global.h"

#include <QCoreApplication>

namespace moravel {

namespace {

// The browser's "Restore to Desktop" in a terminal, for the records `log` lists.
class RestoreCommand final : public Command {
public:
    QString name() const override { return QStringLiteral("restore"); }
    QString synopsis() const override { return QStringLiteral("restore INDEX..."); }
    QString description() const override {
        return QCoreApplication::translate(
            "Cli",
            "Copies the items of the given log records (the index that log --json shows)\n"
            "back to your desktop; they also stay where they were cleaned to. An item whose\n"
            "name is taken on the desktop comes back under a new name. A recycled item is\n"
            "moved back out of the trash while the trash still holds it; deleted items have\n"
            "nowhere to come back from and are passed over. Ctrl-C, SIGTERM and SIGHUP stop\n"
            "it before the next item and say how far it got. Refused while another Moravel\n"
            "runs. Exit status 0 only when every item came back.");
    }

protected:
    bool takesArguments() const override { return true; }

    int execute(CliEnvironment& env, const QCommandLineParser& parser) override {
        // "--" may stand before the indexes, as for any command; it is no index itself.
        QStringList arguments = parser.positionalArguments();
        // removeAll drops every "--", so it is ignored wherever it appears, not only in first
        // place.
        arguments.removeAll(QStringLiteral("--"));
        if (arguments.isEmpty()) {
            // wrongUsage's status is kept apart from Failure: the tests expect 2 for usage errors
            // and 1 for a record past the end of the log.
            return wrongUsage(env, clitexts::missingIndex());
        }
        QList<int> indexes;
        for (const QString& argument : arguments) {
            bool ok = false;
            // Base 10 only, so "0x1" and "1.0" are refused. A minus sign parses, but a negative
            // result is refused. Duplicates are kept, in the order given.
            const int index = argument.toInt(&ok, 10);
            if (!ok || index < 0) {
                return wrongUsage(env, clitexts::notAnIndex(argument));
            }
            indexes.append(index);
        }

        // A window running beside the restore would later save its own, older log over it.
        SingleInstance instance(env.locations);
        // On failure, lockForChanges has already written the reason to env.err.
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
        // Every index is checked before anything is copied.
        const auto count = static_cast<qsizetype>(state.logLines.size());
        QList<RestoreRow> rows;
        for (const int index : indexes) {
            // An index equal to the record count is already past the end: with one record, only 0
            // is valid.
            if (index >= count) {
                env.err << clitexts::noSuchRecord(index, count) << u'\n';
                return exitstatus::Failure;
            }
            rows.append({index, true});
        }

        // The bar is drawn only when standard error is a terminal. The `false` given to RunPrompts
        // means every question is really asked.
        TerminalProgress progress(env.err, env.stderrIsTerminal);
        RunPrompts prompts(env.prompts, env.err, progress, false);
        ShellOperations shell(prompts);
        BusyGuard guard;
        restoreCommand command(state, prompts, progress, shell, guard);
        const RestoreResult result = command.restore(rows);
        // Each line names the item by its log record's item name, and adds the desktop name when
        // it differs.
        for (const RestoredItem& item : result.restored) {
            const QString& name = state.logLines[static_cast<std::size_t>(item.logIndex)].itemName;
            env.out << clitexts::restored(name, item.desktopName) << u'\n';
        }
        // Standard output is flushed first, so the lines for what came back are written out before
        // the failure and stop messages go to standard error.
        env.out.flush();
        if (result.failed > 0) {
            env.err << texts::notRestored(result.failed) << u'\n';
        }
        // A stopped restore reports how many items came back and how many remain.
        if (result.stopped()) {
            env.err << texts::restoreStopped(static_cast<int>(result.restored.size()),
                                             result.remaining)
                    << u'\n';
        }
        // Success only when succeeded() holds; any failure or stop ends with Failure.
        return result.succeeded() ? exitstatus::Success : exitstatus::Failure;
    }
};

} // namespace

std::unique_ptr<Command> newRestoreCommand() {
    return std::make_unique<RestoreCommand>();
}

} // namespace moravel
