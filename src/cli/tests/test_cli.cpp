/*
 * Tests of the command-line front end, run in process rather than as a separate program. Each test
 * builds a Cli fixture that points the desktops, data and documents locations into a temporary
 * folder, fixes the clock, and sends standard output and error into strings. It then calls runCli
 * and checks the text, JSON, error output and exit status. Plan tests create files on the desktops
 * with set modification times. Log tests seed the log through global's own writer. The
 * TerminalPrompts tests feed confirmYesNo from an in-memory stream, once under a German catalogue
 * installed on the application.
 */
#include "cli/clienvironment.h"
#include "cli/command.h"
#include "cli/terminalprompts.h"
#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"
#include "scanner/listtexts.h"
#include "storage/global.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace moravel;

namespace {

// A German catalogue's answers to a question in the terminal, as a translator gives them.
class GermanAnswers final : public QTranslator {
public:
    // Answers only for the "Cli" context and the four sources in the table; everything else gets
    // an empty string, which QTranslator treats as no translation, so the English source text
    // stays in use.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (qstrcmp(context, "Cli") != 0) {
            return {};
        }
        // Built once on first call and shared by every later lookup, since the table never
        // changes.
        static const QHash<QByteArray, QString> german{
            {QByteArrayLiteral("y"), QStringLiteral("j")},
            {QByteArrayLiteral("yes"), QStringLiteral("ja")},
            {QByteArrayLiteral("n"), QStringLiteral("n")},
            {QByteArrayLiteral("%1 (no terminal to ask)"),
             QStringLiteral("%1 (kein Terminal zum Fragen)")},
        };
        // value() yields an empty QString for a source not in the table, the same untranslated
        // result as a foreign context.
        return german.value(QByteArray(source));
    }
    // The base class reports a translator with no loaded file as empty; this catalogue lives in
    // code, so it must not be taken for an empty one.
    bool isEmpty() const override { return false; }
};

} // namespace

namespace {

// moravel-cli run in-process on temporary folders, its output caught in buffers.
class Cli {
public:
    // Members are built in declaration order, not the order of this list. out and err come before
    // the streams that write into them, the streams before prompts, and prompts before env, which
    // holds references to all of them. prompts gets no input stream, so the fixture behaves as if
    // no terminal is attached.
    Cli()
        : outStream(&out), errStream(&err), prompts(errStream, nullptr),
          env(outStream, errStream, locations, clock, prompts) {
        // All four locations sit inside the temporary folder, so no test touches the real desktop
        // or data folder.
        locations.userDesktop = dir.path() + QStringLiteral("/Desktop");
        locations.commonDesktop = dir.path() + QStringLiteral("/Public");
        locations.data = dir.path() + QStringLiteral("/data");
        locations.documents = dir.path() + QStringLiteral("/Documents");
        // The data folder is left uncreated, so tests can check whether a command set it up (first
        // run) or left it alone (wrong usage, help).
        for (const QString& folder :
             {locations.userDesktop, locations.commonDesktop, locations.documents}) {
            QDir().mkpath(folder);
        }
        // A fixed "now" keeps every date and age the commands compute the same from run to run.
        clock.set(QDateTime(QDate(2011, 3, 7), QTime(10, 15, 30)));
    }

    int run(const QStringList& arguments) {
        // Cleared before each run, so after several runs in one test the buffers hold only the
        // last run's output.
        out.clear();
        err.clear();
        return runCli(env, arguments);
    }

    // Path of a file in the data folder, such as cfg.mvk or MVL.log.
    QString dataFile(const QString& name) const { return locations.data + u'/' + name; }

    // A configuration written by hand, and an empty log beside it.
    void writeConfiguration(const QByteArray& xml) const {
        QDir().mkpath(locations.data);
        // Writes the same pair of files that the first-run test shows plan creating, with the
        // caller's XML as the configuration and an empty log.
        writeFile(dataFile(QStringLiteral("cfg.mvk")), xml);
        writeFile(dataFile(QStringLiteral("MVL.log")), QByteArray());
    }

    // The first-run configuration, then a log of `records` written by the log's own writer.
    void writeLog(const std::function<void(global&)>& records) {
        QDir().mkpath(locations.data);
        // The default configuration is written through the fixture's prompts, whose messages land
        // in err, so err is shown if this fails. A failing QVERIFY here returns only from this
        // helper; the failure is still recorded for the calling test.
        QVERIFY2(createDefaultConfiguration(locations, clock, prompts), qPrintable(err));
        // A fresh state over the same locations and clock. The callback fills it, then writeLog
        // stores it in the log format the commands later read.
        global state(locations, clock);
        records(state);
        errorControl error;
        QVERIFY2(state.writeLog(error), qPrintable(error.message));
    }

