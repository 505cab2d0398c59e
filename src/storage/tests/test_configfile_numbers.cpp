/*
 * Checks how loading copes with numbers and settings it cannot take, and how saving merges with a
 * file changed on disk after the load. Each test builds a Setup, writes a hand-made cfg.mvk under
 * an HTML root, and loads it into a global through Setup::load. It then inspects either the tasks
 * taskManager plans for the desktop, or the bytes saveConfiguration writes back, read through
 * savedValue. Desktop files are dated ten years before the fixed clock's day, so time conditions
 * on them can match.
 */
#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"
#include "platform/shellinfo.h"
#include "scanner/taskmanager.h"
#include "scriptedprompts.h"
#include "storage/global.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/time.h>

using namespace moravel;
using moravel::testing::ScriptedPrompts;

namespace {

// A data folder and a real desktop holding a few old files of some size.
struct Setup {
    // Owns the whole tree; everything below is removed when the Setup goes out of scope.
    QTemporaryDir root;
    FixedLocations locations;
    FixedClock clock{QDateTime(QDate(2024, 6, 9), QTime(10, 0))};
    ScriptedPrompts prompts;

    // Makes the data and desktop folders but not Documents. An empty MVL.log is in place before
    // any load.
    Setup() {
        locations.data = root.filePath(QStringLiteral("data/Moravel"));
        locations.documents = root.filePath(QStringLiteral("Documents"));
        locations.userDesktop = root.filePath(QStringLiteral("Desktop"));
        QDir().mkpath(locations.data);
        QDir().mkpath(locations.userDesktop);
        write(logPath(), {});
    }
    QString configPath() const { return locations.data + QStringLiteral("/cfg.mvk"); }
    QString logPath() const { return locations.data + QStringLiteral("/MVL.log"); }
    // A failed check here returns only from this helper. The failure is still recorded against the
    // running test.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // An unreadable or missing file reads as an empty array rather than failing the test.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A file on the desktop, last changed and read ten years before the clock's today.
    void oldFile(const QString& name, qsizetype bytes) const {
        const QString path = locations.userDesktop + u'/' + name;
        write(path, QByteArray(bytes, 'x'));
        // utimes takes access time first and modification time second; both get the same old
        // moment.
        const timeval old{QDateTime(QDate(2014, 1, 1), QTime(12, 0)).toSecsSinceEpoch(), 0};
        const timeval times[2] = {old, old};
        QCOMPARE(::utimes(QFile::encodeName(path).constData(), times), 0);
    }
    // Logs the error text whenever the load is not Read, so a failing comparison shows why.
    ConfigLoad load(global& state) {
        errorControl error;
        const ConfigLoad result = state.loadConfiguration(error, prompts);
        if (result != ConfigLoad::Read) {
            qWarning() << error.message;
        }
        return result;
    }
};

// Puts the body inside the HTML root element the configuration files use.
QByteArray wrap(const QByteArray& body) {
    return "<HTML>" + body + "</HTML>";
}

// Returns the raw text between the quotes of the first ITEM written with exactly this
// name-then-value layout, without unescaping. For example, value="12"/> gives "12". A missing key
// gives the marker "<absent>", which no tested value equals.
QString savedValue(const QByteArray& file, const QString& key) {
    const QString text = QString::fromUtf8(file);
    const QString start = QStringLiteral("<ITEM name=\"%1\" value=\"").arg(key);
    const qsizetype at = text.indexOf(start);
    if (at < 0) {
        return QStringLiteral("<absent>");
    }
    const qsizetype from = at + start.size();
    return text.mid(from, text.indexOf(u'"', from) - from);
}

// Builds one self-closing ITEM element. Name and value are pasted in unescaped, so rows must hold
// only plain text.
QByteArray item(const QByteArray& name, const QByteArray& value) {
    return "<ITEM name=\"" + name + "\" value=\"" + value + "\"/>";
}

} // namespace

class ConfigNumbersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void conditionNumberNotTaken_plansNothingAndIsWrittenBack_data();
    void conditionNumberNotTaken_plansNothingAndIsWrittenBack();
    void conditionNumberTaken_stillPlans();
    void settingNotTaken_keepsItsValueAndIsWrittenBack_data();
    void settingNotTaken_keepsItsValueAndIsWrittenBack();
    void settingNotTaken_changedHere_writesTheNewValue();
    void fileChangedOnDisk_keepsTheHandEdit();
    void fileChangedOnDisk_cleaningRunKeepsTheHandEdit();
    void fileChangedOnDisk_rulesChangedOnBothSidesAreAllKept();
    void fileChangedOnDisk_unreadable_isNotReplaced();
};

