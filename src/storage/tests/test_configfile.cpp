/*
 * Tests how `global` saves its configuration file and loads it again, run against a fresh
 * temporary folder for each test. `Setup` builds a data folder, a documents path, a clock that
 * stands still and scripted prompts. Most tests write raw bytes as the configuration, load them
 * into a fresh `global`, check its fields, then save and compare the file's bytes, so both what is
 * read and what is written back are tested. Loading also reads the log file, so `Setup::load`
 * creates an empty log first to keep its message out of the prompts. Tests that change the working
 * directory restore it before their checks, because a failed check returns from the test slot.
 */
#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"
#include "scriptedprompts.h"
#include "storage/global.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace moravel;
using moravel::testing::ScriptedPrompts;

namespace {

// A data folder and a documents folder of their own, a clock standing still, scripted answers.
struct Setup {
    // Deleted with its contents when the `Setup` goes out of scope, so no test sees another's
    // files.
    QTemporaryDir root;
    FixedLocations locations;
    // `load_setsNextReminder` relies on this being a Sunday: a weekly Monday reminder must then
    // fall on the following day.
    FixedClock clock{QDateTime(QDate(2024, 6, 9), QTime(10, 0))}; // a Sunday
    // Keeps the messages that the code under test shows; several tests require it to stay empty or
    // to hold one exact text.
    ScriptedPrompts prompts;

    Setup() {
        // The data folder sits two levels below the root. Tests that switch the working directory
        // to the root can then place stray files there, and check that its listing is still just
        // "data".
        locations.data = root.filePath(QStringLiteral("data/Moravel"));
        locations.documents = root.filePath(QStringLiteral("Documents"));
        // Only the data folder is created up front. The documents folder is left missing, which
        // the first-run tests depend on.
        QDir().mkpath(locations.data);
    }
    // Builds paths by plain joining, so an empty or relative `locations.data` gives an empty or
    // relative path here too.
    QString dataFile(const QString& name) const { return locations.data + u'/' + name; }
    QString configPath() const { return dataFile(QStringLiteral("cfg.mvk")); }
    QString logPath() const { return dataFile(QStringLiteral("MVL.log")); }
    // Replaces the whole configuration file; nothing of an earlier one survives.
    void writeConfig(const QByteArray& bytes) const { write(configPath(), bytes); }
    // QVERIFY and QCOMPARE inside this helper return only from the helper. A failure is still
    // recorded, but the calling test goes on.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Comparing the count written with the size catches a short write, which would otherwise
        // leave a cut-off file.
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // A missing or unreadable file reads as an empty array, so a comparison against empty bytes
    // cannot tell the two apart.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Loads into a fresh state; an empty log file spares every load the missing-log message.
    ConfigLoad load(global& state, errorControl& error) {
        // Only a missing log is created; an existing one keeps its content.
        if (!QFileInfo::exists(logPath())) {
            write(logPath(), {});
        }
        // The load goes through the scripted prompts, so any message it shows is caught in
        // `prompts.messages`.
        return state.loadConfiguration(error, prompts);
    }
};

// No line breaks are added, so the reader must cope with elements written with no whitespace
// between them.
QByteArray wrap(const QByteArray& body) {
    return "<HTML>" + body + "</HTML>";
}

// The value that the file written by a save holds for `key`.
QString savedValue(const QByteArray& file, const QString& key) {
    // Decodes the whole file as UTF-8 before searching, so the value comes back as text rather
    // than bytes.
    const QString text = QString::fromUtf8(file);
    // Matches only `name` written before `value`, in the exact spacing the writer uses;
    // hand-written orderings are not found.
    const QString start = QStringLiteral("<ITEM name=\"%1\" value=\"").arg(key);
    // Takes the first match only, so when a file repeats a key, later items are never looked at.
    const qsizetype at = text.indexOf(start);
    if (at < 0) {
        // A marker that cannot collide with any value the writer produces, so a missing item fails
        // the comparison visibly.
        return QStringLiteral("<absent>");
    }
    const qsizetype from = at + start.size();
    // Runs to the next double quote. For `<ITEM name="mesesEnLog" value="6"/>`, `from` points just
    // after `value="` and the result is "6".
    return text.mid(from, text.indexOf(u'"', from) - from);
}

} // namespace

// The slots run in the order they are declared here. Each `_data` slot supplies the rows for the
// slot of the same name without the suffix.
class ConfigFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // These tests save a state built in memory and look at the bytes written, or at what a later
    // load makes of them.
    void save_writesExactBytes();
    void save_thenLoad_givesTheSameState();
    void loadThenSave_keepsEachKindsByte_data();
    void loadThenSave_keepsEachKindsByte();
    void save_keepsAwkwardTextsExactly_data();
    void save_keepsAwkwardTextsExactly();
    void save_upperCasesIgnoreEntriesInAsciiOnly();
    void save_dropsFolderOfRulesThatDoNotMove();
    void save_refusesTextXmlCannotHold_keepsOldFile();
    void save_skipsIgnoreEntryXmlCannotHold();
    void save_failsWithoutDataFolder();
    void save_failure_keepsOldFileAndState();

    // These tests write configuration files by hand and check what a load makes of them.
    void load_onlyRootElement_keepsDefaultsAndAddsArchiveRule();
    void load_itemValues_data();
    void load_itemValues();
    void load_missingUniqueId_getsNewIdThatReachesTheNextSave();
    void load_rulesAndConditions();
    void load_ignoreEntries();
    void load_findsElementsAtAnyDepthUnderAnyRoot();
    void load_readsLogAndReportsItsFailure();
    void load_setsNextReminder();
    void load_noFile_returns2_andReadsNothing();
    void load_brokenFile_returns1_appliesNothing_leavesFileAlone();
    void load_failedDataFolderLookup_touchesNothing_data();
    void load_failedDataFolderLookup_touchesNothing();
    void load_createsDataFolderAndMissingParents();
    void load_dataFolderCannotBeCreated();

    // These tests cover an old `cfg.xml` in the data folder and how it turns into `cfg.mvk`.
    void migration_onlyOldFile_becomesTheConfiguration();
    void migration_bothFiles_oldOneArrivesBesideAndTheNewOneIsRead();
    void migration_failedCopy_keepsTheOldFile();

    // These tests cover `createDefaultConfiguration`, which writes the files of a first start.
    void firstRun_writesDefaultsLogAndArchiveFolder();
    void firstRun_keepsAnExistingLog();
    void firstRun_withoutDocumentsFolder_writesNothing_data();
    void firstRun_withoutDocumentsFolder_writesNothing();
    void firstRun_withoutDataFolder_reportsIt();
};

