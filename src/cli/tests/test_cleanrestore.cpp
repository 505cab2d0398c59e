/*
 * Runs the command-line `clean` and `restore` commands in-process against temporary folders. It
 * checks their exit statuses, their standard output and error text, and what ends up on the
 * desktop, in the archive and in the log. Each test builds a Cli, optionally writes a
 * configuration, puts files on the desktop, then calls run() one or more times. The signal tests
 * raise the signal from the prompts' message hook and compare the signal handling before and after
 * the command.
 */
#include "cli/clienvironment.h"
#include "cli/command.h"
#include "cli/terminalprompts.h"
#include "engine/clock.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>

using namespace moravel;

namespace {

// The terminal's prompts, with a hook that runs when a message is shown: the one moment in a
// run where a test can press Ctrl-C.
class HookedPrompts final : public Prompts {
public:
    // The terminal prompts write to the error stream; a null `answers` means there is no terminal
    // to read from.
    HookedPrompts(QTextStream& err, QTextStream* answers) : m_terminal(err, answers) {}
    // Set by a test. It runs right after the message is shown, so a signal it raises arrives while
    // the command is still reporting that item.
    std::function<void()> onMessage;

    void showMessage(const QString& text) override {
        m_terminal.showMessage(text);
        if (onMessage) {
            onMessage();
        }
    }
    void showWarning(const QString& text) override { m_terminal.showWarning(text); }
    bool confirmYesNo(const QString& text) override { return m_terminal.confirmYesNo(text); }
    bool browseForFolder(QString& folder) override { return m_terminal.browseForFolder(folder); }

private:
    TerminalPrompts m_terminal;
};

// moravel-cli run in-process on temporary folders (under HOME, whose trash is the test's own),
// its output caught in buffers; `answers` stands for what the user types.
class Cli {
public:
    // Members are built in declaration order, so `dir` comes first and the streams exist before
    // `prompts` and `env` take them. The folders are made in the body, once the path is known.
    // Without `terminal`, the prompts get no answer stream and every question is answered No.
    explicit Cli(const QString& typed = {}, bool terminal = false)
        : typedText(typed), outStream(&out), errStream(&err), answerStream(&typedText),
          prompts(errStream, terminal ? &answerStream : nullptr),
          env(outStream, errStream, locations, clock, prompts) {
        locations.userDesktop = dir.path() + QStringLiteral("/Desktop");
        locations.commonDesktop = dir.path() + QStringLiteral("/Public");
        locations.data = dir.path() + QStringLiteral("/data");
        locations.documents = dir.path() + QStringLiteral("/Documents");
        for (const QString& folder :
             {locations.userDesktop, locations.commonDesktop, locations.documents}) {
            QDir().mkpath(folder);
        }
        env.stdinIsTerminal = terminal;
        // The fixed clock decides the day folder that the tests look for under the archive.
        clock.set(QDateTime(QDate(2011, 3, 7), QTime(10, 15, 30)));
    }

    int run(const QStringList& arguments) {
        out.clear();
        err.clear();
        // Both buffers are emptied first, so each check sees only this run's output.
        return runCli(env, arguments);
    }

    // The first-run test expects the configuration the command creates to use this same folder.
    QString archive() const { return locations.documents + QStringLiteral("/My Desktop Files"); }
    QString desktop(const QString& name) const { return locations.userDesktop + u'/' + name; }

    // A configuration written by hand, with an empty log and the archive folder.
    void writeConfiguration(const QByteArray& rules) const {
        QDir().mkpath(locations.data);
        QDir().mkpath(archive());
        writeFile(locations.data + QStringLiteral("/cfg.mvk"),
                  "<HTML><ITEM name=\"rutaRepositorio\" value=\"" + archive().toUtf8() +
                      "\"/><ITEM name=\"includeFolders\" value=\"1\"/>" + rules + "</HTML>");
        writeFile(locations.data + QStringLiteral("/MVL.log"), {});
    }

