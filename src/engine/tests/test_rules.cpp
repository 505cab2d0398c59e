/*
 * Tests conditions and whole rules against items built in memory, with a FixedClock standing for
 * now. Helpers make a file or folder item on a desktop path and items whose change or access time
 * alone is of interest; data-driven slots then check matching, the descriptions shown to the user,
 * deep copies, the mapping of stored numbers to action and condition kinds, and action names. Size
 * conditions count whole megabytes of 1048576 bytes and time conditions whole days, and numbers
 * out of range or unread hold for no item.
 */
#include "engine/clock.h"
#include "engine/maskmatcher.h"
#include "engine/rule.h"
#include "engine/task.h"
#include "fixedclock.h"

#include <QTest>

#include <limits>

using namespace moravel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The tests' "now": a Tuesday morning in summer time.
const QDate today(2021, 6, 15);
// 10:30 lies between the 09:00 and 18:00 times used for today, so rows can fall on either side of
// now.
const QDateTime now(today, QTime(10, 30));

// A value for a wall-clock time some days from today; negative days go back.
DateTimeValue at(int daysFromToday, const QTime& time) {
    return toDateTimeValue(today.addDays(daysFromToday), time);
}

// The size defaults to 0 bytes, so a SizeAbove condition fails on the item unless a size is given.
task fileItem(const QString& name, qint64 size = 0) {
    task item;
    item.name = name;
    item.sourceFolder = u"/home/user/Desktop"_s;
    item.size = size;
    item.modified = at(-10, QTime(9, 0));
    item.accessed = at(-10, QTime(9, 0));
    return item;
}

// Only the flag changes; the size stays 0, which is why a folder is never above 0 MB.
task folderItem(const QString& name) {
    task item = fileItem(name);
    item.isFolder = true;
    return item;
}

task changedAt(DateTimeValue modified) {
    task item = fileItem(u"notes.txt"_s);
    item.modified = modified;
    item.accessed = at(0, QTime(0, 0)); // a different time, so only `modified` decides
    return item;
}

task accessedAt(DateTimeValue accessed) {
    task item = fileItem(u"notes.txt"_s);
    item.accessed = accessed;
    item.modified = at(0, QTime(0, 0));
    return item;
}

// `size` is in megabytes and `time` in days; a row sets only the one its type reads, and describe
// shows only that one.
ruleCondition condition(ConditionKind type, const QString& mask = {}, int size = 0, int time = 0) {
    ruleCondition c;
    c.type = type;
    c.mask = mask;
    c.size = size;
    c.time = time;
    return c;
}

// A condition whose number a hand-edited file held in a form no condition takes.
ruleCondition unread(ConditionKind type, const QString& text) {
    ruleCondition c = condition(type);
    c.unreadNumber = text;
    return c;
}

} // namespace

// Lets task and ruleCondition be held in QTest data columns.
Q_DECLARE_METATYPE(moravel::task)
Q_DECLARE_METATYPE(moravel::ruleCondition)

class tst_rules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void conditionHolds_data();
    void conditionHolds();
    void dateCondition_usesLocalDateOfNow();
    void dateCondition_withoutNow_neverHolds();
    void conditionDescribe_data();
    void conditionDescribe();
    void conditionClone_copiesAllFields();
    void ruleMatches_data();
    void ruleMatches();
    void ruleMatches_malformedMaskFails();
    void ruleDescribe_data();
    void ruleDescribe();
    void ruleClone_isIndependent();
    void addCondition_appendsDefault();
    void knownKindOf_data();
    void knownKindOf();
    void actionName_data();
    void actionName();
    void actionName_unknownLeavesText();
};

