/*
 * End-to-end tests of moravel-cli's plan and log commands, each in a fresh Home: setup on the
 * first run, JSON output that does not change with the session's language, refusing a desktop that
 * is the home folder itself, and the exit status for wrong usage.
 */
#include "home.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestCliPlan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstRun_setsUpAndShowsTheDesktop() {
        Home home;
        home.write(QStringLiteral("Desktop/report.pdf"), "%PDF-1.4");
        home.write(QStringLiteral("Desktop/.hidden"), "h");
        home.mkdir(QStringLiteral("Desktop/Projects"));

        // The first run creates the data folder with cfg.mvk and MVL.log, and the archive folder
        // under Documents.
        QCOMPARE(home.run({QStringLiteral("plan")}), 0);

        const QString data = home.path(QStringLiteral(".local/share/Moravel"));
        QVERIFY(QFile::exists(data + QStringLiteral("/cfg.mvk")));
        QVERIFY(QFile::exists(data + QStringLiteral("/MVL.log")));
        QVERIFY(QFileInfo(home.path(QStringLiteral("Documents/My Desktop Files"))).isDir());
        for (const char* name : {"report.pdf", ".hidden", "Projects"}) {
            QVERIFY2(home.out.contains(QLatin1String(name)), qPrintable(home.out));
        }
        // The summary counts all three items, the hidden one included, as archived.
        QVERIFY(home.out.contains(QStringLiteral("Archive: 3\n")));
        QCOMPARE(home.err, QString());
        // A plan only reads: the desktop is as it was.
        QCOMPARE(QDir(home.path(QStringLiteral("Desktop")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                     .size(),
                 3);

        // The second run reads what the first one wrote.
        QCOMPARE(home.run({QStringLiteral("plan"), QStringLiteral("--json")}), 0);
        // One JSON object per item; each names the desktop as its source folder.
        const QJsonArray items = QJsonDocument::fromJson(home.out.toUtf8()).array();
        QCOMPARE(items.size(), 3);
        for (const QJsonValue& item : items) {
            QCOMPARE(item.toObject().value(QStringLiteral("sourceFolder")).toString(),
                     home.path(QStringLiteral("Desktop")));
        }

        QCOMPARE(home.run({QStringLiteral("log")}), 0);
        // With no records yet, the log prints only its header row.
        QCOMPARE(home.out, QStringLiteral("Name  Action  Cleaning date  Destination\n"));
    }

    // Scripts read the same JSON whatever the session's language: the plan's types and actions
    // and the log's records, byte for byte.
    void json_sameInEveryLanguage() {
        Home home;
        home.write(QStringLiteral("Desktop/report.txt"), "the report");
        home.write(QStringLiteral("Desktop/photo.png"), "\x89PNG\r\n\x1a\n");
        home.mkdir(QStringLiteral("Desktop/Projects"));
        // Runs once in the test's own language, so that the runs below find the setup already
        // done.
        QCOMPARE(home.run({QStringLiteral("plan")}), 0);

        const QStringList plan{QStringLiteral("plan"), QStringLiteral("--json")};
        const QStringList log{QStringLiteral("log"), QStringLiteral("--json"),
                              QStringLiteral("--all")};
        QString planned;
        QString logged;
        // C.UTF-8 runs first and stores the baseline, which must hold the English action name;
        // German and Spanish must match it byte for byte.
        for (const QString& lang : {QStringLiteral("C.UTF-8"), QStringLiteral("de_DE.UTF-8"),
                                    QStringLiteral("es_ES.UTF-8")}) {
            home.lang = lang;
            QCOMPARE(home.run(plan), 0);
            if (planned.isEmpty()) {
                planned = home.out;
                QVERIFY2(planned.contains(QStringLiteral("\"actionName\": \"Archive\"")),
                         qPrintable(planned));
            }
            QCOMPARE(home.out, planned);
        }
        home.lang = QStringLiteral("de_DE.UTF-8");
        // The clean runs under German, so the log check shows that records made in one language
        // read the same in every other.
        QCOMPARE(home.run({QStringLiteral("clean"), QStringLiteral("--yes")}), 0);
        for (const QString& lang : {QStringLiteral("C.UTF-8"), QStringLiteral("de_DE.UTF-8"),
                                    QStringLiteral("es_ES.UTF-8")}) {
            home.lang = lang;
            QCOMPARE(home.run(log), 0);
            if (logged.isEmpty()) {
                logged = home.out;
                QVERIFY2(logged.contains(QStringLiteral("report.txt")), qPrintable(logged));
            }
            QCOMPARE(home.out, logged);
        }
    }

    void desktopIsTheHomeFolder_nothingIsListed() {
        // xdg-user-dirs' way of saying "no desktop": the home folder must never be tidied.
        Home home("XDG_DESKTOP_DIR=\"$HOME/\"");
        home.write(QStringLiteral("precious.txt"), "p");

        QCOMPARE(home.run({QStringLiteral("plan"), QStringLiteral("--json")}), 0);

        // Nothing is listed, even though precious.txt lies in the folder the desktop points to.
        QCOMPARE(QJsonDocument::fromJson(home.out.toUtf8()).array().size(), 0);
    }

    void wrongUsage_exitStatus2() {
        Home home;
        // An unknown option gives 2 and the plan command's usage text.
        QCOMPARE(home.run({QStringLiteral("plan"), QStringLiteral("--frobnicate")}), 2);
        QVERIFY(home.err.contains(QStringLiteral("Usage: moravel-cli plan")));
        // No data folder was made, so the usage error is caught before any setup.
        QVERIFY(!QFile::exists(home.path(QStringLiteral(".local/share/Moravel"))));
        // --help is no error: it exits with 0 and writes to standard output.
        QCOMPARE(home.run({QStringLiteral("--help")}), 0);
        QVERIFY(home.out.contains(QStringLiteral("plan [--json]")));
    }
};

QTEST_GUILESS_MAIN(TestCliPlan)
#include "test_cli_plan.moc"
