/*
 * Exercises the clean command from start to finish over an ExecutorFixture: the summary shown for
 * confirmation, refusing empty or undecided plans, cancelling, running, and the wording of the
 * final outcome. Each test builds a taskManager plan with the fixture's add helper and runs
 * cleanCommand::clean through the Command wrapper. It then checks the CleanOutcome, the prompts
 * the fixture recorded, the nroOperacion counter, the log file and which desktop entries remain.
 * Command replaces the rescan, showCleanedItems and afterRun hooks so the order in which clean
 * calls them can be compared afterwards. One test gives a restoreCommand the wrapper's BusyGuard
 * to check that each command locks out the other.
 */
#include "engine/errorcontrol.h"
#include "executor/busyguard.h"
#include "executor/cleancommand.h"
#include "executor/cleansummary.h"
#include "executor/restorecommand.h"
#include "executorfixture.h"

#include <QTest>

#include <limits>

using namespace moravel;
using namespace moravel::testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// Stands in for the user at the confirmation dialog. Every call records the summary lines it was
// given, so tests can count how often confirmation was asked and how many lines it held. It then
// returns the preset answer.
class ScriptedConfirmation final : public CleanConfirmation {
public:
    // Defaults to yes; notConfirmed_changesNothing sets it to false to reach the Cancelled result.
    bool answer = true;
    // One entry per call, in call order; an empty list proves clean returned before asking for
    // confirmation.
    QList<QList<SummaryLine>> shown;

    bool confirmCleaning(const QList<SummaryLine>& summary) override {
        shown.append(summary);
        return answer;
    }
};

// One clean command over a fixture, recording the order of its steps after the run.
struct Command {
    // Members are built in declaration order, so confirmation and guard exist before command
    // receives references to them. Declaring command above them would hand it objects not yet
    // constructed.
    explicit Command(ExecutorFixture& f)
        : command(f.state, f.prompts, f.progress, f.shell, confirmation, guard) {
        // Each hook only appends its name, so a run that expects fewer steps shows which later
        // stages clean skipped.
        command.rescan = [this] { steps << QStringLiteral("rescan"); };
        command.showCleanedItems = [this] { steps << QStringLiteral("showCleanedItems"); };
        // Returns false in every test here, so only that answer of afterRun is exercised.
        command.afterRun = [this] {
            steps << QStringLiteral("afterRun");
            return false;
        };
    }
    ScriptedConfirmation confirmation;
    BusyGuard guard;
    cleanCommand command;
    // Filled by the three hooks in call order and compared whole, which pins down both which
    // stages ran and their sequence.
    QStringList steps;
};

} // namespace

// Each private slot is one QTest case; a slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
class TestCleanCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void summary_linesInOrderWithColourAndWeight();
    void emptyPlan_refused();
    void askItem_refusedNamingTheFirstOnly();
    void notConfirmed_changesNothing();
    void confirmed_runsRescansWritesLogAndFinishes();
    void failedRun_countsTheRunAndReportsTheError();
    void logThatTakesNoRecords_refusesTheRun();
    void recordsNotWritten_namedWithTheirPlaces();
    void runNumberAtItsEnd_staysThere();
    void stoppedRun_endsLikeACompleteOne();
    void failedItem_runWentAheadButDidNotSucceed();
    void whileRunning_everyOtherCommandIsRefused();
    void runThatDidNotCleanEverything_saysWhatHappened_data();
    void runThatDidNotCleanEverything_saysWhatHappened();
    void outcomeText_countsEachOutcome_data();
    void outcomeText_countsEachOutcome();
};