void tst_rules::conditionHolds_data() {
    QTest::addColumn<ruleCondition>("condition");
    QTest::addColumn<task>("item");
    QTest::addColumn<bool>("expected");

    using namespace conditions;
    // *.TXT matches a.txt: the mask ignores case.
    QTest::newRow("mask matches") << condition(NameMask, u"*.TXT"_s) << fileItem(u"a.txt"_s)
                                  << true;
    QTest::newRow("mask misses") << condition(NameMask, u"*.pdf"_s) << fileItem(u"a.txt"_s)
                                 << false;
    // An empty mask matches no name.
    QTest::newRow("empty mask") << condition(NameMask) << fileItem(u"a.txt"_s) << false;
    QTest::newRow("mask on a folder")
        << condition(NameMask, u"Proj*"_s) << folderItem(u"Projects"_s) << true;

    // 5 MB is 5 × 1048576 = 5242880 bytes; the test is strictly greater, so only one byte more
    // passes.
    QTest::newRow("size exactly 5 MB")
        << condition(SizeAbove, {}, 5) << fileItem(u"a.iso"_s, 5242880) << false;
    QTest::newRow("size one byte above 5 MB")
        << condition(SizeAbove, {}, 5) << fileItem(u"a.iso"_s, 5242881) << true;
    QTest::newRow("size above 0, folder")
        << condition(SizeAbove, {}, 0) << folderItem(u"f"_s) << false;
    QTest::newRow("size above 0, one byte")
        << condition(SizeAbove, {}, 0) << fileItem(u"a"_s, 1) << true;
    // 4096 MB and 5 GiB both lie past 32 bits; qint64 keeps 5 << 30 from overflowing an int.
    QTest::newRow("size beyond 2 GB")
        << condition(SizeAbove, {}, 4096) << fileItem(u"a.img"_s, qint64(5) << 30) << true;

    // With 0 days the midnight that starts today does not hold while one second later does, which
    // pins where the boundary lies.
    QTest::newRow("changed today 00:00:00, 0 days")
        << condition(ModifiedBefore, {}, 0, 0) << changedAt(at(0, QTime(0, 0))) << false;
    QTest::newRow("changed today 00:00:01, 0 days")
        << condition(ModifiedBefore, {}, 0, 0) << changedAt(at(0, QTime(0, 0, 1))) << true;
    QTest::newRow("changed earlier today, 0 days")
        << condition(ModifiedBefore, {}, 0, 0) << changedAt(at(0, QTime(9, 0))) << true;
    // With 1 day neither late nor early yesterday holds; only a time two days back does.
    QTest::newRow("changed yesterday 23:00, 1 day")
        << condition(ModifiedBefore, {}, 0, 1) << changedAt(at(-1, QTime(23, 0))) << false;
    QTest::newRow("changed yesterday 00:00, 1 day")
        << condition(ModifiedBefore, {}, 0, 1) << changedAt(at(-1, QTime(0, 0))) << false;
    QTest::newRow("changed two days ago 12:00, 1 day")
        << condition(ModifiedBefore, {}, 0, 1) << changedAt(at(-2, QTime(12, 0))) << true;
    // A time after now is not old, however far ahead it lies.
    QTest::newRow("changed later today, 0 days")
        << condition(ModifiedBefore, {}, 0, 0) << changedAt(at(0, QTime(18, 0))) << false;
    QTest::newRow("changed tomorrow 12:00, 1 day")
        << condition(ModifiedBefore, {}, 0, 1) << changedAt(at(1, QTime(12, 0))) << false;
    QTest::newRow("changed in 2030, 30 days")
        << condition(ModifiedBefore, {}, 0, 30) << changedAt(toDateTimeValue(QDate(2030, 1, 1)))
        << false;
    QTest::newRow("accessed in 2030, 30 days")
        << condition(AccessedBefore, {}, 0, 30) << accessedAt(toDateTimeValue(QDate(2030, 1, 1)))
        << false;

    // Access times keep the same boundaries as change times.
    QTest::newRow("accessed today 00:00:00, 0 days")
        << condition(AccessedBefore, {}, 0, 0) << accessedAt(at(0, QTime(0, 0))) << false;
    QTest::newRow("accessed yesterday 23:00, 1 day")
        << condition(AccessedBefore, {}, 0, 1) << accessedAt(at(-1, QTime(23, 0))) << false;
    QTest::newRow("accessed two days ago 12:00, 1 day")
        << condition(AccessedBefore, {}, 0, 1) << accessedAt(at(-2, QTime(12, 0))) << true;

    QTest::newRow("folder is folder") << condition(IsFolder) << folderItem(u"f"_s) << true;
    QTest::newRow("file is not folder") << condition(IsFolder) << fileItem(u"f"_s) << false;

    // Numbers no condition takes hold for nothing, however big or old the item is: a "size
    // bigger than -3 MB" or "changed more than -1 days ago" would otherwise take every item.
    QTest::newRow("size -3") << condition(SizeAbove, {}, -3) << fileItem(u"a"_s, 1 << 30) << false;
    // 1 << 40 bytes is far above 1.5 MB, yet the unread number makes the condition fail.
    QTest::newRow("size unread 1.5")
        << unread(SizeAbove, u"1.5"_s) << fileItem(u"a"_s, qint64(1) << 40) << false;
    QTest::newRow("days -1") << condition(ModifiedBefore, {}, 0, -1)
                             << changedAt(at(-5000, QTime(9, 0))) << false;
    // The text is past the largest int, so it cannot be read as a day count either.
    QTest::newRow("days unread, changed")
        << unread(ModifiedBefore, u"99999999999"_s) << changedAt(at(-5000, QTime(9, 0))) << false;
    QTest::newRow("days unread, accessed")
        << unread(AccessedBefore, u"x"_s) << accessedAt(at(-5000, QTime(9, 0))) << false;
    // The largest numbers are exact: no overflow of megabytes into bytes or of days.
    QTest::newRow("largest size, largest item")
        << condition(SizeAbove, {}, largestConditionNumber)
        << fileItem(u"a"_s, std::numeric_limits<qint64>::max()) << true;
    // Exactly the largest number of megabytes, shifted into bytes in 64 bits, is not above itself.
    QTest::newRow("largest size, item just at it")
        << condition(SizeAbove, {}, largestConditionNumber)
        << fileItem(u"a"_s, qint64(largestConditionNumber) << 20) << false;
    // Year 1 lies roughly 738000 days back, far fewer than the largest day count, so even this
    // oldest date must not hold.
    QTest::newRow("largest days, item of year 1")
        << condition(ModifiedBefore, {}, 0, largestConditionNumber)
        << changedAt(toDateTimeValue(QDate(1, 1, 1))) << false;
    // An item whose time is NaN is not counted as old.
    QTest::newRow("no time at all, 0 days")
        << condition(ModifiedBefore, {}, 0, 0)
        << changedAt(std::numeric_limits<double>::quiet_NaN()) << false;

    // A type only a hand-edited file can hold never lets an item through.
    QTest::newRow("type 5") << condition(static_cast<ConditionKind>(5), u"*"_s)
                            << folderItem(u"f"_s) << false;
    // The Broken kind fails even with a mask of * and -1 for size and days.
    QTest::newRow("type 255") << condition(Broken, u"*"_s, -1, -1) << folderItem(u"f"_s) << false;
}