// Pins the file format byte for byte. Each condition type writes only its own field: mask for 0,
// size for 1, time for 2 and 3, and nothing for 4. Only a move rule writes its folder. A rule with
// no action chosen is written as 255, and ignore entries are upper-cased.
void ConfigFileTest::save_writesExactBytes() {
    Setup setup;
    global state(setup.locations, setup.clock);
    state.reglaCreacionCarpeta = datefolder::MmDdYy;
    state.rutaRepositorio = QStringLiteral("/home/ana/Documents/My Desktop Files");
    state.opcionRecordatorio = reminder::EveryMonday;
    state.mesesEnLog = 6;
    // A negative counter must be written with its sign, as "-3".
    state.nroOperacion = -3;
    state.iniciarConWindows = true;
    state.includeFolders = false;
    state.shortcutChoice = 1;
    // 255 is the largest value a one-byte choice holds; it must come out unchanged, not as -1.
    state.folderChoice = 255;
    state.bigFileChoice = 2;
    state.chkForUpdates = true;
    state.uniqueId = 123456789;
    rule& move = state.newRule();
    move.action = actions::MoveToFolder;
    move.folder = QStringLiteral("/home/ana/Pictures");
    move.addCondition().mask = QStringLiteral("*.jpg");
    ruleCondition& size = move.addCondition();
    size.type = conditions::SizeAbove;
    size.size = 10;
    // Set on a size condition so that the expected bytes show a mask is not written for this type.
    size.mask = QStringLiteral("not written");
    ruleCondition& modified = move.addCondition();
    modified.type = conditions::ModifiedBefore;
    modified.time = 30;
    ruleCondition& accessed = move.addCondition();
    accessed.type = conditions::AccessedBefore;
    accessed.time = 7;
    ruleCondition& folder = move.addCondition();
    folder.type = conditions::IsFolder;
    // Set on a folder condition so that the expected bytes show that type writes no size.
    folder.size = 99;
    rule& archive = state.newRule();
    archive.action = actions::Archive;
    // Set on an archive rule so that the expected bytes show its folder is dropped.
    archive.folder = QStringLiteral("/not/written");
    // Left with the action a new rule starts with, which the save writes as action 255.
    state.newRule(); // action not chosen yet
    state.addIgnored(QStringLiteral("NOTES.TXT"));
    // Stored as given; only the written file holds the upper-cased "REPORT.DOC".
    state.addIgnored(QStringLiteral("Report.doc"));

    errorControl error;
    QVERIFY2(state.saveConfiguration(error), qPrintable(error.message));

    // Two spaces indent each top-level element and four indent a condition. Every element without
    // children closes itself, and the file ends in a line break.
    const QByteArray expected = "<HTML>\n"
                                "  <ITEM name=\"reglaCreacionCarpeta\" value=\"1\"/>\n"
                                "  <ITEM name=\"rutaRepositorio\" "
                                "value=\"/home/ana/Documents/My Desktop Files\"/>\n"
                                "  <ITEM name=\"opcionRecordatorio\" value=\"2\"/>\n"
                                "  <ITEM name=\"mesesEnLog\" value=\"6\"/>\n"
                                "  <ITEM name=\"nroOperacion\" value=\"-3\"/>\n"
                                "  <ITEM name=\"iniciarConWindows\" value=\"1\"/>\n"
                                "  <ITEM name=\"includeFolders\" value=\"0\"/>\n"
                                "  <ITEM name=\"shortcutChoice\" value=\"1\"/>\n"
                                "  <ITEM name=\"folderChoice\" value=\"255\"/>\n"
                                "  <ITEM name=\"bigFileChoice\" value=\"2\"/>\n"
                                "  <ITEM name=\"chkForUpdates\" value=\"1\"/>\n"
                                "  <ITEM name=\"uniqueId\" value=\"123456789\"/>\n"
                                "  <RULE action=\"2\" folder=\"/home/ana/Pictures\">\n"
                                "    <CONDITION type=\"0\" mask=\"*.jpg\"/>\n"
                                "    <CONDITION type=\"1\" size=\"10\"/>\n"
                                "    <CONDITION type=\"2\" time=\"30\"/>\n"
                                "    <CONDITION type=\"3\" time=\"7\"/>\n"
                                "    <CONDITION type=\"4\"/>\n"
                                "  </RULE>\n"
                                "  <RULE action=\"1\"/>\n"
                                "  <RULE action=\"255\"/>\n"
                                "  <IGNORE file=\"NOTES.TXT\"/>\n"
                                "  <IGNORE file=\"REPORT.DOC\"/>\n"
                                "</HTML>\n";
    // An exact comparison: a change to attribute order, spacing or line ends in the writer makes
    // this fail.
    QCOMPARE(Setup::read(setup.configPath()), expected);
}

// A file in the writer's own shape, with the given reminder, date folder format and rule.
QByteArray kindsFile(const QByteArray& reminder, const QByteArray& dateFolder,
                     const QByteArray& rule, int run) {
    // The run number is the only value the test changes between load and save. A file loaded with
    // run 5 and saved after one increment must equal the same file built with run 6, so every
    // other byte survived.
    return "<HTML>\n"
           "  <ITEM name=\"reglaCreacionCarpeta\" value=\"" +
           dateFolder +
           "\"/>\n"
           "  <ITEM name=\"rutaRepositorio\" value=\"/srv/archive\"/>\n"
           "  <ITEM name=\"opcionRecordatorio\" value=\"" +
           reminder +
           "\"/>\n"
           "  <ITEM name=\"mesesEnLog\" value=\"6\"/>\n"
           "  <ITEM name=\"nroOperacion\" value=\"" +
           QByteArray::number(run) +
           "\"/>\n"
           "  <ITEM name=\"iniciarConWindows\" value=\"0\"/>\n"
           "  <ITEM name=\"includeFolders\" value=\"0\"/>\n"
           "  <ITEM name=\"shortcutChoice\" value=\"1\"/>\n"
           "  <ITEM name=\"folderChoice\" value=\"1\"/>\n"
           "  <ITEM name=\"bigFileChoice\" value=\"1\"/>\n"
           "  <ITEM name=\"chkForUpdates\" value=\"1\"/>\n"
           "  <ITEM name=\"uniqueId\" value=\"123456789\"/>\n" +
           rule + "</HTML>\n";
}

// Every byte a kind is stored as comes back as it was read, including those a hand-edited file
// holds that name no option or format: the setting acts as its default but keeps its byte.
void ConfigFileTest::loadThenSave_keepsEachKindsByte_data() {
    QTest::addColumn<QByteArray>("reminder");
    QTest::addColumn<QByteArray>("dateFolder");
    QTest::addColumn<QByteArray>("rule");

    const QByteArray archive = "  <RULE action=\"1\"/>\n";
    // 9, 254 and 255 name no reminder option; they must still come back as the same byte.
    for (const char* reminder : {"0", "1", "2", "3", "4", "9", "254", "255"}) {
        QTest::addRow("reminder %s", reminder)
            << QByteArray(reminder) << QByteArray("0") << archive;
    }
    // 7 and 255 name no date folder format and must likewise be written back as read.
    for (const char* format : {"0", "1", "2", "3", "7", "255"}) {
        QTest::addRow("date folder %s", format) << QByteArray("0") << QByteArray(format) << archive;
    }
    // Action 2 is left out here because a move rule also writes a folder; it has its own row
    // below.
    for (const char* action : {"0", "1", "3", "4", "5", "255"}) {
        QTest::addRow("action %s", action) << QByteArray("0") << QByteArray("0")
                                           << "  <RULE action=\"" + QByteArray(action) + "\"/>\n";
    }
    QTest::newRow("action 2") << QByteArray("0") << QByteArray("0")
                              << QByteArray("  <RULE action=\"2\" folder=\"/srv/moved\"/>\n");
    // Each condition is placed inside an action 4 rule, so the rule itself stays the same across
    // rows.
    for (const char* condition :
         {"type=\"0\" mask=\"*.x\"", "type=\"1\" size=\"5\"", "type=\"2\" time=\"3\"",
          "type=\"3\" time=\"4\"", "type=\"4\"", "type=\"255\""}) {
        QTest::addRow("condition %s", condition)
            << QByteArray("0") << QByteArray("0")
            << "  <RULE action=\"4\">\n    <CONDITION " + QByteArray(condition) + "/>\n  </RULE>\n";
    }
}

