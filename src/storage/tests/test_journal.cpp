/*
 * Tests the journal of cleaning steps. Steps written through an opened Journal are read back by
 * the static Journal::read and compared through Journal::lineOf. Malformed lines are skipped, and
 * a path that cannot be opened is refused. Every test takes its path from Journal::pathIn inside a
 * fresh QTemporaryDir, so no test sees another's file.
 */
#include "engine/errorcontrol.h"
#include "storage/journal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace moravel;

// The journal is read at the next start after a kill, whatever the kill left: every step that
// was written comes back exactly, names as bytes; a line cut short or edited is passed over.
class TestJournal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The fields take extreme values: the largest 32-bit run, a device with all 64 bits set, and a
    // name holding a newline and bytes that are not UTF-8.
    void stepsComeBackExactly() {
        QTemporaryDir dir;
        const QString path = Journal::pathIn(dir.path());
        JournalStep clean;
        clean.kind = JournalStep::Kind::Clean;
        clean.token = "0123456789abcdef";
        clean.run = 2147483647;
        clean.action = actions::Delete;
        clean.device = 0xFFFFFFFFFFFFFFFFull;
        clean.inode = 42;
        clean.folder = "/home/jos\xe9/Desktop";
        clean.name = "two\nlines and spaces \xff.txt";
        clean.destination = QStringLiteral("/Archiv/Ärger 1");
        clean.cleanedAt = 46003.4270833333;
        // Only kind, token, device and inode are set. The remaining fields must come back as their
        // defaults.
        JournalStep copied;
        copied.kind = JournalStep::Kind::Copied;
        copied.token = clean.token;
        copied.device = 7;
        copied.inode = 8;
        JournalStep restore;
        restore.kind = JournalStep::Kind::Restore;
        restore.token = "00000000000000aa";
        restore.folder = "/home/x/Desktop";

        Journal journal;
        errorControl error;
        QVERIFY2(journal.open(path, error), qPrintable(error.message));
        // The steps are written in this order, and the indexed checks below expect `read` to
        // return them in the same order.
        for (const JournalStep* step : {&clean, &copied, &restore}) {
            QVERIFY(journal.write(*step));
        }
        std::vector<JournalStep> steps;
        QString reason;
        QVERIFY(Journal::read(path, steps, reason));
        QCOMPARE(steps.size(), std::size_t(3));
        // Comparing through lineOf covers every field, including the fractional cleanedAt, as the
        // written text. The name and device are then checked directly.
        QCOMPARE(Journal::lineOf(steps[0]), Journal::lineOf(clean));
        QCOMPARE(steps[0].name, clean.name);
        QCOMPARE(steps[0].device, clean.device);
        // The temporary name is built from the token alone.
        QCOMPARE(steps[0].temporaryName(), ".moravel-" + clean.token + ".part");
        QCOMPARE(Journal::lineOf(steps[1]), Journal::lineOf(copied));
        QCOMPARE(Journal::lineOf(steps[2]), Journal::lineOf(restore));

        // After clear, read still succeeds and yields no steps.
        QVERIFY(journal.clear());
        QVERIFY(Journal::read(path, steps, reason));
        QVERIFY(steps.empty());
    }

    void linesThatDoNotRead_arePassedOver_data() {
        QTest::addColumn<QByteArray>("line");
        // Every row follows one valid restore line. Each row is either truncated, lacks its line
        // end, holds a bad token, hex or action value, has an unknown kind, or is binary.
        QTest::newRow("cut short") << QByteArray("clean 0123456789abcdef 1 4 1 2 2f61 62");
        QTest::newRow("no line end") << QByteArray("restore 0123456789abcdef 2f61");
        QTest::newRow("token with a slash") << QByteArray("restore ../../etc 2f61\n");
        QTest::newRow("name not hex") << QByteArray("clean 0123456789abcdef 1 4 1 2 2f61 zz - 0\n");
        QTest::newRow("odd hex") << QByteArray("clean 0123456789abcdef 1 4 1 2 2f61 616 - 0\n");
        QTest::newRow("action too large")
            << QByteArray("clean 0123456789abcdef 1 256 1 2 2f61 61 - 0\n");
        QTest::newRow("no name") << QByteArray("clean 0123456789abcdef 1 4 1 2 2f61 - - 0\n");
        QTest::newRow("unknown step") << QByteArray("rename 0123456789abcdef 2f61\n");
        QTest::newRow("binary") << QByteArray("\x00\xff\n", 3);
    }
    void linesThatDoNotRead_arePassedOver() {
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        const QString path = Journal::pathIn(dir.path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("restore 00000000000000ff 2f61\n" + line);
        file.close();
        std::vector<JournalStep> steps;
        QString reason;
        // A bad line does not make read fail. Only the valid step is returned.
        QVERIFY(Journal::read(path, steps, reason));
        QCOMPARE(steps.size(), std::size_t(1));
        QCOMPARE(steps[0].folder, QByteArray("/a"));
    }

    void journalThatCannotBeMade_refuses() {
        QTemporaryDir dir;
        Journal journal;
        errorControl error;
        // A folder in its place.
        QVERIFY(QDir().mkpath(Journal::pathIn(dir.path())));
        QVERIFY(!journal.open(Journal::pathIn(dir.path()), error));
        QVERIFY(error.message.startsWith(QStringLiteral("The journal \"")));
        // After a failed open, write returns false.
        QVERIFY(!journal.write(JournalStep()));
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "test_journal.moc"