// The plan adds Leave, Archive and Delete in that order with counts 5, 2 and 3. The summary still
// lists 3 deleted, 2 archived, then 5 left, so lines follow a fixed order by action, not insertion
// order. Deleting is red and bold, archiving black and bold, leaving black and plain.
void TestCleanCommand::summary_linesInOrderWithColourAndWeight() {
    ExecutorFixture f;
    taskManager plan;
    // Names combine the action's byte and an index, so every item of every action is distinct on
    // the one desktop.
    auto add = [&](ActionKind action, int count) {
        for (int i = 0; i < count; ++i) {
            f.add(plan, DesktopKind::User, QStringLiteral("%1-%2").arg(byteOf(action)).arg(i),
                  action);
        }
    };
    add(actions::Leave, 5);
    add(actions::Archive, 2);
    add(actions::Delete, 3);

    const QList<SummaryLine> lines = cleaningSummary(plan);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].text, QStringLiteral("3 items will be deleted"));
    QCOMPARE(lines[0].colour, SummaryLine::Colour::Red);
    QVERIFY(lines[0].bold);
    QCOMPARE(lines[1].text, QStringLiteral("2 items will be archived"));
    QCOMPARE(lines[1].colour, SummaryLine::Colour::Black);
    QVERIFY(lines[1].bold);
    QCOMPARE(lines[2].text, QStringLiteral("5 items will be left on desktop"));
    QCOMPARE(lines[2].colour, SummaryLine::Colour::Black);
    QVERIFY(!lines[2].bold);

    // A second plan with one Recycle and one MoveToFolder item checks the singular "1 item"
    // wording. It also checks that recycling is shown red like deletion, and that moving to rule
    // folders is bold.
    taskManager other;
    f.add(other, DesktopKind::User, QStringLiteral("r"), actions::Recycle);
    f.add(other, DesktopKind::User, QStringLiteral("m"), actions::MoveToFolder, f.root());
    const QList<SummaryLine> two = cleaningSummary(other);
    QCOMPARE(two.size(), 2);
    QCOMPARE(two[0].text, QStringLiteral("1 item will be moved to the recycle bin"));
    QCOMPARE(two[0].colour, SummaryLine::Colour::Red);
    QCOMPARE(two[1].text, QStringLiteral("1 item will be moved to the folders defined in rules"));
    QVERIFY(two[1].bold);
}

// An empty plan is turned away with an information message before confirmation is shown, before
// nroOperacion changes and before any hook runs.
void TestCleanCommand::emptyPlan_refused() {
    ExecutorFixture f;
    Command c(f);
    const CleanOutcome outcome = c.command.clean(taskManager());
    QCOMPARE(outcome.result, CleanOutcome::Result::Refused);
    QCOMPARE(f.prompts.messages, QStringList({QStringLiteral("There is nothing to clean.")}));
    QVERIFY(c.confirmation.shown.isEmpty());
    QCOMPARE(f.state.nroOperacion, 0);
    QVERIFY(c.steps.isEmpty());
}

// The Delete item comes first, yet the run is refused because two items still have Ask. A single
// warning names only the first Ask item. gone.txt is still present, so this check happens before
// anything is touched.
void TestCleanCommand::askItem_refusedNamingTheFirstOnly() {
    ExecutorFixture f;
    Command c(f);
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("gone.txt"), actions::Delete);
    f.add(plan, DesktopKind::User, QStringLiteral("first.txt"), actions::Ask);
    f.add(plan, DesktopKind::Public, QStringLiteral("second.txt"), actions::Ask);
    const CleanOutcome outcome = c.command.clean(plan);

    QCOMPARE(outcome.result, CleanOutcome::Result::Refused);
    QCOMPARE(
        f.prompts.warnings,
        QStringList({QStringLiteral("Please choose what to do with the file: \"first.txt\"")}));
    QVERIFY(c.confirmation.shown.isEmpty());
    QCOMPARE(f.state.nroOperacion, 0);
    QVERIFY(f.exists(f.userDesktop() + QStringLiteral("/gone.txt")));
}

// nroOperacion starts at 7. Declining the confirmation leaves it at 7, the file in place, no
// cfg.mvk written, no prompt shown and no hook called.
void TestCleanCommand::notConfirmed_changesNothing() {
    ExecutorFixture f;
    Command c(f);
    c.confirmation.answer = false;
    f.state.nroOperacion = 7;
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Delete);
    const CleanOutcome outcome = c.command.clean(plan);

    QCOMPARE(outcome.result, CleanOutcome::Result::Cancelled);
    QCOMPARE(c.confirmation.shown.size(), 1);
    QCOMPARE(f.state.nroOperacion, 7);
    QVERIFY(f.exists(f.userDesktop() + QStringLiteral("/a.txt")));
    QVERIFY(!f.exists(f.locations.data + QStringLiteral("/cfg.mvk")));
    QVERIFY(f.prompts.everything().isEmpty());
    QVERIFY(c.steps.isEmpty());
}