void tst_rules::conditionHolds() {
    QFETCH(ruleCondition, condition);
    QFETCH(task, item);
    QFETCH(bool, expected);
    const FixedClock clock(now);
    // Every row is judged with the fixed now of 15 June 2021, 10:30.
    QCOMPARE(condition.matches(item, clock), expected);
}

void tst_rules::dateCondition_usesLocalDateOfNow() {
    // 22:30 UTC on 14 June is already 15 June in Berlin.
    const FixedClock clock(QDateTime(QDate(2021, 6, 14), QTime(22, 30), Qt::UTC));
    // 22:30 UTC on 14 June is 00:30 on 15 June in summer time here, so today's midnight is too
    // recent for 0 days while yesterday's is old enough: the local date of now decides.
    const ruleCondition changedBefore = condition(conditions::ModifiedBefore, {}, 0, 0);
    QVERIFY(!changedBefore.matches(changedAt(at(0, QTime(0, 0))), clock));
    QVERIFY(changedBefore.matches(changedAt(at(-1, QTime(0, 0))), clock));
}

void tst_rules::dateCondition_withoutNow_neverHolds() {
    // A FixedClock built with no moment gives no now, and then neither date condition holds, even
    // for an item 1000 days old.
    const FixedClock unset;
    const task old = changedAt(at(-1000, QTime(12, 0)));
    QVERIFY(!condition(conditions::ModifiedBefore, {}, 0, 1).matches(old, unset));
    QVERIFY(
        !condition(conditions::AccessedBefore, {}, 0, 1).matches(accessedAt(old.modified), unset));
}

