/*
 * Drives doer::execute directly against real folders made by ExecutorFixture. The checks cover
 * what each action does to desktop items, the archive, the trash, the ignore list, the
 * configuration file and the log. execute takes the plan, the shared state, an errorControl,
 * prompts, progress and shell; it returns false when it refuses before touching anything, leaving
 * the reason in errorControl::message. Tests read back doer's counters (failedItems, changedItems,
 * cleanedItems, stopped), the state's logLines and unwrittenRecords, the progress calls and the
 * prompt messages. Together they fix an order: check the archive folder and the log, rebuild and
 * save the ignore list, show progress, then act on and record each item in plan order.
 */
#include "engine/actionkind.h"
#include "engine/errorcontrol.h"
#include "executor/doer.h"
#include "executorfixture.h"
#include "platform/shellinfo.h"

#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace moravel;
using namespace moravel::testing;

// Each slot runs doer::execute on a fresh ExecutorFixture; a slot ending in _data supplies the
// rows for the slot of the same name without that suffix.
class TestDoer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dateFolderName_data();
    void dateFolderName();
    void allLeave_savesIgnoreListAndTouchesNothing();
    void archive_movesIntoTodaysDateFolderAndReusesIt();
    void sameNameFromBothDesktops_bothLoggedUnderArrivedNames();
    void moveRecycleDelete_loggedWithTheirDestinations();
    void missingArchiveParent_failsBeforeAnything();
    void relativeArchiveFolder_failsBeforeAnything();
    void configurationSaveFailure_touchesNoItem();
    void cancel_data();
    void cancel();
    void failedItem_getsNoRecordAndStaysInTheNextPlan();
    void logThatTakesNoRecords_refusesBeforeAnything();
    void recordThatCannotBeWritten_stopsBeforeTheNextItem();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();
    void namesThatAreNotUtf8_clashInTheArchive();
    void moveIntoItsOwnFolder_staysWithoutRecord();
    void moravelsOwnFolders_neverTaken_data();
    void moravelsOwnFolders_neverTaken();
    void programMustEnd_stopsWithoutAsking();
    void changedSincePlan_leftOnTheDesktop_data();
    void changedSincePlan_leftOnTheDesktop();
    void desktopReplacedByLink_touchesNothing();
};

// Format 0 gives year-month-day, 1 gives month-day-year and 2 gives day-month-year, with each part
// padded to two digits. An unknown value falls back to format 0's order. The last row shows the
// year part is not cut to two digits.
void TestDoer::dateFolderName_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");
    const QDate march7(2011, 3, 7);
    QTest::newRow("YY-MM-DD") << 0 << march7 << QStringLiteral("11-03-07");
    QTest::newRow("MM-DD-YY") << 1 << march7 << QStringLiteral("03-07-11");
    QTest::newRow("DD-MM-YY") << 2 << march7 << QStringLiteral("07-03-11");
    // Only a hand-edited file gives another value: its items still get a folder of their day.
    QTest::newRow("unknown format") << 7 << march7 << QStringLiteral("11-03-07");
    QTest::newRow("year 2000") << 0 << QDate(2000, 12, 31) << QStringLiteral("00-12-31");
    QTest::newRow("year 2105") << 2 << QDate(2105, 1, 2) << QStringLiteral("02-01-105");
}

void TestDoer::dateFolderName() {
    QFETCH(int, format);
    QFETCH(QDate, date);
    QFETCH(QString, name);
    // static_cast lets the out-of-range 7 reach dateFolderName unchanged.
    QCOMPARE(moravel::dateFolderName(static_cast<DateFolderFormat>(format), date), name);
}

void TestDoer::allLeave_savesIgnoreListAndTouchesNothing() {
    ExecutorFixture f;
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("notes.txt"), actions::Leave);
    f.add(plan, DesktopKind::User, QStringLiteral("Ärger-äb.doc"), actions::Leave);
    f.add(plan, DesktopKind::Public, QStringLiteral("notes.txt"), actions::Leave);
    f.state.ignoreList = {QStringLiteral("OLD")};

    errorControl error;
    doer run;
    QVERIFY(run.execute(plan, f.state, error, f.prompts, f.progress, f.shell));

    // With no Archive action, the archive folder is not created.
    QVERIFY(!f.exists(f.archive));
    // Only a to z are upper-cased; a name on both desktops is there twice.
    QCOMPARE(f.state.ignoreList,
             QStringList({QStringLiteral("NOTES.TXT"), QStringLiteral("ÄRGER-äB.DOC"),
                          QStringLiteral("NOTES.TXT")}));
    QVERIFY(f.exists(f.locations.data + QStringLiteral("/cfg.mvk")));
    const QList<QPair<int, int>> steps = {{0, 3}, {1, 3}, {2, 3}};
    QCOMPARE(f.progress.steps, steps);
    QCOMPARE(f.progress.shown, 1);
    QCOMPARE(f.progress.hidden, 1);
    QVERIFY(f.state.logLines.empty());
    QCOMPARE(f.entries(f.userDesktop()).size(), 2);
    QCOMPARE(f.entries(f.commonDesktop()).size(), 1);
    QCOMPARE(run.failedItems, 0);
    QVERIFY(f.prompts.everything().isEmpty());
}