// Loads a file in the writer's own shape, changes one counter and saves. Any byte the loader
// cannot keep shows up as a difference.
void ConfigFileTest::loadThenSave_keepsEachKindsByte() {
    QFETCH(QByteArray, reminder);
    QFETCH(QByteArray, dateFolder);
    QFETCH(QByteArray, rule);
    Setup setup;
    setup.writeConfig(kindsFile(reminder, dateFolder, rule, 5));
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(setup.load(state, error), ConfigLoad::Read);
    ++state.nroOperacion; // a change, so that the save writes the file
    QVERIFY2(state.saveConfiguration(error), qPrintable(error.message));
    // The expected file has to be built again with run 6, because the save writes the incremented
    // counter.
    QCOMPARE(Setup::read(setup.configPath()), kindsFile(reminder, dateFolder, rule, 6));
}

// Round-trips every setting and rule shape through a save and a load. This includes the largest
// 32-bit size, a time of zero, a broken condition and a rule that asks.
void ConfigFileTest::save_thenLoad_givesTheSameState() {
    Setup setup;
    global saved(setup.locations, setup.clock);
    saved.reglaCreacionCarpeta = datefolder::DdMmYy;
    saved.rutaRepositorio = QStringLiteral("/srv/archive");
    saved.opcionRecordatorio = reminder::FirstOfMonth;
    saved.mesesEnLog = 12;
    saved.nroOperacion = 41;
    saved.iniciarConWindows = false;
    saved.includeFolders = true;
    saved.shortcutChoice = 3;
    saved.folderChoice = 4;
    saved.bigFileChoice = 5;
    saved.chkForUpdates = false;
    saved.uniqueId = 1000000099;
    rule& first = saved.newRule();
    first.action = actions::MoveToFolder;
    first.folder = QStringLiteral("/srv/pictures");
    first.addCondition().mask = QStringLiteral("[a-c]*.P?G");
    ruleCondition& big = first.addCondition();
    big.type = conditions::SizeAbove;
    // The largest value an int holds; it must survive writing as decimal text and parsing again.
    big.size = 2147483647;
    rule& second = saved.newRule();
    second.action = actions::Delete;
    ruleCondition& old = second.addCondition();
    old.type = conditions::AccessedBefore;
    old.time = 0; // the smallest number of days a condition takes
    ruleCondition& broken = second.addCondition();
    // Saved as type 255, which a load turns back into a broken condition.
    broken.type = conditions::Broken;
    // An asking rule has no folder and no conditions, so it is written as a bare element.
    saved.newRule().action = actions::Ask;
    saved.addIgnored(QStringLiteral("A.TXT"));
    saved.addIgnored(QStringLiteral("FOLDER WITH SPACE"));
    errorControl error;
    QVERIFY2(saved.saveConfiguration(error), qPrintable(error.message));

    global loaded(setup.locations, setup.clock);
    QCOMPARE(setup.load(loaded, error), ConfigLoad::Read);
    QCOMPARE(loaded.reglaCreacionCarpeta, saved.reglaCreacionCarpeta);
    QCOMPARE(loaded.rutaRepositorio, saved.rutaRepositorio);
    QCOMPARE(loaded.opcionRecordatorio, saved.opcionRecordatorio);
    QCOMPARE(loaded.mesesEnLog, saved.mesesEnLog);
    QCOMPARE(loaded.nroOperacion, saved.nroOperacion);
    QCOMPARE(loaded.iniciarConWindows, saved.iniciarConWindows);
    QCOMPARE(loaded.includeFolders, saved.includeFolders);
    QCOMPARE(loaded.shortcutChoice, saved.shortcutChoice);
    QCOMPARE(loaded.folderChoice, saved.folderChoice);
    QCOMPARE(loaded.bigFileChoice, saved.bigFileChoice);
    QCOMPARE(loaded.chkForUpdates, saved.chkForUpdates);
    QCOMPARE(loaded.uniqueId, saved.uniqueId);
    // 30 is also what a fresh `global` holds before any load, as
    // `load_noFile_returns2_andReadsNothing` shows.
    QCOMPARE(loaded.versionCode, 30);
    // The entries are already upper-case ASCII, so the upper-casing done by the save leaves them
    // equal.
    QCOMPARE(loaded.ignoreList, saved.ignoreList);
    QCOMPARE(loaded.rules.size(), saved.rules.size());
    // Compared index by index, so the check also requires rules and conditions to load in the
    // order they were saved.
    for (std::size_t i = 0; i < saved.rules.size(); ++i) {
        const rule& a = *saved.rules[i];
        const rule& b = *loaded.rules[i];
        QCOMPARE(b.action, a.action);
        QCOMPARE(b.folder, a.folder);
        QCOMPARE(b.conditions.size(), a.conditions.size());
        for (std::size_t c = 0; c < a.conditions.size(); ++c) {
            QCOMPARE(b.conditions[c]->type, a.conditions[c]->type);
            QCOMPARE(b.conditions[c]->mask, a.conditions[c]->mask);
            QCOMPARE(b.conditions[c]->size, a.conditions[c]->size);
            QCOMPARE(b.conditions[c]->time, a.conditions[c]->time);
        }
    }
    // Loading changes nothing on disk, and saving what was loaded writes the same bytes.
    const QByteArray first_bytes = Setup::read(setup.configPath());
    // The file has rules, so the load adds no fallback rule; saving what was loaded must then
    // reproduce the same file.
    QVERIFY(loaded.saveConfiguration(error));
    QCOMPARE(Setup::read(setup.configPath()), first_bytes);
}

// Each text tests a different escape. Markup characters need entities. Line ends and tabs in an
// attribute become spaces under XML attribute normalization unless written as character
// references. Entity-like text must have its ampersands escaped so it is not expanded on reading.
// Characters beyond the basic plane take surrogate pairs.
void ConfigFileTest::save_keepsAwkwardTextsExactly_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("markup characters") << QStringLiteral("/a/<b> & \"c\" 'd'");
    QTest::newRow("line ends and tab") << QStringLiteral("/a\nb\r\nc\td");
    QTest::newRow("leading and trailing blanks") << QStringLiteral("  /a b  ");
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("/fotos/🐈 résumé 日本");
    QTest::newRow("entity lookalike") << QStringLiteral("/a/&amp;/&#10;");
    QTest::newRow("empty") << QString();
}

void ConfigFileTest::save_keepsAwkwardTextsExactly() {
    QFETCH(QString, text);
    Setup setup;
    global saved(setup.locations, setup.clock);
    saved.rutaRepositorio = text;
    rule& r = saved.newRule();
    r.action = actions::MoveToFolder;
    r.folder = text;
    r.addCondition().mask = text;
    // Upper-cased before adding, because the save upper-cases ignore entries; the loaded list can
    // then be compared with the same text.
    saved.addIgnored(text.toUpper());
    errorControl error;
    QVERIFY2(saved.saveConfiguration(error), qPrintable(error.message));

    global loaded(setup.locations, setup.clock);
    QCOMPARE(setup.load(loaded, error), ConfigLoad::Read);
    QCOMPARE(loaded.rutaRepositorio, text);
    QCOMPARE(loaded.rules.at(0)->folder, text);
    QCOMPARE(loaded.rules.at(0)->conditions.at(0)->mask, text);
    // Loaded entries keep their case, so this holds only if the save left the already upper-cased
    // text as it was.
    QCOMPARE(loaded.ignoreList, QStringList{text.toUpper()});
}