    static void writeFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        // QVERIFY and QCOMPARE return from this helper only; the failure is still recorded against
        // the running test.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }
    static QStringList entries(const QString& folder) {
        // Hidden entries are included and the list is sorted by name, so comparisons do not depend
        // on the order the file system lists entries in.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // The folder sits under HOME, so a recycled item goes to the trash that belongs to this home.
    QTemporaryDir dir{QDir::homePath() + QStringLiteral("/cli-XXXXXX")};
    FixedLocations locations;
    FixedClock clock;
    QString typedText;
    QString out;
    QString err;
    QTextStream outStream;
    QTextStream errStream;
    QTextStream answerStream;
    HookedPrompts prompts;
    CliEnvironment env;
};

const QString yes = QStringLiteral("--yes");
const QString clean = QStringLiteral("clean");
const QString restore = QStringLiteral("restore");

} // namespace

class TestCleanRestore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // No configuration is written, so the run takes the first-run path. Every item on both
    // desktops is archived into the day folder, the user desktop ends empty, and the log holds one
    // CRLF-ended record per item.
    void clean_yes_firstRunArchivesEverythingAndLogs() {
        Cli cli;
        Cli::writeFile(cli.desktop(QStringLiteral("report.pdf")), "r");
        QDir().mkpath(cli.locations.commonDesktop + QStringLiteral("/Projects"));

        QCOMPARE(cli.run({clean, yes}), 0);

        QCOMPARE(cli.out, QStringLiteral("2 items will be archived\n"));
        QCOMPARE(cli.err, QStringLiteral("Cleaning finished: 2 items cleaned.\n"));
        QCOMPARE(Cli::entries(cli.archive() + QStringLiteral("/11-03-07")),
                 QStringList({QStringLiteral("Projects"), QStringLiteral("report.pdf")}));
        QCOMPARE(Cli::entries(cli.locations.userDesktop), QStringList());
        QFile log(cli.locations.data + QStringLiteral("/MVL.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll().count("\r\n"), 2);
    }

    // Only "y" goes ahead. Enter alone and "n" stop with status 1. Without a terminal, the
    // question is answered No on standard error and nothing is read.
    void clean_asksAndGoesAheadOnlyOnYes_data() {
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("no terminal: No")
            << false << QString() << 1 << QStringLiteral("Proceed? [y/N] N (no terminal to ask)\n");
        QTest::newRow("Enter: No")
            << true << QStringLiteral("\n") << 1 << QStringLiteral("Proceed? [y/N] ");
        QTest::newRow("n") << true << QStringLiteral("n\n") << 1
                           << QStringLiteral("Proceed? [y/N] ");
        QTest::newRow("y") << true << QStringLiteral("y\n") << 0
                           << QStringLiteral("Proceed? [y/N] Cleaning finished: 1 item cleaned.\n");
    }
    void clean_asksAndGoesAheadOnlyOnYes() {
        QFETCH(bool, terminal);
        QFETCH(QString, typed);
        QFETCH(int, status);
        QFETCH(QString, err);
        Cli cli(typed, terminal);
        Cli::writeFile(cli.desktop(QStringLiteral("a.txt")), "a");

        QCOMPARE(cli.run({clean}), status);

        // The summary is printed before the question in every case, whatever the answer.
        QCOMPARE(cli.out, QStringLiteral("1 item will be archived\n"));
        QCOMPARE(cli.err, err);
        // The file stays exactly when the run was not confirmed.
        QCOMPARE(QFile::exists(cli.desktop(QStringLiteral("a.txt"))), status != 0);
    }

    void clean_summaryInColourOnATerminal() {
        Cli cli;
        cli.env.stdoutIsTerminal = true;
        // Rules are tried in order: names starting with d and with r get their own actions, and
        // the rule without a condition takes the rest. With standard output a terminal, the delete
        // and recycle summary lines are wrapped in bold red ANSI escapes, and the left-on-desktop
        // line stays plain.
        cli.writeConfiguration("<RULE action=\"4\"><CONDITION type=\"0\" mask=\"d*\"/></RULE>"
                               "<RULE action=\"3\"><CONDITION type=\"0\" mask=\"r*\"/></RULE>"
                               "<RULE action=\"0\"/>");
        for (const char* name : {"d1", "d2", "r1", "l1"}) {
            Cli::writeFile(cli.desktop(QString::fromLatin1(name)), "x");
        }

        QCOMPARE(cli.run({clean}), 1); // not confirmed: there is no terminal to ask

        QCOMPARE(cli.out, QStringLiteral("\x1b[1;31m2 items will be deleted\x1b[0m\n"
                                         "\x1b[1;31m1 item will be moved to the recycle bin"
                                         "\x1b[0m\n"
                                         "1 item will be left on desktop\n"));
        // Nothing changed, so all four files are still there.
        QCOMPARE(Cli::entries(cli.locations.userDesktop).size(), 4);
    }

    // Both refusals come before anything is written to standard output, even with --yes, and the
    // desktop is left as it was.
    void clean_refusals_data() {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("err");
        QTest::newRow("empty desktop") << QByteArray("<RULE action=\"1\"/>") << QStringList()
                                       << QStringLiteral("There is nothing to clean.\n");
        QTest::newRow("an item planned as Ask")
            << QByteArray("<RULE action=\"5\"/>") << QStringList({QStringLiteral("what.txt")})
            << QStringLiteral("Warning: Please choose what to do with the file: \"what.txt\"\n");
    }
    void clean_refusals() {
        QFETCH(QByteArray, rules);
        QFETCH(QStringList, items);
        QFETCH(QString, err);
        Cli cli;
        cli.writeConfiguration(rules);
        for (const QString& item : items) {
            Cli::writeFile(cli.desktop(item), "x");
        }

        QCOMPARE(cli.run({clean, yes}), 1);

        QCOMPARE(cli.out, QString());
        QCOMPARE(cli.err, err);
        QCOMPARE(Cli::entries(cli.locations.userDesktop), items);
    }

    // The first rule moves a* names to a folder that does not exist, so a.txt fails and stays,
    // while b.txt goes by the last rule. One failure is enough for status 1, and the failing item
    // is named on standard error.
    void clean_failedItem_statusOneAndTheItemStays() {
        Cli cli;
        const QString missing = cli.dir.path() + QStringLiteral("/missing");
        cli.writeConfiguration("<RULE action=\"2\" folder=\"" + missing.toUtf8() +
                               "\"><CONDITION type=\"0\" mask=\"a*\"/></RULE>"
                               "<RULE action=\"4\"/>");
        Cli::writeFile(cli.desktop(QStringLiteral("a.txt")), "a");
        Cli::writeFile(cli.desktop(QStringLiteral("b.txt")), "b");

        QCOMPARE(cli.run({clean, yes}), 1);

        QCOMPARE(Cli::entries(cli.locations.userDesktop), QStringList({QStringLiteral("a.txt")}));
        QVERIFY2(cli.err.contains(QStringLiteral("a.txt")), qPrintable(cli.err));
        QVERIFY(cli.err.endsWith(
            QStringLiteral("Cleaning finished: 1 item cleaned. 1 item could not be cleaned.\n")));
    }

    // Every item fails, and the first failure's message raises SIGINT. The run then asks whether
    // to stop, --yes answers Yes, and the other four items are never tried.
    void clean_ctrlC_stopsBetweenTwoItems() {
        Cli cli;
        const QString missing = cli.dir.path() + QStringLiteral("/missing");
        cli.writeConfiguration("<RULE action=\"2\" folder=\"" + missing.toUtf8() + "\"/>");
        for (int i = 0; i < 5; ++i) {
            Cli::writeFile(cli.desktop(QStringLiteral("item%1").arg(i)), "x");
        }
        // Every item fails; Ctrl-C comes while the first failure is on the screen.
        cli.prompts.onMessage = [] { std::raise(SIGINT); };
        // The handler in place before the command, compared afterwards to show that the command
        // put it back.
        struct sigaction before {};
        QCOMPARE(::sigaction(SIGINT, nullptr, &before), 0);

        QCOMPARE(cli.run({clean, yes}), 1);

        QCOMPARE(cli.err.count(QStringLiteral("Do you want to stop the cleaning process? [y/N] "
                                              "y (--yes)\n")),
                 1);
        // The missing folder's path appears once, in the one failure message.
        QCOMPARE(cli.err.count(missing), 1); // only the first item was tried
        QVERIFY2(cli.err.endsWith(QStringLiteral(
                     "Cleaning finished: 0 items cleaned. 1 item could not be cleaned. The run "
                     "stopped part-way: 4 items are still on the desktop.\n")),
                 qPrintable(cli.err));
        QCOMPARE(Cli::entries(cli.locations.userDesktop).size(), 5);
        // The handling of Ctrl-C from before the command is back.
        struct sigaction after {};
        QCOMPARE(::sigaction(SIGINT, nullptr, &after), 0);
        QVERIFY(after.sa_handler == before.sa_handler);
    }

    // With standard error a terminal, the bar is drawn at 0 of 2 and at 1 of 2; 50 percent fills
    // 15 of the 30 cells.
    void clean_progressBarOnATerminal() {
        Cli cli;
        cli.env.stderrIsTerminal = true;
        Cli::writeFile(cli.desktop(QStringLiteral("a.txt")), "a");
        Cli::writeFile(cli.desktop(QStringLiteral("b.txt")), "b");

        QCOMPARE(cli.run({clean, yes}), 0);

        QVERIFY2(cli.err.contains(QStringLiteral("\r[") + QString(30, u'.') +
                                  QStringLiteral("]   0 %  0 / 2")),
                 qPrintable(cli.err));
        QVERIFY(cli.err.contains(QStringLiteral("\r[") + QString(15, u'#') + QString(15, u'.') +
                                 QStringLiteral("]  50 %  1 / 2")));
        // The bar is wiped before the closing message takes the line.
        QVERIFY(QRegularExpression(QStringLiteral("\r +\rCleaning finished: 2 items cleaned\\.\n$"))
                    .match(cli.err)
                    .hasMatch());
    }

    void restore_copiesArchivedAndMovedItemsBack() {
        Cli cli;
        // The trash dates its entries by the system's clock; so must the records.
        cli.clock.set(QDateTime::currentDateTime());
        const QString target = cli.dir.path() + QStringLiteral("/Target");
        QDir().mkpath(target);
        // m* names go to an existing folder, r* names to the recycle action, and everything else
        // to the archive, so one restore covers moved, recycled and archived records.
        cli.writeConfiguration("<RULE action=\"2\" folder=\"" + target.toUtf8() +
                               "\"><CONDITION type=\"0\" mask=\"m*\"/></RULE>"
                               "<RULE action=\"3\"><CONDITION type=\"0\" mask=\"r*\"/></RULE>"
                               "<RULE action=\"1\"/>");
        for (const char* name : {"moved.txt", "recycled.txt", "archived.txt"}) {
            Cli::writeFile(cli.desktop(QString::fromLatin1(name)), name);
        }
        QCOMPARE(cli.run({clean, yes}), 0);
        QCOMPARE(Cli::entries(cli.locations.userDesktop), QStringList());

        // Three items give three records, with indexes 0 to 2.
        QCOMPARE(cli.run({restore, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}),
                 0);
        QCOMPARE(cli.err, QString());
        // What came back is said; the recycled item comes back out of the trash.
        QStringList said = cli.out.split(u'\n', Qt::SkipEmptyParts);
        said.sort();
        QCOMPARE(said, QStringList({QStringLiteral("Restored \"archived.txt\" to the desktop."),
                                    QStringLiteral("Restored \"moved.txt\" to the desktop."),
                                    QStringLiteral("Restored \"recycled.txt\" to the desktop.")}));
        QCOMPARE(Cli::entries(cli.locations.userDesktop),
                 QStringList({QStringLiteral("archived.txt"), QStringLiteral("moved.txt"),
                              QStringLiteral("recycled.txt")}));
        // Restoring copies, so the moved item also stays in the target folder.
        QVERIFY(QFile::exists(target + QStringLiteral("/moved.txt")));

        // Once more: the copy comes under a new name.
        QFile log(cli.locations.data + QStringLiteral("/MVL.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // A record's index is its line number in the log file, found by searching for the item's
        // name between commas.
        const QList<QByteArray> records = log.readAll().split('\n');
        const auto archived = std::find_if(records.begin(), records.end(), [](const QByteArray& r) {
            return r.contains(",archived.txt,");
        });
        QVERIFY(archived != records.end());
        const auto index = QString::number(archived - records.begin());
        // archived.txt is already back on the desktop, so this copy gets a new name and the
        // desktop now holds four entries.
        QCOMPARE(cli.run({restore, index}), 0);
        QCOMPARE(Cli::entries(cli.locations.userDesktop).size(), 4);
        QCOMPARE(
            cli.out,
            QStringLiteral("Restored \"archived.txt\" to the desktop as \"archived (2).txt\".\n"));
    }

    // Ctrl-C, SIGTERM and SIGHUP stop a restore before the next item; it says how far it got
    // and ends with status 1, and the signals' earlier handling is back.
    void restore_signal_stopsBeforeTheNextItem_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void restore_signal_stopsBeforeTheNextItem() {
        QFETCH(int, signal);
        Cli cli;
        // All four items are archived. Then b's archived copy is removed, so its restore fails and
        // shows a message, which raises the signal. a comes back first; after b's failure the
        // signal stops the restore, and c and d count as not restored.
        cli.writeConfiguration("<RULE action=\"1\"/>");
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
            Cli::writeFile(cli.desktop(QString::fromLatin1(name)), name);
        }
        QCOMPARE(cli.run({clean, yes}), 0);
        // The second record's item is gone: its failure is the moment the signal comes.
        QFile::remove(cli.archive() + QStringLiteral("/11-03-07/b.txt"));
        cli.prompts.onMessage = [signal] { std::raise(signal); };
        struct sigaction before {};
        QCOMPARE(::sigaction(signal, nullptr, &before), 0);

        // The records in the order a, b, c, d, whatever order the run cleaned them in.
        QFile log(cli.locations.data + QStringLiteral("/MVL.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QList<QByteArray> records = log.readAll().split('\n');
        QStringList arguments{restore};
        // Indexes are gathered in a, b, c, d order. Together with the command name that makes five
        // arguments.
        for (const QByteArray name : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
            for (qsizetype i = 0; i < records.size(); ++i) {
                if (records[i].contains(',' + name + ',')) {
                    arguments << QString::number(i);
                }
            }
        }
        QCOMPARE(arguments.size(), 5);

        QCOMPARE(cli.run(arguments), 1);

        QCOMPARE(cli.out, QStringLiteral("Restored \"a.txt\" to the desktop.\n"));
        QVERIFY2(cli.err.endsWith(QStringLiteral(
                     "1 item could not be restored.\nThe restore stopped part-way: 1 item back "
                     "on the desktop, 2 items not restored.\n")),
                 qPrintable(cli.err));
        // Only a.txt reached the desktop before the stop.
        QCOMPARE(Cli::entries(cli.locations.userDesktop), QStringList({QStringLiteral("a.txt")}));
        struct sigaction after {};
        QCOMPARE(::sigaction(signal, nullptr, &after), 0);
        QVERIFY(after.sa_handler == before.sa_handler);
    }

    // The two records come in an order the test does not fix, so both indexes are given.
    // gone.txt's archived copy is removed: its failure is named on standard error and makes the
    // status 1, while here.txt still comes back.
    void restore_missingItem_statusOne() {
        Cli cli;
        cli.writeConfiguration("<RULE action=\"1\"/>");
        Cli::writeFile(cli.desktop(QStringLiteral("gone.txt")), "g");
        Cli::writeFile(cli.desktop(QStringLiteral("here.txt")), "h");
        QCOMPARE(cli.run({clean, yes}), 0);
        QFile::remove(cli.archive() + QStringLiteral("/11-03-07/gone.txt"));

        QCOMPARE(cli.run({restore, QStringLiteral("0"), QStringLiteral("1")}), 1);
        QVERIFY2(cli.err.contains(QStringLiteral("gone.txt")), qPrintable(cli.err));
        QCOMPARE(Cli::entries(cli.locations.userDesktop),
                 QStringList({QStringLiteral("here.txt")}));
    }

    // Usage errors give status 2 together with the usage line. An index past the end is checked
    // only after the log is loaded, and gives 1. With one record, the valid range is 0 to 0.
    void restore_wrongIndexes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("none") << QStringList() << 2
                              << QStringLiteral("Give the index of at least one log record.");
        QTest::newRow("not a number") << QStringList({QStringLiteral("0"), QStringLiteral("one")})
                                      << 2 << QStringLiteral("'one' is not a log record index.");
        QTest::newRow("negative") << QStringList({QStringLiteral("-1")}) << 2
                                  << QStringLiteral("'-1' is not a log record index.");
        // "--" is dropped before parsing, so a -1 after it is still refused.
        QTest::newRow("negative after --")
            << QStringList({QStringLiteral("--"), QStringLiteral("-1")}) << 2
            << QStringLiteral("'-1' is not a log record index.");
        QTest::newRow("past the end")
            << QStringList({QStringLiteral("0"), QStringLiteral("7")}) << 1
            << QStringLiteral("There is no log record 7: the indexes go from 0 to 0.\n");
    }
    void restore_wrongIndexes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        Cli cli;
        cli.writeConfiguration("<RULE action=\"1\"/>");
        Cli::writeFile(cli.desktop(QStringLiteral("a.txt")), "a");
        QCOMPARE(cli.run({clean, yes}), 0);

        QCOMPARE(cli.run(QStringList{restore} + arguments), status);
        QVERIFY2(cli.err.contains(err), qPrintable(cli.err));
        if (status == 2) {
            QVERIFY(cli.err.contains(QStringLiteral("Usage: moravel-cli restore INDEX...")));
        }
        // Even where 0 was a valid index, nothing is copied, because every argument and every
        // index is checked first.
        QCOMPARE(Cli::entries(cli.locations.userDesktop), QStringList()); // nothing copied
    }

    void restore_noDesktop_statusOne() {
        Cli cli;
        cli.writeConfiguration("<RULE action=\"1\"/>");
        Cli::writeFile(cli.desktop(QStringLiteral("a.txt")), "a");
        QCOMPARE(cli.run({clean, yes}), 0);
        // Clearing the desktop location after the clean leaves the restore nowhere to copy to; it
        // says so and ends with status 1.
        cli.locations.userDesktop.clear();

        QCOMPARE(cli.run({restore, QStringLiteral("0")}), 1);
        QCOMPARE(cli.err,
                 QStringLiteral("Your desktop folder could not be found. Nothing was restored.\n"));
    }
};

// The tests run under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestCleanRestore)
#include "test_cleanrestore.moc"
