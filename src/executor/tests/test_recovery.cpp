#include "engine/errorcontrol.h"
#include "executor/recovery.h"
#include "executorfixture.h"
#include "platform/trash.h"
#include "storage/journal.h"

#include <QTest>

#include <sys/stat.h>

using namespace moravel;
using namespace moravel::testing;

// What a kill leaves between the trash's info file and the item's move into the trash: the
// item still on the desktop, and an info file (written whole, or cut short) that stands for
// nothing. The next start removes that one, and no other.
class TestRecovery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trashInfoWithoutItsItem_goes_data() {
        QTest::addColumn<QByteArray>("info");
        QTest::newRow("written whole")
            << QByteArray("[Trash Info]\nPath=/x/notes.txt\nDeletionDate=2011-03-07T10:15:30\n");
        QTest::newRow("cut short") << QByteArray("[Trash In");
    }
    void trashInfoWithoutItsItem_goes() {
        QFETCH(QByteArray, info);
        ExecutorFixture f;
        taskManager plan;
        task& item = f.add(plan, DesktopKind::User, QStringLiteral("notes.txt"), actions::Recycle);
        const QString trash = QFile::decodeName(homeTrash());
        QVERIFY(QDir().mkpath(trash + QStringLiteral("/info")));
        QVERIFY(QDir().mkpath(trash + QStringLiteral("/files")));
        f.writeFile(trash + QStringLiteral("/info/notes.txt.trashinfo"), info);
        // Someone else's entry, whole, and an orphan of another item: both stay.
        f.writeFile(trash + QStringLiteral("/info/notes.txt.2.trashinfo"), info);
        f.writeFile(trash + QStringLiteral("/files/notes.txt.2"), "theirs");
        f.writeFile(trash + QStringLiteral("/info/other.txt.trashinfo"), info);

        Journal journal;
        errorControl error;
        QVERIFY(journal.open(Journal::pathIn(f.locations.data), error));
        JournalStep step;
        step.kind = JournalStep::Kind::Clean;
        step.token = journal.newToken();
        step.run = 1;
        step.action = actions::Recycle;
        step.device = item.identity.device;
        step.inode = item.identity.inode;
        step.folder = QFile::encodeName(item.sourceFolder);
        step.name = item.nameBytes;
        QVERIFY(journal.write(step));

        recoverInterruptedWork(f.state, f.prompts);
        QCOMPARE(f.entries(trash + QStringLiteral("/info")),
                 QStringList({QStringLiteral("notes.txt.2.trashinfo"),
                              QStringLiteral("other.txt.trashinfo")}));
        QVERIFY(f.exists(f.userDesktop() + QStringLiteral("/notes.txt")));
        QVERIFY(f.state.logLines.empty());
        QCOMPARE(f.readFile(Journal::pathIn(f.locations.data)), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestRecovery)
#include "test_recovery.moc"