void TestDoer::archive_movesIntoTodaysDateFolderAndReusesIt() {
    ExecutorFixture f;
    // The record takes nroOperacion as it stood before the run, 4.
    f.state.nroOperacion = 4;
    taskManager first;
    f.add(first, DesktopKind::User, QStringLiteral("report.doc"), actions::Archive);
    errorControl error;
    QVERIFY(doer().execute(first, f.state, error, f.prompts, f.progress, f.shell));

    // The folder name follows dateFolderName's MM-DD-YY pattern applied to the fixture clock's
    // day.
    const QString dateFolder = f.archive + QStringLiteral("/03-07-11");
    QCOMPARE(f.state.currentArchiveFolder, dateFolder);
    // The fixture writes each file's own name as its content, so reading it back identifies the
    // very file that was moved.
    QCOMPARE(f.readFile(dateFolder + QStringLiteral("/report.doc")), QByteArray("report.doc"));
    QVERIFY(!f.exists(f.userDesktop() + QStringLiteral("/report.doc")));
    QCOMPARE(f.state.logLines.size(), std::size_t(1));
    const logLine& record = f.state.logLines[0];
    QCOMPARE(record.operationNumber, 4);
    QCOMPARE(record.itemName, QStringLiteral("report.doc"));
    QCOMPARE(record.destinationFolder, dateFolder);
    QCOMPARE(record.performedAction, actions::Archive);
    // cleanedAt converts back to exactly the fixture clock's time.
    QCOMPARE(toQDateTime(record.cleanedAt), f.clock.now());

    // Later the same day: the same folder.
    f.clock.set(QDateTime(QDate(2011, 3, 7), QTime(23, 59, 0)));
    taskManager second;
    f.add(second, DesktopKind::User, QStringLiteral("later.doc"), actions::Archive);
    QVERIFY(doer().execute(second, f.state, error, f.prompts, f.progress, f.shell));
    // Still a single date folder, now holding both files, so an existing folder for the day is
    // reused rather than duplicated.
    QCOMPARE(f.entries(f.archive), QStringList({QStringLiteral("03-07-11")}));
    QCOMPARE(f.entries(dateFolder),
             QStringList({QStringLiteral("later.doc"), QStringLiteral("report.doc")}));
}

// Two files and two folders with the same names on the user and public desktops all go to one date
// folder. The second arrival gets " (2)", before the extension for a file and at the end for a
// folder. Records follow plan order and carry the names the items arrived under.
void TestDoer::sameNameFromBothDesktops_bothLoggedUnderArrivedNames() {
    ExecutorFixture f;
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Archive);
    f.add(plan, DesktopKind::Public, QStringLiteral("a.txt"), actions::Archive);
    f.add(plan, DesktopKind::User, QStringLiteral("dir"), actions::Archive, {}, true);
    f.add(plan, DesktopKind::Public, QStringLiteral("dir"), actions::Archive, {}, true);
    errorControl error;
    QVERIFY(doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));

    const QString dateFolder = f.archive + QStringLiteral("/03-07-11");
    QCOMPARE(f.entries(dateFolder),
             QStringList({QStringLiteral("a (2).txt"), QStringLiteral("a.txt"),
                          QStringLiteral("dir"), QStringLiteral("dir (2)")}));
    QStringList logged;
    for (const auto& record : f.state.logLines) {
        logged << record.itemName;
        QCOMPARE(record.destinationFolder, dateFolder);
        // The record finds the very item that was moved.
        QVERIFY(f.exists(dateFolder + u'/' + record.itemName));
    }
    QCOMPARE(logged, QStringList({QStringLiteral("a.txt"), QStringLiteral("a (2).txt"),
                                  QStringLiteral("dir"), QStringLiteral("dir (2)")}));
    QCOMPARE(f.entries(f.userDesktop()), QStringList());
    QCOMPARE(f.entries(f.commonDesktop()), QStringList());
}

