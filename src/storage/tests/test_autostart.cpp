/*
 * Tests the autostart entry that the global state and createStartupShortcut write into the startup
 * folder of a FixedLocations pointed at a temporary directory. init gives each test a fresh
 * directory, whose config/autostart folder does not exist yet, and cleanup deletes it with
 * everything written there. Entries are read back as text and checked key by key with rawValue.
 * parseExec reads the Exec value under the desktop-entry quoting rules, to show that the written
 * command gives back the exact program path followed by MIN. Where desktop-file-validate is
 * installed, it checks the entry as well.
 */
#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/appid.h"
#include "platform/autostart.h"
#include "platform/locations.h"
#include "storage/global.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace moravel;

namespace {

// Returns an empty text when the file cannot be opened, so a missing entry fails the later
// startsWith and value checks instead of the read itself.
QString readEntry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The raw value of `key` in the [Desktop Entry] group, or a null text.
QString rawValue(const QString& entry, const QString& key) {
    // Takes the first line that starts with key followed by '=', so "Comment" does not match
    // "Comment[de]". An absent key gives a null text, which the Path check tells apart from an
    // empty value.
    for (const QString& line : entry.split(u'\n')) {
        if (line.startsWith(key + u'=')) {
            return line.mid(key.size() + 1);
        }
    }
    return {};
}

// Reads an Exec value back the way a desktop session does: first the escapes of a string value
// (\s \n \t \r \\), then the splitting into arguments with double quotes, inside which a
// backslash takes the next character literally, and last the field code "%%" as "%".
// Returns an empty list for a value the rules do not allow.
QStringList parseExec(const QString& value) {
    // First pass: each string-value escape becomes its character, so `a\sb` becomes `a b`. A
    // backslash at the very end, or before any other letter, makes the whole value invalid.
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\') {
            unescaped += value[i];
            continue;
        }
        if (++i == value.size()) {
            return {};
        }
        switch (value[i].unicode()) {
        case u's':
            unescaped += u' ';
            break;
        case u'n':
            unescaped += u'\n';
            break;
        case u't':
            unescaped += u'\t';
            break;
        case u'r':
            unescaped += u'\r';
            break;
        case u'\\':
            unescaped += u'\\';
            break;
        default:
            return {};
        }
    }

    // Characters allowed only inside double quotes. Tab and newline are among them, so an unquoted
    // argument that holds one is rejected rather than split.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QStringList arguments;
    qsizetype i = 0;
    // Second pass: blanks separate arguments, and a run of blanks yields no empty argument between
    // them.
    while (i < unescaped.size()) {
        if (unescaped[i] == u' ') {
            ++i;
            continue;
        }
        QString argument;
        if (unescaped[i] == u'"') {
            ++i;
            for (;;) {
                if (i == unescaped.size()) {
                    return {}; // unterminated quote
                }
                const QChar c = unescaped[i++];
                if (c == u'"') {
                    break;
                }
                // Inside quotes only a quote, backtick, dollar or backslash may follow a
                // backslash, and it is then taken as itself. For example, a backslash followed by
                // a quote adds one quote.
                if (c == u'\\') {
                    if (i == unescaped.size()) {
                        return {};
                    }
                    const QChar next = unescaped[i++];
                    if (!QStringLiteral("\"`$\\").contains(next)) {
                        return {};
                    }
                    argument += next;
                    continue;
                }
                if (c == u'"' || c == u'`' || c == u'$') {
                    return {}; // must have been escaped
                }
                argument += c;
            }
            // A closing quote must end the argument: text glued right after it, as in "a"b, makes
            // the value invalid.
            if (i < unescaped.size() && unescaped[i] != u' ') {
                return {};
            }
        } else {
            // An unquoted argument runs to the next blank and may hold none of the reserved
            // characters.
            while (i < unescaped.size() && unescaped[i] != u' ') {
                if (reserved.contains(unescaped[i])) {
                    return {}; // a reserved character outside quotes
                }
                argument += unescaped[i++];
            }
        }
        // Field codes: only "%%" may appear in what we write.
        QString expanded;
        // Third pass on each argument: each %% becomes one %, and a lone % or a % before any other
        // character rejects the value. So /opt/100%% tidy reads back as /opt/100% tidy, and a
        // writer that did not double the percent sign fails the comparison.
        for (qsizetype k = 0; k < argument.size(); ++k) {
            if (argument[k] == u'%') {
                if (k + 1 == argument.size() || argument[k + 1] != u'%') {
                    return {};
                }
                ++k;
            }
            expanded += argument[k];
        }
        arguments << expanded;
    }
    return arguments;
}

} // namespace