// A confirmed run raises nroOperacion from 7 to 8, and the single log record carries 8, so the
// number is raised before items are recorded. The Leave item gets no record; only a.txt is logged
// and counted as cleaned.
void TestCleanCommand::confirmed_runsRescansWritesLogAndFinishes() {
    ExecutorFixture f;
    Command c(f);
    f.state.nroOperacion = 7;
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Archive);
    f.add(plan, DesktopKind::User, QStringLiteral("b.txt"), actions::Leave);
    // The message comes after the browser was shown and before the update check.
    c.command.showCleanedItems = [&] {
        // An assertion inside the hook catches a finishing message sent too early, because it runs
        // at the moment showCleanedItems is called.
        QVERIFY(f.prompts.messages.isEmpty());
        c.steps << QStringLiteral("showCleanedItems");
    };
    const CleanOutcome outcome = c.command.clean(plan);

    QCOMPARE(outcome.result, CleanOutcome::Result::WentAhead);
    QVERIFY(outcome.succeeded());
    QVERIFY(outcome.logWritten);
    QCOMPARE(c.confirmation.shown.size(), 1);
    QCOMPARE(c.confirmation.shown[0].size(), 2);
    QCOMPARE(f.state.nroOperacion, 8);
    QCOMPARE(f.state.logLines.size(), std::size_t(1));
    QCOMPARE(f.state.logLines[0].operationNumber, 8);
    QCOMPARE(c.steps, QStringList({QStringLiteral("rescan"), QStringLiteral("showCleanedItems"),
                                   QStringLiteral("afterRun")}));
    // Cleaned and left counts share one sentence; with one of each, both use the singular.
    QCOMPARE(f.prompts.messages,
             QStringList({QStringLiteral(
                 "Cleaning finished: 1 item cleaned, 1 left on the desktop as planned.")}));
    // On disk each record starts with the run number followed by a comma and the item name, and
    // ends with CRLF.
    const QByteArray log = f.readFile(f.locations.data + QStringLiteral("/MVL.log"));
    QVERIFY(log.startsWith("8,a.txt,"));
    QVERIFY(log.endsWith("\r\n"));
}

// rutaRepositorio is placed under a folder that does not exist, so the run fails before any item
// is touched. The run is still counted (7 becomes 8). The error is shown behind an "Error: "
// prefix, only rescan is called, the log stays empty and a.txt stays on the desktop.
void TestCleanCommand::failedRun_countsTheRunAndReportsTheError() {
    ExecutorFixture f;
    Command c(f);
    f.state.nroOperacion = 7;
    f.state.rutaRepositorio = f.root() + QStringLiteral("/no parent/Archive");
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Archive);
    const CleanOutcome outcome = c.command.clean(plan);

    QCOMPARE(outcome.result, CleanOutcome::Result::Failed);
    QCOMPARE(f.state.nroOperacion, 8);
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(
        f.prompts.messages[0].startsWith(QStringLiteral("Error: Fallo creación directorio 2: ")),
        qPrintable(f.prompts.messages[0]));
    QCOMPARE(c.steps, QStringList({QStringLiteral("rescan")})); // no log, no update check
    QCOMPARE(f.readFile(f.locations.data + QStringLiteral("/MVL.log")), QByteArray());
    QVERIFY(f.exists(f.userDesktop() + QStringLiteral("/a.txt")));
}

// A log that cannot take records: the run is refused before anything is touched.
void TestCleanCommand::logThatTakesNoRecords_refusesTheRun() {
    ExecutorFixture f;
    Command c(f);
    // A folder at the log's path means no record can ever be appended. The command finds this
    // before touching the desktop and reports the run as Failed, not as going ahead.
    QDir().mkpath(f.locations.data + QStringLiteral("/MVL.log"));
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Delete);
    const CleanOutcome outcome = c.command.clean(plan);

    QCOMPARE(outcome.result, CleanOutcome::Result::Failed);
    QVERIFY(!outcome.succeeded());
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.messages[0].startsWith(QStringLiteral("Error: The cleaning log \"")),
             qPrintable(f.prompts.messages[0]));
    QCOMPARE(f.entries(f.userDesktop()), QStringList{QStringLiteral("a.txt")});
}

