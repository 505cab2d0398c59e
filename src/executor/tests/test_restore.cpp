/*
 * Exercises restoreToDesktop and restoreSummary against a fixture's real folders. Each test builds
 * log records, either through doer().execute over a plan or directly with addRecord, then restores
 * rows chosen by log index. It then checks the desktop's entries, the prompts, the progress calls
 * and the RestoreResult counters. A restore copies: the archived or moved source stays where its
 * record points and the log keeps its length. One trash test skips itself without trash-cli, and
 * the non-UTF-8 test goes through POSIX open, read, readdir and unlink.
 */
#include "engine/errorcontrol.h"
#include "executor/doer.h"
#include "executor/restore.h"
#include "executorfixture.h"
#include "platform/trash.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

using namespace moravel;
using namespace moravel::testing;

namespace {

// Appends a bare record straight to the state's log without running doer, so a test can point a
// restore at a file it placed itself. The operation number is fixed at 1 and the name is stored as
// its UTF-8 bytes; the callers here ignore the returned reference.
logLine& addRecord(global& state, const QString& name, const QString& folder, ActionKind action) {
    logLine& record = state.newLogLine();
    record.operationNumber = 1;
    record.setItemName(name.toUtf8());
    record.destinationFolder = folder;
    record.performedAction = action;
    return record;
}

// Turns log indexes into restore rows, all marked selected, in the given order; {0, 2} gives rows
// (0, true) and (2, true).
QList<RestoreRow> selected(const QList<int>& indexes) {
    QList<RestoreRow> rows;
    for (int index : indexes) {
        rows.append({index, true});
    }
    return rows;
}

} // namespace

// Each slot builds its own ExecutorFixture, so no files or log lines pass from one test to the
// next; hostileItemName runs once per row of hostileItemName_data.
class TestRestore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twice_secondCopyGetsANewName();
    void mixedActions_allButTheDeletedComeBack();
    void recycled_putBackOutOfTheTrash();
    void recycled_noLongerInTheTrash_toldAndTheNextRowFollows();
    void progressWalksEveryRow_copiesOnlySelected();
    void cancel_endsBeforeTheNextRowWithoutAQuestion();
    void programMustEnd_stopsBeforeTheNextRowAndCountsWhatRemains();
    void summary_namesWhatCameBackAndWhatDidNot();
    void hostileItemName_data();
    void hostileItemName();
    void noDesktop_copiesNothing();
    void missingItem_toldAndTheNextRowFollows();
    void nameThatIsNotUtf8_comesBackAsItself();
};

void TestRestore::twice_secondCopyGetsANewName() {
    ExecutorFixture f;
    // Cleaned from the shared desktop; it comes back to the user's own.
    taskManager plan;
    f.add(plan, DesktopKind::Public, QStringLiteral("report.doc"), actions::Archive);
    errorControl error;
    QVERIFY(doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));
    QCOMPARE(f.state.logLines.size(), std::size_t(1));

    // The same row restored twice: the source is still in the archive, so the second copy meets
    // the first on the desktop and takes the next free name.
    for (int round = 0; round < 2; ++round) {
        const RestoreResult result =
            restoreToDesktop(selected({0}), f.state, f.prompts, f.progress, f.shell);
        QCOMPARE(result.copied, 1);
        QCOMPARE(result.failed, 0);
    }
    QCOMPARE(f.entries(f.userDesktop()),
             QStringList({QStringLiteral("report (2).doc"), QStringLiteral("report.doc")}));
    // The renamed copy holds the archived content, which the fixture writes as the item's own
    // name.
    QCOMPARE(f.readFile(f.userDesktop() + QStringLiteral("/report (2).doc")),
             QByteArray("report.doc"));
    // Both copies leave the archived file in place and add no log line: still one record after two
    // restores.
    QVERIFY(f.exists(f.state.currentArchiveFolder + QStringLiteral("/report.doc")));
    QCOMPARE(f.state.logLines.size(), std::size_t(1));
    QCOMPARE(f.entries(f.commonDesktop()), QStringList());
}

