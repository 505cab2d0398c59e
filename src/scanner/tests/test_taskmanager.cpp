/*
 * Tests how taskManager scans the desktops and plans their items. Each test builds a Desktops
 * fixture: two real desktop folders inside a temporary folder, a fixed clock and fixed locations,
 * and a global state with folders included. It then writes entries into the folders, adds rules or
 * ignore entries, runs scanDesktops and checks the items, their actions and their destinations.
 * The find, names and setTimes helpers look items up, list them in scan order and set file times.
 * The destination tests call collectDestinations, addDestination and hasDestination on a plan
 * directly.
 */
#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "engine/rule.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"
#include "platform/shellinfo.h"
#include "scanner/taskmanager.h"
#include "storage/global.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace moravel;

namespace {

// Two real desktop folders and the state a scan reads.
class Desktops {
public:
    // Members are built in the order they are declared: dir, locations, clock, state, shellInfo.
    // So locations and clock already exist when state is given them.
    Desktops() : state(locations, clock) {
        // Both desktops lie inside this fixture's own temporary folder, so tests never touch each
        // other's files.
        locations.userDesktop = dir.path() + QStringLiteral("/Desktop");
        locations.commonDesktop = dir.path() + QStringLiteral("/Public");
        QDir().mkpath(locations.userDesktop);
        QDir().mkpath(locations.commonDesktop);
        // A fixed now, so every scan sees the same clock whatever day the tests run on.
        clock.set(QDateTime(QDate(2011, 3, 7), QTime(10, 15, 30)));
        // Folder entries become items by default; tests that need them left out reset this after
        // construction.
        state.includeFolders = true;
    }

    QString user(const QString& name) const { return locations.userDesktop + u'/' + name; }
    QString common(const QString& name) const { return locations.commonDesktop + u'/' + name; }

    // The default content gives a one-byte file; the size checks make sure the whole content was
    // written.
    static void write(const QString& path, const QByteArray& content = "x") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    // A null mask, the default, adds no condition, so the rule matches every item. Any other mask,
    // even an empty one, adds a NameMask condition.
    rule& addRule(ActionKind kind, const QString& mask = {}, const QString& folder = {}) {
        rule& added = state.newRule();
        added.action = kind;
        added.folder = folder;
        if (!mask.isNull()) {
            ruleCondition& condition = added.addCondition();
            condition.type = conditions::NameMask;
            condition.mask = mask;
        }
        return added;
    }

    // Scans into a fresh plan; the scan must succeed.
    taskManager scan() {
        // Each call plans into a new taskManager, so items from an earlier scan never carry over.
        taskManager plan;
        errorControl error;
        const bool scanned = plan.scanDesktops(state, shellInfo, error);
        // A failed scan is only reported as a warning. The plan it returns is then empty, because
        // scanDesktops clears the items on failure.
        if (!scanned) {
            qWarning() << error.message;
        }
        return plan;
    }

    // The declaration order matters: state takes locations and clock, so they must be declared
    // before it.
    QTemporaryDir dir;
    FixedLocations locations;
    FixedClock clock;
    global state;
    ShellInfo shellInfo;
};

// Returns the first item with that name on that desktop, or nullptr. Both desktops may hold an
// entry with the same name, so the desktop must match too.
const task* find(const taskManager& plan, const QString& name, DesktopKind desktop) {
    for (const auto& item : plan.tasks) {
        if (item->name == name && item->desktop == desktop) {
            return item.get();
        }
    }
    return nullptr;
}

// Names in plan order, which is the order the folders were read: the user's desktop first, then
// the shared one.
QStringList names(const taskManager& plan) {
    QStringList result;
    for (const auto& item : plan.tasks) {
        result << item->name;
    }
    return result;
}

// Sets access and modification times without following links, as utimensat takes them in that
// order. For example, 13:05:09.250 gives tv_sec for 13:05:09 and tv_nsec 250 * 1000000 =
// 250000000.
void setTimes(const QString& path, const QDateTime& accessed, const QDateTime& modified) {
    const auto toSpec = [](const QDateTime& t) {
        timespec spec{};
        const qint64 ms = t.toMSecsSinceEpoch();
        spec.tv_sec = static_cast<time_t>(ms / 1000);
        spec.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
        return spec;
    };
    const timespec times[2] = {toSpec(accessed), toSpec(modified)};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW),
             0);
}

} // namespace

class TestTaskManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // readdir gives no fixed order, so the three user items are compared as a set. The shared
    // desktop is read second, so its one item must come last. The hidden .directory is taken like
    // any other entry.
    void scan_takesEveryEntryOfBothDesktops_userFirst() {
        Desktops d;
        Desktops::write(d.user(QStringLiteral("report.pdf")), QByteArray(3000, 'r'));
        Desktops::write(d.user(QStringLiteral(".directory")));
        QDir().mkpath(d.user(QStringLiteral("Projects")));
        Desktops::write(d.common(QStringLiteral("shared.txt")));

        const taskManager plan = d.scan();

        QCOMPARE(plan.taskCount(), 4);
        const QStringList scanned = names(plan);
        QCOMPARE(QSet<QString>(scanned.cbegin(), scanned.cbegin() + 3),
                 QSet<QString>({QStringLiteral("report.pdf"), QStringLiteral(".directory"),
                                QStringLiteral("Projects")}));
        QCOMPARE(plan.tasks.back()->name, QStringLiteral("shared.txt"));
        QCOMPARE(plan.tasks.back()->desktop, DesktopKind::Public);
        QCOMPARE(plan.tasks.back()->sourceFolder, d.locations.commonDesktop);

        const task* report = find(plan, QStringLiteral("report.pdf"), DesktopKind::User);
        QVERIFY(report);
        QCOMPARE(report->sourceFolder, d.locations.userDesktop);
        // The 3000 bytes written above, read from the entry's own status.
        QCOMPARE(report->size, 3000);
        QVERIFY(!report->isFolder);
        QCOMPARE(report->typeName, QStringLiteral("PDF document"));
        QVERIFY(report->iconIndex >= 0);
        QVERIFY(report->destination.isEmpty());

        const task* folder = find(plan, QStringLiteral("Projects"), DesktopKind::User);
        QVERIFY(folder);
        QVERIFY(folder->isFolder);
        // A folder's size is set to 0 whatever the disk reports for it.
        QCOMPARE(folder->size, 0);
        // The folder's type must be whatever shellInfo gives for any folder, so the test does not
        // depend on one fixed text.
        QCOMPARE(folder->typeName, d.shellInfo.typeAndIcon(QStringLiteral("x"), true).typeName);
    }

    void scan_readsLastWriteAndAccessAsLocalTime() {
        // Berlin: UTC+1 in winter, UTC+2 in summer; each time gets the offset of its own day.
        Desktops d;
        const QString path = d.user(QStringLiteral("times.txt"));
        Desktops::write(path);
        setTimes(path, QDateTime(QDate(2010, 7, 1), QTime(10, 0, 0), Qt::UTC),
                 QDateTime(QDate(2010, 3, 7), QTime(13, 5, 9, 250), Qt::UTC));

        const taskManager plan = d.scan();

        // Worked numbers: a modification at 13:05:09.250 UTC in March reads as 14:05:09.250 local
        // time, and an access at 10:00 UTC in July reads as 12:00.
        QCOMPARE(plan.taskCount(), 1);
        const task& item = *plan.tasks.front();
        QCOMPARE(toQDateTime(item.modified), QDateTime(QDate(2010, 3, 7), QTime(14, 5, 9, 250)));
        QCOMPARE(toQDateTime(item.accessed), QDateTime(QDate(2010, 7, 1), QTime(12, 0, 0)));
    }

    // Both rows must give the same two items. lstat sees a link, not a folder, so a link to a
    // folder stays an item even when folders are left out.
    void scan_linkIsAnItemOfItsOwn_neverFollowed_data() {
        QTest::addColumn<bool>("includeFolders");
        QTest::newRow("folders included") << true;
        QTest::newRow("folders left out") << false;
    }
    void scan_linkIsAnItemOfItsOwn_neverFollowed() {
        QFETCH(bool, includeFolders);
        Desktops d;
        d.state.includeFolders = includeFolders;
        const QString target = d.dir.path() + QStringLiteral("/Elsewhere");
        QDir().mkpath(target);
        Desktops::write(target + QStringLiteral("/inside.txt"));
        // Creates a symbolic link to a real folder, and then a dangling link whose target does not
        // exist.
        QVERIFY(QFile::link(target, d.user(QStringLiteral("Elsewhere link"))));
        QVERIFY(QFile::link(d.dir.path() + QStringLiteral("/missing"),
                            d.user(QStringLiteral("dangling"))));

        const taskManager plan = d.scan();

        // Only the two links are items. The file inside the linked folder is never reached.
        QCOMPARE(plan.taskCount(), 2);
        const task* link = find(plan, QStringLiteral("Elsewhere link"), DesktopKind::User);
        QVERIFY(link);
        QVERIFY(!link->isFolder);
        // With AT_SYMLINK_NOFOLLOW the size is the link's own: the byte length of the target path
        // it stores.
        QCOMPARE(link->size, QFile::encodeName(target).size());
        QVERIFY(find(plan, QStringLiteral("dangling"), DesktopKind::User));
        QVERIFY(!find(plan, QStringLiteral("inside.txt"), DesktopKind::User));
    }

    // Folders on both desktops are skipped while they are read. The Delete rule has no conditions
    // and so matches everything, yet the only item left is the file.
    void scan_foldersLeftOutWhenNotIncluded() {
        Desktops d;
        d.state.includeFolders = false;
        QDir().mkpath(d.user(QStringLiteral("Projects")));
        QDir().mkpath(d.common(QStringLiteral("Shared")));
        Desktops::write(d.user(QStringLiteral("note.txt")));
        d.addRule(actions::Delete);

        const taskManager plan = d.scan();

        QCOMPARE(names(plan), QStringList{QStringLiteral("note.txt")});
    }

    // Absolute folders that do not exist fail to open. An empty string stands for a failed lookup.
    // "Desktop" and "Public" stand for the fixture's real folders, and anything else is used as
    // written.
    void scan_missingOrFailedDesktop_givesNoItems_data() {
        QTest::addColumn<QString>("userDesktop");
        QTest::addColumn<QString>("commonDesktop");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("both missing")
            << QStringLiteral("/missing-user") << QStringLiteral("/gone") << QStringList{};
        QTest::newRow("both lookups failed") << QString() << QString() << QStringList{};
        QTest::newRow("user missing") << QStringLiteral("/missing-user") << QStringLiteral("Public")
                                      << QStringList{QStringLiteral("shared.txt")};
        QTest::newRow("public lookup failed")
            << QStringLiteral("Desktop") << QString() << QStringList{QStringLiteral("mine.txt")};
        // A relative folder must give no items, even though it would resolve to a real folder with
        // a file in it.
        QTest::newRow("relative path")
            << QStringLiteral("relative/Desktop") << QString() << QStringList{};
    }
    void scan_missingOrFailedDesktop_givesNoItems() {
        QFETCH(QString, userDesktop);
        QFETCH(QString, commonDesktop);
        QFETCH(QStringList, expected);
        Desktops d;
        Desktops::write(d.user(QStringLiteral("mine.txt")));
        Desktops::write(d.common(QStringLiteral("shared.txt")));
        // Names of the fixture's own folders stand for them; anything else is used as it is.
        const auto resolve = [&d](const QString& folder) {
            return folder == QLatin1String("Desktop") || folder == QLatin1String("Public")
                       ? d.dir.path() + u'/' + folder
                       : folder;
        };
        d.locations.userDesktop = resolve(userDesktop);
        d.locations.commonDesktop = resolve(commonDesktop);
        // A relative lookup must not be read relative to the working folder either.
        const QString previous = QDir::currentPath();
        // Builds relative/Desktop with cwd.txt under the working folder set below, so reading a
        // relative path would visibly find an item.
        QDir().mkpath(d.dir.path() + QStringLiteral("/relative/Desktop"));
        Desktops::write(d.dir.path() + QStringLiteral("/relative/Desktop/cwd.txt"));
        QVERIFY(QDir::setCurrent(d.dir.path()));

        const taskManager plan = d.scan();

        // The working folder is restored before the comparison, because a failing QCOMPARE returns
        // at once and would otherwise leave the process in the temporary folder.
        QDir::setCurrent(previous);
        QCOMPARE(names(plan), expected);
    }

    // Rules are tried in the order they were added. a.txt matches the first rule, and b.doc falls
    // through to the unconditioned Archive rule.
    void plan_firstMatchingRuleDecides() {
        Desktops d;
        d.addRule(actions::MoveToFolder, QStringLiteral("*.txt"), QStringLiteral("/srv/Texts"));
        d.addRule(actions::Archive);
        d.addRule(actions::Delete, QStringLiteral("*.doc"));
        Desktops::write(d.user(QStringLiteral("a.txt")));
        Desktops::write(d.user(QStringLiteral("b.doc")));

        const taskManager plan = d.scan();

        const task* text = find(plan, QStringLiteral("a.txt"), DesktopKind::User);
        QCOMPARE(text->action, actions::MoveToFolder);
        QCOMPARE(text->destination, QStringLiteral("/srv/Texts"));
        // The rule without conditions decides before the Delete rule is ever consulted.
        const task* doc = find(plan, QStringLiteral("b.doc"), DesktopKind::User);
        QCOMPARE(doc->action, actions::Archive);
    }

    // The only rule does not match keep.txt, so the item is planned Leave and keeps an empty
    // destination.
    void plan_noMatchingRule_leaves() {
        Desktops d;
        d.addRule(actions::Delete, QStringLiteral("*.tmp"));
        Desktops::write(d.user(QStringLiteral("keep.txt")));

        const taskManager plan = d.scan();

        QCOMPARE(plan.tasks.front()->action, actions::Leave);
        QVERIFY(plan.tasks.front()->destination.isEmpty());
    }

    // The NotChosen rule without conditions, and the rule of a byte-made kind with the mask "*",
    // would both match y.txt. y.txt must still be left, so both are passed over.
    void plan_rulesWithUnknownActionArePassedOver() {
        Desktops d;
        d.addRule(actions::NotChosen);
        d.addRule(actionKindOfByte(9), QStringLiteral("*"));
        // Passed over entirely: even its malformed mask is never looked at.
        d.addRule(actions::NotChosen, QStringLiteral("[abc"));
        d.addRule(actions::Delete, QStringLiteral("*.tmp"));
        Desktops::write(d.user(QStringLiteral("x.tmp")));
        Desktops::write(d.user(QStringLiteral("y.txt")));

        taskManager plan;
        errorControl error;
        // The scan must succeed: the "[abc" mask sits on a rule that is passed over and so is
        // never parsed.
        QVERIFY(plan.scanDesktops(d.state, d.shellInfo, error));

        QCOMPARE(find(plan, QStringLiteral("x.tmp"), DesktopKind::User)->action, actions::Delete);
        QCOMPARE(find(plan, QStringLiteral("y.txt"), DesktopKind::User)->action, actions::Leave);
        // Passing a rule over leaves it in the state: all four rules remain.
        QCOMPARE(d.state.rules.size(), 4u);
    }

    void plan_ignoreListLeavesItemsOnBothDesktops_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expectedDestination");
        // Upper case, as a cleaning run writes it: planning never asks the rules.
        QTest::newRow("upper case") << QStringLiteral("SAME NAME.TXT") << QString();
        // Written by hand in lower case: the rules plan the item, the final pass still leaves
        // it, and the rule's folder stays.
        QTest::newRow("lower case")
            << QStringLiteral("same name.txt") << QStringLiteral("/srv/Texts");
    }
    // Both rows must leave the same-named item on both desktops, while other.txt is still moved by
    // the rule.
    void plan_ignoreListLeavesItemsOnBothDesktops() {
        QFETCH(QString, entry);
        QFETCH(QString, expectedDestination);
        Desktops d;
        d.addRule(actions::MoveToFolder, QStringLiteral("*.txt"), QStringLiteral("/srv/Texts"));
        d.state.addIgnored(entry);
        Desktops::write(d.user(QStringLiteral("Same Name.txt")));
        Desktops::write(d.common(QStringLiteral("Same Name.txt")));
        Desktops::write(d.user(QStringLiteral("other.txt")));

        const taskManager plan = d.scan();

        for (const DesktopKind desktop : {DesktopKind::User, DesktopKind::Public}) {
            const task* item = find(plan, QStringLiteral("Same Name.txt"), desktop);
            QVERIFY(item);
            QCOMPARE(item->action, actions::Leave);
            // An upper-case entry stops planning before the rules, so no destination is set. The
            // lower-case entry is only caught by applyIgnoreList, which sets Leave but keeps the
            // folder the rule chose.
            QCOMPARE(item->destination, expectedDestination);
        }
        QCOMPARE(find(plan, QStringLiteral("other.txt"), DesktopKind::User)->action,
                 actions::MoveToFolder);
        // isIgnored compares with ASCII letter case folded on both sides, so mixed case matches
        // the stored entry.
        QVERIFY(plan.isIgnored(d.state, QStringLiteral("SAME name.TXT")));
        QVERIFY(!plan.isIgnored(d.state, QStringLiteral("other.txt")));
    }

    // The Delete rule's mask is malformed. It is parsed for the first item, so the scan ends and
    // nothing from either desktop is kept.
    void scan_malformedMaskEndsTheScan() {
        Desktops d;
        d.addRule(actions::Delete, QStringLiteral("[abc"));
        Desktops::write(d.user(QStringLiteral("a.txt")));
        Desktops::write(d.common(QStringLiteral("b.txt")));

        taskManager plan;
        errorControl error;
        QVERIFY(!plan.scanDesktops(d.state, d.shellInfo, error));

        // The message starts by quoting the mask as the rule spells it.
        QVERIFY2(error.message.startsWith(QStringLiteral("'[abc' is an invalid mask at (")),
                 qPrintable(error.message));
        // Nothing of a plan that failed half-way may be cleaned.
        QCOMPARE(plan.taskCount(), 0);
    }

    // Folders the plan puts things into, the folder holding the archive and Moravel's own
    // half-made copies lie on the desktop: none of them is planned to move, whatever the rules
    // say. A name that only looks like a copy is an item like any other.
    void plan_ownFoldersAndHalfMadeCopies_neverMove() {
        Desktops d;
        // A data folder outside both desktops; it is not created and holds no desktop entry.
        d.locations.data = d.dir.path() + QStringLiteral("/data");
        QDir().mkpath(d.user(QStringLiteral("Sorted")));
        QDir().mkpath(d.user(QStringLiteral("Keep/Archive")));
        QDir().mkpath(d.user(QStringLiteral("Photos")));
        // Three names of the .moravel form: one folder and two files. The test expects only
        // .moravel-notes.part to be scanned.
        QDir().mkpath(d.user(QStringLiteral(".moravel-0badc0de.part")));
        d.write(d.user(QStringLiteral(".moravel-12ab.part")));
        d.write(d.user(QStringLiteral(".moravel-notes.part")));
        d.write(d.user(QStringLiteral("a.txt")));
        d.state.rutaRepositorio = d.user(QStringLiteral("Keep/Archive"));
        // The Move-to folder spelled through a link, as a rule may spell it.
        QVERIFY(QFile::link(d.locations.userDesktop, d.dir.path() + QStringLiteral("/link")));
        d.addRule(actions::MoveToFolder, QStringLiteral("*.txt"),
                  d.dir.path() + QStringLiteral("/link/Sorted"));
        // Every item the earlier rules leave is matched by this catch-all Archive rule.
        d.addRule(actions::Archive, QStringLiteral("*"));

        const taskManager plan = d.scan();
        QStringList planned;
        for (const auto& item : plan.tasks) {
            planned << item->name + u'=' + QString::number(byteOf(item->action));
        }
        // Sorted, because readdir order is not fixed.
        planned.sort();
        // Keep and Sorted are folders that keepMoravelsFolders plans Leave: Keep holds the archive
        // folder, and Sorted is the Move-to folder reached through the link. Photos and
        // .moravel-notes.part fall to the Archive rule, and a.txt is moved by the first rule.
        QCOMPARE(planned, QStringList({QStringLiteral(".moravel-notes.part=1"),
                                       QStringLiteral("Keep=0"), QStringLiteral("Photos=1"),
                                       QStringLiteral("Sorted=0"), QStringLiteral("a.txt=2")}));
    }

    void countByAction_countsExactValues() {
        Desktops d;
        d.addRule(actions::Delete, QStringLiteral("*.tmp"));
        d.addRule(actions::Ask, QStringLiteral("*.doc"));
        d.addRule(actions::Archive);
        for (const char* name : {"1.tmp", "2.tmp", "3.tmp", "a.doc", "b.pdf"}) {
            Desktops::write(d.user(QString::fromLatin1(name)));
        }
        Desktops::write(d.common(QStringLiteral("c.pdf")));

        const taskManager plan = d.scan();

        // Three .tmp files are deleted and a.doc is asked about. b.pdf and the shared c.pdf both
        // reach the unconditioned Archive rule, so no item is left and none is NotChosen.
        QCOMPARE(plan.countByAction(actions::Delete), 3);
        QCOMPARE(plan.countByAction(actions::Ask), 1);
        QCOMPARE(plan.countByAction(actions::Archive), 2);
        QCOMPARE(plan.countByAction(actions::Leave), 0);
        QCOMPARE(plan.countByAction(actions::NotChosen), 0);
    }

    void destinations_collectRulesThenLogThenPlan_once() {
        Desktops d;
        d.addRule(actions::MoveToFolder, QStringLiteral("*.txt"), QStringLiteral("/srv/Texts"));
        // An Archive rule's folder is never offered as a Move-to destination.
        d.addRule(actions::Archive, QStringLiteral("*.zip"), QStringLiteral("/srv/not offered"));
        d.addRule(actions::MoveToFolder, QStringLiteral("*.odt"), QStringLiteral("/srv/texts"));
        const auto log = [&d](ActionKind kind, const QString& folder) {
            logLine& record = d.state.newLogLine();
            record.performedAction = kind;
            record.destinationFolder = folder;
        };
        log(actions::MoveToFolder, QStringLiteral("/srv/Photos"));
        log(actions::Archive, QStringLiteral("/srv/Archive/11-03-07"));
        // Only the Move-to log lines count. This one differs from a rule's folder only in letter
        // case, so it is listed again.
        log(actions::MoveToFolder, QStringLiteral("/SRV/TEXTS"));
        Desktops::write(d.user(QStringLiteral("a.txt")));
        Desktops::write(d.user(QStringLiteral("b.pdf")));
        taskManager plan = d.scan();
        // A scan fills only the items; destinations are gathered only by collectDestinations.
        QVERIFY(plan.destinations.empty());
        for (const auto& item : plan.tasks) {
            if (item->name == QLatin1String("b.pdf")) {
                // The plan is changed by hand after the scan; collectDestinations reads the items
                // as they are now.
                item->action = actions::MoveToFolder;
                item->destination = QStringLiteral("/home/me/Picked");
            }
        }

        plan.collectDestinations(d.state);

        QStringList paths;
        for (const auto& entry : plan.destinations) {
            QCOMPARE(entry->kind, actions::MoveToFolder);
            paths << entry->path;
        }
        // Letter case makes another folder: "/srv/texts" and "/SRV/TEXTS" are offered too.
        QCOMPARE(paths, (QStringList{QStringLiteral("/srv/Texts"), QStringLiteral("/srv/texts"),
                                     QStringLiteral("/srv/Photos"), QStringLiteral("/SRV/TEXTS"),
                                     QStringLiteral("/home/me/Picked")}));
        QVERIFY(plan.hasDestination(QStringLiteral("/srv/Photos")));
        QVERIFY(!plan.hasDestination(QStringLiteral("/srv/photos")));
        QVERIFY(!plan.hasDestination(QStringLiteral("/srv/not offered")));

        // Collecting again starts afresh.
        d.state.rules.clear();
        d.state.logLines.clear();
        plan.tasks.clear();
        plan.collectDestinations(d.state);
        QVERIFY(plan.destinations.empty());
    }

    void addDestination_keepsEachFolderAsSpelledOnce_data() {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("listed");
        // A non-ASCII name checks that spellings are compared as full text, not only in ASCII.
        const QString folder = QStringLiteral("/data/Ärger");
        QTest::newRow("the same text twice") << QStringList{folder, folder} << QStringList{folder};
        // Both spellings clean to the same path as the first: the doubled and trailing separators
        // and the "./x/.." steps drop out.
        QTest::newRow("another spelling of the same folder")
            << QStringList{folder, QStringLiteral("/data//Ärger/"),
                           QStringLiteral("/data/./x/../Ärger")}
            << QStringList{folder};
        QTest::newRow("letter case makes other folders")
            << QStringList{folder, QStringLiteral("/Data/ärger"), QStringLiteral("/DATA/ÄRGER")}
            << QStringList{folder, QStringLiteral("/Data/ärger"), QStringLiteral("/DATA/ÄRGER")};
        // The trailing-separator spelling comes first, so it is the one kept.
        QTest::newRow("the first spelling is kept")
            << QStringList{QStringLiteral("/data/Ärger/"), folder}
            << QStringList{QStringLiteral("/data/Ärger/")};
        // A null string is empty, so it names no folder and is never listed.
        QTest::newRow("no folder is no destination") << QStringList{QString()} << QStringList{};
    }

    void addDestination_keepsEachFolderAsSpelledOnce() {
        QFETCH(QStringList, added);
        QFETCH(QStringList, listed);
        taskManager plan;
        for (const QString& folder : added) {
            plan.addDestination(folder);
        }
        QStringList paths;
        for (const auto& entry : plan.destinations) {
            paths << entry->path;
        }
        QCOMPARE(paths, listed);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestTaskManager)
#include "test_taskmanager.moc"