// Only a to z are upper-cased. Full Unicode upper-casing would turn "ß" into "SS" and "ǆ" into
// "Ǆ". The accented letters and both of those must stay as written.
void ConfigFileTest::save_upperCasesIgnoreEntriesInAsciiOnly() {
    Setup setup;
    global state(setup.locations, setup.clock);
    state.addIgnored(QStringLiteral("Report.doc"));
    state.addIgnored(QString::fromUtf8("résumé.txt"));
    state.addIgnored(QString::fromUtf8("straße ǆ.md"));
    errorControl error;
    QVERIFY(state.saveConfiguration(error));
    const QString file = QString::fromUtf8(Setup::read(setup.configPath()));
    QVERIFY(file.contains(QStringLiteral("<IGNORE file=\"REPORT.DOC\"/>")));
    QVERIFY(file.contains(QString::fromUtf8("<IGNORE file=\"RéSUMé.TXT\"/>")));
    QVERIFY(file.contains(QString::fromUtf8("<IGNORE file=\"STRAßE ǆ.MD\"/>")));
    // Memory keeps the entries as they were.
    QCOMPARE(state.ignoreList.at(0), QStringLiteral("Report.doc"));
}

// One rule for every action, each with a folder set. After a round trip only the move rule still
// has one.
void ConfigFileTest::save_dropsFolderOfRulesThatDoNotMove() {
    Setup setup;
    global saved(setup.locations, setup.clock);
    for (ActionKind action :
         {actions::Leave, actions::Archive, actions::MoveToFolder, actions::Recycle,
          actions::Delete, actions::Ask, actions::NotChosen}) {
        rule& r = saved.newRule();
        r.action = action;
        r.folder = QStringLiteral("/somewhere");
    }
    errorControl error;
    QVERIFY(saved.saveConfiguration(error));
    global loaded(setup.locations, setup.clock);
    QCOMPARE(setup.load(loaded, error), ConfigLoad::Read);
    // None of the seven is dropped, not even the rule with no action chosen.
    QCOMPARE(loaded.rules.size(), std::size_t(7));
    for (const auto& r : loaded.rules) {
        QCOMPARE(r->folder,
                 r->action == actions::MoveToFolder ? QStringLiteral("/somewhere") : QString());
    }
}

// The three texts hold a control character, an unpaired high surrogate and the noncharacter
// U+FFFE. XML 1.0 allows none of these in a document. Each is tried in all three places a rule
// text can go. The save must fail with a message and leave the earlier file byte for byte as it
// was.
void ConfigFileTest::save_refusesTextXmlCannotHold_keepsOldFile() {
    Setup setup;
    setup.writeConfig("<HTML/>");
    QString unpaired = QStringLiteral("/a");
    unpaired.append(QChar(0xD800));
    const QStringList unstorable{QStringLiteral("/a\x01z"), unpaired,
                                 QStringLiteral("/a") + QChar(0xFFFE)};
    for (const QString& text : unstorable) {
        // 0 puts the text in the archive folder, 1 in the rule folder and 2 in the condition mask.
        for (int where = 0; where < 3; ++where) {
            // A fresh state for each try, so one failed save cannot affect the next.
            global state(setup.locations, setup.clock);
            rule& r = state.newRule();
            r.action = actions::MoveToFolder;
            r.addCondition().mask = QStringLiteral("*");
            (where == 0   ? state.rutaRepositorio
             : where == 1 ? r.folder
                          : r.conditions[0]->mask) = text;
            errorControl error;
            QVERIFY(!state.saveConfiguration(error));
            QVERIFY2(error.message.contains(QStringLiteral("cannot store")),
                     qPrintable(error.message));
            // The old file is compared after every failed save, so even a partial write is caught.
            QCOMPARE(Setup::read(setup.configPath()), QByteArray("<HTML/>"));
        }
    }
}

// Unlike rule texts, an ignore entry XML cannot hold does not fail the save. Only that entry is
// left out, and the entries around it keep their order.
void ConfigFileTest::save_skipsIgnoreEntryXmlCannotHold() {
    // Linux allows control characters in names; such an item is simply not remembered.
    Setup setup;
    global state(setup.locations, setup.clock);
    state.addIgnored(QStringLiteral("A.TXT"));
    state.addIgnored(QStringLiteral("BELL\x07.TXT"));
    state.addIgnored(QStringLiteral("B.TXT"));
    errorControl error;
    QVERIFY2(state.saveConfiguration(error), qPrintable(error.message));
    global loaded(setup.locations, setup.clock);
    QCOMPARE(setup.load(loaded, error), ConfigLoad::Read);
    QCOMPARE(loaded.ignoreList, QStringList({QStringLiteral("A.TXT"), QStringLiteral("B.TXT")}));
}

// The working directory is switched to the root, so a save that fell back to a relative path would
// leave a file there. The listing must show only "data".
void ConfigFileTest::save_failsWithoutDataFolder() {
    Setup setup;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(setup.root.path()));
    // An empty data path is how a failed folder lookup shows up.
    setup.locations.data.clear();
    global state(setup.locations, setup.clock);
    errorControl error;
    const bool saved = state.saveConfiguration(error);
    const QStringList left =
        QDir(setup.root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    // Restored before any check, since a failed check returns from the slot and would otherwise
    // leave the working directory changed.
    QDir::setCurrent(previous);
    QVERIFY(!saved);
    QCOMPARE(error.message, QStringLiteral("No Data Folder found."));
    QCOMPARE(left, QStringList{QStringLiteral("data")});
}

// The state is saved after its data folder is removed. The folder must not be recreated, and the
// fields set in memory must stay as they were.
void ConfigFileTest::save_failure_keepsOldFileAndState() {
    // The data folder is gone: the save fails with the system's reason and changes nothing.
    Setup setup;
    global state(setup.locations, setup.clock);
    state.uniqueId = 7;
    state.addIgnored(QStringLiteral("x"));
    QVERIFY(QDir(setup.locations.data).removeRecursively());
    errorControl error;
    QVERIFY(!state.saveConfiguration(error));
    QVERIFY(!error.message.isEmpty());
    QVERIFY(!QFileInfo::exists(setup.locations.data));
    QCOMPARE(state.uniqueId, 7);
    QCOMPARE(state.ignoreList, QStringList{QStringLiteral("x")});
}