void TestRestore::mixedActions_allButTheDeletedComeBack() {
    ExecutorFixture f;
    // The trash dates its entries by the system's clock; so must the records.
    f.clock.set(QDateTime::currentDateTime());
    const QString target = f.root() + QStringLiteral("/Target");
    QDir().mkpath(target);
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("archived.txt"), actions::Archive);
    f.add(plan, DesktopKind::User, QStringLiteral("moved"), actions::MoveToFolder, target, true);
    f.add(plan, DesktopKind::User, QStringLiteral("recycled.txt"), actions::Recycle);
    f.add(plan, DesktopKind::User, QStringLiteral("deleted.txt"), actions::Delete);
    errorControl error;
    QVERIFY(doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));
    QCOMPARE(f.state.logLines.size(), std::size_t(4));

    const RestoreResult result =
        restoreToDesktop(selected({0, 1, 2, 3}), f.state, f.prompts, f.progress, f.shell);
    // Four selected rows give three copies and no failures: the Delete record has nothing to bring
    // back and counts as neither.
    QCOMPARE(result.copied, 3);
    QCOMPARE(result.failed, 0);
    QVERIFY(f.prompts.everything().isEmpty()); // the deleted one passes over silently
    QCOMPARE(f.entries(f.userDesktop()),
             QStringList({QStringLiteral("archived.txt"), QStringLiteral("moved"),
                          QStringLiteral("recycled.txt")}));
    // A moved folder comes back with its contents, and the folder in the target stays as it was.
    QCOMPARE(f.readFile(f.userDesktop() + QStringLiteral("/moved/inside.txt")),
             QByteArray("moved"));
    QVERIFY(f.exists(target + QStringLiteral("/moved/inside.txt")));
}

void TestRestore::progressWalksEveryRow_copiesOnlySelected() {
    ExecutorFixture f;
    const QString folder = f.root() + QStringLiteral("/Target");
    QDir().mkpath(folder);
    QList<RestoreRow> rows;
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("item%1.txt").arg(i);
        f.writeFile(folder + u'/' + name, name.toUtf8());
        addRecord(f.state, name, folder, actions::MoveToFolder);
        // Of ten records only rows 3 and 7 are selected.
        rows.append({i, i == 3 || i == 7});
    }
    const RestoreResult result = restoreToDesktop(rows, f.state, f.prompts, f.progress, f.shell);

    QCOMPARE(result.copied, 2);
    QList<QPair<int, int>> steps;
    // Progress gets one step per row, selected or not, each as (index, total of 10), between a
    // single show and a single hide.
    for (int i = 0; i < 10; ++i) {
        steps.append({i, 10});
    }
    QCOMPARE(f.progress.steps, steps);
    QCOMPARE(f.progress.shown, 1);
    QCOMPARE(f.progress.hidden, 1);
    QCOMPARE(f.entries(f.userDesktop()),
             QStringList({QStringLiteral("item3.txt"), QStringLiteral("item7.txt")}));
}

void TestRestore::cancel_endsBeforeTheNextRowWithoutAQuestion() {
    ExecutorFixture f;
    const QString folder = f.root() + QStringLiteral("/Target");
    QDir().mkpath(folder);
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("item%1.txt").arg(i);
        f.writeFile(folder + u'/' + name, name.toUtf8());
        addRecord(f.state, name, folder, actions::MoveToFolder);
    }
    f.progress.cancelAt = 1; // pressed while row 1 is under way
    const RestoreResult result =
        restoreToDesktop(selected({0, 1, 2, 3}), f.state, f.prompts, f.progress, f.shell);

    // The row under way when the cancel comes still finishes, so items 0 and 1 arrive and rows 2
    // and 3 are never started.
    QVERIFY(result.cancelled);
    QCOMPARE(result.copied, 2);
    QVERIFY(f.prompts.everything().isEmpty());
    QCOMPARE(f.progress.hidden, 1);
    QCOMPARE(f.entries(f.userDesktop()),
             QStringList({QStringLiteral("item0.txt"), QStringLiteral("item1.txt")}));
}