void TestDoer::moveRecycleDelete_loggedWithTheirDestinations() {
    ExecutorFixture f;
    // Empties the home trash first, so what is found there afterwards can only come from this run.
    QDir(QDir::homePath() + QStringLiteral("/.local/share/Trash")).removeRecursively();
    const QString target = f.root() + QStringLiteral("/Target");
    QDir().mkpath(target);
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("moved.txt"), actions::MoveToFolder, target);
    f.add(plan, DesktopKind::User, QStringLiteral("recycled.txt"), actions::Recycle);
    f.add(plan, DesktopKind::Public, QStringLiteral("deleted"), actions::Delete, {}, true);
    f.add(plan, DesktopKind::User, QStringLiteral("kept.txt"), actions::Leave);
    errorControl error;
    QVERIFY(doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));

    QVERIFY(!f.exists(f.archive)); // nothing archived: the archive folder is never looked at
    QVERIFY(f.exists(target + QStringLiteral("/moved.txt")));
    QCOMPARE(f.entries(f.userDesktop()), QStringList({QStringLiteral("kept.txt")}));
    QCOMPARE(f.entries(f.commonDesktop()), QStringList());
    // In the trash, with where it came from.
    const QString trashed = QDir::homePath() + QStringLiteral("/.local/share/Trash");
    QCOMPARE(f.readFile(trashed + QStringLiteral("/files/recycled.txt")),
             QByteArray("recycled.txt"));
    QVERIFY(f.readFile(trashed + QStringLiteral("/info/recycled.txt.trashinfo"))
                .contains(QFile::encodeName(f.userDesktop()).toPercentEncoding("/")));

    // Four planned items give three records, since the Leave item gets none. Only the move records
    // a destination; recycled and deleted items have an empty one.
    QCOMPARE(f.state.logLines.size(), std::size_t(3));
    QCOMPARE(f.state.logLines[0].destinationFolder, target);
    QCOMPARE(f.state.logLines[0].performedAction, actions::MoveToFolder);
    QCOMPARE(f.state.logLines[1].itemName, QStringLiteral("recycled.txt"));
    QCOMPARE(f.state.logLines[1].destinationFolder, QString());
    QCOMPARE(f.state.logLines[1].performedAction, actions::Recycle);
    QCOMPARE(f.state.logLines[2].itemName, QStringLiteral("deleted"));
    QCOMPARE(f.state.logLines[2].destinationFolder, QString());
    QCOMPARE(f.state.logLines[2].performedAction, actions::Delete);
}

// rutaRepositorio lies under a missing folder, so execute returns false with a message naming that
// folder. Nothing after the check happens: the ignore list keeps OLD although b.txt is planned as
// Leave, no cfg.mvk is written, progress is never shown and both files stay.
void TestDoer::missingArchiveParent_failsBeforeAnything() {
    ExecutorFixture f;
    f.state.rutaRepositorio = f.root() + QStringLiteral("/no such parent/Archive");
    f.state.ignoreList = {QStringLiteral("OLD")};
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Archive);
    f.add(plan, DesktopKind::User, QStringLiteral("b.txt"), actions::Leave);
    errorControl error;
    QVERIFY(!doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));

    QVERIFY2(
        error.message.startsWith(QStringLiteral("Fallo creación directorio 2: ")) &&
            error.message.endsWith(QStringLiteral(" (folder \"%1\")").arg(f.state.rutaRepositorio)),
        qPrintable(error.message)); // ENOENT
    QCOMPARE(f.state.ignoreList, QStringList({QStringLiteral("OLD")}));
    QVERIFY(!f.exists(f.locations.data + QStringLiteral("/cfg.mvk")));
    QCOMPARE(f.progress.shown, 0);
    QCOMPARE(f.entries(f.userDesktop()).size(), 2);
}

// A relative rutaRepositorio is refused with its text quoted in the message. No Archive folder
// appears under the working directory, so the path is never resolved against it.
void TestDoer::relativeArchiveFolder_failsBeforeAnything() {
    ExecutorFixture f;
    f.state.rutaRepositorio = QStringLiteral("Archive");
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Archive);
    errorControl error;
    QVERIFY(!doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));
    QVERIFY(error.message.contains(QStringLiteral("\"Archive\"")));
    QVERIFY(!f.exists(QDir::currentPath() + QStringLiteral("/Archive")));
    QVERIFY(f.exists(f.userDesktop() + QStringLiteral("/a.txt")));
}

void TestDoer::configurationSaveFailure_touchesNoItem() {
    ExecutorFixture f;
    // A folder in the configuration file's place: it cannot be replaced.
    QDir().mkpath(f.locations.data + QStringLiteral("/cfg.mvk/x"));
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Delete);
    f.add(plan, DesktopKind::User, QStringLiteral("b.txt"), actions::Leave);
    errorControl error;
    // execute returns false. The message holds some cause text in front of the fixed suffix, which
    // the size check below requires.
    QVERIFY(!doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));

    QVERIFY2(error.message.endsWith(QStringLiteral(" when saving settings")),
             qPrintable(error.message));
    QVERIFY(error.message.size() > QStringLiteral(" when saving settings").size());
    // The list in memory has been rebuilt already; the items have not been touched.
    QCOMPARE(f.state.ignoreList, QStringList({QStringLiteral("B.TXT")}));
    QCOMPARE(f.entries(f.userDesktop()).size(), 2);
    // Progress is never shown, so saving comes before any item is acted on.
    QCOMPARE(f.progress.shown, 0);
    QVERIFY(f.state.logLines.empty());
}

void TestDoer::cancel_data() {
    QTest::addColumn<bool>("stop");
    // Both rows press cancel at position 2 and differ only in the answer to the stop question.
    QTest::newRow("answer No: goes on") << false;
    QTest::newRow("answer Yes: stops before that item") << true;
}