// A file with nothing but a root element. Every field keeps its default, and a new id is made in
// the range 100 to 1000000099. One archive rule with no conditions is added because the file has
// none. The file itself is not rewritten by the load.
void ConfigFileTest::load_onlyRootElement_keepsDefaultsAndAddsArchiveRule() {
    Setup setup;
    setup.writeConfig("<HTML/>");
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(setup.load(state, error), ConfigLoad::Read);
    QCOMPARE(state.versionCode, 30);
    QCOMPARE(state.chkForUpdates, true);
    QCOMPARE(state.reglaCreacionCarpeta, datefolder::YyMmDd);
    QCOMPARE(state.rutaRepositorio, QString());
    QCOMPARE(state.opcionRecordatorio, reminder::Never);
    QCOMPARE(state.mesesEnLog, 0);
    QCOMPARE(state.nroOperacion, 0);
    QCOMPARE(state.iniciarConWindows, false);
    QCOMPARE(state.includeFolders, false);
    QCOMPARE(state.shortcutChoice, 0);
    QCOMPARE(state.folderChoice, 0);
    QCOMPARE(state.bigFileChoice, 0);
    // Stays 0 because the default reminder option, Never, leaves this value alone.
    QCOMPARE(state.nextReminder, 0.0);
    QVERIFY(state.uniqueId >= 100 && state.uniqueId <= 1000000099);
    QCOMPARE(state.rules.size(), std::size_t(1));
    QCOMPARE(state.rules[0]->action, actions::Archive);
    QVERIFY(state.rules[0]->conditions.empty());
    QVERIFY(state.ignoreList.isEmpty());
    QCOMPARE(Setup::read(setup.configPath()), QByteArray("<HTML/>"));

    // The fallback rule reaches the file at the next save.
    QVERIFY(state.saveConfiguration(error));
    QVERIFY(Setup::read(setup.configPath()).contains("<RULE action=\"1\"/>"));
}

// Each row loads one set of items, saves, and reads the value the file then holds for the key.
// One-byte settings keep the low byte of the number read. Booleans are true when that low byte is
// not zero. 32-bit settings keep a value only when it fits. A value that cannot be taken is
// written back as it was read.
void ConfigFileTest::load_itemValues_data() {
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("saved"); // the value the next save writes for the key

    const auto item = [](const char* name, const char* value) {
        return QByteArray("<ITEM name=\"") + name + "\" value=\"" + value + "\"/>";
    };
    // 257 is 256 plus 1, so the low byte is 1.
    QTest::newRow("8 bits: low byte kept")
        << item("opcionRecordatorio", "257") << QStringLiteral("opcionRecordatorio") << "1";
    // -1 in two's complement has a low byte of 255.
    QTest::newRow("8 bits: negative")
        << item("reglaCreacionCarpeta", "-1") << QStringLiteral("reglaCreacionCarpeta") << "255";
    QTest::newRow("8 bits: choice carried")
        << item("bigFileChoice", "77") << QStringLiteral("bigFileChoice") << "77";
    QTest::newRow("boolean 2 is true")
        << item("includeFolders", "2") << QStringLiteral("includeFolders") << "1";
    // 256 is 0x100, whose low byte is 0, so the setting reads as false.
    QTest::newRow("boolean 256 is false: low byte 0")
        << item("iniciarConWindows", "256") << QStringLiteral("iniciarConWindows") << "0";
    QTest::newRow("boolean 0 turns updates off")
        << item("chkForUpdates", "0") << QStringLiteral("chkForUpdates") << "0";
    QTest::newRow("32 bits: largest")
        << item("nroOperacion", "2147483647") << QStringLiteral("nroOperacion") << "2147483647";
    QTest::newRow("32 bits: negative")
        << item("mesesEnLog", "-12") << QStringLiteral("mesesEnLog") << "-12";
    // 2147483648 is one more than the largest int. The field keeps its value and the text goes
    // back unchanged.
    QTest::newRow("32 bits: too large keeps the field")
        << item("nroOperacion", "2147483648") << QStringLiteral("nroOperacion") << "2147483648";
    // A value the setting cannot take leaves the field as it was and goes back as it was read.
    QTest::newRow("not a number keeps the field")
        << item("mesesEnLog", "six") << QStringLiteral("mesesEnLog") << "six";
    QTest::newRow("not a number keeps the update default")
        << item("chkForUpdates", "yes") << QStringLiteral("chkForUpdates") << "yes";
    QTest::newRow("fraction keeps the field")
        << item("mesesEnLog", "6.5") << QStringLiteral("mesesEnLog") << "6.5";
    QTest::newRow("missing value keeps the field")
        << QByteArray("<ITEM name=\"mesesEnLog\"/>") << QStringLiteral("mesesEnLog") << "-";
    // The later, broken item does not undo the value the earlier one set.
    QTest::newRow("broken duplicate keeps the value taken before it")
        << item("mesesEnLog", "3") + item("mesesEnLog", "x") << QStringLiteral("mesesEnLog") << "3";
    QTest::newRow("missing value keeps the archive folder")
        << QByteArray("<ITEM name=\"rutaRepositorio\" value=\"/a\"/>"
                      "<ITEM name=\"rutaRepositorio\"/>")
        << QStringLiteral("rutaRepositorio") << "/a";
    QTest::newRow("archive folder taken as text")
        << item("rutaRepositorio", " 12 ") << QStringLiteral("rutaRepositorio") << " 12 ";
    QTest::newRow("empty archive folder")
        << item("rutaRepositorio", "") << QStringLiteral("rutaRepositorio") << "";
    // Item names are compared with case, so this item is ignored and the default 0 is written.
    QTest::newRow("name differing in case is ignored")
        << item("MesesEnLog", "6") << QStringLiteral("mesesEnLog") << "0";
    QTest::newRow("unknown name is ignored")
        << item("colour", "6") << QStringLiteral("mesesEnLog") << "0";
    QTest::newRow("missing name is ignored")
        << QByteArray("<ITEM value=\"6\"/>") << QStringLiteral("mesesEnLog") << "0";
    QTest::newRow("last one wins")
        << item("mesesEnLog", "3") + item("mesesEnLog", "9") << QStringLiteral("mesesEnLog") << "9";
    // On reading, attribute order does not matter, even though the save always writes `name`
    // first.
    QTest::newRow("value before name") << QByteArray("<ITEM value=\"4\" name=\"mesesEnLog\"/>")
                                       << QStringLiteral("mesesEnLog") << "4";
    // Text and child elements inside an item are ignored; only its attributes count.
    QTest::newRow("item with content and children")
        << QByteArray("<ITEM name=\"mesesEnLog\" value=\"5\">text<x/></ITEM>")
        << QStringLiteral("mesesEnLog") << "5";
}

// Only the first item with the key in the saved file is compared, as `savedValue` finds it.
void ConfigFileTest::load_itemValues() {
    QFETCH(QByteArray, items);
    QFETCH(QString, key);
    QFETCH(QString, saved);
    Setup setup;
    setup.writeConfig(wrap(items));
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(setup.load(state, error), ConfigLoad::Read);
    QVERIFY2(state.saveConfiguration(error), qPrintable(error.message));
    QCOMPARE(savedValue(Setup::read(setup.configPath()), key), saved);
}

