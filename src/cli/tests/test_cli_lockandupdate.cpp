/*
 * Runs moravel-cli in-process against a private account and checks two things. The first is how
 * its single-instance lock splits commands: while another copy holds the lock, or the lock cannot
 * be made, the changing commands clean and restore refuse, and the reading commands plan and log
 * still run. The second is the update check that ends a clean. The Cli fixture wires fixed
 * locations, a fixed clock, prompts that read typed text, and the test's local HTTP server as the
 * update service. Each run clears and flushes the captured output, so every check sees one run
 * only.
 */
#include "cli/clienvironment.h"
#include "cli/command.h"
#include "cli/terminalprompts.h"
#include "engine/clock.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "httpserver.h"
#include "platform/locations.h"
#include "platform/singleinstance.h"
#include "platform/updateservice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/capability.h>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace moravel;
using namespace std::chrono_literals;
using moravel::testing::HttpServer;
using moravel::testing::RecordingUrlOpener;

namespace {

// Compared in full against stderr, so its wording must match the CLI's message exactly.
const QString anotherMoravelRuns =
    QStringLiteral("Another Moravel is running. Close it first, then try again.\n");
// Looked for as a substring of stderr, so it must match the CLI's prompt character for character.
const QString updateQuestion =
    QStringLiteral("There is a newer version of Moravel. Do you want to download it it?");

// moravel-cli run in-process on a fresh account under the test's HOME, with one file on the
// desktop; the update service is the test's own server.
class Cli {
public:
    // Members are built in declaration order, not in the order of this list. The streams come
    // after the strings they write to, and service comes after server, whose root it needs. Typed
    // text is only read when terminal is true; otherwise the prompts get no answer stream.
    explicit Cli(const QString& typed = {}, bool terminal = false)
        : typedText(typed), outStream(&out), errStream(&err), answerStream(&typedText),
          prompts(errStream, terminal ? &answerStream : nullptr),
          env(outStream, errStream, locations, clock, prompts), service(server.root(), 5s) {
        locations.userDesktop = dir.path() + QStringLiteral("/Desktop");
        locations.data = dir.path() + QStringLiteral("/data");
        locations.documents = dir.path() + QStringLiteral("/Documents");
        // Only Desktop and Documents are made here; the data folder is left for the CLI to create.
        QDir().mkpath(locations.userDesktop);
        QDir().mkpath(locations.documents);
        // a.txt is the one item the cleans archive and the lock tests look for.
        QFile item(desktopItem());
        if (item.open(QIODevice::WriteOnly)) {
            item.write("x");
        }
        env.stdinIsTerminal = terminal;
        env.updateService = &service;
        env.urlOpener = &opener;
        clock.set(QDateTime(QDate(2011, 3, 7), QTime(10, 15, 30)));
        // 30 counts as the running version (see the "same version" row), so by default a clean
        // asks no download question.
        server.body = "30";
    }

    // Clearing first and flushing after leave out and err holding exactly what this run wrote.
    int run(const QStringList& arguments) {
        out.clear();
        err.clear();
        const int status = runCli(env, arguments);
        outStream.flush();
        errStream.flush();
        return status;
    }

    QString desktopItem() const { return locations.userDesktop + QStringLiteral("/a.txt"); }