void TestDoer::cancel() {
    QFETCH(bool, stop);
    ExecutorFixture f;
    taskManager plan;
    for (const char* name : {"0.txt", "1.txt", "2.txt", "3.txt"}) {
        f.add(plan, DesktopKind::User, QString::fromLatin1(name), actions::Delete);
    }
    // With cancelAt 2, the cancel is seen when the step for position 2 is reported, and the
    // question is asked. Yes stops before 2.txt, after 0.txt and 1.txt are deleted and logged,
    // with three steps reported. No carries on through all four items.
    f.progress.cancelAt = 2;
    f.prompts.answers = {stop};
    errorControl error;
    doer run;
    QVERIFY(run.execute(plan, f.state, error, f.prompts, f.progress, f.shell));

    QCOMPARE(f.prompts.questions,
             QStringList({QStringLiteral("Do you want to stop the cleaning process?")}));
    QCOMPARE(run.stopped, stop);
    // Progress is hidden once, whether the run stopped or finished.
    QCOMPARE(f.progress.hidden, 1);
    if (stop) {
        QCOMPARE(f.entries(f.userDesktop()),
                 QStringList({QStringLiteral("2.txt"), QStringLiteral("3.txt")}));
        QCOMPARE(f.state.logLines.size(), std::size_t(2));
        QCOMPARE(f.progress.steps.size(), 3);
    } else {
        QCOMPARE(f.entries(f.userDesktop()), QStringList());
        QCOMPARE(f.state.logLines.size(), std::size_t(4));
        QCOMPARE(f.progress.steps.size(), 4);
        // After a No answer the cancel press is cleared, so the question is not asked again at
        // later items.
        QVERIFY(!f.progress.cancelPressed());
    }
}

// Five items separate failures from changes. A missing destination folder, a relative destination
// and a move with no destination each fail. An item removed since planning counts as changed. Only
// fine.txt is cleaned and logged.
void TestDoer::failedItem_getsNoRecordAndStaysInTheNextPlan() {
    ExecutorFixture f;
    const QString target = f.root() + QStringLiteral("/Target");
    QDir().mkpath(target);
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("nowhere.txt"), actions::MoveToFolder,
          f.root() + QStringLiteral("/missing folder"));
    f.add(plan, DesktopKind::User, QStringLiteral("vanished.txt"), actions::Archive);
    f.add(plan, DesktopKind::User, QStringLiteral("relative.txt"), actions::MoveToFolder,
          QStringLiteral("Target"));
    f.add(plan, DesktopKind::User, QStringLiteral("no folder.txt"), actions::MoveToFolder);
    f.add(plan, DesktopKind::User, QStringLiteral("fine.txt"), actions::MoveToFolder, target);
    // Removed after planning, so the plan still holds vanished.txt.
    QFile::remove(f.userDesktop() + QStringLiteral("/vanished.txt"));
    errorControl error;
    doer run;
    QVERIFY(run.execute(plan, f.state, error, f.prompts, f.progress, f.shell));

    QCOMPARE(run.failedItems, 3);
    QCOMPARE(run.changedItems, 1);          // gone since the plan was made
    QCOMPARE(f.prompts.messages.size(), 4); // each failure told, naming its item
    QVERIFY(f.prompts.messages[0].contains(QStringLiteral("nowhere.txt")));
    QCOMPARE(f.prompts.messages[1],
             QStringLiteral("\"vanished.txt\" changed since the plan was made, so it was left "
                            "on the desktop."));
    QVERIFY(f.prompts.messages[2].contains(QStringLiteral("relative.txt")));
    QVERIFY(f.prompts.messages[3].contains(QStringLiteral("no folder.txt")));
    QCOMPARE(f.state.logLines.size(), std::size_t(1));
    QCOMPARE(f.state.logLines[0].itemName, QStringLiteral("fine.txt"));

    // A fresh scan of the desktops finds the three failed items again, so they reappear in the
    // next plan; vanished.txt is gone and fine.txt was moved away.
    taskManager next;
    ShellInfo info;
    QVERIFY(next.scanDesktops(f.state, info, error));
    QStringList names;
    for (const auto& item : next.tasks) {
        names << item->name;
    }
    // Sorted because scan order is not what is checked.
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("no folder.txt"), QStringLiteral("nowhere.txt"),
                                 QStringLiteral("relative.txt")}));
}

// A log that cannot take records: nothing is touched, not even the date folder or the ignore
// list, and the reason names the log.
void TestDoer::logThatTakesNoRecords_refusesBeforeAnything() {
    ExecutorFixture f;
    // A folder at MVL.log's path, so the log cannot be opened for writing.
    QDir().mkpath(f.locations.data + QStringLiteral("/MVL.log"));
    f.state.ignoreList = QStringList{QStringLiteral("OLD.TXT")};
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::Archive);
    f.add(plan, DesktopKind::User, QStringLiteral("b.txt"), actions::Leave);
    errorControl error;
    QVERIFY(!doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));
    QVERIFY2(error.message.startsWith(QStringLiteral("The cleaning log \"") + f.locations.data +
                                      QStringLiteral("/MVL.log\" cannot be written: ")),
             qPrintable(error.message));
    // The date folder is not created, the ignore list keeps OLD.TXT and progress is never shown,
    // so the log is checked before any of those steps.
    QVERIFY(!f.exists(f.archive));
    QCOMPARE(f.state.ignoreList, QStringList{QStringLiteral("OLD.TXT")});
    QCOMPARE(f.entries(f.userDesktop()),
             QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    QCOMPARE(f.progress.shown, 0);
}