// No id, an id of 0 and an id that is not a number all give a fresh id in the same range. The load
// does not write it, but the next save does.
void ConfigFileTest::load_missingUniqueId_getsNewIdThatReachesTheNextSave() {
    for (const QByteArray& items :
         {QByteArray(), QByteArray("<ITEM name=\"uniqueId\" value=\"0\"/>"),
          QByteArray("<ITEM name=\"uniqueId\" value=\"none\"/>")}) {
        Setup setup;
        setup.writeConfig(wrap(items));
        global state(setup.locations, setup.clock);
        errorControl error;
        QCOMPARE(setup.load(state, error), ConfigLoad::Read);
        QVERIFY(state.uniqueId >= 100 && state.uniqueId <= 1000000099);
        QCOMPARE(Setup::read(setup.configPath()), wrap(items)); // not saved by the load
        QVERIFY(state.saveConfiguration(error));
        QCOMPARE(savedValue(Setup::read(setup.configPath()), QStringLiteral("uniqueId")),
                 QString::number(state.uniqueId));
    }
    // A present id is kept, also a negative one.
    Setup setup;
    setup.writeConfig(wrap("<ITEM name=\"uniqueId\" value=\"-5\"/>"));
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(setup.load(state, error), ConfigLoad::Read);
    QCOMPARE(state.uniqueId, -5);
}

// The first rule has nine conditions: the eight CONDITION elements and the OTHER element. The
// comment, the text and the processing instruction are skipped. Missing or unreadable fields take
// a new condition's defaults. A type that is missing, not a number or out of range makes the
// condition broken.
void ConfigFileTest::load_rulesAndConditions() {
    Setup setup;
    setup.writeConfig(wrap(
        // No action: unchosen. Text, comments and instructions between conditions are not
        // conditions; any element is, whatever its name.
        "<RULE folder=\"/kept/in/memory\">\n"
        "  <!-- a comment --> text <?pi x?>\n"
        "  <CONDITION type=\"0\"/>\n"
        "  <CONDITION type=\"1\"/>\n"
        "  <CONDITION type=\"2\" time=\"x\"/>\n"
        "  <CONDITION type=\"3\" time=\"14\" mask=\"ignored\" size=\"5\"/>\n"
        "  <CONDITION type=\"4\" mask=\"*.x\"/>\n"
        "  <OTHER type=\"1\" size=\"3\"/>\n"
        "  <CONDITION/>\n"
        "  <CONDITION type=\"nine\"/>\n"
        "  <CONDITION type=\"260\" size=\"8\"/>\n"
        "</RULE>\n"
        "<RULE action=\"move\"/>\n"
        "<RULE action=\"258\" folder=\"/dest\"/>\n"
        "<RULE action=\"-1\"/>\n"
        // Low bytes 4 (Delete): read as anything but unchosen, every item would be deleted.
        "<RULE action=\"260\"/>\n"
        "<RULE action=\"-252\"/>\n"
        "<RULE action=\"2\" folder=\"/dest\"/>\n"));
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(setup.load(state, error), ConfigLoad::Read);
    QCOMPARE(state.rules.size(), std::size_t(7)); // no fallback rule: the file has rules

    const rule& first = *state.rules[0];
    QCOMPARE(first.action, actions::NotChosen);
    QCOMPARE(first.folder, QStringLiteral("/kept/in/memory"));
    // Nine elements inside the first rule; the comment, text and instruction add none.
    QCOMPARE(first.conditions.size(), std::size_t(9));
    const auto& c = first.conditions;
    QCOMPARE(c[0]->type, conditions::NameMask);
    // A name condition with no mask gets "*.*".
    QCOMPARE(c[0]->mask, QStringLiteral("*.*"));
    QCOMPARE(c[1]->type, conditions::SizeAbove);
    QCOMPARE(c[1]->size, 0);
    QCOMPARE(c[2]->type, conditions::ModifiedBefore);
    // The time "x" is not a number, so it stays at 0.
    QCOMPARE(c[2]->time, 0);
    QCOMPARE(c[3]->type, conditions::AccessedBefore);
    QCOMPARE(c[3]->time, 14);
    QCOMPARE(c[3]->mask, QString()); // what a new condition holds
    QCOMPARE(c[3]->size, 0);
    QCOMPARE(c[4]->type, conditions::IsFolder);
    QCOMPARE(c[4]->mask, QString());
    QCOMPARE(c[5]->type, conditions::SizeAbove);
    QCOMPARE(c[5]->size, 3);
    QCOMPARE(c[6]->type, conditions::Broken);
    QCOMPARE(c[7]->type, conditions::Broken);
    // 260 is 256 plus 4, but types are not cut to their low byte.
    QCOMPARE(c[8]->type, conditions::Broken); // not its low byte, 4 (is folder)
    QCOMPARE(c[8]->size, 0);

    // Rules 1 to 5 carry "move", 258, -1, 260 and -252. 258 has low byte 2 (move), and both 260
    // and -252 have low byte 4. All the same they load as unchosen, so an action is never taken
    // from the low byte.
    for (const std::size_t unchosen : {1, 2, 3, 4, 5}) {
        QCOMPARE(state.rules[unchosen]->action, actions::NotChosen);
    }
    QCOMPARE(state.rules[6]->action, actions::MoveToFolder);
    QCOMPARE(state.rules[6]->folder, QStringLiteral("/dest"));

    // Broken rules and conditions stay in the file.
    QVERIFY(state.saveConfiguration(error));
    const QByteArray saved = Setup::read(setup.configPath());
    // The rule with no action is written as 255 and keeps its conditions. The three broken
    // conditions are written as type 255.
    QVERIFY(saved.contains("<RULE action=\"255\">\n"));
    QCOMPARE(saved.count("<CONDITION type=\"255\"/>"), 3);
    // Its folder is dropped at save because the rule does not move items.
    QVERIFY(!saved.contains("/kept/in/memory"));
}

// Entries load with their case as written, and child text is ignored. The element with no
// attributes, the one with only `name` and the one with an empty `file` give a single empty entry
// between the two named ones.
void ConfigFileTest::load_ignoreEntries() {
    Setup setup;
    setup.writeConfig(wrap("<IGNORE file=\"Mixed Case.txt\"/>"
                           "<IGNORE/>"
                           "<IGNORE name=\"x\"/>"
                           "<IGNORE file=\"\"/>"
                           "<IGNORE file=\"B\">child text</IGNORE>"));
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(setup.load(state, error), ConfigLoad::Read);
    QCOMPARE(state.ignoreList,
             QStringList({QStringLiteral("Mixed Case.txt"), QString(), QStringLiteral("B")}));
}

// An XML declaration, a comment and a root of any name are accepted. Elements are found at any
// depth, and rules keep document order: the nested action 4 loads before the later action 3.
void ConfigFileTest::load_findsElementsAtAnyDepthUnderAnyRoot() {
    Setup setup;
    setup.writeConfig("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!-- hand edited -->\n"
                      "<settings><group><ITEM name=\"mesesEnLog\" value=\"3\"/>"
                      "<deeper><RULE action=\"4\"/><IGNORE file=\"A\"/></deeper></group>"
                      "<RULE action=\"3\"/></settings>");
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(setup.load(state, error), ConfigLoad::Read);
    QCOMPARE(state.mesesEnLog, 3);
    QCOMPARE(state.rules.size(), std::size_t(2));
    QCOMPARE(state.rules[0]->action, actions::Delete);
    QCOMPARE(state.rules[1]->action, actions::Recycle);
    QCOMPARE(state.ignoreList, QStringList{QStringLiteral("A")});
}

