/*
 * Checks that loading a configuration file refuses malformed, oversized or hostile input and
 * accepts well-formed variants in several encodings. Each case goes through `load` (or builds the
 * same setup by hand), which writes the bytes into a fresh temporary data directory, builds a
 * `global` state with fixed locations and clock, and calls loadConfiguration. `load` then checks
 * that the file on disk is unchanged and that a result other than Read left rules, ignore list,
 * mesesEnLog, rutaRepositorio and prompt messages empty. Fixture rows read files from
 * MORAVEL_TEST_DATA/config. Generated rows build bytes in memory to cross the depth, attribute,
 * element-count and size limits that the expected messages name.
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

// Returns the whole file, or an empty array when it cannot be opened, so a missing fixture and an
// empty one look alike; fixture_isRefusedWithItsLine allows an empty result only for empty.mvk.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loads `bytes` as the configuration file of a fresh state and checks that the load changed
// nothing on disk and, when it failed, nothing in memory.
struct Loaded {
    // Stays Failed when the test file cannot be written and load() returns before calling
    // loadConfiguration.
    ConfigLoad result = ConfigLoad::Failed; // until the load ran
    QString message;
    // These fields are copied out of the state after the load, so the tests can compare them once
    // the state and its temporary directory are gone.
    QString rutaRepositorio;
    std::int32_t mesesEnLog = 0;
    std::size_t rules = 0;
    QStringList ignoreList;
};

// All expectations that hold for every case are checked here with QTest::qFail; the caller checks
// only the result and the fields it cares about.
Loaded load(const QByteArray& bytes) {
    Loaded loaded;
    QTemporaryDir dir;
    FixedLocations locations;
    // The data directory is a subdirectory of the temporary one, which does not exist yet; the
    // mkpath below creates it, or the write would fail.
    locations.data = dir.filePath(QStringLiteral("Moravel"));
    locations.documents = dir.path();
    FixedClock clock(QDateTime(QDate(2024, 6, 9), QTime(10, 0)));
    ScriptedPrompts prompts;
    QDir().mkpath(locations.data);
    const QString path = locations.data + QStringLiteral("/cfg.mvk");
    {
        // The inner scope closes both files, so the bytes are flushed before the state reads them.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            QTest::qFail("cannot write the test file", __FILE__, __LINE__);
            return loaded;
        }
        QFile log(locations.data + QStringLiteral("/MVL.log"));
        log.open(QIODevice::WriteOnly);
    }
    global state(locations, clock);
    errorControl error;
    loaded.result = state.loadConfiguration(error, prompts);
    loaded.message = error.message;
    // Every refusal names the file it refused, last.
    const QString inFile = QStringLiteral(" in \"%1\"").arg(path);
    // On failure the message must end with ` in "<path>"`; that suffix is chopped so rows can
    // compare text that does not depend on the temporary path.
    if (loaded.result == ConfigLoad::Failed) {
        if (!loaded.message.endsWith(inFile)) {
            QTest::qFail(qPrintable(loaded.message + QStringLiteral(" does not name the file")),
                         __FILE__, __LINE__);
        }
        loaded.message.chop(inFile.size());
    }
    loaded.rutaRepositorio = state.rutaRepositorio;
    loaded.mesesEnLog = state.mesesEnLog;
    loaded.rules = state.rules.size();
    loaded.ignoreList = state.ignoreList;
    // The load must leave the file byte for byte as written, whatever its result.
    if (readAll(path) != bytes) {
        QTest::qFail("the load changed the file", __FILE__, __LINE__);
    }
    // Tested against Read rather than Failed, so any other result must also leave the state
    // untouched and show no prompt.
    if (loaded.result != ConfigLoad::Read &&
        (!state.rules.empty() || !state.ignoreList.isEmpty() || state.mesesEnLog != 0 ||
         !state.rutaRepositorio.isEmpty() || !prompts.messages.isEmpty())) {
        QTest::qFail("a failed load applied something or read the log", __FILE__, __LINE__);
    }
    return loaded;
}

// Every refusal message starts with this text; rows append the parser's reason or the quoted
// offending line.
const QString prefix = QStringLiteral("Error al abrir archivo XML");

} // namespace

class ConfigFileHostileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixture_isRefusedWithItsLine_data();
    void fixture_isRefusedWithItsLine();
    void fixture_isAccepted_data();
    void fixture_isAccepted();
    void generated_isRefused_data();
    void generated_isRefused();
    void notARegularFile_isRefusedWithoutWaiting();
    void hugeAttribute_isRead();
    void manyEntries_areRead();
};

// An empty expected message means only the shape of the refusal is checked, for inputs whose text
// cannot be quoted as it stands.
void ConfigFileHostileTest::fixture_isRefusedWithItsLine_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("message");

    // The message quotes the line the parser stopped at; where that line is empty, the
    // parser's reason and position stand in its place.
    QTest::newRow("empty") << QStringLiteral("empty.mvk")
                           << prefix +
                                  QStringLiteral(": Premature end of document. (line 1, column 0)");
    QTest::newRow("blanks only") << QStringLiteral("whitespace-only.mvk")
                                 << prefix + QStringLiteral(
                                                 ": Premature end of document. (line 4, column 0)");
    QTest::newRow("truncated") << QStringLiteral("truncated.mvk")
                               << prefix + QStringLiteral("  <ITEM name=\"rutaRepositorio\" val");
    QTest::newRow("binary") << QStringLiteral("binary.mvk") << QString();
    QTest::newRow("binary after the root") << QStringLiteral("binary-after-root.mvk") << QString();
    QTest::newRow("mismatched tags")
        << QStringLiteral("mismatched-tags.mvk") << prefix + QStringLiteral("  </CONDITION>");
    QTest::newRow("two roots") << QStringLiteral("two-roots.mvk")
                               << prefix + QStringLiteral("<HTML/>");
    QTest::newRow("plain text") << QStringLiteral("text-only.mvk")
                                << prefix + QStringLiteral("mesesEnLog=7");
    QTest::newRow("undeclared entity")
        << QStringLiteral("undeclared-entity.mvk")
        << prefix + QStringLiteral("  <ITEM name=\"rutaRepositorio\" value=\"/a&nbsp;b\"/>");
    QTest::newRow("invalid character reference")
        << QStringLiteral("invalid-character-reference.mvk")
        << prefix + QStringLiteral("  <IGNORE file=\"A&#1;B\"/>");
    QTest::newRow("duplicate attribute")
        << QStringLiteral("duplicate-attribute.mvk")
        << prefix + QStringLiteral("  <ITEM name=\"mesesEnLog\" name=\"x\" value=\"7\"/>");
    QTest::newRow("unsupported encoding")
        << QStringLiteral("unsupported-encoding.mvk") << QString();
    // Entity declarations are refused before anything is expanded or looked up.
    const QString declarations =
        prefix +
        QStringLiteral(": a document type with declarations of its own (line %1, column 1)");
    QTest::newRow("billion laughs") << QStringLiteral("billion-laughs.mvk") << declarations.arg(2);
    QTest::newRow("external entity")
        << QStringLiteral("external-entity.mvk") << declarations.arg(1);
    QTest::newRow("recursive entity")
        << QStringLiteral("recursive-entity.mvk") << declarations.arg(1);
    QTest::newRow("parameter entity")
        << QStringLiteral("parameter-entity.mvk") << declarations.arg(1);
}

void ConfigFileHostileTest::fixture_isRefusedWithItsLine() {
    QFETCH(QString, fixture);
    QFETCH(QString, message);
    const QByteArray bytes = readAll(QStringLiteral(MORAVEL_TEST_DATA "/config/") + fixture);
    // Guards against a missing fixture, which readAll would return as empty bytes.
    QVERIFY(!bytes.isEmpty() || fixture == QStringLiteral("empty.mvk"));
    const Loaded loaded = load(bytes);
    QCOMPARE(loaded.result, ConfigLoad::Failed);
    if (message.isEmpty()) {
        // With no expected text, the message must start with the prefix, add something after it,
        // and add fewer than 400 characters.
        QVERIFY2(loaded.message.startsWith(prefix) && loaded.message.size() > prefix.size() &&
                     loaded.message.size() < prefix.size() + 400,
                 qPrintable(loaded.message));
        // Every character must be at or above 0x20, so raw bytes of a binary file never reach the
        // message as control characters, tabs or line breaks included.
        for (QChar c : loaded.message) {
            QVERIFY2(c.unicode() >= 0x20, "control characters in the message");
        }
    } else {
        // The line first; then where in it and why.
        QVERIFY2(loaded.message.startsWith(message), qPrintable(loaded.message));
        // Either the message is exactly the expected one, or the quoted line is followed by a
        // "(line " position.
        QVERIFY2(loaded.message == message || loaded.message.contains(QStringLiteral("(line ")),
                 qPrintable(loaded.message));
    }
}

// Every row expects the same values, including a rutaRepositorio with "é" and one rule, so each
// fixture must decode that character correctly whatever encoding it uses.
void ConfigFileHostileTest::fixture_isAccepted_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<std::int32_t>("mesesEnLog");
    QTest::addColumn<QStringList>("ignoreList");

    const QStringList one{QStringLiteral("A.TXT")};
    QTest::newRow("hand edited") << QStringLiteral("hand-edited.mvk") << 7 << one;
    QTest::newRow("document type without declarations")
        << QStringLiteral("doctype-without-declarations.mvk") << 7 << one;
    QTest::newRow("UTF-8 with byte order mark") << QStringLiteral("utf8-bom.mvk") << 7 << one;
    QTest::newRow("UTF-16 little endian") << QStringLiteral("utf16le-bom.mvk") << 7 << one;
    QTest::newRow("UTF-16 big endian") << QStringLiteral("utf16be-bom.mvk") << 7 << one;
    QTest::newRow("declared Latin-1") << QStringLiteral("latin1-declared.mvk") << 7 << one;
    QTest::newRow("any root name") << QStringLiteral("other-root.mvk") << 7 << one;
    QTest::newRow("root with a namespace prefix") << QStringLiteral("namespaced.mvk") << 7 << one;
    QTest::newRow("broken values") << QStringLiteral("broken-values.mvk") << 7 << one;
}

void ConfigFileHostileTest::fixture_isAccepted() {
    QFETCH(QString, fixture);
    QFETCH(std::int32_t, mesesEnLog);
    QFETCH(QStringList, ignoreList);
    const Loaded loaded = load(readAll(QStringLiteral(MORAVEL_TEST_DATA "/config/") + fixture));
    // A successful load leaves no message.
    QCOMPARE(loaded.message, QString());
    QCOMPARE(loaded.result, ConfigLoad::Read);
    QCOMPARE(loaded.mesesEnLog, mesesEnLog);
    QCOMPARE(loaded.rutaRepositorio, QString::fromUtf8("/home/josé/Archive"));
    QCOMPARE(loaded.rules, std::size_t(1));
    QCOMPARE(loaded.ignoreList, ignoreList);
}

void ConfigFileHostileTest::generated_isRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const int levels = 100000;
    // The root plus 255 `<a>` make 256 levels; the 256th `<a>` starts at column 7 + 3·255 = 772
    // and would be level 257.
    QTest::newRow("nested 100,000 deep")
        << "<HTML>" + QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels) +
               "</HTML>"
        << prefix + QStringLiteral(": elements nested deeper than 256 levels (line 1, column 772)");
    QTest::newRow("opened 100,000 deep, never closed")
        << "<HTML>\n" + QByteArray("<a>\n").repeated(levels)
        << prefix + QStringLiteral(": elements nested deeper than 256 levels (line 257, column 1)");
    // 200,000 attributes on the root; the refusal points at column 1, where the element starts.
    QByteArray attributes = "<HTML";
    for (int i = 0; i < 200000; ++i) {
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    }
    QTest::newRow("200,000 attributes")
        << attributes + "/>"
        << prefix + QStringLiteral(": an element with more than 256 attributes (line 1, column 1)");
    // The root plus 999,999 `<a/>` make 1,000,000 elements; the next `<a/>` starts at column 7 +
    // 4·999,999 = 4,000,003.
    QTest::newRow("2,000,000 elements")
        << "<HTML>" + QByteArray("<a/>").repeated(2000000) + "</HTML>"
        << prefix + QStringLiteral(": more than 1000000 elements (line 1, column 4000003)");
    // 17 MiB is above the 16,777,216-byte limit; this message has no position, so only an exact
    // match passes.
    QTest::newRow("larger than 16 MiB")
        << "<HTML a=\"" + QByteArray(17 * 1024 * 1024, 'x') + "\"/>"
        << prefix + QStringLiteral(": the file is larger than 16777216 bytes");
    // Only the shape is checked, so the 40,000-character name is not echoed in full (at most 400
    // characters after the prefix).
    QTest::newRow("long name with a prefix")
        << "<HTML><" + QByteArray(40000, 'a') + ":b/></HTML>" << QString();
    // Same expected column 772 as the UTF-8 row, so columns count characters, not bytes.
    QTest::newRow("UTF-16 nested deep")
        << QByteArray("\xff\xfe", 2) +
               QByteArray::fromRawData(
                   reinterpret_cast<const char*>(
                       (QStringLiteral("<HTML>") + QStringLiteral("<a>").repeated(levels)).utf16()),
                   (6 + 3 * levels) * 2)
        << prefix + QStringLiteral(": elements nested deeper than 256 levels (line 1, column 772)");
    // Markup in another encoding than the bytes seem to be in at first is still seen.
    QTest::newRow("declared UTF-16 without byte order mark, nested deep")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>") +
               QByteArray::fromRawData(
                   reinterpret_cast<const char*>(QStringLiteral("<a>").repeated(levels).utf16()),
                   3 * levels * 2)
        << QString();
}

// Same checks as the fixture test, without the non-empty and control-character checks.
void ConfigFileHostileTest::generated_isRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const Loaded loaded = load(bytes);
    QCOMPARE(loaded.result, ConfigLoad::Failed);
    if (message.isEmpty()) {
        QVERIFY2(loaded.message.startsWith(prefix) && loaded.message.size() < prefix.size() + 400,
                 qPrintable(loaded.message));
    } else {
        // The line first; then where in it and why.
        QVERIFY2(loaded.message.startsWith(message), qPrintable(loaded.message));
        QVERIFY2(loaded.message == message || loaded.message.contains(QStringLiteral("(line ")),
                 qPrintable(loaded.message));
    }
}

// Runs once with a directory and once with a named pipe at the configuration path; load() is not
// used, so the expected message keeps the full path.
void ConfigFileHostileTest::notARegularFile_isRefusedWithoutWaiting() {
    for (const bool pipe : {false, true}) {
        QTemporaryDir dir;
        FixedLocations locations;
        locations.data = dir.path();
        FixedClock clock;
        ScriptedPrompts prompts;
        const QString path = dir.filePath(QStringLiteral("cfg.mvk"));
        if (pipe) {
            // The FIFO has no writer, so the refusal must come from the file's type for the call
            // below to return.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(QDir().mkdir(path));
        }
        global state(locations, clock);
        errorControl error;
        QCOMPARE(state.loadConfiguration(error, prompts), ConfigLoad::Failed);
        QCOMPARE(error.message,
                 prefix + QStringLiteral(": it is not a regular file in \"%1\"").arg(path));
        // The refused path must still exist, so the refusal removed or replaced nothing.
        QVERIFY(QFileInfo::exists(path));
    }
}

// 10 MiB of 'p' is under the 16 MiB limit; the value is "/" plus those bytes, so its size is
// 10,485,761.
void ConfigFileHostileTest::hugeAttribute_isRead() {
    // Large, but within what the reader takes: read in full.
    const QByteArray path(10 * 1024 * 1024, 'p');
    const Loaded loaded =
        load("<HTML><ITEM name=\"rutaRepositorio\" value=\"/" + path + "\"/></HTML>");
    QCOMPARE(loaded.result, ConfigLoad::Read);
    QCOMPARE(loaded.rutaRepositorio.size(), path.size() + 1);
}

// 100,000 IGNORE entries and 256 rules, each with one condition, make 1 + 100,000 + 512 elements,
// well under the 1,000,000 limit.
void ConfigFileHostileTest::manyEntries_areRead() {
    QByteArray bytes = "<HTML>";
    for (int i = 0; i < 100000; ++i) {
        bytes += "<IGNORE file=\"" + QByteArray::number(i) + "\"/>";
    }
    bytes +=
        QByteArray("<RULE action=\"1\"><CONDITION type=\"0\" mask=\"*\"/></RULE>").repeated(256);
    bytes += "</HTML>";
    const Loaded loaded = load(bytes);
    QCOMPARE(loaded.result, ConfigLoad::Read);
    QCOMPARE(loaded.ignoreList.size(), 100000);
    // The last entry read is the last one written, so the list keeps file order.
    QCOMPARE(loaded.ignoreList.last(), QStringLiteral("99999"));
    QCOMPARE(loaded.rules, std::size_t(256));
}

// Runs the test without a GUI application object.
QTEST_GUILESS_MAIN(ConfigFileHostileTest)
#include "test_configfile_hostile.moc"
