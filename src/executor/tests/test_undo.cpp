// What an automatic run takes and leaves, and the log's notes of an undo: read back by this
// version, passed over by a reader that does not know them.

#include "engine/errorcontrol.h"
#include "executor/autoclean.h"
#include "executor/busyguard.h"
#include "executor/doer.h"
#include "executor/undo.h"
#include "executorfixture.h"
#include "storage/logtext.h"

#include <QTest>

using namespace moravel;
using namespace moravel::testing;

class TestUndo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Delete, Ask and items changed in the last ten minutes stay; the rest is cleaned without
    // a question.
    void automaticRun_leavesDeleteAskAndRecentItems() {
        ExecutorFixture f;
        f.clock.set(QDateTime::currentDateTime());
        taskManager plan;
        f.add(plan, DesktopKind::User, QStringLiteral("old.txt"), actions::Archive).modified =
            toDateTimeValue(f.clock.now().addSecs(-11 * 60));
        f.add(plan, DesktopKind::User, QStringLiteral("fresh.txt"), actions::Archive).modified =
            toDateTimeValue(f.clock.now().addSecs(-9 * 60));
        f.add(plan, DesktopKind::User, QStringLiteral("gone.txt"), actions::Delete);
        f.add(plan, DesktopKind::User, QStringLiteral("ask.txt"), actions::Ask);
        f.add(plan, DesktopKind::User, QStringLiteral("stay.txt"), actions::Leave);
        f.add(plan, DesktopKind::User, QStringLiteral("bin.txt"), actions::Recycle);
        f.prompts.answers = {false}; // any question would be answered No
        BusyGuard guard;
        const AutoCleanOutcome outcome =
            cleanAutomatically(f.state, plan, f.prompts, f.progress, f.shell, guard);
        QVERIFY(outcome.succeeded());
        QCOMPARE(outcome.leftForPerson, 3);
        QCOMPARE(outcome.archived, 1);
        QCOMPARE(outcome.recycled, 1);
        QCOMPARE(f.entries(f.userDesktop()),
                 QStringList({QStringLiteral("ask.txt"), QStringLiteral("fresh.txt"),
                              QStringLiteral("gone.txt"), QStringLiteral("stay.txt")}));
        QCOMPARE(cleaningNoticeSummary(outcome),
                 QStringLiteral("Moravel tidied 2 items: 1 archived, 1 moved to the trash"));
        QCOMPARE(cleaningNoticeBody(outcome), QStringLiteral("3 items were left for you"));
        // Only the Leave item is remembered as one to leave.
        QCOMPARE(f.state.ignoreList, QStringList{QStringLiteral("STAY.TXT")});
    }

    // Undo notes and the name before a renamed arrival survive a new start; a reader that
    // does not know notes reads exactly the records and nothing else.
    void notes_readBackAndPassedOverByAnOlderReader() {
        ExecutorFixture f;
        f.clock.set(QDateTime::currentDateTime());
        QDir().mkpath(f.archive);
        {
            taskManager plan;
            f.add(plan, DesktopKind::User, QStringLiteral("x.txt"), actions::Archive);
            errorControl error;
            f.state.nroOperacion = 1;
            QVERIFY(doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));
        }
        {
            taskManager plan;
            f.add(plan, DesktopKind::User, QStringLiteral("x.txt"), actions::Archive);
            f.add(plan, DesktopKind::User, QStringLiteral("y, \"q\".txt"), actions::Archive);
            errorControl error;
            f.state.nroOperacion = 2;
            QVERIFY(doer().execute(plan, f.state, error, f.prompts, f.progress, f.shell));
        }
        QCOMPARE(f.state.logLines[1].itemName, QStringLiteral("x (2).txt"));
        BusyGuard guard;
        const UndoResult result =
            undoCommand(f.state, f.prompts, f.progress, f.shell, guard).undo(2, false);
        QVERIFY(result.succeeded());
        QCOMPARE(f.readFile(f.userDesktop() + QStringLiteral("/x.txt")), QByteArray("x.txt"));

        global again(f.locations, f.clock);
        errorControl error;
        QVERIFY(again.readLog(error));
        QCOMPARE(again.logLines.size(), std::size_t(3));
        QCOMPARE(again.logLines[0].returned, false);
        QCOMPARE(again.logLines[1].returned, true);
        QCOMPARE(again.logLines[1].originalName(), QByteArray("x.txt"));
        QCOMPARE(again.logLines[2].returned, true);
        QCOMPARE(newestUndoableRun(again), 1);
        QVERIFY(planUndo(again, 2).isEmpty());

        // An older reader: notes are no records, every record still reads.
        QFile file(again.logFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        logtext::DateReader dates(LocaleDateTimeFormat::current(), 2025,
                                  toDateTimeValue(QDateTime::currentDateTime()) + 1);
        int records = 0;
        int notes = 0;
        for (QByteArray line : lines) {
            line = line.trimmed();
            if (line.isEmpty()) {
                continue;
            }
            logLine record;
            const logtext::LineKind kind = logtext::readRecord(line, dates, record);
            records += kind == logtext::LineKind::Record ? 1 : 0;
            QVERIFY(kind == logtext::LineKind::Record || kind == logtext::LineKind::NotRecord);
            logtext::LogNote note;
            notes +=
                logtext::readRecord(line, dates, record, nullptr, &note) == logtext::LineKind::Note
                    ? 1
                    : 0;
        }
        QCOMPARE(records, 3);
        QCOMPARE(notes, 3); // one renamed arrival, two returned
    }
};

QTEST_GUILESS_MAIN(TestUndo)
#include "test_undo.moc"