// The disk fills under the log in the middle of a run (here: the process may not make files
// larger): the item whose record did not fit is the last one touched, and the user is told.
void TestDoer::recordThatCannotBeWritten_stopsBeforeTheNextItem() {
    ExecutorFixture f;
    const QString log = f.locations.data + QStringLiteral("/MVL.log");
    // 2000 bytes plus CRLF make the log exactly 2002 bytes, the base of the file-size limit set
    // below.
    f.writeFile(log, QByteArray(2000, 'x') + "\r\n");
    taskManager plan;
    for (const char* name : {"first.txt", "second.txt", "third.txt"}) {
        f.add(plan, DesktopKind::User, QString::fromLatin1(name), actions::Delete);
    }
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Ignoring it
    // turns the oversized write into an ordinary error (EFBIG). The previous handler is kept in
    // before and restored after the run.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    QCOMPARE(::sigaction(SIGXFSZ, &ignore, &before), 0);
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // A copy of the original limits, restored right after execute so nothing later in this or
    // other tests is capped.
    const rlimit unlimited = limit;
    f.progress.onStep = [&](int position) {
        // Room for the first record only, once the configuration has been saved.
        if (position == 0) {
            // The 2002 bytes already in the log plus 45 more. Setting it on the first step leaves
            // the configuration save, which comes before progress starts, unaffected.
            limit.rlim_cur = 2002 + 45;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
    };
    errorControl error;
    doer run;
    const bool wentAhead = run.execute(plan, f.state, error, f.prompts, f.progress, f.shell);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    ::sigaction(SIGXFSZ, &before, nullptr);

    // execute still returns true. first.txt is deleted and logged, second.txt is deleted but its
    // record does not fit, and the run stops, so third.txt is never touched.
    QVERIFY(wentAhead);
    QVERIFY(run.stopped);
    QCOMPARE(f.entries(f.userDesktop()), QStringList{QStringLiteral("third.txt")});
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.messages[0].startsWith(
                 QStringLiteral("\"second.txt\" was cleaned, but its record could not be "
                                "written to the log. The cleaning log \"") +
                 log),
             qPrintable(f.prompts.messages[0]));
    QVERIFY(f.readFile(log).contains("first.txt"));
    QVERIFY(f.readFile(log).endsWith("\r\n"));
    QVERIFY(!f.readFile(log).contains("second.txt"));
    // The record that failed is kept in unwrittenRecords rather than dropped.
    QCOMPARE(f.state.unwrittenRecords().size(), std::size_t(1));
    QCOMPARE(f.state.unwrittenRecords().front()->itemName, QStringLiteral("second.txt"));
    // With room again, the waiting record is written.
    QVERIFY2(f.state.writeLog(error), qPrintable(error.message));
    QVERIFY(f.readFile(log).contains("second.txt"));
}

// Two names that read alike, "caf\xe9.txt" (big, the one acted on) and "caf\xef\xbf\xbd.txt"
// (small, left), scanned from a real desktop: each action reaches the one it was planned
// for, the other stays as it was, and the record holds the exact bytes.
void TestDoer::namesThatAreNotUtf8_data() {
    // action holds an ActionKind as int. latin1Acts picks which of the two names gets that action;
    // the other is planned as Leave.
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("latin1Acts"); // else the other one is acted on
    // Eight rows: four actions, each with either name acted on.
    for (const ActionKind action :
         {actions::Archive, actions::MoveToFolder, actions::Recycle, actions::Delete}) {
        for (const bool latin1 : {true, false}) {
            QTest::newRow(qPrintable(actionName(action) + (latin1 ? QStringLiteral(", Latin-1")
                                                                  : QStringLiteral(", U+FFFD"))))
                << int(action) << latin1;
        }
    }
}