// Untaken numbers: fractions, values beyond 32 bits, negatives, an empty value and the lowest
// 32-bit integer. Type 1 carries a size, and types 2 and 3 carry a time.
void ConfigNumbersTest::conditionNumberNotTaken_plansNothingAndIsWrittenBack_data() {
    QTest::addColumn<QByteArray>("condition");

    QTest::newRow("size 1.5") << QByteArray(R"(<CONDITION type="1" size="1.5"/>)");
    QTest::newRow("size beyond 32 bits")
        << QByteArray(R"(<CONDITION type="1" size="99999999999999"/>)");
    QTest::newRow("size -3") << QByteArray(R"(<CONDITION type="1" size="-3"/>)");
    QTest::newRow("size empty") << QByteArray(R"(<CONDITION type="1" size=""/>)");
    QTest::newRow("changed, days beyond 32 bits")
        << QByteArray(R"(<CONDITION type="2" time="99999999999"/>)");
    QTest::newRow("changed, days -3") << QByteArray(R"(<CONDITION type="2" time="-3"/>)");
    QTest::newRow("accessed, days 2.5") << QByteArray(R"(<CONDITION type="3" time="2.5"/>)");
    QTest::newRow("accessed, days -2147483648")
        << QByteArray(R"(<CONDITION type="3" time="-2147483648"/>)");
}

// The rule's action is the one the next test sees planned as Delete. With a single untaken
// condition, none of the three desktop files may be planned for deletion. The condition's exact
// text must still appear after a save.
void ConfigNumbersTest::conditionNumberNotTaken_plansNothingAndIsWrittenBack() {
    QFETCH(QByteArray, condition);
    Setup s;
    s.write(s.configPath(), wrap(R"(<RULE action="4">)" + condition + "</RULE>"));
    s.oldFile(QStringLiteral("report.pdf"), 3 * 1024 * 1024);
    s.oldFile(QStringLiteral("notes.txt"), 10);
    s.oldFile(QStringLiteral("empty.txt"), 0);

    global state(s.locations, s.clock);
    QCOMPARE(s.load(state), ConfigLoad::Read);
    taskManager plan;
    ShellInfo shellInfo;
    errorControl error;
    QVERIFY2(plan.scanDesktops(state, shellInfo, error), qPrintable(error.message));
    // One task per desktop file, whatever the rule decided.
    QCOMPARE(plan.tasks.size(), std::size_t(3));
    for (const auto& planned : plan.tasks) {
        QVERIFY2(planned->action != actions::Delete, qPrintable(planned->name));
    }

    QVERIFY2(state.saveConfiguration(error), qPrintable(error.message));
    QVERIFY2(s.read(s.configPath()).contains(condition), s.read(s.configPath()).constData());
}

// Both conditions are taken, including the leading plus in +30. Only the 3 MiB file passes the
// size check, so it alone is deleted and the 10-byte file is left.
void ConfigNumbersTest::conditionNumberTaken_stillPlans() {
    Setup s;
    s.write(s.configPath(), wrap(R"(<RULE action="4"><CONDITION type="1" size="2"/>)"
                                 R"(<CONDITION type="2" time="+30"/></RULE>)"));
    s.oldFile(QStringLiteral("report.pdf"), 3 * 1024 * 1024);
    s.oldFile(QStringLiteral("notes.txt"), 10);

    global state(s.locations, s.clock);
    QCOMPARE(s.load(state), ConfigLoad::Read);
    taskManager plan;
    ShellInfo shellInfo;
    errorControl error;
    QVERIFY(plan.scanDesktops(state, shellInfo, error));
    for (const auto& planned : plan.tasks) {
        QCOMPARE(planned->action,
                 planned->name == u"report.pdf" ? actions::Delete : actions::Leave);
    }
}

// Each row pairs a setting key with text that setting cannot take. The empty folders row uses a
// null QString.
void ConfigNumbersTest::settingNotTaken_keepsItsValueAndIsWrittenBack_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("months, negative") << QStringLiteral("mesesEnLog") << QStringLiteral("-3");
    QTest::newRow("months, fraction") << QStringLiteral("mesesEnLog") << QStringLiteral("1.5");
    QTest::newRow("months, too large")
        << QStringLiteral("mesesEnLog") << QStringLiteral("99999999999");
    QTest::newRow("reminder, words")
        << QStringLiteral("opcionRecordatorio") << QStringLiteral("daily");
    QTest::newRow("run number, fraction")
        << QStringLiteral("nroOperacion") << QStringLiteral("7.5");
    QTest::newRow("folders, empty") << QStringLiteral("includeFolders") << QString();
    QTest::newRow("date format, too large")
        << QStringLiteral("reglaCreacionCarpeta") << QStringLiteral("4294967296");
}