// The session ends, SIGTERM or SIGHUP arrive, or "Exit" is chosen: the restore stops before the
// next row without asking, and says how many selected items it did not reach (a deleted one
// among them does not count: it would not have come back).
void TestRestore::programMustEnd_stopsBeforeTheNextRowAndCountsWhatRemains() {
    ExecutorFixture f;
    const QString folder = f.root() + QStringLiteral("/Target");
    QDir().mkpath(folder);
    QList<RestoreRow> rows;
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("item%1.txt").arg(i);
        f.writeFile(folder + u'/' + name, name.toUtf8());
        // Row 4 is a Delete record with no folder and row 5 is not selected; both still have a
        // file in the folder, so only the action and the selection keep them out.
        addRecord(f.state, name, i == 4 ? QString() : folder,
                  i == 4 ? actions::Delete : actions::MoveToFolder);
        rows.append({i, i != 5});
    }
    f.progress.endAt = 1; // the program is asked to end while row 1 is under way
    const RestoreResult result = restoreToDesktop(rows, f.state, f.prompts, f.progress, f.shell);

    QVERIFY(result.mustStop);
    QVERIFY(!result.cancelled);
    QVERIFY(result.stopped());
    QVERIFY(!result.succeeded());
    QCOMPARE(result.copied, 2);
    QCOMPARE(result.remaining, 2); // rows 2 and 3; 4 is deleted, 5 is not selected
    QVERIFY(f.prompts.everything().isEmpty());
    QCOMPARE(f.progress.hidden, 1);
    QCOMPARE(f.entries(f.userDesktop()),
             QStringList({QStringLiteral("item0.txt"), QStringLiteral("item1.txt")}));
    // With a limit of 10 names both copies are listed, and the closing line gives the copied and
    // remaining counts.
    QCOMPARE(restoreSummary(result, f.state, 10),
             QStringLiteral("2 items are back on the desktop:\n"
                            "\"item0.txt\" \u2192 \"item0.txt\"\n"
                            "\"item1.txt\" \u2192 \"item1.txt\"\n"
                            "The restore stopped part-way: 2 items back on the desktop, 2 items "
                            "not restored."));
}

void TestRestore::summary_namesWhatCameBackAndWhatDidNot() {
    ExecutorFixture f;
    const QString folder = f.root() + QStringLiteral("/Target");
    QDir().mkpath(folder);
    QList<int> indexes;
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("item%1.txt").arg(i);
        f.writeFile(folder + u'/' + name, name.toUtf8());
        // Its name is taken on the desktop: it comes back under another.
        if (i == 1) {
            f.writeFile(f.userDesktop() + u'/' + name, "taken");
        }
        addRecord(f.state, name, folder, actions::MoveToFolder);
        indexes << i;
    }
    // gone.txt has a record but no file, which makes the one failure.
    addRecord(f.state, QStringLiteral("gone.txt"), folder, actions::MoveToFolder);
    indexes << 4;
    const RestoreResult result =
        restoreToDesktop(selected(indexes), f.state, f.prompts, f.progress, f.shell);

    QCOMPARE(result.failed, 1);
    QVERIFY(!result.succeeded());
    // The third argument caps the listed names: with 2, items 0 and 1 are named and the other two
    // of the four copies fold into a count.
    QCOMPARE(restoreSummary(result, f.state, 2),
             QStringLiteral("4 items are back on the desktop:\n"
                            "\"item0.txt\" \u2192 \"item0.txt\"\n"
                            "\"item1.txt\" \u2192 \"item1 (2).txt\"\n"
                            "\u2026 and 2 more.\n"
                            "1 item could not be restored."));

    // A default result with just a failure gives the nothing-restored line followed by the failure
    // line.
    RestoreResult nothing;
    nothing.failed = 1;
    QCOMPARE(restoreSummary(nothing, f.state, 2),
             QStringLiteral("Nothing was restored.\n1 item could not be restored."));
    RestoreResult refused;
    // A refused restore yields an empty summary.
    refused.refused = true;
    QVERIFY(restoreSummary(refused, f.state, 2).isEmpty());
}

