/*
 * Unit tests for the global state object: the next reminder date from a fixed clock, the range of
 * random ids, appending rules, the ignore list, reminder option names and the values of a new
 * state. Each test builds a `global` from FixedLocations and FixedClock, so its results depend
 * only on the time the test gives. The data-driven tests pair a `_data` slot that adds rows with a
 * test slot that reads each column through QFETCH.
 */
#include "engine/clock.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"
#include "storage/global.h"

#include <QTest>

#include <set>

using namespace moravel;

class GlobalTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nextReminderDate_isTheNextDueMidnight_data();
    void nextReminderDate_isTheNextDueMidnight();
    void nextReminderDate_clockWithoutDate_givesZero();
    void newUniqueId_staysInRange();
    void newRule_appendsEmptyRule();
    void addIgnored_appendsNameUnchanged();
    void reminderOptionName_namesEachOption_data();
    void reminderOptionName_namesEachOption();
    void newState_startsEmpty();
};

// Rows hold the current time, the option as a plain int and the expected due day. The int lets the
// table also feed 4 and 255, which name no option.
void GlobalTest::nextReminderDate_isTheNextDueMidnight_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("option");
    QTest::addColumn<QDate>("due"); // null: the result is 0

    // Defaults to noon, so only rows that pass an hour test the time of day.
    const auto at = [](int y, int m, int d, int h = 12, int min = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, min));
    };
    // 2024-06-09 is a Sunday, 2024-06-10 a Monday.
    QTest::newRow("monday, asked on a sunday")
        << at(2024, 6, 9) << int(reminder::EveryMonday) << QDate(2024, 6, 10);
    QTest::newRow("monday, asked on a monday")
        << at(2024, 6, 10, 0, 0) << int(reminder::EveryMonday) << QDate(2024, 6, 17);
    QTest::newRow("monday, asked on a tuesday")
        << at(2024, 6, 11) << int(reminder::EveryMonday) << QDate(2024, 6, 17);
    QTest::newRow("first, asked on the last day")
        << at(2024, 6, 30) << int(reminder::FirstOfMonth) << QDate(2024, 7, 1);
    // Asked at midnight on the 1st, the answer is the 1st of the following month, 2024-07-01.
    QTest::newRow("first, asked on the first day")
        << at(2024, 6, 1, 0, 0) << int(reminder::FirstOfMonth) << QDate(2024, 7, 1);
    QTest::newRow("first, asked on 31 december")
        << at(2024, 12, 31, 23, 59) << int(reminder::FirstOfMonth) << QDate(2025, 1, 1);
    // 2024 is a leap year. From 28 February the next first of a month is 1 March, past 29
    // February.
    QTest::newRow("first, across a leap day")
        << at(2024, 2, 28) << int(reminder::FirstOfMonth) << QDate(2024, 3, 1);
    QTest::newRow("every day at 23:59")
        << at(2024, 6, 9, 23, 59) << int(reminder::EveryDay) << QDate(2024, 6, 10);
    // At midnight the due day is still the next day, 2024-06-10, not the day already begun.
    QTest::newRow("every day at midnight")
        << at(2024, 6, 9, 0, 0) << int(reminder::EveryDay) << QDate(2024, 6, 10);
    // The clocks go forward in Berlin on 2024-03-31: the due day still counts whole days.
    QTest::newRow("every day before summer time")
        << at(2024, 3, 30, 23, 30) << int(reminder::EveryDay) << QDate(2024, 3, 31);
    QTest::newRow("never") << at(2024, 6, 9) << int(reminder::Never) << QDate();
    // 4 and 255 are cast into ReminderOption below. Like Never, they must give 0.
    QTest::newRow("unknown option") << at(2024, 6, 9) << 4 << QDate();
    QTest::newRow("option 255") << at(2024, 6, 9) << 255 << QDate();
}

void GlobalTest::nextReminderDate_isTheNextDueMidnight() {
    QFETCH(QDateTime, now);
    QFETCH(int, option);
    QFETCH(QDate, due);

    FixedLocations locations;
    FixedClock clock(now);
    global state(locations, clock);
    // The option is set on the field directly after construction, so each row needs a fresh state.
    state.opcionRecordatorio = static_cast<ReminderOption>(option);

    const DateTimeValue next = state.nextReminderDate();
    // A null expected date stands for the value 0.0, meaning no reminder.
    if (due.isNull()) {
        QCOMPARE(next, 0.0);
        return;
    }
    // The value must encode exactly that day, convert back to its midnight, and lie strictly after
    // now.
    QCOMPARE(next, toDateTimeValue(due));
    QCOMPARE(toQDateTime(next), QDateTime(due, QTime(0, 0)));
    QVERIFY(toQDateTime(next) > now);
}