void TestDoer::namesThatAreNotUtf8() {
    QFETCH(int, action);
    QFETCH(bool, latin1Acts);
    ExecutorFixture f;
    // The desktop path as raw bytes; the names below are appended as bytes so they never pass
    // through QString.
    const QByteArray desktop = QFile::encodeName(f.userDesktop()) + '/';
    const QByteArray latin1 = "caf\xe9.txt";
    const QByteArray replacement = "caf\xef\xbf\xbd.txt";
    const QByteArray acted = latin1Acts ? latin1 : replacement;
    const QByteArray left = latin1Acts ? replacement : latin1;
    // Creates the file through POSIX open on the exact bytes. O_EXCL fails if the name already
    // exists, which would mean the two names had collapsed into one.
    const auto write = [](const QByteArray& path, const QByteArray& data) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, data.constData(), std::size_t(data.size())), ssize_t(data.size()));
        ::close(fd);
    };
    // The acted-on file is 2 MiB and the left one 5 bytes, so sizes later tell which file went
    // where.
    const QByteArray big(2 * 1024 * 1024, 'B');
    write(desktop + acted, big);
    write(desktop + left, "small");
    const QString target = f.root() + QStringLiteral("/Target");
    QDir().mkpath(target);

    taskManager plan;
    ShellInfo info;
    errorControl error;
    QVERIFY(plan.scanDesktops(f.state, info, error));
    QCOMPARE(plan.tasks.size(), std::size_t(2));
    // Both scanned names decode to the same QString with a replacement character, so the action is
    // chosen by comparing nameBytes, the name as stored on disk.
    for (const auto& item : plan.tasks) {
        QCOMPARE(item->name, QStringLiteral("caf\ufffd.txt"));
        item->action = item->nameBytes == acted ? ActionKind(action) : actions::Leave;
        item->destination = target;
    }
    doer run;
    QVERIFY(run.execute(plan, f.state, error, f.prompts, f.progress, f.shell));
    QCOMPARE(f.prompts.messages, QStringList());
    QCOMPARE(run.failedItems, 0);

    struct stat status {};
    // lstat on the raw bytes: the acted-on name is gone from the desktop and the left one still
    // has its 5 bytes.
    QCOMPARE(::lstat((desktop + acted).constData(), &status), -1);
    QCOMPARE(::lstat((desktop + left).constData(), &status), 0);
    QCOMPARE(status.st_size, off_t(5));
    QCOMPARE(f.state.logLines.size(), std::size_t(1));
    const logLine& record = f.state.logLines.front();
    QCOMPARE(record.itemNameBytes(), acted);
    // For the two actions with a destination, the big file exists under its original bytes in the
    // recorded destination folder.
    if (ActionKind(action) == actions::Archive || ActionKind(action) == actions::MoveToFolder) {
        const QByteArray arrived = QFile::encodeName(record.destinationFolder) + '/' + acted;
        QCOMPARE(::lstat(arrived.constData(), &status), 0);
        QCOMPARE(status.st_size, off_t(big.size()));
    }
    // The ignore list keeps the name as it reads; the next plan leaves both, never a wrong one.
    QCOMPARE(f.state.ignoreList, QStringList{QStringLiteral("CAF\ufffd.TXT")});

    // The log file holds the very bytes, and a new start reads them back.
    QVERIFY(f.state.writeLog(error));
    // A new global over the same locations and clock reads the log as a fresh start would, and
    // gets back the same bytes.
    global again(f.locations, f.clock);
    QVERIFY(again.readLog(error));
    QCOMPARE(again.logLines.size(), std::size_t(1));
    QCOMPARE(again.logLines.front().itemNameBytes(), acted);
}

// Each placeholder is renamed on disk to the non-UTF-8 name and its task updated to match, so both
// desktops hold the same raw name. Archiving both inserts " (2)" into the second name while
// keeping the original bytes around it, and the record holds those bytes.
void TestDoer::namesThatAreNotUtf8_clashInTheArchive() {
    ExecutorFixture f;
    taskManager plan;
    const QByteArray name = "caf\xe9.txt";
    for (const DesktopKind desktop : {DesktopKind::User, DesktopKind::Public}) {
        task& item = f.add(plan, desktop, QStringLiteral("placeholder"), actions::Archive);
        const QByteArray from = item.nativePath();
        item.nameBytes = name;
        item.name = QStringLiteral("caf\ufffd.txt");
        QCOMPARE(::rename(from.constData(), item.nativePath().constData()), 0);
    }
    errorControl error;
    QVERIFY(doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));
    QCOMPARE(f.state.logLines.size(), std::size_t(2));
    QCOMPARE(f.state.logLines[0].itemNameBytes(), name);
    QCOMPARE(f.state.logLines[1].itemNameBytes(), QByteArray("caf\xe9 (2).txt"));
    const QByteArray folder = QFile::encodeName(f.state.currentArchiveFolder) + '/';
    struct stat status {};
    QCOMPARE(::lstat((folder + name).constData(), &status), 0);
    QCOMPARE(::lstat((folder + "caf\xe9 (2).txt").constData(), &status), 0);
}

// Moving an item into the folder it is in cleans nothing: it stays and gets no record.
void TestDoer::moveIntoItsOwnFolder_staysWithoutRecord() {
    ExecutorFixture f;
    taskManager plan;
    // The destination is the item's own desktop folder: this is not a failure, it gets no record,
    // and the file stays.
    f.add(plan, DesktopKind::User, QStringLiteral("a.txt"), actions::MoveToFolder, f.userDesktop());
    errorControl error;
    doer run;
    QVERIFY(run.execute(plan, f.state, error, f.prompts, f.progress, f.shell));
    QCOMPARE(run.failedItems, 0);
    QVERIFY(f.state.logLines.empty());
    QCOMPARE(f.entries(f.userDesktop()), QStringList{QStringLiteral("a.txt")});
}