// Item names that are not a single plain entry of the record's folder.
void TestRestore::hostileItemName_data() {
    QTest::addColumn<QString>("itemName");
    QTest::newRow("parent folder") << QStringLiteral("..");
    QTest::newRow("the folder itself") << QStringLiteral(".");
    QTest::newRow("empty") << QString();
    QTest::newRow("climbs out") << QStringLiteral("../secret");
    QTest::newRow("absolute") << QStringLiteral("/etc/hostname");
    QTest::newRow("sub-folder") << QStringLiteral("sub/inner.txt");
}

void TestRestore::hostileItemName() {
    QFETCH(QString, itemName);
    ExecutorFixture f;
    const QString folder = f.root() + QStringLiteral("/Archive/03-07-11");
    // Real files wait where a bad name could lead: inside sub, and at the Archive level that
    // ../secret would reach.
    QDir().mkpath(folder + QStringLiteral("/sub"));
    f.writeFile(folder + QStringLiteral("/sub/inner.txt"), "inner");
    f.writeFile(f.root() + QStringLiteral("/Archive/secret"), "secret");
    addRecord(f.state, itemName, folder, actions::Archive);
    // A valid record after the bad one shows the next row is still copied.
    addRecord(f.state, QStringLiteral("inner.txt"), folder + QStringLiteral("/sub"),
              actions::Archive);

    const RestoreResult result =
        restoreToDesktop(selected({0, 1}), f.state, f.prompts, f.progress, f.shell);
    QCOMPARE(result.failed, 1);
    QCOMPARE(result.copied, 1); // the row after it still follows
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY(f.prompts.messages[0].contains(QStringLiteral("was not restored")));
    // Only the second record's inner.txt arrives; a copy through the bad name would have added
    // another entry or a second copied count.
    QCOMPARE(f.entries(f.userDesktop()), QStringList({QStringLiteral("inner.txt")}));
}

void TestRestore::noDesktop_copiesNothing() {
    ExecutorFixture f;
    const QString folder = f.root() + QStringLiteral("/Target");
    QDir().mkpath(folder);
    f.writeFile(folder + QStringLiteral("/a.txt"), "a");
    addRecord(f.state, QStringLiteral("a.txt"), folder, actions::MoveToFolder);
    // With the desktop location cleared, the restore stops before progress is shown and tells the
    // user once.
    f.locations.userDesktop.clear();

    const RestoreResult result =
        restoreToDesktop(selected({0}), f.state, f.prompts, f.progress, f.shell);
    QVERIFY(result.noDesktop);
    QCOMPARE(result.copied, 0);
    QCOMPARE(f.prompts.messages,
             QStringList({QStringLiteral(
                 "Your desktop folder could not be found. Nothing was restored.")}));
    QCOMPARE(f.progress.shown, 0);
    // The empty desktop path must not fall back to the working directory: no a.txt appears there.
    QCOMPARE(f.entries(QDir::currentPath()).contains(QStringLiteral("a.txt")), false);
}

void TestRestore::missingItem_toldAndTheNextRowFollows() {
    ExecutorFixture f;
    const QString folder = f.root() + QStringLiteral("/Target");
    QDir().mkpath(folder);
    f.writeFile(folder + QStringLiteral("/here.txt"), "here");
    // A record with no file behind it fails with a message that names it, and the row after it is
    // still copied.
    addRecord(f.state, QStringLiteral("gone.txt"), folder, actions::MoveToFolder);
    addRecord(f.state, QStringLiteral("here.txt"), folder, actions::MoveToFolder);

    const RestoreResult result =
        restoreToDesktop(selected({0, 1}), f.state, f.prompts, f.progress, f.shell);
    QCOMPARE(result.failed, 1);
    QCOMPARE(result.copied, 1);
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY(f.prompts.messages[0].contains(QStringLiteral("gone.txt")));
    QCOMPARE(f.entries(f.userDesktop()), QStringList({QStringLiteral("here.txt")}));
}