    static void writeFile(const QString& path, const QByteArray& content) {
        // Truncate ensures an existing file is fully replaced. Comparing the byte count catches a
        // short write.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }

    QJsonArray json() const {
        // Parses what the last run printed to standard output. On a parse error, or if the
        // document is not an array, the raw output goes to the warning log. The returned array is
        // then empty, so the caller's size or content check fails with the text visible.
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(out.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !document.isArray()) {
            qWarning() << "not a JSON array:" << out;
        }
        return document.array();
    }

    // Declared first so it is destroyed last. QTemporaryDir removes the folder and everything in
    // it on destruction.
    QTemporaryDir dir;
    FixedLocations locations;
    FixedClock clock;
    QString out;
    QString err;
    // Write into out and err; run() clears those strings, not the streams.
    QTextStream outStream;
    QTextStream errStream;
    // Shares errStream with env, so questions and warnings appear in err.
    TerminalPrompts prompts;
    CliEnvironment env;
};

// The access time is left as it is (UTIME_OMIT), and the modification time is set to whole
// seconds, with nanoseconds zero. Flags 0 follow symbolic links. The time is converted from the
// QDateTime's own zone, so the command reads it back as the same local time when it formats it.
void setModified(const QString& path, const QDateTime& local) {
    timespec times[2] = {};
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(local.toSecsSinceEpoch());
    // QFile::encodeName gives the path in the file-system encoding that the POSIX call expects.
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Appends one record to the state's log and fills the fields the log commands show. The item name
// is stored as UTF-8 bytes, and the time is converted with toDateTimeValue.
void addRecord(global& state, int operation, const QString& name, const QString& folder,
               ActionKind kind, const QDateTime& at) {
    logLine& record = state.newLogLine();
    record.operationNumber = operation;
    record.setItemName(name.toUtf8());
    record.destinationFolder = folder;
    record.performedAction = kind;
    record.cleanedAt = toDateTimeValue(at);
}

// Two moments a day apart. Records at march8 are the ones the --date filters select in the log
// tests.
const QDateTime march7(QDate(2010, 3, 7), QTime(14, 5, 9));
const QDateTime march8(QDate(2010, 3, 8), QTime(9, 0, 0));

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies rows, and the slot of
// the same name without it runs once per row.
class TestCli : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // No configuration is written, so the plan command must do the first-run setup itself before
    // it builds the table.
    void plan_firstRun_setsUpAndPrintsTheTable() {
        Cli cli;
        Cli::writeFile(cli.locations.userDesktop + QStringLiteral("/report.pdf"),
                       QByteArray(3000, 'r'));
        setModified(cli.locations.userDesktop + QStringLiteral("/report.pdf"), march7);
        const QString folder = cli.locations.commonDesktop + QStringLiteral("/Projects");
        QDir().mkpath(folder);
        // A folder's row shows "-" for size and only the day, without a time, in the Modified
        // column.
        setModified(folder, QDateTime(QDate(2011, 2, 1), QTime(0, 0)));

        QCOMPARE(cli.run({QStringLiteral("plan")}), 0);

        QVERIFY(QFile::exists(cli.dataFile(QStringLiteral("cfg.mvk"))));
        QVERIFY(QFile::exists(cli.dataFile(QStringLiteral("MVL.log"))));
        // The first run also creates this folder under Documents.
        QVERIFY(QFileInfo(cli.locations.documents + QStringLiteral("/My Desktop Files")).isDir());
        // The first-run rule archives everything, folders included.
        QCOMPARE(cli.out,
                 QStringLiteral("Name        Type          Size  Modified             Desktop  "
                                "Action   Destination\n"
                                "report.pdf  PDF document  3 KB  7 Mar 2010 14:05:09  User     "
                                "Archive\n"
                                "Projects    folder        -     1 Feb 2011           Public   "
                                "Archive\n"
                                "\n"
                                "Leave on Desktop: 0\n"
                                "Archive: 2\n"
                                "Move to Folder: 0\n"
                                "Move to Recycle Bin: 0\n"
                                "Delete: 0\n"
                                "? Ask what to do: 0\n"));
        // A successful first run writes nothing to standard error.
        QCOMPARE(cli.err, QString());
    }

    void plan_text_controlCharactersInNamesAreShownAsQuestionMarks() {
        Cli cli;
        // The name holds an escape character and a newline, both allowed in a Linux file name.
        Cli::writeFile(cli.locations.userDesktop + QStringLiteral("/evil\x1b[2J\nname.txt"), "x");

        QCOMPARE(cli.run({QStringLiteral("plan")}), 0);

        // Each control character becomes one "?". The two blanks follow because this is the widest
        // name in its column.
        QVERIFY2(cli.out.contains(QStringLiteral("evil?[2J?name.txt  ")), qPrintable(cli.out));
        QVERIFY(!cli.out.contains(QChar(0x1b)));
        // JSON carries the name as it is.
        QCOMPARE(cli.run({QStringLiteral("plan"), QStringLiteral("--json")}), 0);
        // The desktop holds only this file, so it is item 0.
        QCOMPARE(cli.json().at(0).toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("evil\x1b[2J\nname.txt"));
    }

    // Controls that turn the direction of text could make "txt.exe" read as "exe.txt";
    // wide characters take two columns, and the columns after them still line up.
    void plan_text_directionControlsShownAndWideCharactersAligned() {
        Cli cli;
        // U+202E, written here by escape, sits between "pay" and "txt".
        Cli::writeFile(cli.locations.userDesktop + QStringLiteral("/pay\u202Etxt.exe"), "x");
        Cli::writeFile(cli.locations.userDesktop + QStringLiteral("/\u8acb\u6c42\u66f8.pdf"), "x");

        QCOMPARE(cli.run({QStringLiteral("plan")}), 0);

        // The direction control is replaced by "?" like the escape and newline in the previous
        // test.
        QVERIFY(!cli.out.contains(QChar(0x202E)));
        QVERIFY2(cli.out.contains(QStringLiteral("pay?txt.exe  ")), qPrintable(cli.out));
        // "請求書.pdf" is 10 columns wide, "pay?txt.exe" 11: one blank more after the former.
        QVERIFY2(cli.out.contains(QStringLiteral("\u8acb\u6c42\u66f8.pdf   ")),
                 qPrintable(cli.out));
    }

    // A name that is not UTF-8 shows as its reading, and JSON gives its bytes in hexadecimal.
    void plan_json_nameThatIsNotUtf8_carriesItsBytes() {
        Cli cli;
        // The 0xE9 byte alone is not valid UTF-8.
        const QByteArray name = "caf\xe9.txt";
        const QByteArray path = QFile::encodeName(cli.locations.userDesktop) + '/' + name;
        // Created with open() on the raw bytes, because QFile would encode a QString path. O_EXCL
        // makes the call fail if the name already exists.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        // A valid name is the control case: it must carry no nameBytes field.
        Cli::writeFile(cli.locations.userDesktop + QStringLiteral("/plain.txt"), "x");

        QCOMPARE(cli.run({QStringLiteral("plan"), QStringLiteral("--json")}), 0);
        const QJsonArray items = cli.json();
        QCOMPARE(items.size(), 2);
        for (const QJsonValue& value : items) {
            const QJsonObject item = value.toObject();
            if (item.value(QStringLiteral("name")).toString() == QStringLiteral("plain.txt")) {
                QVERIFY(!item.contains(QStringLiteral("nameBytes")));
            } else {
                // The invalid byte is read as the replacement character U+FFFD.
                QCOMPARE(item.value(QStringLiteral("name")).toString(),
                         QStringLiteral("caf\ufffd.txt"));
                // nameBytes is the hexadecimal of the exact bytes on disk, so a script can rebuild
                // the name that "name" cannot show.
                QCOMPARE(item.value(QStringLiteral("nameBytes")).toString(),
                         QString::fromLatin1(name.toHex()));
            }
        }
    }

    void plan_json() {
        Cli cli;
        // Folders included, one rule that moves *.txt to /srv/Texts with action 2, and one ignored
        // file name in capitals.
        cli.writeConfiguration(R"(<HTML>
            <ITEM name="includeFolders" value="1"/>
            <RULE action="2" folder="/srv/Texts"><CONDITION type="0" mask="*.txt"/></RULE>
            <IGNORE file="KEEP.TXT"/>
        </HTML>)");
        // The quotes check that JSON escaping gives the name back unchanged.
        const QString note = cli.locations.userDesktop + QStringLiteral("/note \"1\".txt");
        Cli::writeFile(note, "12345");
        setModified(note, march7);
        // keep.txt matches the rule's *.txt, but the IGNORE entry "KEEP.TXT" takes it out of the
        // rule despite the differing case, so it is left on the desktop (action 0).
        Cli::writeFile(cli.locations.commonDesktop + QStringLiteral("/keep.txt"), "k");

        QCOMPARE(cli.run({QStringLiteral("plan"), QStringLiteral("--json")}), 0);

        const QJsonArray items = cli.json();
        QCOMPARE(items.size(), 2);
        const QJsonObject first = items.at(0).toObject();
        // Items are numbered in output order, with the user desktop before the public one here.
        QCOMPARE(first.value(QStringLiteral("index")).toInt(), 0);
        QCOMPARE(first.value(QStringLiteral("name")).toString(), QStringLiteral("note \"1\".txt"));
        QCOMPARE(first.value(QStringLiteral("desktop")).toString(), QStringLiteral("User"));
        // sourceFolder is the desktop folder the item lies in.
        QCOMPARE(first.value(QStringLiteral("sourceFolder")).toString(), cli.locations.userDesktop);
        QCOMPARE(first.value(QStringLiteral("isFolder")).toBool(), false);
        QCOMPARE(first.value(QStringLiteral("size")).toInteger(), 5);
        // Local time without a zone suffix, matching what setModified wrote.
        QCOMPARE(first.value(QStringLiteral("modified")).toString(),
                 QStringLiteral("2010-03-07T14:05:09"));
        // The access time was not set by the test, so only its format is checked.
        QVERIFY(
            QDateTime::fromString(first.value(QStringLiteral("accessed")).toString(), Qt::ISODate)
                .isValid());
        QCOMPARE(first.value(QStringLiteral("typeName")).toString(),
                 QStringLiteral("plain text document"));
        // The action number is the rule's action attribute, and actionName is its display name.
        QCOMPARE(first.value(QStringLiteral("action")).toInt(), 2);
        QCOMPARE(first.value(QStringLiteral("actionName")).toString(),
                 QStringLiteral("Move to Folder"));
        QCOMPARE(first.value(QStringLiteral("destination")).toString(),
                 QStringLiteral("/srv/Texts"));
        const QJsonObject second = items.at(1).toObject();
        QCOMPARE(second.value(QStringLiteral("index")).toInt(), 1);
        QCOMPARE(second.value(QStringLiteral("desktop")).toString(), QStringLiteral("Public"));
        QCOMPARE(second.value(QStringLiteral("action")).toInt(), 0);
        QCOMPARE(second.value(QStringLiteral("actionName")).toString(),
                 QStringLiteral("Leave on Desktop"));
    }

    void plan_malformedMask_failsWithItsText() {
        Cli cli;
        // The bracket is never closed. A mask in the configuration is only compiled when a plan is
        // built.
        cli.writeConfiguration(
            "<HTML><RULE action=\"4\"><CONDITION type=\"0\" mask=\"[abc\"/></RULE></HTML>");
        Cli::writeFile(cli.locations.userDesktop + QStringLiteral("/a.txt"), "a");

        // Status 1, not the usage status 2, because the fault is in the configuration, not the
        // command line.
        QCOMPARE(cli.run({QStringLiteral("plan"), QStringLiteral("--json")}), 1);

        QVERIFY2(cli.err.startsWith(QStringLiteral("'[abc' is an invalid mask at (")),
                 qPrintable(cli.err));
        // Even with --json, nothing at all is printed to standard output on failure.
        QCOMPARE(cli.out, QString());
    }

    // A desktop folder that cannot be found plans nothing and says so, where the empty table
    // alone looked like a tidy desktop; a cleaning has nothing to take, as before.
    void noDesktop_saysSo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("plan") << QStringList{QStringLiteral("plan")} << 0;
        QTest::newRow("plan --json")
            << QStringList{QStringLiteral("plan"), QStringLiteral("--json")} << 0;
        QTest::newRow("clean --auto")
            << QStringList{QStringLiteral("clean"), QStringLiteral("--auto")} << 0;
        // Of these four runs, only --yes ends with status 1.
        QTest::newRow("clean --yes")
            << QStringList{QStringLiteral("clean"), QStringLiteral("--yes")} << 1;
    }
    // The file is written in the real desktop, then the path is pointed at a subfolder that does
    // not exist. Whatever the command, the file must still be there afterwards.
    void noDesktop_saysSo() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        Cli cli;
        Cli::writeFile(cli.locations.userDesktop + QStringLiteral("/a.txt"), "a");
        const QString found = cli.locations.userDesktop;
        cli.locations.userDesktop += QStringLiteral("/gone");