// QTest runs each slot below as a test case, with init before it and cleanup after it. A slot
// ending in _data supplies the rows for the slot of the same name.
class AutostartTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void settingOn_writesValidEntryThatRunsProgramHidden_data();
    void settingOn_writesValidEntryThatRunsProgramHidden();
    void entry_waitsForTheTrayAndShowsTheApplicationIcon();
    void writingTwice_leavesOneEntryForTheLatestProgram();
    void missingAutostartFolder_isCreated();
    void settingOff_removesEntry_andMissingEntryIsNoError();
    void noAutostartFolder_onFailsWithMessage_offDoesNothing();
    void unusableProgramPath_writesNothing();
    void folderCannotBeMade_reportsIt();

private:
    // Held by pointer so that init can make a new temporary directory for every test and cleanup
    // can delete it along with every entry written into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Only startup is set. The global state and createStartupShortcut take the autostart folder
    // from here.
    FixedLocations m_locations;
    FixedClock m_clock;
    // The one file name every test expects the entry under; writingTwice also checks that no other
    // file appears beside it.
    QString entryPath() const { return m_locations.startup + QStringLiteral("/Moravel.desktop"); }
};

// Rebuilds the locations for every test, so a change made by an earlier test does not carry over,
// such as noAutostartFolder clearing startup.
void AutostartTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_locations = FixedLocations();
    // The path lies two levels below the temporary directory and neither level exists yet, which
    // missingAutostartFolder_isCreated relies on.
    m_locations.startup = m_dir->filePath(QStringLiteral("config/autostart"));
}

void AutostartTest::cleanup() {
    m_dir.reset();
}

// Program paths chosen so that each part of the Exec quoting is needed: blanks, quotes and shell
// characters, a percent sign that must be doubled, tab and line break that need string escapes,
// non-ASCII text and an equals sign.
void AutostartTest::settingOn_writesValidEntryThatRunsProgramHidden_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("plain") << QStringLiteral("/usr/bin/moravel");
    QTest::newRow("blanks") << QStringLiteral("/opt/My Programs/Moravel 3/moravel");
    QTest::newRow("quotes and shell characters")
        << QStringLiteral("/opt/it's \"here\"/a$b`c\\d;e&f|g(h)*?#~<>/moravel");
    QTest::newRow("percent sign") << QStringLiteral("/opt/100% tidy/moravel");
    QTest::newRow("tab and line break") << QStringLiteral("/opt/odd\tname\nhere/moravel");
    QTest::newRow("non-ASCII") << QStringLiteral("/home/zoë/Programme/Übersicht/moravel");
    QTest::newRow("equals sign") << QStringLiteral("/opt/a=b/moravel");
}