void ConfigFileTest::load_readsLogAndReportsItsFailure() {
    Setup setup;
    {
        // The writer's scope ends before the load, so the log it wrote is closed and complete on
        // disk first.
        global writer(setup.locations, setup.clock);
        writer.logAction("a.txt", QStringLiteral("/archive"), actions::Archive);
        writer.logAction("b.txt", QString(), actions::Delete);
        errorControl error;
        QVERIFY2(writer.writeLog(error), qPrintable(error.message));
    }
    setup.writeConfig("<HTML/>");
    global state(setup.locations, setup.clock);
    errorControl error;
    // `loadConfiguration` is called directly here, and again below, so that no empty log is made:
    // the second load must find the log missing.
    QCOMPARE(state.loadConfiguration(error, setup.prompts), ConfigLoad::Read);
    QCOMPARE(state.logLines.size(), std::size_t(2));
    QVERIFY(setup.prompts.messages.isEmpty());

    // Without a log the load still succeeds, after telling why the log is missing.
    QVERIFY(QFile::remove(setup.logPath()));
    global again(setup.locations, setup.clock);
    QCOMPARE(again.loadConfiguration(error, setup.prompts), ConfigLoad::Read);
    // The load still returns Read, and reports the missing log through the prompts rather than as
    // an error.
    QCOMPARE(setup.prompts.messages,
             QStringList{QStringLiteral("Error while reading log. Log file not found.")});
    QVERIFY(again.logLines.empty());
}

// The clock stands on a Sunday, so option 2, a reminder every Monday, must set the next reminder
// to the following day.
void ConfigFileTest::load_setsNextReminder() {
    Setup setup;
    setup.writeConfig(wrap("<ITEM name=\"opcionRecordatorio\" value=\"2\"/>"));
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(setup.load(state, error), ConfigLoad::Read);
    QCOMPARE(state.nextReminder, toDateTimeValue(QDate(2024, 6, 10)));

    // Never leaves whatever value was there.
    setup.writeConfig(wrap("<ITEM name=\"opcionRecordatorio\" value=\"0\"/>"));
    global never(setup.locations, setup.clock);
    // Any value will do, as long as the option Never must leave it untouched.
    never.nextReminder = 5.5;
    QCOMPARE(setup.load(never, error), ConfigLoad::Read);
    QCOMPARE(never.nextReminder, 5.5);
}

// With no configuration file the load returns early. It reads no log, adds no fallback rule and
// creates no file.
void ConfigFileTest::load_noFile_returns2_andReadsNothing() {
    Setup setup;
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(state.loadConfiguration(error, setup.prompts), ConfigLoad::NoFileYet);
    QVERIFY(setup.prompts.messages.isEmpty()); // the log is not read
    QVERIFY(state.rules.empty());
    QCOMPARE(state.versionCode, 30);
    QCOMPARE(state.chkForUpdates, true);
    QVERIFY(!QFileInfo::exists(setup.configPath()));
}

// The RULE element is never closed, so parsing stops at the closing root. No part of the file is
// applied, not even the item before the error, and no new id is made.
void ConfigFileTest::load_brokenFile_returns1_appliesNothing_leavesFileAlone() {
    Setup setup;
    const QByteArray broken = "<HTML>\n"
                              "  <ITEM name=\"mesesEnLog\" value=\"3\"/>\n"
                              "  <RULE action=\"1\">\n"
                              "  <IGNORE file=\"A\"/>\n"
                              "</HTML>\n";
    setup.writeConfig(broken);
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(state.loadConfiguration(error, setup.prompts), ConfigLoad::Failed);
    // The offending line, then where and why, then which file.
    QVERIFY2(error.message.startsWith(QStringLiteral("Error al abrir archivo XML</HTML>: ")),
             qPrintable(error.message));
    QVERIFY2(error.message.endsWith(QStringLiteral("(line 5, column 7) in \"") +
                                    setup.configPath() + u'"'),
             qPrintable(error.message));
    QCOMPARE(state.mesesEnLog, 0);
    QVERIFY(state.rules.empty());
    QVERIFY(state.ignoreList.isEmpty());
    QCOMPARE(state.uniqueId, 0);
    QVERIFY(setup.prompts.messages.isEmpty()); // the log is not read
    QCOMPARE(Setup::read(setup.configPath()), broken);
}

// An empty data path and a relative one must both be refused.
void ConfigFileTest::load_failedDataFolderLookup_touchesNothing_data() {
    QTest::addColumn<QString>("dataFolder");
    QTest::newRow("failed lookup") << QString();
    QTest::newRow("relative path") << QStringLiteral("data/Moravel");
}

void ConfigFileTest::load_failedDataFolderLookup_touchesNothing() {
    QFETCH(QString, dataFolder);
    Setup setup;
    // Configurations reachable from the working directory must not be taken for ours.
    Setup::write(setup.root.filePath(QStringLiteral("cfg.mvk")), "<HTML/>");
    const QString ours = setup.configPath();
    Setup::write(ours, "<HTML/>");
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(setup.root.path()));
    setup.locations.data = dataFolder;
    global state(setup.locations, setup.clock);
    errorControl error;
    const ConfigLoad result = state.loadConfiguration(error, setup.prompts);
    errorControl saveError;
    // The save is tried right after the failed load, to show it is refused for the same reason.
    const bool saved = state.saveConfiguration(saveError);
    const QStringList left =
        QDir(setup.root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    // Restored before the checks, as in `save_failsWithoutDataFolder`.
    QDir::setCurrent(previous);
    QCOMPARE(result, ConfigLoad::Failed);
    QCOMPARE(error.message, QStringLiteral("No Data Folder found."));
    QVERIFY(!saved);
    QCOMPARE(saveError.message, QStringLiteral("No Data Folder found."));
    QVERIFY(state.rules.empty());
    // The decoy is still there and nothing else was created in the root.
    QCOMPARE(left, QStringList({QStringLiteral("cfg.mvk"), QStringLiteral("data")}));
    QCOMPARE(Setup::read(ours), QByteArray("<HTML/>"));
}

// Three missing levels must be created, and the checked intermediate folder must have mode 0700.
void ConfigFileTest::load_createsDataFolderAndMissingParents() {
    Setup setup;
    setup.locations.data = setup.root.filePath(QStringLiteral("home/.local/share/Moravel"));
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(state.loadConfiguration(error, setup.prompts), ConfigLoad::NoFileYet);
    QVERIFY(QFileInfo(setup.locations.data).isDir());
    // Zeroed so that a failed call cannot leave stale bits to compare.
    struct stat status {};
    QCOMPARE(
        ::stat(QFile::encodeName(setup.root.filePath(QStringLiteral("home/.local"))).constData(),
               &status),
        0);
    // Masking with 0777 keeps only the permission bits and drops the file type bits.
    QCOMPARE(status.st_mode & 0777, 0700u);
}

void ConfigFileTest::load_dataFolderCannotBeCreated() {
    Setup setup;
    // A plain file stands where a parent folder would have to go, so the data folder cannot be
    // created under it.
    Setup::write(setup.root.filePath(QStringLiteral("blocker")), "a file");
    setup.locations.data = setup.root.filePath(QStringLiteral("blocker/Moravel"));
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(state.loadConfiguration(error, setup.prompts), ConfigLoad::Failed);
    QVERIFY2(
        error.message.startsWith(QStringLiteral("Fallo creación directorio 20: ")) &&
            error.message.endsWith(QStringLiteral(" (folder \"%1\")").arg(setup.locations.data)),
        qPrintable(error.message)); // ENOTDIR
}