// Records that could not be written by the end of the run: the user learns which items were
// cleaned without one and where they are now, and the command does not count as a success.
void TestCleanCommand::recordsNotWritten_namedWithTheirPlaces() {
    ExecutorFixture f;
    Command c(f);
    // The target exists, so the move itself succeeds; only the record fails.
    const QString target = f.root() + QStringLiteral("/Target");
    QDir().mkpath(target);
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("moved.txt"), actions::MoveToFolder, target);
    f.add(plan, DesktopKind::User, QStringLiteral("gone.txt"), actions::Delete);
    // Once the run is on, the log is closed and a folder takes its place, as when the disk it
    // lies on goes away: no record can be written from the first item on.
    const QString log = f.locations.data + QStringLiteral("/MVL.log");
    // The progress step for a position is reported before that item is acted on. Position 0
    // therefore comes just before moved.txt, which becomes the first item whose record has nowhere
    // to go.
    f.progress.onStep = [&](int position) {
        if (position == 0) {
            errorControl ignored;
            // Records already waiting are written while the log is still a file; the error control
            // used for this is discarded.
            f.state.writeLog(ignored);
            QFile::remove(log);
            QDir().mkpath(log);
        }
    };
    const CleanOutcome outcome = c.command.clean(plan);

    // The run went ahead and moved.txt was cleaned, but logWritten is false and so succeeded() is
    // false. The first message names the item when its record fails. The second comes at the end
    // and lists each unrecorded item with the folder it now lies in, here target.
    QCOMPARE(outcome.result, CleanOutcome::Result::WentAhead);
    QVERIFY(!outcome.logWritten);
    QVERIFY(!outcome.succeeded());
    QCOMPARE(f.prompts.messages.size(), 2);
    QVERIFY2(f.prompts.messages[0].startsWith(QStringLiteral("\"moved.txt\" was cleaned, but")),
             qPrintable(f.prompts.messages[0]));
    QVERIFY2(f.prompts.messages[1].startsWith(QStringLiteral("Error while saving log. ")),
             qPrintable(f.prompts.messages[1]));
    QVERIFY2(f.prompts.messages[1].endsWith(
                 QStringLiteral("These items were cleaned but have no record in the log:\n"
                                "\"moved.txt\": now in \"") +
                 target + u'"'),
             qPrintable(f.prompts.messages[1]));
    // The run stopped at the item whose record failed; the next stayed.
    QCOMPARE(f.entries(f.userDesktop()), QStringList{QStringLiteral("gone.txt")});
}

// At the largest run number the count stays rather than turning negative.
void TestCleanCommand::runNumberAtItsEnd_staysThere() {
    ExecutorFixture f;
    Command c(f);
    // Starting at the largest std::int32_t, adding one would overflow. The counter is held at its
    // maximum, the record carries that same number, and the run still succeeds.
    f.state.nroOperacion = std::numeric_limits<std::int32_t>::max();
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Delete);
    QVERIFY(c.command.clean(plan).succeeded());
    QCOMPARE(f.state.nroOperacion, std::numeric_limits<std::int32_t>::max());
    QCOMPARE(f.state.logLines.front().operationNumber, std::numeric_limits<std::int32_t>::max());
}

void TestCleanCommand::stoppedRun_endsLikeACompleteOne() {
    ExecutorFixture f;
    Command c(f);
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Delete);
    f.add(plan, DesktopKind::User, QStringLiteral("b.txt"), actions::Delete);
    // cancelAt 1 with the answer yes stops the run before b.txt, so a.txt is deleted and logged
    // and b.txt remains.
    f.progress.cancelAt = 1;
    f.prompts.answers = {true};
    const CleanOutcome outcome = c.command.clean(plan);

    QCOMPARE(outcome.result, CleanOutcome::Result::WentAhead);
    QVERIFY(outcome.stopped);
    QVERIFY(!outcome.succeeded()); // not every item was handled
    QCOMPARE(f.prompts.messages,
             QStringList({QStringLiteral("Cleaning finished: 1 item cleaned. The run stopped "
                                         "part-way: 1 item is still on the desktop.")}));
    // A stopped run still rescans, shows the cleaned items and calls afterRun, exactly as a
    // finished one does.
    QCOMPARE(c.steps, QStringList({QStringLiteral("rescan"), QStringLiteral("showCleanedItems"),
                                   QStringLiteral("afterRun")}));
    QCOMPARE(f.entries(f.userDesktop()), QStringList({QStringLiteral("b.txt")}));
    QVERIFY(f.readFile(f.locations.data + QStringLiteral("/MVL.log")).contains("a.txt"));
}