// The archive folder, the data folder and what holds them may lie on the desktop; a run
// leaves them there, whatever the plan says, and says why.
void TestDoer::moravelsOwnFolders_neverTaken_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("action");
    QTest::newRow("archive folder, archived") << QStringLiteral("archive") << int(actions::Archive);
    QTest::newRow("archive folder, deleted") << QStringLiteral("archive") << int(actions::Delete);
    QTest::newRow("folder holding the archive, trashed")
        << QStringLiteral("archive parent") << int(actions::Recycle);
    QTest::newRow("folder holding the data folder, moved")
        << QStringLiteral("data parent") << int(actions::MoveToFolder);
}

// Each row puts either rutaRepositorio or locations.data on the user desktop, inside a folder the
// plan then tries to act on.
void TestDoer::moravelsOwnFolders_neverTaken() {
    QFETCH(QString, which);
    QFETCH(int, action);
    ExecutorFixture f;
    const QString target = f.root() + QStringLiteral("/Target");
    QDir().mkpath(target);
    QString item;
    if (which == QStringLiteral("archive")) {
        item = QStringLiteral("Archive");
        f.state.rutaRepositorio = f.userDesktop() + u'/' + item;
    } else if (which == QStringLiteral("archive parent")) {
        item = QStringLiteral("Keep");
        f.state.rutaRepositorio = f.userDesktop() + QStringLiteral("/Keep/deep/Archive");
        QDir().mkpath(f.state.rutaRepositorio);
    } else {
        item = QStringLiteral("Config");
        f.locations.data = f.userDesktop() + QStringLiteral("/Config/Moravel");
        QDir().mkpath(f.locations.data);
    }
    // Creates the planned folder; in the first row this is the archive folder itself.
    QDir().mkpath(f.userDesktop() + u'/' + item);
    taskManager plan;
    // The task is built directly, and identify must return true before it joins the plan.
    auto entry = std::make_unique<task>();
    entry->sourceFolder = f.userDesktop();
    entry->name = item;
    entry->nameBytes = item.toUtf8();
    entry->isFolder = true;
    entry->action = ActionKind(action);
    entry->destination = target;
    QVERIFY(identify(*entry));
    plan.tasks.push_back(std::move(entry));
    // other.txt shows that one protected folder does not stop the rest of the run.
    f.add(plan, DesktopKind::User, QStringLiteral("other.txt"), actions::Archive);

    errorControl error;
    doer run;
    QVERIFY2(run.execute(plan, f.state, error, f.prompts, f.progress, f.shell),
             qPrintable(error.message));
    // The protected item counts as failed and gets one message naming it. It is still a folder on
    // the desktop and has no record, while other.txt is archived and logged.
    QCOMPARE(run.failedItems, 1);
    QCOMPARE(f.prompts.messages,
             QStringList{QStringLiteral("\"%1\" was left where it is: it holds the archive "
                                        "folder or Moravel's own data.")
                             .arg(item)});
    QVERIFY(QFileInfo(f.userDesktop() + u'/' + item).isDir());
    QCOMPARE(f.state.logLines.size(), std::size_t(1));
    QCOMPARE(f.state.logLines[0].itemName, QStringLiteral("other.txt"));
}

// The session ends (logout, SIGTERM): the run stops before the next item without a question.
void TestDoer::programMustEnd_stopsWithoutAsking() {
    ExecutorFixture f;
    taskManager plan;
    for (const char* name : {"0.txt", "1.txt", "2.txt"}) {
        f.add(plan, DesktopKind::User, QString::fromLatin1(name), actions::Delete);
    }
    // With endAt 1 the run stops without a question before position 1, so only 0.txt is deleted
    // and logged.
    f.progress.endAt = 1;
    errorControl error;
    doer run;
    QVERIFY(run.execute(plan, f.state, error, f.prompts, f.progress, f.shell));
    QVERIFY(run.stopped);
    QCOMPARE(f.prompts.questions, QStringList());
    QCOMPARE(f.entries(f.userDesktop()),
             QStringList({QStringLiteral("1.txt"), QStringLiteral("2.txt")}));
    QCOMPARE(f.state.logLines.size(), std::size_t(1));
}

// Between the plan and the run the person goes on working: an item saved anew, written to,
// touched, turned into a link, taken away, or (a folder) given a new file. The run leaves
// such an item where it is, records nothing for it, says so, and still cleans the rest.
void TestDoer::changedSincePlan_leftOnTheDesktop_data() {
    // Four actions times six changes make 24 rows, each named "action, change".
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("change");
    const QList<std::pair<ActionKind, const char*>> actionsTried = {{actions::Archive, "archive"},
                                                                    {actions::MoveToFolder, "move"},
                                                                    {actions::Recycle, "trash"},
                                                                    {actions::Delete, "delete"}};
    for (const auto& [action, actionName] : actionsTried) {
        for (const char* change :
             {"saved anew", "written to", "touched", "now a link", "gone", "folder gained"}) {
            QTest::addRow("%s, %s", actionName, change)
                << int(action) << QString::fromLatin1(change);
        }
    }
}