// With only the old `cfg.xml`, its bytes become `cfg.mvk` unchanged and the old file is removed.
void ConfigFileTest::migration_onlyOldFile_becomesTheConfiguration() {
    Setup setup;
    const QByteArray old = wrap("<ITEM name=\"mesesEnLog\" value=\"4\"/>");
    Setup::write(setup.dataFile(QStringLiteral("cfg.xml")), old);
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(setup.load(state, error), ConfigLoad::Read);
    QCOMPARE(state.mesesEnLog, 4);
    QCOMPARE(Setup::read(setup.configPath()), old);
    QVERIFY(!QFileInfo::exists(setup.dataFile(QStringLiteral("cfg.xml"))));
}

// When both exist, the new file is read and left as it was. The old one is moved next to it as
// "cfg (2).mvk", and no message is shown.
void ConfigFileTest::migration_bothFiles_oldOneArrivesBesideAndTheNewOneIsRead() {
    Setup setup;
    const QByteArray old = wrap("<ITEM name=\"mesesEnLog\" value=\"4\"/>");
    const QByteArray current = wrap("<ITEM name=\"mesesEnLog\" value=\"9\"/>");
    Setup::write(setup.dataFile(QStringLiteral("cfg.xml")), old);
    setup.writeConfig(current);
    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(setup.load(state, error), ConfigLoad::Read);
    QCOMPARE(state.mesesEnLog, 9);
    QCOMPARE(Setup::read(setup.configPath()), current);
    QCOMPARE(Setup::read(setup.dataFile(QStringLiteral("cfg (2).mvk"))), old);
    QVERIFY(!QFileInfo::exists(setup.dataFile(QStringLiteral("cfg.xml"))));
    QVERIFY(setup.prompts.messages.isEmpty());
}

void ConfigFileTest::migration_failedCopy_keepsTheOldFile() {
    // "cfg.xml" is a folder here, which the single-file copy refuses: the copy reports its
    // failure and nothing is deleted.
    Setup setup;
    const QString old = setup.dataFile(QStringLiteral("cfg.xml"));
    QVERIFY(QDir().mkdir(old));
    Setup::write(old + QStringLiteral("/inside"), "data");
    global state(setup.locations, setup.clock);
    errorControl error;
    // With nothing copied, no configuration exists, so the load reports no file yet, after one
    // message.
    QCOMPARE(state.loadConfiguration(error, setup.prompts), ConfigLoad::NoFileYet);
    QCOMPARE(setup.prompts.messages.size(), 1);
    QCOMPARE(Setup::read(old + QStringLiteral("/inside")), QByteArray("data"));
    QVERIFY(!QFileInfo::exists(setup.configPath()));
}

// The set-up creates the documents folder and an archive folder in it, an empty log and a
// configuration with first-run defaults. A following load must read all of them without a message.
void ConfigFileTest::firstRun_writesDefaultsLogAndArchiveFolder() {
    Setup setup; // the documents folder does not exist yet
    QVERIFY(createDefaultConfiguration(setup.locations, setup.clock, setup.prompts));
    QVERIFY(setup.prompts.messages.isEmpty());
    const QString archive = setup.locations.documents + QStringLiteral("/My Desktop Files");
    QVERIFY(QFileInfo(archive).isDir());
    QVERIFY(QFileInfo::exists(setup.logPath()));
    QCOMPARE(QFileInfo(setup.logPath()).size(), 0);

    global state(setup.locations, setup.clock);
    errorControl error;
    QCOMPARE(state.loadConfiguration(error, setup.prompts), ConfigLoad::Read);
    QVERIFY(setup.prompts.messages.isEmpty());
    QCOMPARE(state.reglaCreacionCarpeta, datefolder::YyMmDd);
    QCOMPARE(state.rutaRepositorio, archive);
    QCOMPARE(state.opcionRecordatorio, reminder::Never);
    QCOMPARE(state.mesesEnLog, 6);
    QCOMPARE(state.nroOperacion, 0);
    QCOMPARE(state.iniciarConWindows, true);
    QCOMPARE(state.includeFolders, true);
    QCOMPARE(state.shortcutChoice, 1);
    QCOMPARE(state.folderChoice, 1);
    QCOMPARE(state.bigFileChoice, 2);
    QCOMPARE(state.chkForUpdates, true);
    QVERIFY(state.uniqueId >= 100 && state.uniqueId <= 1000000099);
    QCOMPARE(state.rules.size(), std::size_t(1));
    QCOMPARE(state.rules[0]->action, actions::Archive);
    QVERIFY(state.rules[0]->conditions.empty());
    QVERIFY(state.ignoreList.isEmpty());
    QVERIFY(state.logLines.empty());
    // The id was written by the set-up, not made by the load.
    QCOMPARE(savedValue(Setup::read(setup.configPath()), QStringLiteral("uniqueId")),
             QString::number(state.uniqueId));
}

void ConfigFileTest::firstRun_keepsAnExistingLog() {
    Setup setup;
    // A log written before the first run must survive it byte for byte, as must files already in
    // the archive folder.
    const QByteArray log = "1,\"a.txt\",\"/archive\",1,01/02/2024,10:00:00\r\n";
    Setup::write(setup.logPath(), log);
    const QString archive = setup.locations.documents + QStringLiteral("/My Desktop Files");
    QVERIFY(QDir().mkpath(archive));
    Setup::write(archive + QStringLiteral("/kept"), "kept");
    QVERIFY(createDefaultConfiguration(setup.locations, setup.clock, setup.prompts));
    QCOMPARE(Setup::read(setup.logPath()), log);
    QCOMPARE(Setup::read(archive + QStringLiteral("/kept")), QByteArray("kept"));
}

void ConfigFileTest::firstRun_withoutDocumentsFolder_writesNothing_data() {
    QTest::addColumn<QString>("documents");
    QTest::newRow("failed lookup") << QString();
    QTest::newRow("relative path") << QStringLiteral("Documents");
}

// An empty or relative documents path stops the set-up before it writes anything. The root holds
// only "data", and that folder stays empty.
void ConfigFileTest::firstRun_withoutDocumentsFolder_writesNothing() {
    QFETCH(QString, documents);
    Setup setup;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(setup.root.path()));
    setup.locations.documents = documents;
    const bool created = createDefaultConfiguration(setup.locations, setup.clock, setup.prompts);
    const QStringList left =
        QDir(setup.root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    QDir::setCurrent(previous);
    QVERIFY(!created);
    QCOMPARE(setup.prompts.messages, QStringList{QStringLiteral("No Documents Folder found.")});
    QCOMPARE(left, QStringList{QStringLiteral("data")});
    QVERIFY(QDir(setup.locations.data).isEmpty());
}

// The data folder is checked before the documents folder is created, so the documents folder must
// still be missing afterwards.
void ConfigFileTest::firstRun_withoutDataFolder_reportsIt() {
    Setup setup;
    setup.locations.data.clear();
    QVERIFY(!createDefaultConfiguration(setup.locations, setup.clock, setup.prompts));
    QCOMPARE(setup.prompts.messages,
             QStringList{
                 QStringLiteral("Error while writing configuration file: No Data Folder found.")});
    QVERIFY(!QFileInfo::exists(setup.locations.documents));
}

// Builds a main with a non-GUI application object. The moc output is included because the
// `Q_OBJECT` class is defined in this source file.
QTEST_GUILESS_MAIN(ConfigFileTest)
#include "test_configfile.moc"