// The first item's destination folder does not exist, so that item fails and stays. b.txt is still
// deleted, so one failed item does not stop the run. The failed count of 1 alone makes succeeded()
// false.
void TestCleanCommand::failedItem_runWentAheadButDidNotSucceed() {
    ExecutorFixture f;
    Command c(f);
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::MoveToFolder,
          f.root() + QStringLiteral("/missing"));
    f.add(plan, DesktopKind::User, QStringLiteral("b.txt"), actions::Delete);
    const CleanOutcome outcome = c.command.clean(plan);

    QCOMPARE(outcome.result, CleanOutcome::Result::WentAhead);
    QCOMPARE(outcome.failedItems, 1);
    QVERIFY(!outcome.succeeded());
    QCOMPARE(f.prompts.messages.size(), 2); // the item's failure, then the outcome
    QCOMPARE(f.prompts.messages.last(),
             QStringLiteral("Cleaning finished: 1 item cleaned. 1 item could not be cleaned."));
    QCOMPARE(f.entries(f.userDesktop()), QStringList({QStringLiteral("a.txt")}));
}

void TestCleanCommand::whileRunning_everyOtherCommandIsRefused() {
    ExecutorFixture f;
    Command c(f);
    // restore is given the clean command's BusyGuard, so whichever of the two is running makes
    // both report busy.
    restoreCommand restore(f.state, f.prompts, f.progress, f.shell, c.guard);
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Delete);
    taskManager second;
    f.add(second, DesktopKind::User, QStringLiteral("b.txt"), actions::Delete);

    QVERIFY(!c.command.isBusy());
    // onStep fires for each item; this flag limits the nested calls to the first step.
    bool checked = false;
    // The user's input reaches the program inside the progress, between two items.
    f.progress.onStep = [&](int) {
        if (checked) {
            return;
        }
        checked = true;
        QVERIFY(c.command.isBusy());
        QVERIFY(restore.isBusy());
        // The nested clean is refused with the busy message before it would ask for confirmation,
        // which the confirmation count of 1 below confirms. The nested restore is refused the same
        // way.
        QCOMPARE(c.command.clean(second).result, CleanOutcome::Result::Refused);
        QVERIFY(restore.restore({{0, true}}).refused);
        QVERIFY(c.command.isBusy()); // a refused command does not release the running one
    };
    const CleanOutcome outcome = c.command.clean(plan);

    QVERIFY(checked);
    QVERIFY(outcome.succeeded());
    QVERIFY(!c.command.isBusy());
    // Two busy messages, one for the refused clean and one for the refused restore, come before
    // the running clean's own outcome message. b.txt from the refused plan is still there.
    const QString busy =
        QStringLiteral("A cleaning or a restore is under way. Please wait until it has finished.");
    QCOMPARE(f.prompts.messages,
             QStringList({busy, busy, QStringLiteral("Cleaning finished: 1 item cleaned.")}));
    QVERIFY(f.exists(f.userDesktop() + QStringLiteral("/b.txt")));
    QCOMPARE(c.confirmation.shown.size(), 1);

    // And the other way round: a restore holds the guard against a clean.
    f.progress.onStep = [&](int) {
        // Each call of this hook adds one busy message to the prompts.
        QCOMPARE(c.command.clean(second).result, CleanOutcome::Result::Refused);
    };
    f.prompts.messages.clear();
    // When restore returns, the shared guard is free again and restore no longer reports busy.
    const RestoreResult restored = restore.restore({{0, false}});
    QVERIFY(!restored.refused);
    QCOMPARE(f.prompts.messages, QStringList({busy}));
    QVERIFY(!restore.isBusy());
}

// A run that was cancelled, stopped because the program must end, or in which every item failed
// does not end on a bare "Cleaning finished": the message counts what happened.
void TestCleanCommand::runThatDidNotCleanEverything_saysWhatHappened_data() {
    // cancelAt and endAt are the step positions before which the run stops, with -1 in rows where
    // it runs to the end. destinationMissing turns the four items into moves to a folder that does
    // not exist.
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<int>("endAt");
    QTest::addColumn<bool>("destinationMissing");
    QTest::addColumn<QString>("message");
    // Positions are 0 for left.txt and 1 to 4 for the four items. Cancelling at 3 cleans positions
    // 1 and 2: 2 cleaned, 1 left as planned, 2 still on the desktop.
    QTest::newRow("cancelled") << 3 << -1 << false
                               << u"Cleaning finished: 2 items cleaned, 1 left on the desktop as "
                                  "planned. The run stopped part-way: 2 items are still on the "
                                  "desktop."_s;
    // Ending at 2 cleans only position 1: 1 cleaned, with positions 2, 3 and 4 still on the
    // desktop.
    QTest::newRow("program must end")
        << -1 << 2 << false
        << u"Cleaning finished: 1 item cleaned, 1 left on the desktop as planned. The run "
           "stopped part-way: 3 items are still on the desktop."_s;
    // All four moves fail. "0 items cleaned" is still stated, and no stopped clause is added
    // because the run reached the end.
    QTest::newRow("every item failed")
        << -1 << -1 << true
        << u"Cleaning finished: 0 items cleaned, 1 left on the desktop as planned. 4 items could "
           "not be cleaned."_s;
}