void AutostartTest::settingOn_writesValidEntryThatRunsProgramHidden() {
    QFETCH(QString, program);
    // iniciarConWindows is set before applyStartWithWindows because, as settingOff shows, the same
    // call removes the entry when it is false.
    global state(m_locations, m_clock);
    state.iniciarConWindows = true;
    errorControl error;
    // On failure QVERIFY2 prints the errorControl message, so a refused path shows why it was
    // refused.
    QVERIFY2(state.applyStartWithWindows(program, error), qPrintable(error.message));

    const QString entry = readEntry(entryPath());
    // The group header must be the very first line of the file, with nothing before it.
    QVERIFY(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
    QCOMPARE(rawValue(entry, QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(rawValue(entry, QStringLiteral("Name")), QStringLiteral("Moravel"));
    QVERIFY(!rawValue(entry, QStringLiteral("Icon")).isEmpty());
    // The comment in English and in every shipped language, whatever the person's language.
    QCOMPARE(rawValue(entry, QStringLiteral("Comment")), QStringLiteral("Keeps your desktop tidy"));
    QCOMPARE(rawValue(entry, QStringLiteral("Comment[de]")),
             QStringLiteral("Hält Ihren Schreibtisch aufgeräumt"));
    QCOMPARE(rawValue(entry, QStringLiteral("Comment[es]")),
             QStringLiteral("Mantiene ordenado el escritorio"));
    // The working folder of the old shortcut has no meaning for an autostart entry.
    QVERIFY(rawValue(entry, QStringLiteral("Path")).isNull());
    // Decoding Exec by the desktop rules must give back the program path unchanged, then MIN, as
    // two separate arguments. Any quoting or escaping slip yields an empty list or a split path.
    QCOMPARE(parseExec(rawValue(entry, QStringLiteral("Exec"))),
             QStringList({program, QStringLiteral("MIN")}));

    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // Without the validator the test ends here as skipped, after all the checks above have passed.
    if (validator.isEmpty()) {
        QSKIP("desktop-file-validate (desktop-file-utils) is not installed");
    }
    QProcess validate;
    validate.start(validator, {entryPath()});
    QVERIFY(validate.waitForFinished());
    const QByteArray output = validate.readAllStandardOutput() + validate.readAllStandardError();
    // The validator must both exit with 0 and print nothing, so a warning that leaves the exit
    // code at 0 still fails the test. Its output is shown as the failure message.
    QVERIFY2(validate.exitCode() == 0 && output.trimmed().isEmpty(), output.constData());
}

// Calls createStartupShortcut directly with the locations, the program path and the error record,
// without any global state.
void AutostartTest::entry_waitsForTheTrayAndShowsTheApplicationIcon() {
    errorControl error;
    QVERIFY2(createStartupShortcut(m_locations, QStringLiteral("/usr/bin/moravel"), error),
             qPrintable(error.message));
    const QString entry = readEntry(entryPath());
    // The launcher, the dock and the entry show one icon: the application's own.
    QCOMPARE(rawValue(entry, QStringLiteral("Icon")), QString::fromUtf16(applicationId));
    // A tray program started before the panel finds no tray and never looks again.
    QCOMPARE(rawValue(entry, QStringLiteral("X-GNOME-Autostart-enabled")), QStringLiteral("true"));
    QCOMPARE(rawValue(entry, QStringLiteral("X-KDE-autostart-after")), QStringLiteral("panel"));
    QCOMPARE(rawValue(entry, QStringLiteral("X-LXQt-Need-Tray")), QStringLiteral("true"));
    // toInt reports failure through isNumber, so a missing or non-numeric delay fails here instead
    // of reading as 0.
    bool isNumber = false;
    const int delay = rawValue(entry, QStringLiteral("X-GNOME-Autostart-Delay")).toInt(&isNumber);
    QVERIFY(isNumber);
    // Long enough for the shell's tray, short enough that the user does not wait for it.
    QVERIFY2(delay >= 1 && delay <= 10, qPrintable(QString::number(delay)));
}

// Two writes with the setting on must replace the entry, not add a second file or append a second
// group to the same file.
void AutostartTest::writingTwice_leavesOneEntryForTheLatestProgram() {
    global state(m_locations, m_clock);
    state.iniciarConWindows = true;
    errorControl error;
    QVERIFY(state.applyStartWithWindows(QStringLiteral("/old place/moravel"), error));
    QVERIFY(state.applyStartWithWindows(QStringLiteral("/new place/moravel"), error));

    // Hidden and System entries are listed too, so a leftover temporary or backup file beside the
    // entry would also fail the comparison.
    QCOMPARE(QDir(m_locations.startup).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("Moravel.desktop")});
    const QString entry = readEntry(entryPath());
    QCOMPARE(parseExec(rawValue(entry, QStringLiteral("Exec"))),
             QStringList({QStringLiteral("/new place/moravel"), QStringLiteral("MIN")}));
    // Counting the group header and the Exec lines catches a doubled entry that parseExec alone
    // could miss, since rawValue reads only the first Exec line.
    QCOMPARE(entry.count(QStringLiteral("[Desktop Entry]")), 1);
    QCOMPARE(entry.count(QStringLiteral("\nExec=")), 1);
}

// Relies on init leaving config/autostart absent: the call must create both folder levels.
void AutostartTest::missingAutostartFolder_isCreated() {
    QVERIFY(!QDir(m_locations.startup).exists());
    errorControl error;
    QVERIFY(createStartupShortcut(m_locations, QStringLiteral("/usr/bin/moravel"), error));
    QVERIFY(QFile::exists(entryPath()));
}

// With the setting off the call removes the entry. A second call with nothing left to remove must
// still return true and leave no message.
void AutostartTest::settingOff_removesEntry_andMissingEntryIsNoError() {
    global state(m_locations, m_clock);
    errorControl error;
    state.iniciarConWindows = true;
    QVERIFY(state.applyStartWithWindows(QStringLiteral("/usr/bin/moravel"), error));
    QVERIFY(QFile::exists(entryPath()));

    state.iniciarConWindows = false;
    QVERIFY(state.applyStartWithWindows(QStringLiteral("/usr/bin/moravel"), error));
    QVERIFY(!QFile::exists(entryPath()));
    QVERIFY(state.applyStartWithWindows(QStringLiteral("/usr/bin/moravel"), error));
    QVERIFY(error.message.isEmpty());

    // Not even the folder needs to exist.
    QVERIFY(QDir(m_locations.startup).removeRecursively());
    QVERIFY(state.applyStartWithWindows(QStringLiteral("/usr/bin/moravel"), error));
    QVERIFY(error.message.isEmpty());
}

// An empty startup path means no autostart folder was found. Turning the setting on must then fail
// with a message, while turning it off must succeed silently.
void AutostartTest::noAutostartFolder_onFailsWithMessage_offDoesNothing() {
    m_locations.startup.clear();
    global state(m_locations, m_clock);
    errorControl error;
    state.iniciarConWindows = true;
    QVERIFY(!state.applyStartWithWindows(QStringLiteral("/usr/bin/moravel"), error));
    QVERIFY(!error.message.isEmpty());

    // A fresh errorControl, so the message left by the failed call above cannot be taken for one
    // from this call.
    errorControl offError;
    state.iniciarConWindows = false;
    QVERIFY(state.applyStartWithWindows(QStringLiteral("/usr/bin/moravel"), offError));
    QVERIFY(offError.message.isEmpty());
}

// A bare name, a relative path, a path holding a bell character and an empty path must each be
// refused. The message must hold the path, and no entry file may be left behind.
void AutostartTest::unusableProgramPath_writesNothing() {
    const QStringList programs = {QStringLiteral("moravel"), QStringLiteral("bin/moravel"),
                                  QStringLiteral("/opt/bell\a/moravel"), QString()};
    for (const QString& program : programs) {
        errorControl error;
        QVERIFY(!createStartupShortcut(m_locations, program, error));
        QVERIFY2(error.message.contains(program), qPrintable(error.message));
        QVERIFY(!QFile::exists(entryPath()));
    }
}

// A plain file named config stands where the folder should be, so config/autostart cannot be made.
// The message must name the startup path.
void AutostartTest::folderCannotBeMade_reportsIt() {
    // A plain file where the config folder should be.
    QFile blocker(m_dir->filePath(QStringLiteral("config")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    errorControl error;
    QVERIFY(!createStartupShortcut(m_locations, QStringLiteral("/usr/bin/moravel"), error));
    QVERIFY(error.message.contains(m_locations.startup));
}

// QTEST_GUILESS_MAIN makes a QCoreApplication, which is enough for QProcess and file access
// without a display.
QTEST_GUILESS_MAIN(AutostartTest)
#include "test_autostart.moc"