        QCOMPARE(cli.run(arguments), status);
        QVERIFY2(cli.err.contains(listtexts::noDesktopFound() + u'\n'), qPrintable(cli.err));
        QVERIFY(QFile::exists(found + QStringLiteral("/a.txt")));

        // With the real path restored, the message disappears, so it depends on the missing folder
        // and is not printed every time.
        cli.locations.userDesktop = found;
        cli.run({QStringLiteral("plan")});
        QVERIFY2(!cli.err.contains(listtexts::noDesktopFound()), qPrintable(cli.err));
    }

    void unreadableConfiguration_fails_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("plan") << QStringLiteral("plan");
        QTest::newRow("log") << QStringLiteral("log");
    }
    void unreadableConfiguration_fails() {
        QFETCH(QString, command);
        Cli cli;
        // The XML breaks off in the middle of an attribute, so the file cannot be parsed.
        cli.writeConfiguration("<HTML><RULE action=");

        // Both the plan and log commands read the configuration first and fail with status 1.
        QCOMPARE(cli.run({command}), 1);

        QVERIFY2(cli.err.startsWith(QStringLiteral("Error while reading configuration file. ")),
                 qPrintable(cli.err));
        QCOMPARE(cli.out, QString());
        // The broken file is left for the user to mend, never replaced.
        QFile file(cli.dataFile(QStringLiteral("cfg.mvk")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The content is compared byte for byte: nothing was written over it.
        QCOMPARE(file.readAll(), QByteArray("<HTML><RULE action="));
    }

    void wrongUsage_printsUsage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        // Each row gives the arguments and the first line expected after the "moravel-cli: "
        // prefix. Every row exits with 2.
        QTest::newRow("nothing") << QStringList{} << QStringLiteral("No command given.");
        QTest::newRow("unknown command")
            << QStringList{QStringLiteral("tidy")} << QStringLiteral("Unknown command 'tidy'.");
        // --yes belongs to clean, so plan rejects it. The name is quoted without its dashes.
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("plan"), QStringLiteral("--yes")}
            << QStringLiteral("Unknown option 'yes'.");
        // log takes options only, no positional argument.
        QTest::newRow("argument") << QStringList{QStringLiteral("log"), QStringLiteral("x")}
                                  << QStringLiteral("Unexpected argument 'x'.");
        // --mask is the last argument, so it has no value to take.
        QTest::newRow("missing value")
            << QStringList{QStringLiteral("log"), QStringLiteral("--mask")}
            << QStringLiteral("Missing value after '--mask'.");
        // help checks its command name like any other argument.
        QTest::newRow("help of unknown command")
            << QStringList{QStringLiteral("help"), QStringLiteral("tidy")}
            << QStringLiteral("Unknown command 'tidy'.");
    }
    void wrongUsage_printsUsage() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        Cli cli;

        QCOMPARE(cli.run(arguments), 2);

        // The problem line comes first, then the usage text, all on standard error.
        QVERIFY2(cli.err.startsWith(QStringLiteral("moravel-cli: ") + problem + u'\n'),
                 qPrintable(cli.err));
        QVERIFY(cli.err.contains(QStringLiteral("Usage: moravel-cli ")));
        QCOMPARE(cli.out, QString());
        // Wrong usage touches nothing.
        QVERIFY(!QFile::exists(cli.locations.data));
    }

    void help_describesEveryCommand() {
        Cli cli;
        QCOMPARE(cli.run({QStringLiteral("--help")}), 0);
        const QString help = cli.out;
        // Each command's synopsis and the first line of its description must appear in the general
        // help.
        for (const auto& command : allCommands()) {
            QVERIFY2(help.contains(command->synopsis()), qPrintable(command->name()));
            QVERIFY(help.contains(command->description().section(u'\n', 0, 0)));
        }
        for (const char* option : {"--json", "--mask MASK", "--date DATE", "--all"}) {
            QVERIFY2(help.contains(QLatin1String(option)), option);
        }
        QVERIFY(help.contains(QStringLiteral("Exit status")));

        QCOMPARE(cli.run({QStringLiteral("log"), QStringLiteral("--help")}), 0);
        // Per-command help begins with that command's synopsis line.
        QVERIFY(cli.out.startsWith(QStringLiteral("log [--json] [--mask MASK] [--date DATE] "
                                                  "[--all]\n")));
        const QString logHelp = cli.out;
        // "help log" and "log --help" must print the same text.
        QCOMPARE(cli.run({QStringLiteral("help"), QStringLiteral("log")}), 0);
        QCOMPARE(cli.out, logHelp);
        // Help, like wrong usage, creates nothing in the data folder.
        QVERIFY(!QFile::exists(cli.locations.data));
    }

    void log_text_newestFiftyInNameOrder() {
        Cli cli;
        cli.writeLog([](global& state) {
            // Zero-padding to three digits makes name order match number order: item001 to
            // item120.
            for (int i = 1; i <= 120; ++i) {
                addRecord(state, 1, QStringLiteral("item%1.txt").arg(i, 3, 10, QLatin1Char('0')),
                          QStringLiteral("/arch/10-03-07"), actions::Archive, march7);
            }
        });

        QCOMPARE(cli.run({QStringLiteral("log")}), 0);

        const QStringList lines = cli.out.split(u'\n', Qt::SkipEmptyParts);
        // One header line, 50 records, and the hint line.
        QCOMPARE(lines.size(), 1 + 50 + 1);
        QCOMPARE(lines.at(0), QStringLiteral("Name         Action   Cleaning date  Destination"));
        // All records share one day, and the 50 shown are the last written, 71 to 120 (120 − 50 +
        // 1 = 71), listed in name order. The Name column is "item071.txt" (11) plus 2 = 13 wide.
        QCOMPARE(lines.at(1),
                 QStringLiteral("item071.txt  Archive  7 Mar 2010     /arch/10-03-07"));
        QVERIFY(lines.at(50).startsWith(QStringLiteral("item120.txt  ")));
        QCOMPARE(lines.at(51),
                 QStringLiteral("Showing first 50 items, run again with --all to show all"));

        QCOMPARE(cli.run({QStringLiteral("log"), QStringLiteral("--all")}), 0);
        // Header plus all 120 rows, each ending in a newline, and no hint.
        QCOMPARE(cli.out.count(u'\n'), 1 + 120);
        QVERIFY(!cli.out.contains(QStringLiteral("Showing first")));
    }

    void log_json_records() {
        Cli cli;
        cli.writeLog([](global& state) {
            addRecord(state, 7, QStringLiteral("report, final.doc"), QStringLiteral("/arch/x"),
                      actions::Archive, march7);
            // An empty destination stands for an action that has no target folder.
            addRecord(state, 8, QStringLiteral("b.txt"), QString(), actions::Recycle, march8);
            addRecord(state, 8, QStringLiteral("A.txt"), QStringLiteral("/srv/Texts"),
                      actions::MoveToFolder, march8);
        });

        QCOMPARE(cli.run({QStringLiteral("log"), QStringLiteral("--json")}), 0);

        const QJsonArray records = cli.json();
        QCOMPARE(records.size(), 3);
        QStringList order;
        for (const QJsonValue& value : records) {
            order << value.toObject().value(QStringLiteral("itemName")).toString();
        }
        // Name order, "A" and "b" compared without regard to case.
        QCOMPARE(order, (QStringList{QStringLiteral("A.txt"), QStringLiteral("b.txt"),
                                     QStringLiteral("report, final.doc")}));
        // index is the record's place in the log as written, not in the output: the report was
        // written first, so it is 0 while it is printed last.
        const QJsonObject report = records.at(2).toObject();
        QCOMPARE(report.value(QStringLiteral("index")).toInt(), 0);
        QCOMPARE(report.value(QStringLiteral("operationNumber")).toInt(), 7);
        QCOMPARE(report.value(QStringLiteral("destinationFolder")).toString(),
                 QStringLiteral("/arch/x"));
        // Archive is stored as performedAction 1.
        QCOMPARE(report.value(QStringLiteral("performedAction")).toInt(), 1);
        QCOMPARE(report.value(QStringLiteral("actionName")).toString(), QStringLiteral("Archive"));
        QCOMPARE(report.value(QStringLiteral("cleanedAt")).toString(),
                 QStringLiteral("2010-03-07T14:05:09"));
        const QJsonObject recycled = records.at(1).toObject();
        QCOMPARE(recycled.value(QStringLiteral("index")).toInt(), 1);
        // The empty destination is kept as an empty string in JSON.
        QCOMPARE(recycled.value(QStringLiteral("destinationFolder")).toString(), QString());
        QCOMPARE(recycled.value(QStringLiteral("actionName")).toString(),
                 QStringLiteral("Move to Recycle Bin"));
        QCOMPARE(cli.err, QString());
    }

    void log_selection_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("names");
        // The expected lists are in the output's case-insensitive name order, so "rep.txt" comes
        // before "Report.DOC".
        const QStringList everything{QStringLiteral("Old Report.txt"), QStringLiteral("rep.txt"),
                                     QStringLiteral("Report.DOC"), QStringLiteral("zeta.doc")};
        QTest::newRow("no mask") << QStringList{} << everything;
        // An empty mask filters nothing, the same as no mask.
        QTest::newRow("empty mask")
            << QStringList{QStringLiteral("--mask"), QString()} << everything;
        // A mask without a star is matched as "*report*", so it finds the word anywhere in the
        // name, in any case.
        QTest::newRow("word is enclosed in stars")
            << QStringList{QStringLiteral("--mask"), QStringLiteral("report")}
            << QStringList{QStringLiteral("Old Report.txt"), QStringLiteral("Report.DOC")};
        // "r?p" becomes "*r?p*", which matches "rep" and the "Rep" in both Report names, but
        // nothing in zeta.doc.
        QTest::newRow("question mark without star")
            << QStringList{QStringLiteral("--mask"), QStringLiteral("r?p")}
            << QStringList{QStringLiteral("Old Report.txt"), QStringLiteral("rep.txt"),
                           QStringLiteral("Report.DOC")};
        // A mask that already has a star is used as typed and matches from the start of the name:
        // Report.DOC matches despite its case.
        QTest::newRow("mask with star")
            << QStringList{QStringLiteral("--mask"), QStringLiteral("*.doc")}
            << QStringList{QStringLiteral("Report.DOC"), QStringLiteral("zeta.doc")};
        // Only the two records written at march8 fall on this day.
        QTest::newRow("date") << QStringList{QStringLiteral("--date"), QStringLiteral("8 Mar 2010")}
                              << QStringList{QStringLiteral("rep.txt"), QStringLiteral("zeta.doc")};
        QTest::newRow("date and mask")
            << QStringList{QStringLiteral("--date"), QStringLiteral("8 Mar 2010"),
                           QStringLiteral("--mask"), QStringLiteral("*.doc")}
            << QStringList{QStringLiteral("zeta.doc")};
        // A valid date with no records gives an empty array, not an error.
        QTest::newRow("date without records")
            << QStringList{QStringLiteral("--date"), QStringLiteral("9 Mar 2010")} << QStringList{};
    }
    void log_selection() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, names);
        Cli cli;
        cli.writeLog([](global& state) {
            addRecord(state, 1, QStringLiteral("Report.DOC"), QStringLiteral("/a"),
                      actions::Archive, march7);
            addRecord(state, 1, QStringLiteral("Old Report.txt"), QStringLiteral("/a"),
                      actions::Archive, march7);
            addRecord(state, 2, QStringLiteral("rep.txt"), QString(), actions::Delete, march8);
            addRecord(state, 2, QStringLiteral("zeta.doc"), QString(), actions::Delete, march8);
        });

        QCOMPARE(cli.run(QStringList{QStringLiteral("log"), QStringLiteral("--json")} + options),
                 0);

        QStringList found;
        for (const QJsonValue& value : cli.json()) {
            found << value.toObject().value(QStringLiteral("itemName")).toString();
        }
        QCOMPARE(found, names);
    }

    void log_date_inTheUsersShortDateFormat() {
        // The date texts follow the user's regional formats, here German ones.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Cli cli;
        cli.writeLog([](global& state) {
            addRecord(state, 1, QStringLiteral("a.txt"), QString(), actions::Delete, march7);
            addRecord(state, 2, QStringLiteral("b.txt"), QString(), actions::Delete, march8);
        });

        // "08.03.10" is the German short form, day.month.two-digit-year.
        const int status =
            cli.run({QStringLiteral("log"), QStringLiteral("--date"), QStringLiteral("08.03.10")});
        // Reset right after the run, before any QCOMPARE can return early, so a failure here
        // cannot leave German formats for later tests.
        QLocale::setDefault(QLocale::c());

        QCOMPARE(status, 0);
        // The row ends right after the date: an empty last column adds no trailing blanks.
        QCOMPARE(cli.out, QStringLiteral("Name   Action  Cleaning date  Destination\n"
                                         "b.txt  Delete  08.03.10\n"));
    }

    // A date that does not read as one would list nothing, as if nothing had been cleaned that
    // day: it is wrong usage instead.
    void log_dateThatIsNoDate_isWrongUsage_data() {
        QTest::addColumn<QString>("date");
        QTest::newRow("garbage") << QStringLiteral("garbage");
        // A date is accepted only in the user's short date format, so even an ISO date is
        // rejected.
        QTest::newRow("another format") << QStringLiteral("2010-03-08");
        QTest::newRow("no such day") << QStringLiteral("32 Mar 2010");
        // A time after the date makes the whole text invalid.
        QTest::newRow("a time too") << QStringLiteral("8 Mar 2010 10:15:00");
        QTest::newRow("empty") << QString();
    }
    void log_dateThatIsNoDate_isWrongUsage() {
        QFETCH(QString, date);
        Cli cli;
        cli.writeLog([](global& state) {
            addRecord(state, 1, QStringLiteral("a.txt"), QString(), actions::Delete, march8);
        });

        // Status 2, with the usage of log after the message, and no output at all.
        QCOMPARE(cli.run({QStringLiteral("log"), QStringLiteral("--date"), date}), 2);

        QCOMPARE(cli.out, QString());
        QVERIFY2(cli.err.startsWith(
                     QStringLiteral("moravel-cli: '%1' is not a date in your short date format "
                                    "(for example 7 Mar 2011).\nUsage: moravel-cli log")
                         .arg(date)),
                 qPrintable(cli.err));
    }

    // A log that cannot be read is no empty log: the reason goes to standard error, no table
    // is printed, and the status is 1.
    void log_unreadableLog_failsWithTheReason() {
        Cli cli;
        cli.writeLog([](global& state) {
            addRecord(state, 1, QStringLiteral("a.txt"), QString(), actions::Delete, march8);
        });
        const QString log = cli.dataFile(QStringLiteral("MVL.log"));
        // Replacing the log with a folder of the same name makes it unreadable without changing
        // file permissions.
        QVERIFY(QFile::remove(log));
        QVERIFY(QDir().mkdir(log));

        QCOMPARE(cli.run({QStringLiteral("log")}), 1);

        QCOMPARE(cli.out, QString());
        QVERIFY2(cli.err.contains(QStringLiteral("not a file")), qPrintable(cli.err));
    }

    void log_capHint_data() {
        // matching records fit the *.txt mask; olderOthers are earlier records that do not. hint
        // says whether the "--all" hint must appear.
        QTest::addColumn<int>("matching");
        QTest::addColumn<int>("olderOthers");
        QTest::addColumn<bool>("hint");
        // Exactly 50 matches with no records left over means nothing was cut, so there is no hint.
        QTest::newRow("50 and nothing older") << 50 << 0 << false;
        // The cap is met before the older records are looked at.
        QTest::newRow("50 and older that do not match") << 50 << 3 << true;
        // Below the cap the whole log is searched, so the older records are seen and none of them
        // match.
        QTest::newRow("49 and older that do not match") << 49 << 3 << false;
    }
    void log_capHint() {
        QFETCH(int, matching);
        QFETCH(int, olderOthers);
        QFETCH(bool, hint);
        Cli cli;
        cli.writeLog([&](global& state) {
            // The older, non-matching records are written first, on the earlier day, and the
            // matching ones after them.
            for (int i = 0; i < olderOthers; ++i) {
                addRecord(state, 1, QStringLiteral("other%1.png").arg(i), QString(),
                          actions::Delete, march7);
            }
            for (int i = 0; i < matching; ++i) {
                addRecord(state, 2, QStringLiteral("doc%1.txt").arg(i), QString(), actions::Delete,
                          march8);
            }
        });

        QCOMPARE(cli.run({QStringLiteral("log"), QStringLiteral("--json"), QStringLiteral("--mask"),
                          QStringLiteral("*.txt")}),
                 0);

        QCOMPARE(cli.json().size(), matching);
        // With --json the hint goes to stderr, so that stdout stays one document.
        QCOMPARE(cli.err.contains(QStringLiteral("--all")), hint);
    }

    // A mask given on the command line that does not compile fails with status 1, unlike a bad
    // --date, which is wrong usage with status 2.
    void log_malformedMask_failsWithItsText() {
        Cli cli;
        cli.writeLog([](global& state) {
            addRecord(state, 1, QStringLiteral("a.txt"), QString(), actions::Delete, march7);
        });

        QCOMPARE(cli.run({QStringLiteral("log"), QStringLiteral("--mask"), QStringLiteral("*[a")}),
                 1);

        QVERIFY2(cli.err.startsWith(QStringLiteral("'*[a' is an invalid mask at (")),
                 qPrintable(cli.err));
        QCOMPARE(cli.out, QString());
    }

    // The message quotes the mask as the user typed it, not as enclosed in stars, at the
    // position in what the user typed; too many stars say how many a mask may hold.
    void log_malformedMask_quotesTheTypedMask_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("message");
        // In every row the reported position is one past the last typed character: "[a" is 2 long
        // and gives 3, and 31 copies of "a*" are 62 long and give 63.
        QTest::newRow("enclosed in stars")
            << QStringLiteral("[a") << QStringLiteral("'[a' is an invalid mask at (3)\n");
        QTest::newRow("typed with a star")
            << QStringLiteral("*[") << QStringLiteral("'*[' is an invalid mask at (3)\n");
        const QString stars = QStringLiteral("a*").repeated(31);
        QTest::newRow("31 stars") << stars
                                  << QStringLiteral(
                                         "'%1' is an invalid mask at (63): a mask may hold "
                                         "at most 30 stars\n")
                                         .arg(stars);
    }
    void log_malformedMask_quotesTheTypedMask() {
        QFETCH(QString, mask);
        QFETCH(QString, message);
        Cli cli;
        cli.writeLog([](global& state) {
            addRecord(state, 1, QStringLiteral("a.txt"), QString(), actions::Delete, march7);
        });
        QCOMPARE(cli.run({QStringLiteral("log"), QStringLiteral("--mask"), mask}), 1);
        // The whole of standard error is compared, so no usage text follows the message.
        QCOMPARE(cli.err, message);
    }

    void terminalPrompts_answers_data() {
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("yes");
        // Without a terminal the typed "y" is never read and the answer is No.
        QTest::newRow("no terminal") << false << QStringLiteral("y\n") << false;
        QTest::newRow("y") << true << QStringLiteral("y\n") << true;
        // Blanks around the answer are ignored, and so is its case.
        QTest::newRow("YES") << true << QStringLiteral(" YES \n") << true;
        QTest::newRow("enter") << true << QStringLiteral("\n") << false;
        QTest::newRow("n") << true << QStringLiteral("n\n") << false;
        // Input that ends before a line is read counts as No, like Enter alone.
        QTest::newRow("end of input") << true << QString() << false;
    }
    // Under German the question offers "j" and takes "j" or "ja", and still the English "y" a
    // script or a habit gives; anything else, and Enter alone, is No.
    void terminalPrompts_translatedAnswers_data() {
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("yes");
        QTest::newRow("j") << true << QStringLiteral("j\n") << true;
        QTest::newRow("Ja") << true << QStringLiteral(" Ja \n") << true;
        QTest::newRow("y") << true << QStringLiteral("y\n") << true;
        QTest::newRow("yes") << true << QStringLiteral("yes\n") << true;
        QTest::newRow("n") << true << QStringLiteral("n\n") << false;
        QTest::newRow("nein") << true << QStringLiteral("nein\n") << false;
        QTest::newRow("enter") << true << QStringLiteral("\n") << false;
        // Without a terminal the German "j" is also never read.
        QTest::newRow("no terminal") << false << QStringLiteral("j\n") << false;
    }
    void terminalPrompts_translatedAnswers() {
        QFETCH(bool, terminal);
        QFETCH(QString, typed);
        QFETCH(bool, yes);
        GermanAnswers german;
        // Installed on the application, so the prompts' texts in the "Cli" context come from this
        // catalogue.
        QVERIFY(QCoreApplication::installTranslator(&german));
        // Removes the catalogue however the test ends, including a failed QCOMPARE that returns
        // early, so later tests see English again.
        const auto removeCatalogue =
            qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
        QString messages;
        QTextStream messageStream(&messages);
        QTextStream answers(&typed);
        // A null input stream stands for no terminal.
        TerminalPrompts prompts(messageStream, terminal ? &answers : nullptr);

        QCOMPARE(prompts.confirmYesNo(QStringLiteral("Fortfahren?")), yes);
        // The yes letter comes from the catalogue, and the default stays an uppercase N. Without a
        // terminal, the refusal and the reason are printed after the question, ending the line.
        QCOMPARE(messages, terminal ? QStringLiteral("Fortfahren? [j/N] ")
                                    : QStringLiteral("Fortfahren? [j/N] N (kein Terminal zum "
                                                     "Fragen)\n"));
    }

    void terminalPrompts_answers() {
        QFETCH(bool, terminal);
        QFETCH(QString, typed);
        QFETCH(bool, yes);
        QString messages;
        QTextStream messageStream(&messages);
        QTextStream answers(&typed);
        TerminalPrompts prompts(messageStream, terminal ? &answers : nullptr);

        QCOMPARE(prompts.confirmYesNo(QStringLiteral("Proceed?")), yes);
        // The question is printed with the yes letter and the default No in uppercase, followed by
        // a blank, whatever the answer.
        QVERIFY(messages.startsWith(QStringLiteral("Proceed? [y/N] ")));

        QString folder = QStringLiteral("/start");
        // The terminal cannot browse for a folder: the call fails and leaves the given path
        // unchanged.
        QVERIFY(!prompts.browseForFolder(folder));
        QCOMPARE(folder, QStringLiteral("/start"));
        // Drops the question text, so the comparison below sees only the two messages.
        messages.clear();
        prompts.showWarning(QStringLiteral("Nothing to clean"));
        prompts.showMessage(QStringLiteral("Cleaning finished"));
        // A warning is prefixed with "Warning: ", a plain message is not, and each ends with a
        // newline.
        QCOMPARE(messages, QStringLiteral("Warning: Nothing to clean\nCleaning finished\n"));
    }
};

// Creates a QCoreApplication, which installTranslator needs, and runs every test slot without a
// GUI.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