    // Under HOME, and removed with everything in it when the fixture goes away.
    QTemporaryDir dir{QDir::homePath() + QStringLiteral("/cli-XXXXXX")};
    FixedLocations locations;
    FixedClock clock;
    QString typedText;
    QString out;
    QString err;
    QTextStream outStream;
    QTextStream errStream;
    QTextStream answerStream;
    TerminalPrompts prompts;
    // Holds references to the streams, locations, clock and prompts, which are therefore declared
    // before it.
    CliEnvironment env;
    HttpServer server;
    UpdateService service;
    RecordingUrlOpener opener;
};

// Root passes over a folder's mode bits by its capability to override them; without it, root
// too is kept out of a folder it may not write to, as any user is. Capabilities belong to the
// thread: the commands run on this one.
class WithoutFileOverride {
public:
    WithoutFileOverride() {
        // On failure nothing is changed and m_dropped stays false, so the destructor restores
        // nothing.
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) {
            return;
        }
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // Only the effective set loses the two bits; the permitted set keeps them, so the
        // destructor can raise them again. Both bits are below 32 and live in the first data word.
        reduced[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutFileOverride() {
        if (m_dropped) {
            ::syscall(SYS_capset, &m_header, m_saved);
        }
    }
    // No copies, so the saved set is put back exactly once.
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

private:
    // Version 3 takes two data words; pid 0 means the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

const QString clean = QStringLiteral("clean");
const QString yes = QStringLiteral("--yes");

} // namespace

class TestCliLockAndUpdate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // refused is true for the commands that move files and false for the ones that only read.
    void whileAnotherMoravelRuns_changingCommandsRefuse_readingCommandsRun_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("refused");
        QTest::newRow("clean") << QStringList({clean, yes}) << true;
        QTest::newRow("restore") << QStringList({QStringLiteral("restore"), QStringLiteral("0")})
                                 << true;
        QTest::newRow("plan") << QStringList({QStringLiteral("plan")}) << false;
        QTest::newRow("log") << QStringList({QStringLiteral("log")}) << false;
    }
    void whileAnotherMoravelRuns_changingCommandsRefuse_readingCommandsRun() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, refused);
        Cli cli;
        // Stands in for a running window: it takes the lock in the same data folder before the CLI
        // runs.
        SingleInstance window(cli.locations);
        QVERIFY(window.checkSingleInstance());

        const int status = cli.run(arguments);

        if (refused) {
            QCOMPARE(status, 1);
            QCOMPARE(cli.err, anotherMoravelRuns);
            QVERIFY(cli.out.isEmpty());
            // Nothing was read or written: not even the first-run configuration. The data
            // folder holds the window's lock alone.
            QCOMPARE(QDir(cli.locations.data)
                         .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                     QStringList{QStringLiteral("Moravel.lock")});
            // A refused command does not even reach the update check.
            QVERIFY(cli.server.requestTargets.isEmpty());
        } else {
            QCOMPARE(status, 0);
            QVERIFY(!cli.err.contains(anotherMoravelRuns));
        }
        // Holds in every row: a refused clean moves nothing, and plan and log never move items.
        QVERIFY(QFile::exists(cli.desktopItem()));
    }

    // A lock that cannot be made cannot keep a second copy out: clean and restore refuse and
    // touch nothing (two restores side by side would each copy every item back); plan and log
    // only read, and still run.
    void lockCannotBeMade_changingCommandsRefuse_readingCommandsRun() {
        Cli cli;
        // This first clean creates the data folder, its configuration and log, and a lock, and
        // archives a.txt.
        QCOMPARE(cli.run({clean, yes}), 0);
        QVERIFY(QDir(cli.locations.userDesktop).isEmpty()); // a.txt was archived
        // With the lock gone, the next run must create it anew in the folder made unwritable
        // below.
        QFile::remove(cli.locations.data + QStringLiteral("/Moravel.lock"));
        // b.txt gives a clean that wrongly went ahead something to move.
        QFile later(cli.locations.userDesktop + QStringLiteral("/b.txt"));
        QVERIFY(later.open(QIODevice::WriteOnly));
        later.close();
        const QByteArray data = QFile::encodeName(cli.locations.data);
        // 0500 leaves read and search but no write, so no lock file can be created.
        QCOMPARE(::chmod(data.constData(), 0500), 0);
        const auto writable = [&] {
            // AT_EACCESS checks with the effective ids and capabilities, which is why root passes
            // unless the override was dropped.
            return ::faccessat(AT_FDCWD, data.constData(), W_OK, AT_EACCESS) == 0;
        };
        {
            const WithoutFileOverride notRoot;
            if (writable()) {
                ::chmod(data.constData(), 0700);
                // QSKIP returns from here; the scope's destructor still restores the capabilities.
                QSKIP("the data folder stays writable here (root with CAP_DAC_OVERRIDE)");
            }
            const QString refusal =
                QStringLiteral("Moravel cannot make sure that it runs only once: the lock \"%1\" "
                               "could not be made (its folder cannot be written to). Nothing "
                               "was changed.\n")
                    .arg(cli.locations.data + QStringLiteral("/Moravel.lock"));

            QCOMPARE(cli.run({QStringLiteral("restore"), QStringLiteral("0")}), 1);
            QCOMPARE(cli.err, refusal);
            QCOMPARE(cli.out, QString());
            QCOMPARE(cli.run({clean, yes}), 1);
            QCOMPARE(cli.err, refusal);
            QCOMPARE(QDir(cli.locations.userDesktop).entryList(QDir::Files),
                     QStringList{QStringLiteral("b.txt")});

            QCOMPARE(cli.run({QStringLiteral("plan")}), 0);
            QCOMPARE(cli.run({QStringLiteral("log")}), 0);
            // The log written by the first clean still lists a.txt.
            QVERIFY(cli.out.contains(QStringLiteral("a.txt")));
        }
        // Write access is given back so that QTemporaryDir can remove the folder.
        QCOMPARE(::chmod(data.constData(), 0700), 0);
    }

    void clean_holdsTheLockToItsEnd_thenReleasesIt() {
        Cli cli;
        // The update request is the last step of a clean: the lock must still be held then.
        std::optional<bool> secondCopyRan;
        // Runs while the clean's update request is being served. A second SingleInstance taken at
        // that moment must fail.
        cli.server.onRequest = [&] {
            secondCopyRan = SingleInstance(cli.locations).checkSingleInstance();
        };

        QCOMPARE(cli.run({clean, yes}), 0);

        // false means the request came and the lock was still held then; an empty optional would
        // mean no request was made.
        QCOMPARE(secondCopyRan, std::optional<bool>(false));
        // After the run, the lock is free again.
        QVERIFY(SingleInstance(cli.locations).checkSingleInstance());
    }

    void clean_updateCheck_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");

        // The first answer goes to "Proceed?", the second to the download question.
        QTest::newRow("newer, yes") << QByteArray("31") << QStringList{clean} << true
                                    << QStringLiteral("y\ny\n") << true << true;
        QTest::newRow("newer, no") << QByteArray("31") << QStringList{clean} << true
                                   << QStringLiteral("y\nn\n") << true << false;
        // The reply equals the running version, so only the "Proceed?" answer is typed.
        QTest::newRow("same version") << QByteArray("30") << QStringList{clean} << true
                                      << QStringLiteral("y\n") << false << false;
        // --yes answers "Proceed?" only; the download question is still the user's.
        QTest::newRow("--yes, the user says no") << QByteArray("31") << QStringList({clean, yes})
                                                 << true << QStringLiteral("n\n") << true << false;
        QTest::newRow("--yes, the user says yes") << QByteArray("31") << QStringList({clean, yes})
                                                  << true << QStringLiteral("y\n") << true << true;
        // No terminal means no answer stream: the question is still printed, but it is answered
        // no.
        QTest::newRow("--yes, no terminal: no")
            << QByteArray("31") << QStringList({clean, yes}) << false << QString() << true << false;
    }
    void clean_updateCheck() {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, arguments);
        QFETCH(bool, terminal);
        QFETCH(QString, typed);
        QFETCH(bool, asked);
        QFETCH(bool, opened);
        Cli cli(typed, terminal);
        cli.server.body = reply;

        QCOMPARE(cli.run(arguments), 0);

        // Every clean makes exactly one update request, whatever the answer.
        QCOMPARE(cli.server.requestTargets.size(), 1);
        QCOMPARE(cli.err.contains(updateQuestion), asked);
        // --yes must never auto-answer the download question.
        QVERIFY(!cli.err.contains(updateQuestion + QStringLiteral(" [y/N] y (--yes)")));
        if (opened) {
            // The download page carries the telemetry of the run just made: one run, one record.
            QCOMPARE(cli.opener.opened.size(), 1);
            const QUrl page = cli.opener.opened.first();
            QVERIFY(page.toString().startsWith(cli.server.root() +
                                               QStringLiteral("update.aspx?hbase=")));
            const QString telemetry =
                QString::fromLatin1(QByteArray::fromHex(page.query().section(u'=', 1).toLatin1()));
            QVERIFY2(telemetry.contains(QStringLiteral("|no=1|ll=1|")), qPrintable(telemetry));
        } else {
            QVERIFY(cli.opener.opened.isEmpty());
        }
    }

    void clean_replyNotANumber_isReported_runStillSucceeds() {
        Cli cli;
        // The trailing newline keeps "31" from parsing as an integer.
        cli.server.body = "31\n";
        QCOMPARE(cli.run({clean, yes}), 0);
        // The parse error is reported on stderr, yet the clean still exits 0 and asks nothing.
        QVERIFY(cli.err.contains(QStringLiteral("''31\n'' is not a valid integer value\n")));
        QVERIFY(!cli.err.contains(updateQuestion));
    }
};

// Starts a QCoreApplication and runs each private slot, with its _data rows, in turn.
QTEST_GUILESS_MAIN(TestCliLockAndUpdate)
#include "test_cli_lockandupdate.moc"