// uniqueId 77 is a readable neighbour. It must survive the same load and save next to the untaken
// value.
void ConfigNumbersTest::settingNotTaken_keepsItsValueAndIsWrittenBack() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    Setup s;
    s.write(s.configPath(), wrap(item(key.toUtf8(), text.toUtf8()) + item("uniqueId", "77")));

    global state(s.locations, s.clock);
    QCOMPARE(s.load(state), ConfigLoad::Read);
    // What the setting could not take leaves it as it was before the load: nothing that makes
    // the program do more than it did.
    QCOMPARE(state.mesesEnLog, 0);
    QCOMPARE(state.opcionRecordatorio, reminder::Never);
    QCOMPARE(state.nroOperacion, 0);
    QCOMPARE(state.includeFolders, false);
    QCOMPARE(state.reglaCreacionCarpeta, datefolder::YyMmDd);

    errorControl error;
    QVERIFY2(state.saveConfiguration(error), qPrintable(error.message));
    // The untaken text is written back exactly, not replaced by the in-memory default.
    QCOMPARE(savedValue(s.read(s.configPath()), key), text);
    QCOMPARE(savedValue(s.read(s.configPath()), QStringLiteral("uniqueId")), u"77"_qs);

    // And again after a second load and save: the text stays until the person changes it.
    global again(s.locations, s.clock);
    // A second load and save must still not lose the original text.
    QCOMPARE(s.load(again), ConfigLoad::Read);
    QVERIFY(again.saveConfiguration(error));
    QCOMPARE(savedValue(s.read(s.configPath()), key), text);
}

// Once the program changes an untaken setting itself, the new value replaces the text.
// nroOperacion read from "x" starts at 0 and is incremented to 1.
void ConfigNumbersTest::settingNotTaken_changedHere_writesTheNewValue() {
    Setup s;
    s.write(s.configPath(), wrap(item("mesesEnLog", "-3") + item("nroOperacion", "x")));
    global state(s.locations, s.clock);
    QCOMPARE(s.load(state), ConfigLoad::Read);
    state.mesesEnLog = 6;
    ++state.nroOperacion;
    errorControl error;
    QVERIFY(state.saveConfiguration(error));
    QCOMPARE(savedValue(s.read(s.configPath()), QStringLiteral("mesesEnLog")), u"6"_qs);
    QCOMPARE(savedValue(s.read(s.configPath()), QStringLiteral("nroOperacion")), u"1"_qs);
}

// The file is rewritten between load and save. The save must keep the hand-edited reminder and
// rule while the months set in memory win.
void ConfigNumbersTest::fileChangedOnDisk_keepsTheHandEdit() {
    Setup s;
    const QByteArray settings = item("opcionRecordatorio", "0") + item("mesesEnLog", "6");
    s.write(s.configPath(), wrap(settings + R"(<RULE action="1"/>)"));
    global state(s.locations, s.clock);
    QCOMPARE(s.load(state), ConfigLoad::Read);

    // A hand edit while the window is open: a reminder and a rule of its own.
    s.write(s.configPath(), wrap(item("opcionRecordatorio", "1") + item("mesesEnLog", "6") +
                                 R"(<RULE action="4"><CONDITION type="0" mask="*.tmp"/></RULE>)"
                                 R"(<RULE action="1"/>)"));
    // Then the settings dialog changes the months and saves.
    state.mesesEnLog = 12;
    errorControl error;
    QVERIFY2(state.saveConfiguration(error), qPrintable(error.message));

    const QByteArray saved = s.read(s.configPath());
    QCOMPARE(savedValue(saved, QStringLiteral("opcionRecordatorio")), u"1"_qs);
    QCOMPARE(savedValue(saved, QStringLiteral("mesesEnLog")), u"12"_qs);
    QVERIFY2(saved.contains(R"(mask="*.tmp")"), saved.constData());
    // The state holds what the file holds, so the window shows the hand edit too.
    QCOMPARE(state.opcionRecordatorio, reminder::EveryDay);
    // Taking the hand-edited reminder also schedules it, so nextReminder is set.
    QVERIFY(state.nextReminder > 0);
    // Both rules now in the file are in the state too, with the hand-added Delete rule first.
    QCOMPARE(state.rules.size(), std::size_t(2));
    QCOMPARE(state.rules.front()->action, actions::Delete);

    // The next save without another change on disk writes the same again.
    QVERIFY(state.saveConfiguration(error));
    // The merge has nothing new to take from disk, so the bytes are identical.
    QCOMPARE(s.read(s.configPath()), saved);
}