void tst_rules::conditionDescribe_data() {
    QTest::addColumn<ruleCondition>("condition");
    QTest::addColumn<QString>("expected");

    using namespace conditions;
    QTest::newRow("mask") << condition(NameMask, u"*.txt"_s) << u"name like *.txt"_s;
    // An empty mask still describes as the words with nothing after them.
    QTest::newRow("empty mask") << condition(NameMask) << u"name like "_s;
    // Only the field the type reads is described: the mask and day count given here do not show.
    QTest::newRow("size") << condition(SizeAbove, u"*.txt"_s, 12, 3) << u"size>12 MB"_s;
    QTest::newRow("changed") << condition(ModifiedBefore, {}, 12, 30)
                             << u"last change before 30 days ago"_s;
    QTest::newRow("accessed") << condition(AccessedBefore, {}, 12, 7)
                              << u"last access before 7 days ago"_s;
    QTest::newRow("folder") << condition(IsFolder, u"*.txt"_s) << u"is folder"_s;
    // A kind with no description gives an empty string.
    QTest::newRow("type 5") << condition(static_cast<ConditionKind>(5), u"*.txt"_s) << QString();
    QTest::newRow("type 255") << condition(Broken) << QString();
    // An unread number is shown as the text the file held, followed by a note that it holds for no
    // item.
    QTest::newRow("size unread")
        << unread(SizeAbove, u"1.5"_s)
        << u"size>1.5 MB (not a whole number from 0 to 2147483647: holds for no item)"_s;
    QTest::newRow("days unread")
        << unread(AccessedBefore, u"-3"_s)
        << u"last access before -3 days ago (not a whole number from 0 to 2147483647: holds "
           u"for no item)"_s;
}

void tst_rules::conditionDescribe() {
    QFETCH(ruleCondition, condition);
    QFETCH(QString, expected);
    QCOMPARE(condition.describe(), expected);
}

void tst_rules::conditionClone_copiesAllFields() {
    // Every field gets a value unlike its default, so a field the clone left out would show.
    const ruleCondition original = condition(conditions::AccessedBefore, u"*.doc"_s, 7, 40);
    const auto copy = original.clone();
    QVERIFY(copy.get() != &original);
    QCOMPARE(copy->type, original.type);
    QCOMPARE(copy->mask, original.mask);
    QCOMPARE(copy->size, original.size);
    QCOMPARE(copy->time, original.time);
}

void tst_rules::ruleMatches_data() {
    QTest::addColumn<QList<ruleCondition>>("conditionList");
    QTest::addColumn<task>("item");
    QTest::addColumn<bool>("expected");

    using namespace conditions;
    // Two conditions, so a failure can come first or last: a .txt name and a size above 1 MB.
    const QList<ruleCondition> textOver1Mb{condition(NameMask, u"*.txt"_s),
                                           condition(SizeAbove, {}, 1)};
    // A rule with no conditions takes every item.
    QTest::newRow("no conditions, file") << QList<ruleCondition>() << fileItem(u"a.txt"_s) << true;
    QTest::newRow("no conditions, folder") << QList<ruleCondition>() << folderItem(u"f"_s) << true;
    // 2 << 20 is 2 MB, above 1 MB; 1 << 20 below is exactly 1 MB, which is not above it.
    QTest::newRow("all hold") << textOver1Mb << fileItem(u"a.txt"_s, 2 << 20) << true;
    QTest::newRow("first fails") << textOver1Mb << fileItem(u"a.pdf"_s, 2 << 20) << false;
    QTest::newRow("last fails") << textOver1Mb << fileItem(u"a.txt"_s, 1 << 20) << false;
    // A condition of unknown kind makes the whole rule fail, even after one that holds.
    QTest::newRow("broken condition narrows")
        << QList<ruleCondition>{condition(NameMask, u"*"_s), condition(Broken)}
        << fileItem(u"a.txt"_s) << false;
    // The test ends at the first condition that fails, so a later bad mask is never read.
    QTest::newRow("failure before a bad mask")
        << QList<ruleCondition>{condition(IsFolder), condition(NameMask, u"[x"_s)}
        << fileItem(u"a.txt"_s) << false;
}