void TestDoer::changedSincePlan_leftOnTheDesktop() {
    QFETCH(int, action);
    QFETCH(QString, change);
    ExecutorFixture f;
    const QString target = f.root() + QStringLiteral("/Target");
    QDir().mkpath(target);
    // Only the folder case plans notes.txt as a folder; the other five change a planned file.
    const bool folder = change == QStringLiteral("folder gained");
    taskManager plan;
    // Both items get the same action and target; other.txt is left unchanged and must still be
    // cleaned.
    f.add(plan, DesktopKind::User, QStringLiteral("notes.txt"), ActionKind(action), target, folder);
    f.add(plan, DesktopKind::User, QStringLiteral("other.txt"), ActionKind(action), target);
    const QString notes = f.userDesktop() + QStringLiteral("/notes.txt");
    if (change == QStringLiteral("saved anew")) {
        // As editors save: a new file of the same size under a temporary name, renamed over.
        f.writeFile(notes + QStringLiteral(".new"), "notes.txx");
        QVERIFY(::rename(QFile::encodeName(notes + QStringLiteral(".new")).constData(),
                         QFile::encodeName(notes).constData()) == 0);
    } else if (change == QStringLiteral("written to")) {
        f.writeFile(notes, "new notes, longer");
    } else if (change == QStringLiteral("touched")) {
        // UTIME_OMIT leaves the access time alone. The modification time becomes 1000000000
        // seconds and 1 nanosecond, so even the sub-second part differs.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 1}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(notes).constData(), times, 0), 0);
    } else if (change == QStringLiteral("now a link")) {
        QVERIFY(QFile::remove(notes));
        // A symbolic link to other.txt, itself a planned item, takes the name.
        QVERIFY(QFile::link(f.userDesktop() + QStringLiteral("/other.txt"), notes));
    } else if (change == QStringLiteral("gone")) {
        QVERIFY(QFile::remove(notes));
    } else {
        f.writeFile(notes + QStringLiteral("/added later.txt"), "later");
    }

    errorControl error;
    doer run;
    QVERIFY2(run.execute(plan, f.state, error, f.prompts, f.progress, f.shell),
             qPrintable(error.message));

    // Exactly one message, for notes.txt. The counts are 1 changed, 1 cleaned and 0 failed, and
    // only other.txt is recorded.
    QCOMPARE(f.prompts.messages,
             QStringList{QStringLiteral("\"notes.txt\" changed since the plan was made, so it "
                                        "was left on the desktop.")});
    QCOMPARE(run.changedItems, 1);
    QCOMPARE(run.cleanedItems, 1);
    QCOMPARE(run.failedItems, 0);
    QCOMPARE(f.state.logLines.size(), std::size_t(1));
    QCOMPARE(f.state.logLines[0].itemName, QStringLiteral("other.txt"));
    // lstat, not stat, so in the link case the link itself is found. notes.txt must remain in
    // every case except "gone".
    struct stat left {};
    QCOMPARE(::lstat(QFile::encodeName(notes).constData(), &left) == 0,
             change != QStringLiteral("gone"));
    QVERIFY(!f.exists(f.userDesktop() + QStringLiteral("/other.txt")));
    // The new content is intact, so the run did not act on the rewritten file.
    if (change == QStringLiteral("written to")) {
        QCOMPARE(f.readFile(notes), QByteArray("new notes, longer"));
    }
    // The journal is empty once the run has ended.
    QCOMPARE(f.readFile(f.locations.data + QStringLiteral("/Moravel.journal")), QByteArray());
}

// The desktop's path now leads to another folder (the desktop renamed, a link to another
// folder in its place): the run touches nothing at all, in either folder.
void TestDoer::desktopReplacedByLink_touchesNothing() {
    ExecutorFixture f;
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("notes.txt"), actions::Delete);
    f.add(plan, DesktopKind::User, QStringLiteral("report.doc"), actions::Archive);
    const QString other = f.root() + QStringLiteral("/Other");
    QDir().mkpath(other);
    f.writeFile(other + QStringLiteral("/notes.txt"), "someone else's notes");
    // The real desktop moves to Desktop.old and a symlink to Other takes its path. Other holds a
    // notes.txt with the same name as a planned item.
    QVERIFY(QDir().rename(f.userDesktop(), f.root() + QStringLiteral("/Desktop.old")));
    QVERIFY(QFile::link(other, f.userDesktop()));

    errorControl error;
    doer run;
    // execute returns false with a message naming the desktop path. Neither Other's notes.txt nor
    // the two files in Desktop.old are touched, the archive is not created, and nothing is logged.
    QVERIFY(!run.execute(plan, f.state, error, f.prompts, f.progress, f.shell));
    QCOMPARE(error.message,
             QStringLiteral("The desktop folder \"%1\" is no longer the folder the plan was made "
                            "for. Nothing was touched; look at the new plan and start again.")
                 .arg(f.userDesktop()));
    QCOMPARE(f.readFile(other + QStringLiteral("/notes.txt")), QByteArray("someone else's notes"));
    QCOMPARE(f.entries(f.root() + QStringLiteral("/Desktop.old")),
             QStringList({QStringLiteral("notes.txt"), QStringLiteral("report.doc")}));
    QVERIFY(!f.exists(f.archive));
    QVERIFY(f.state.logLines.empty());
}

QTEST_GUILESS_MAIN(TestDoer)
#include "test_doer.moc"