// A cleaning run changes the run number and ignore list in memory while the file gains a setting,
// a rule and an ignored name. The save merges: 3 becomes 4, OLD.TXT is dropped, and NEW.TXT sits
// beside KEEP.ME.
void ConfigNumbersTest::fileChangedOnDisk_cleaningRunKeepsTheHandEdit() {
    Setup s;
    s.write(s.configPath(),
            wrap(item("nroOperacion", "3") + R"(<RULE action="1"/><IGNORE file="OLD.TXT"/>)"));
    global state(s.locations, s.clock);
    QCOMPARE(s.load(state), ConfigLoad::Read);

    s.write(s.configPath(),
            wrap(item("nroOperacion", "3") + item("bigFileChoice", "2") +
                 R"(<RULE action="3"><CONDITION type="0" mask="*.log"/></RULE>)"
                 R"(<RULE action="1"/><IGNORE file="OLD.TXT"/><IGNORE file="KEEP.ME"/>)"));
    // What a cleaning run changes: the run number and the ignore list.
    ++state.nroOperacion;
    state.ignoreList = QStringList{QStringLiteral("NEW.TXT")};
    errorControl error;
    QVERIFY2(state.saveConfiguration(error), qPrintable(error.message));

    const QByteArray saved = s.read(s.configPath());
    QCOMPARE(savedValue(saved, QStringLiteral("nroOperacion")), u"4"_qs);
    QCOMPARE(savedValue(saved, QStringLiteral("bigFileChoice")), u"2"_qs);
    QVERIFY2(saved.contains(R"(mask="*.log")"), saved.constData());
    QVERIFY2(saved.contains(R"(file="NEW.TXT")"), saved.constData());
    QVERIFY2(saved.contains(R"(file="KEEP.ME")"), saved.constData());
    QVERIFY2(!saved.contains(R"(file="OLD.TXT")"), saved.constData());
}

// Both sides add a rule at the top of the list. The saved file must hold three rules, with the
// in-memory rule before the one added on disk.
void ConfigNumbersTest::fileChangedOnDisk_rulesChangedOnBothSidesAreAllKept() {
    Setup s;
    s.write(s.configPath(), wrap(R"(<RULE action="1"/>)"));
    global state(s.locations, s.clock);
    QCOMPARE(s.load(state), ConfigLoad::Read);

    s.write(s.configPath(), wrap(R"(<RULE action="4"><CONDITION type="0" mask="*.tmp"/></RULE>)"
                                 R"(<RULE action="1"/>)"));
    // The rule list adds a rule of its own at the top.
    auto made = std::make_unique<rule>();
    made->action = actions::Recycle;
    ruleCondition& condition = made->addCondition();
    condition.mask = QStringLiteral("*.bak");
    state.rules.insert(state.rules.begin(), std::move(made));
    errorControl error;
    QVERIFY2(state.saveConfiguration(error), qPrintable(error.message));

    const QByteArray saved = s.read(s.configPath());
    // mine > 0 also rules out -1, the result when the mask is missing.
    const qsizetype mine = saved.indexOf(R"(mask="*.bak")");
    const qsizetype theirs = saved.indexOf(R"(mask="*.tmp")");
    QVERIFY2(mine > 0 && theirs > mine, saved.constData());
    QCOMPARE(saved.count("<RULE"), 3);
}

// A half-written file on disk cannot be read for merging. The save must then fail, name the file
// in its message, and leave the bytes as they were.
void ConfigNumbersTest::fileChangedOnDisk_unreadable_isNotReplaced() {
    Setup s;
    s.write(s.configPath(), wrap(R"(<RULE action="1"/>)"));
    global state(s.locations, s.clock);
    QCOMPARE(s.load(state), ConfigLoad::Read);

    const QByteArray halfEdited = R"(<HTML><RULE action="4"><CONDITION type="0" mask="*.tmp")";
    s.write(s.configPath(), halfEdited);
    state.mesesEnLog = 12;
    errorControl error;
    QVERIFY(!state.saveConfiguration(error));
    QVERIFY2(error.message.contains(s.configPath()), qPrintable(error.message));
    QCOMPARE(s.read(s.configPath()), halfEdited);
}

QTEST_GUILESS_MAIN(ConfigNumbersTest)
#include "test_configfile_numbers.moc"