void tst_rules::ruleMatches() {
    QFETCH(QList<ruleCondition>, conditionList);
    QFETCH(task, item);
    QFETCH(bool, expected);
    rule r;
    for (const ruleCondition& c : conditionList) {
        // The rule holds its conditions through pointers, so each row condition is cloned in.
        r.conditions.push_back(c.clone());
    }
    QCOMPARE(r.matches(item, FixedClock(now)), expected);
}

void tst_rules::ruleMatches_malformedMaskFails() {
    rule r;
    // addCondition gives a NameMask condition, so this unclosed bracket is read as a mask and
    // matches throws InvalidMask instead of returning false.
    r.addCondition().mask = u"*.[txt"_s;
    QVERIFY_THROWS_EXCEPTION(InvalidMask, r.matches(fileItem(u"a.txt"_s), FixedClock(now)));
}

void tst_rules::ruleDescribe_data() {
    QTest::addColumn<QList<ruleCondition>>("conditionList");
    QTest::addColumn<QString>("expected");

    using namespace conditions;
    // With no conditions the description is a fixed phrase.
    QTest::newRow("none") << QList<ruleCondition>() << u"All items"_s;
    QTest::newRow("one") << QList<ruleCondition>{condition(IsFolder)} << u"is folder"_s;
    QTest::newRow("three") << QList<ruleCondition>{condition(NameMask, u"*.iso"_s),
                                                   condition(SizeAbove, {}, 700),
                                                   condition(ModifiedBefore, {}, 0, 90)}
                           << u"name like *.iso and size>700 MB and last change before 90 days "
                              u"ago"_s;
    // Conditions are joined by " and ", so a kind with an empty description leaves two spaces
    // between its neighbours.
    QTest::newRow("broken in the middle")
        << QList<ruleCondition>{condition(IsFolder), condition(Broken), condition(IsFolder)}
        << u"is folder and  and is folder"_s;
}

void tst_rules::ruleDescribe() {
    QFETCH(QList<ruleCondition>, conditionList);
    QFETCH(QString, expected);
    rule r;
    for (const ruleCondition& c : conditionList) {
        r.conditions.push_back(c.clone());
    }
    QCOMPARE(r.describe(), expected);
}

void tst_rules::ruleClone_isIndependent() {
    rule original;
    original.action = actions::MoveToFolder;
    original.folder = u"/home/user/Documents/ISOs"_s;
    original.addCondition().mask = u"*.iso"_s;
    ruleCondition& size = original.addCondition();
    size.type = conditions::SizeAbove;
    size.size = 700;

    // Changing every part of the copy below, its conditions included, must leave the original as
    // it was: the clone copies each condition, not just the pointers to them.
    const auto copy = original.clone();
    QCOMPARE(copy->action, original.action);
    QCOMPARE(copy->folder, original.folder);
    QCOMPARE(copy->describe(), original.describe());

    copy->conditions[0]->mask = u"*.img"_s;
    copy->conditions[1]->size = 1;
    copy->addCondition();
    copy->action = actions::Delete;
    copy->folder.clear();
    QCOMPARE(original.conditions.size(), std::size_t(2));
    QCOMPARE(original.conditions[0]->mask, u"*.iso"_s);
    QCOMPARE(original.conditions[1]->size, 700);
    QCOMPARE(original.action, actions::MoveToFolder);
    QCOMPARE(original.folder, u"/home/user/Documents/ISOs"_s);
}

void tst_rules::addCondition_appendsDefault() {
    rule r;
    // The first condition is changed to IsFolder, so the checks below can tell the fresh default
    // apart from it and show that appending keeps it.
    r.addCondition().type = conditions::IsFolder;
    ruleCondition& added = r.addCondition();
    QCOMPARE(r.conditions.size(), std::size_t(2));
    // The returned reference is the condition just appended at the back.
    QCOMPARE(&added, r.conditions.back().get());
    QCOMPARE(added.type, conditions::NameMask);
    QCOMPARE(added.mask, QString());
    QCOMPARE(added.size, 0);
    QCOMPARE(added.time, 0);
    QCOMPARE(r.conditions.front()->type, conditions::IsFolder);
}