void GlobalTest::nextReminderDate_clockWithoutDate_givesZero() {
    // A clock that knows no date must not send the weekday search round forever.
    FixedLocations locations;
    // A default-constructed QDateTime is invalid and carries no date.
    FixedClock clock{QDateTime()};
    global state(locations, clock);
    for (ReminderOption option :
         {reminder::EveryDay, reminder::EveryMonday, reminder::FirstOfMonth}) {
        state.opcionRecordatorio = option;
        QCOMPARE(state.nextReminderDate(), 0.0);
    }
}

void GlobalTest::newUniqueId_staysInRange() {
    std::set<std::int32_t> seen;
    // There are 20000 draws, and the range 100..1000000099 holds 1,000,000,000 values.
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t id = newUniqueId();
        // On failure, the message prints the offending id.
        QVERIFY2(id >= 100 && id <= 1000000099, qPrintable(QString::number(id)));
        seen.insert(id);
    }
    // Random ids out of a billion: a handful of repeats at most, never a constant.
    QVERIFY(seen.size() > 19900);
}

void GlobalTest::newRule_appendsEmptyRule() {
    FixedLocations locations;
    FixedClock clock;
    global state(locations, clock);
    // newRule returns a reference into `rules`. The checks at 116 and 117 compare addresses
    // through `get()`, so the first reference must still point at element 0 after the second
    // append.
    rule& first = state.newRule();
    first.action = actions::Delete;
    rule& second = state.newRule();

    QCOMPARE(state.rules.size(), std::size_t(2));
    QCOMPARE(state.rules[0].get(), &first);
    QCOMPARE(state.rules[1].get(), &second);
    // Setting the first rule's action must not carry over: a new rule starts as NotChosen, with no
    // conditions and no folder.
    QCOMPARE(second.action, actions::NotChosen);
    QVERIFY(second.conditions.empty());
    QVERIFY(second.folder.isEmpty());
}

void GlobalTest::addIgnored_appendsNameUnchanged() {
    FixedLocations locations;
    FixedClock clock;
    global state(locations, clock);
    // "B.TXT" is added twice around "a.txt". The expected list keeps both copies, the order of the
    // calls and the original case.
    state.addIgnored(QStringLiteral("B.TXT"));
    state.addIgnored(QStringLiteral("a.txt"));
    state.addIgnored(QStringLiteral("B.TXT"));
    QCOMPARE(state.ignoreList, QStringList({QStringLiteral("B.TXT"), QStringLiteral("a.txt"),
                                            QStringLiteral("B.TXT")}));
}

void GlobalTest::reminderOptionName_namesEachOption_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << QStringLiteral("Never");
    QTest::newRow("1") << 1 << QStringLiteral("Every day");
    QTest::newRow("2") << 2 << QStringLiteral("Every Monday");
    QTest::newRow("3") << 3 << QStringLiteral("1st day of every month");
    // The value 4 is past the last option and yields an empty QString.
    QTest::newRow("4") << 4 << QString();
}

void GlobalTest::reminderOptionName_namesEachOption() {
    QFETCH(int, option);
    QFETCH(QString, name);
    QCOMPARE(reminderOptionName(static_cast<ReminderOption>(option)), name);
}

void GlobalTest::newState_startsEmpty() {
    FixedLocations locations;
    FixedClock clock;
    // The state is const, so every field checked below must be readable on a const object.
    const global state(locations, clock);
    QCOMPARE(state.versionCode, 0);
    QCOMPARE(state.uniqueId, 0);
    QCOMPARE(state.chkForUpdates, false);
    QVERIFY(state.rules.empty());
    QVERIFY(state.ignoreList.isEmpty());
    QVERIFY(state.logLines.empty());
    QVERIFY(state.rutaRepositorio.isEmpty());
}

QTEST_GUILESS_MAIN(GlobalTest)
#include "test_global.moc"