// Of two items whose names read alike, the record's very bytes bring back the one it names.
void TestRestore::nameThatIsNotUtf8_comesBackAsItself() {
    ExecutorFixture f;
    const QString folder = f.root() + QStringLiteral("/Target");
    QDir().mkpath(folder);
    // Paths are built as raw bytes in the local file encoding, so both names reach the file system
    // unchanged.
    const QByteArray native = QFile::encodeName(folder) + '/';
    for (const auto& [name, content] :
         {std::pair<QByteArray, QByteArray>{"caf\xe9.txt", "latin-1"},
          std::pair<QByteArray, QByteArray>{"caf\xef\xbf\xbd.txt", "replacement"}}) {
        // O_EXCL makes creation fail if the second name lands on the same file as the first, so
        // passing checks prove two separate entries.
        const int fd = ::open((native + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, content.constData(), std::size_t(content.size())),
                 ssize_t(content.size()));
        ::close(fd);
    }
    logLine& record = f.state.newLogLine();
    // The record names the first file by its exact bytes; the files' contents tell the two apart.
    record.setItemName("caf\xe9.txt");
    record.destinationFolder = folder;
    record.performedAction = actions::MoveToFolder;

    const RestoreResult result =
        restoreToDesktop(selected({0}), f.state, f.prompts, f.progress, f.shell);
    QCOMPARE(result.copied, 1);
    QCOMPARE(result.restored.size(), std::size_t(1));
    const QByteArray back = QFile::encodeName(f.userDesktop()) + "/caf\xe9.txt";
    const int fd = ::open(back.constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    char buffer[32] = {};
    // Seven bytes is the length of "latin-1": the copy holds the first file's content and nothing
    // more.
    QCOMPARE(::read(fd, buffer, sizeof buffer), ssize_t(7));
    ::close(fd);
    QCOMPARE(QByteArray(buffer), QByteArray("latin-1"));
    // Nothing else came: QDir leaves out names that are not UTF-8, readdir does not.
    DIR* dir = ::opendir(QFile::encodeName(f.userDesktop()).constData());
    QVERIFY(dir != nullptr);
    int entries = 0;
    while (const dirent* entry = ::readdir(dir)) {
        // Entries starting with a dot, . and .. among them, are not counted.
        entries += entry->d_name[0] != '.' ? 1 : 0;
    }
    ::closedir(dir);
    QCOMPARE(entries, 1);
    // QDir cannot remove such names either: the test's folders go by hand.
    for (const QByteArray& path : {back, native + "caf\xe9.txt", native + "caf\xef\xbf\xbd.txt"}) {
        ::unlink(path.constData());
    }
}

namespace {

// What trash-cli lists: one line per trashed item, "date time path".
QStringList trashList() {
    // On failure or after 30 seconds it returns the single line "trash-list failed", which
    // contains no desktop path, so a count filtered on a path reads zero.
    QProcess process;
    process.start(QStringLiteral("trash-list"), {});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {QStringLiteral("trash-list failed")};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// trash-cli counts as present when trash-list is found on the PATH.
bool haveTrashCli() {
    return !QStandardPaths::findExecutable(QStringLiteral("trash-list")).isEmpty();
}

} // namespace

// Recycled by a run into the real trash, then put back: under its name, or a free one when the
// name is taken; of two trashed items that were at the same place, the one trashed at the
// record's time; and trash-cli lists neither afterwards.
void TestRestore::recycled_putBackOutOfTheTrash() {
    // Skipped rather than failed where trash-cli is absent.
    if (!haveTrashCli()) {
        QSKIP("needs trash-cli");
    }
    ExecutorFixture f;
    // The trash dates its entries by the system's clock; the first item went there an hour
    // ago, as its record and its trash entry say.
    const QDateTime now = QDateTime::currentDateTime();
    // The first run records its action an hour back.
    f.clock.set(now.addSecs(-3600));
    taskManager first;
    f.add(first, DesktopKind::User, QStringLiteral("draft.txt"), actions::Recycle);
    errorControl error;
    QVERIFY(doer().execute(first, f.state, error, f.prompts, f.progress, f.shell));
    const auto trashed =
        trashEntriesOf(QFile::encodeName(f.userDesktop() + QStringLiteral("/draft.txt")));
    QCOMPARE(trashed.size(), std::size_t(1));
    QByteArray info = f.readFile(QFile::decodeName(trashed[0].info));
    const qsizetype date = info.indexOf("DeletionDate=");
    QVERIFY(date >= 0);
    info.truncate(date);
    info += "DeletionDate=" + now.addSecs(-3600).toString(Qt::ISODate).toLatin1() + '\n';
    f.writeFile(QFile::decodeName(trashed[0].info), info);
    f.clock.set(now);
    taskManager second;
    f.add(second, DesktopKind::User, QStringLiteral("draft.txt"), actions::Recycle);
    f.writeFile(f.userDesktop() + QStringLiteral("/draft.txt"), "the later draft");
    // identify must succeed on the new task before the second run executes it.
    QVERIFY(identify(*second.tasks.back()));
    QVERIFY(doer().execute(second, f.state, error, f.prompts, f.progress, f.shell));
    QCOMPARE(f.state.logLines.size(), std::size_t(2));
    const QString original = f.userDesktop() + QStringLiteral("/draft.txt");
    // Both trashed items now share one original path; only their times tell them apart.
    QCOMPARE(trashList().filter(u' ' + original).size(), 2);

    // The first record's item, while a new draft.txt is on the desktop.
    f.writeFile(original, "a new one");
    const RestoreResult result =
        restoreToDesktop(selected({0}), f.state, f.prompts, f.progress, f.shell);
    QCOMPARE(f.prompts.everything(), QStringList());
    QCOMPARE(result.copied, 1);
    QCOMPARE(result.restored.size(), std::size_t(1));
    // draft.txt is taken by the new file, so the first record's item comes back as draft (2).txt,
    // and one trash entry for the path remains.
    QCOMPARE(result.restored[0].desktopName, QStringLiteral("draft (2).txt"));
    QCOMPARE(f.readFile(f.userDesktop() + QStringLiteral("/draft (2).txt")),
             QByteArray("draft.txt"));
    QCOMPARE(f.readFile(original), QByteArray("a new one"));
    QCOMPARE(trashList().filter(u' ' + original).size(), 1);

    // Row 1 matches the remaining entry, the one trashed at the current time; with draft.txt and
    // draft (2).txt taken it lands as draft (3).txt.
    const RestoreResult later =
        restoreToDesktop(selected({1}), f.state, f.prompts, f.progress, f.shell);
    QCOMPARE(later.copied, 1);
    QCOMPARE(f.readFile(f.userDesktop() + QStringLiteral("/draft (3).txt")),
             QByteArray("the later draft"));
    QCOMPARE(trashList().filter(u' ' + original).size(), 0);
}

void TestRestore::recycled_noLongerInTheTrash_toldAndTheNextRowFollows() {
    ExecutorFixture f;
    f.clock.set(QDateTime::currentDateTime());
    taskManager plan;
    f.add(plan, DesktopKind::User, QStringLiteral("gone.txt"), actions::Recycle);
    f.add(plan, DesktopKind::User, QStringLiteral("kept.txt"), actions::Archive);
    errorControl error;
    QVERIFY(doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));
    // The trash emptied since; so long after, a trashed item of that name is not this one.
    for (const TrashEntry& entry :
         trashEntriesOf(QFile::encodeName(f.userDesktop() + QStringLiteral("/gone.txt")))) {
        // Removing both the trashed file and its info file leaves the trash as if it had been
        // emptied.
        QVERIFY(QFile::remove(QFile::decodeName(entry.file)));
        QVERIFY(QFile::remove(QFile::decodeName(entry.info)));
    }

    const RestoreResult result =
        restoreToDesktop(selected({0, 1}), f.state, f.prompts, f.progress, f.shell);
    // The one message names the item, and the archived row after it is still copied.
    QCOMPARE(f.prompts.messages,
             QStringList{QStringLiteral(
                 "\"gone.txt\" is no longer in the trash, so it cannot be put back.")});
    QCOMPARE(result.failed, 1);
    QCOMPARE(result.copied, 1);
    QCOMPARE(f.entries(f.userDesktop()), QStringList{QStringLiteral("kept.txt")});
}

QTEST_GUILESS_MAIN(TestRestore)
#include "test_restore.moc"