// A stored number names a kind only as a whole: never by its low byte, and NotChosen and Broken
// are no kind a file can choose.
void tst_rules::knownKindOf_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("action");    // the byte of the action it names, or -1
    QTest::addColumn<int>("condition"); // likewise for the condition type

    // 0, 2 and 4 name both an action and a condition kind; 5 names an action only; 6 and above
    // name neither.
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("2") << 2 << 2 << 2;
    QTest::newRow("4") << 4 << 4 << 4;
    QTest::newRow("5") << 5 << 5 << -1;
    QTest::newRow("6") << 6 << -1 << -1;
    QTest::newRow("128") << 128 << -1 << -1;
    QTest::newRow("255") << 255 << -1 << -1;
    // 256 and 260 would pass for 0 and 4 if only the low byte were read; the whole value is
    // checked, so they name nothing.
    QTest::newRow("256: low byte 0") << 256 << -1 << -1;
    QTest::newRow("260: low byte 4") << 260 << -1 << -1;
    QTest::newRow("-1") << -1 << -1 << -1;
    // -252 has the low byte 4 in two's complement, and the extremes of int must not pass for a
    // kind either.
    QTest::newRow("-252: low byte 4") << -252 << -1 << -1;
    QTest::newRow("smallest") << std::numeric_limits<int>::min() << -1 << -1;
    QTest::newRow("largest") << std::numeric_limits<int>::max() << -1 << -1;
}

void tst_rules::knownKindOf() {
    QFETCH(int, value);
    QFETCH(int, action);
    QFETCH(int, condition);
    const std::optional<ActionKind> knownAction = knownActionOf(value);
    // byteOf turns a kind back into its stored byte, so the comparison also checks which kind the
    // value named.
    QCOMPARE(knownAction ? int(byteOf(*knownAction)) : -1, action);
    const std::optional<ConditionKind> knownCondition = knownConditionOf(value);
    QCOMPARE(knownCondition ? int(byteOf(*knownCondition)) : -1, condition);
}

void tst_rules::actionName_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << 0 << u"Leave on Desktop"_s;
    QTest::newRow("1") << 1 << u"Archive"_s;
    QTest::newRow("2") << 2 << u"Move to Folder"_s;
    QTest::newRow("3") << 3 << u"Move to Recycle Bin"_s;
    QTest::newRow("4") << 4 << u"Delete"_s;
    QTest::newRow("5") << 5 << u"? Ask what to do"_s;
    QTest::newRow("6") << 6 << QString();
    // Here the low seven bits are read: 130 is 128 + 2, so it names Move to Folder, and 128 names
    // Leave on Desktop; 6 and 255 give no name.
    QTest::newRow("130: low seven bits") << 130 << u"Move to Folder"_s;
    QTest::newRow("128") << 128 << u"Leave on Desktop"_s;
    QTest::newRow("255 not chosen") << 255 << QString();
}

void tst_rules::actionName() {
    QFETCH(int, value);
    QFETCH(QString, expected);
    // The int is cut to a byte first; every row value fits in one.
    const ActionKind action = actionKindOfByte(static_cast<std::uint8_t>(value));
    QCOMPARE(moravel::actionName(action), expected);
    // With no translation installed, the translated and untranslated names are the same text.
    QCOMPARE(moravel::untranslatedActionName(action), expected);
    rule r;
    r.action = action;
    // rule::actionName gives the same text as the free function for the rule's action.
    QCOMPARE(r.actionName(), expected);
}

void tst_rules::actionName_unknownLeavesText() {
    QString text = u"unchanged"_s;
    // For an action with no name the call returns false and leaves the text as it was; for a known
    // one it writes the name and returns true.
    QVERIFY(!moravel::actionName(actions::NotChosen, text));
    QCOMPARE(text, u"unchanged"_s);
    QVERIFY(moravel::actionName(actions::Delete, text));
    QCOMPARE(text, u"Delete"_s);
}

QTEST_APPLESS_MAIN(tst_rules)
#include "test_rules.moc"