void TestCleanCommand::runThatDidNotCleanEverything_saysWhatHappened() {
    QFETCH(int, cancelAt);
    QFETCH(int, endAt);
    QFETCH(bool, destinationMissing);
    QFETCH(QString, message);
    ExecutorFixture f;
    Command c(f);
    taskManager plan;
    // left.txt goes first so it always sits at position 0 and counts as left as planned even when
    // the run stops early.
    f.add(plan, DesktopKind::User, QStringLiteral("left.txt"), actions::Leave);
    for (int i = 0; i < 4; ++i) {
        f.add(plan, DesktopKind::User, QStringLiteral("item%1.txt").arg(i),
              destinationMissing ? actions::MoveToFolder : actions::Delete,
              destinationMissing ? f.root() + QStringLiteral("/missing") : QString());
    }
    f.progress.cancelAt = cancelAt;
    f.progress.endAt = endAt;
    // The yes answer matters only in the cancelled row, where the stop question is asked.
    f.prompts.answers = {true};
    const CleanOutcome outcome = c.command.clean(plan);

    QCOMPARE(outcome.result, CleanOutcome::Result::WentAhead);
    QVERIFY(!outcome.succeeded());
    QVERIFY(!f.prompts.messages.isEmpty());
    QCOMPARE(f.prompts.messages.last(), message);
}

// Rows give the counts directly, so only the wording is checked. The cleaned count is always
// written and the other counts appear only when non-zero. Each count picks its own singular or
// plural (item/items, was/were), and the stopped clause appears only when stopped is true.
void TestCleanCommand::outcomeText_countsEachOutcome_data() {
    QTest::addColumn<int>("cleaned");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("changed");
    QTest::addColumn<int>("failed");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("text");
    QTest::newRow("all cleaned, one")
        << 1 << 0 << 0 << 0 << 0 << false << u"Cleaning finished: 1 item cleaned."_s;
    QTest::newRow("cleaned and left")
        << 12 << 3 << 0 << 0 << 0 << false
        << u"Cleaning finished: 12 items cleaned, 3 left on the desktop as planned."_s;
    QTest::newRow("every outcome, one each")
        << 1 << 1 << 1 << 1 << 1 << true
        << u"Cleaning finished: 1 item cleaned, 1 left on the desktop as planned. 1 item had "
           "changed since the plan was made and was left on the desktop. 1 item could not be "
           "cleaned. The run stopped part-way: 1 item is still on the desktop."_s;
    QTest::newRow("every outcome, several")
        << 0 << 2 << 2 << 3 << 40 << true
        << u"Cleaning finished: 0 items cleaned, 2 left on the desktop as planned. 2 items had "
           "changed since the plan was made and were left on the desktop. 3 items could not be "
           "cleaned. The run stopped part-way: 40 items are still on the desktop."_s;
}

void TestCleanCommand::outcomeText_countsEachOutcome() {
    QFETCH(int, cleaned);
    QFETCH(int, left);
    QFETCH(int, changed);
    QFETCH(int, failed);
    QFETCH(int, remaining);
    QFETCH(bool, stopped);
    QFETCH(QString, text);
    // Only result and the counts are set; cleaningOutcomeText is checked without running anything.
    CleanOutcome outcome;
    outcome.result = CleanOutcome::Result::WentAhead;
    outcome.cleanedItems = cleaned;
    outcome.leftItems = left;
    outcome.changedItems = changed;
    outcome.failedItems = failed;
    outcome.remainingItems = remaining;
    outcome.stopped = stopped;
    QCOMPARE(cleaningOutcomeText(outcome), text);
}

QTEST_GUILESS_MAIN(TestCleanCommand)
#include "test_cleancommand.moc"
