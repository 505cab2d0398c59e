/*
 * End-to-end tests of moravel-cli's clean, log and restore commands, each in a fresh Home. Most
 * runs go through Home::run, whose standard input is the null device, so a question is answered
 * No. The German test opens a pseudo-terminal itself so that an answer can really be typed. The
 * checks cover the exit status (0 done, 1 refused or declined, 2 wrong usage), the exact text on
 * standard output and standard error, and what the desktop, the archive and the log hold
 * afterwards.
 */
#include "home.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

class TestCliClean : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanThenRestore() {
        Home home;
        home.write(QStringLiteral("Desktop/report.txt"), "the report");
        home.write(QStringLiteral("Desktop/.hidden"), "h");
        QDir().mkpath(home.path(QStringLiteral("Desktop/Projects")));
        home.write(QStringLiteral("Desktop/Projects/notes.txt"), "notes");

        // Without a terminal to ask, nothing happens without --yes.
        QCOMPARE(home.run({QStringLiteral("clean")}), 1);
        // The count goes to standard output and the question to standard error, so a script
        // reading standard output sees only the summary.
        QCOMPARE(home.out, QStringLiteral("3 items will be archived\n"));
        QVERIFY2(home.err.startsWith(QStringLiteral("Proceed? [y/N] ")), qPrintable(home.err));
        // The hidden file and the folder are items too, which gives the count of 3.
        QCOMPARE(home.entries(QStringLiteral("Desktop")).size(), 3);

        QCOMPARE(home.run({QStringLiteral("clean"), QStringLiteral("--yes")}), 0);
        QCOMPARE(home.out, QStringLiteral("3 items will be archived\n"));
        QCOMPARE(home.err, QStringLiteral("Cleaning finished: 3 items cleaned.\n"));
        QCOMPARE(home.entries(QStringLiteral("Desktop")), QStringList());
        const QString archive = QStringLiteral("Documents/My Desktop Files");
        // The day folder's name is not checked; it is taken from the listing, which must hold
        // exactly one entry.
        const QStringList days = home.entries(archive);
        QCOMPARE(days.size(), 1);
        const QString day = archive + u'/' + days.first();
        // entries() sorts by name, which puts ".hidden" first.
        QCOMPARE(home.entries(day),
                 QStringList({QStringLiteral(".hidden"), QStringLiteral("Projects"),
                              QStringLiteral("report.txt")}));

        // The mask matches report.txt only, so exactly one record comes back, and its index is
        // what restore takes.
        QCOMPARE(home.run({QStringLiteral("log"), QStringLiteral("--json"),
                           QStringLiteral("--mask"), QStringLiteral("report")}),
                 0);
        const QJsonArray records = QJsonDocument::fromJson(home.out.toUtf8()).array();
        QCOMPARE(records.size(), 1);
        const QString index =
            QString::number(records.at(0).toObject().value(QStringLiteral("index")).toInt());

        QCOMPARE(home.run({QStringLiteral("restore"), index}), 0);
        QCOMPARE(home.err, QString());
        QCOMPARE(home.read(QStringLiteral("Desktop/report.txt")), QByteArray("the report"));
        // The archived copy stays: after the restore the file is both on the desktop and in the
        // day folder.
        QCOMPARE(home.read(day + QStringLiteral("/report.txt")), QByteArray("the report"));

        // The restored item is planned again; a second clean of the day reuses the folder.
        QCOMPARE(home.run({QStringLiteral("clean"), QStringLiteral("--yes")}), 0);
        QCOMPARE(home.entries(archive), days);
        // Four entries: the original three, plus report.txt archived again beside its first copy
        // under a name of its own.
        QCOMPARE(home.entries(day).size(), 4);
        QCOMPARE(home.run({QStringLiteral("log"), QStringLiteral("--json"), QStringLiteral("--all"),
                           QStringLiteral("--mask"), QStringLiteral("*")}),
                 0);
        // The first clean's three records survive the restore, and the second clean adds one.
        QCOMPARE(QJsonDocument::fromJson(home.out.toUtf8()).array().size(), 4);
    }

    // Under German the question reads in German, offers "j", and takes "j", "ja" and the
    // English "y" for yes, typed at a real terminal; anything else leaves the desktop alone.
    void clean_askedInGerman_data() {
        // Each row gives the bytes typed at the terminal and whether the desktop should end up
        // empty.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("cleaned");
        QTest::newRow("j") << QByteArray("j\n") << true;
        QTest::newRow("Ja") << QByteArray("Ja\n") << true;
        QTest::newRow("y") << QByteArray("y\n") << true;
        QTest::newRow("n") << QByteArray("n\n") << false;
        QTest::newRow("Enter") << QByteArray("\n") << false;
    }
    void clean_askedInGerman() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, cleaned);
        Home home;
        home.write(QStringLiteral("Desktop/bericht.txt"), "der Bericht");

        // The terminal the person types at: its other end is standard input.
        const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
        // Closes the master on every way out, including a failed QVERIFY.
        const auto closeTerminal = qScopeGuard([terminal] { ::close(terminal); });
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These variables outrank LANG, so removing them lets LANG alone choose German.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        environment.insert(QStringLiteral("HOME"), home.dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           home.path(QStringLiteral(".local/share")));
        process.setProcessEnvironment(environment);
        process.setStandardInputFile(QString::fromLocal8Bit(::ptsname(terminal)));
        process.start(QStringLiteral(MORAVEL_CLI), {QStringLiteral("clean")});
        QVERIFY(process.waitForStarted());
        // The question comes first; the answer is typed once it is asked.
        QByteArray asked;
        QElapsedTimer timer;
        timer.start();
        // Polls standard error in 100 ms steps for up to 60 seconds, and stops early if the
        // process has already ended.
        while (!asked.contains("[j/N]") && timer.elapsed() < 60000 &&
               process.state() == QProcess::Running) {
            process.waitForReadyRead(100);
            asked += process.readAllStandardError();
        }
        QVERIFY2(asked.startsWith("Fortfahren? [j/N] "), asked.constData());
        // Bytes written to the master arrive as input on the slave, which is the child's standard
        // input.
        QCOMPARE(::write(terminal, answer.constData(), size_t(answer.size())),
                 ssize_t(answer.size()));
        QVERIFY(process.waitForFinished(60000));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(out, QStringLiteral("1 Objekt wird archiviert\n"));
        // A declined question exits with 1, the same as the run without a terminal.
        QCOMPARE(process.exitCode(), cleaned ? 0 : 1);
        QCOMPARE(home.entries(QStringLiteral("Desktop")).isEmpty(), cleaned);
    }

    void emptyDesktop_refused() {
        Home home;
        // An empty desktop is refused even with --yes, and nothing is printed on standard output.
        QCOMPARE(home.run({QStringLiteral("clean"), QStringLiteral("--yes")}), 1);
        QCOMPARE(home.out, QString());
        QCOMPARE(home.err, QStringLiteral("There is nothing to clean.\n"));
    }

    void restoreOfAnUnknownRecord_refused() {
        Home home;
        // Index 0 on an empty log is a refusal (1), not a usage error.
        QCOMPARE(home.run({QStringLiteral("restore"), QStringLiteral("0")}), 1);
        QCOMPARE(home.err, QStringLiteral("There is no log record 0: the log is empty.\n"));
        // With no index at all, the command is wrong usage and exits with 2.
        QCOMPARE(home.run({QStringLiteral("restore")}), 2);
        QVERIFY(home.err.contains(QStringLiteral("Usage: moravel-cli restore INDEX...")));
    }
};

QTEST_GUILESS_MAIN(TestCliClean)
#include "test_cli_clean.moc"
