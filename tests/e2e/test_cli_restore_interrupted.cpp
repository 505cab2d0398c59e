// A restore of a real moravel-cli asked to end part-way: SIGTERM (the system ending it),
// SIGHUP (its terminal closed) and SIGINT (Ctrl-C) each stop it between two items; it says how
// far it got and ends with status 1.

#include "home.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int itemCount = 300;

class RestoreHome : public Home {
public:
    // Cleans `itemCount` files into the archive and gives the indexes of their records.
    QStringList archiveEverything() {
        const QByteArray content(256 * 1024, 'x');
        for (int i = 0; i < itemCount; ++i) {
            write(QStringLiteral("Desktop/item-%1.bin").arg(i, 3, 10, QLatin1Char('0')), content);
        }
        if (run({QStringLiteral("clean"), QStringLiteral("--yes")}) != 0 ||
            !entries(QStringLiteral("Desktop")).isEmpty()) {
            return {};
        }
        if (run({QStringLiteral("log"), QStringLiteral("--json"), QStringLiteral("--all")}) != 0) {
            return {};
        }
        QStringList indexes;
        for (const QJsonValue& record : QJsonDocument::fromJson(out.toUtf8()).array()) {
            indexes << QString::number(record.toObject().value(QStringLiteral("index")).toInt());
        }
        return indexes;
    }

    std::unique_ptr<QProcess> start(const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral(".local/share")));
        process->setProcessEnvironment(environment);
        process->setStandardInputFile(QProcess::nullDevice());
        process->start(QStringLiteral(MORAVEL_CLI), arguments);
        return process;
    }

    qsizetype onDesktop() const { return entries(QStringLiteral("Desktop")).size(); }

    // Waits until some items are back (true), or the restore has ended (false).
    bool waitUntilUnderWay(QProcess& process) const {
        const QDateTime until = QDateTime::currentDateTime().addSecs(120);
        while (QDateTime::currentDateTime() < until) {
            if (process.state() == QProcess::NotRunning) {
                return false;
            }
            if (onDesktop() >= 10) {
                return true;
            }
            process.waitForFinished(2);
        }
        return false;
    }
};

} // namespace

class TestCliRestoreInterrupted : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signal_stopsTheRestoreAndSaysHowFarItGot_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void signal_stopsTheRestoreAndSaysHowFarItGot() {
        QFETCH(int, signal);
        RestoreHome home;
        const QStringList indexes = home.archiveEverything();
        QCOMPARE(indexes.size(), qsizetype(itemCount));

        const auto process = home.start(QStringList{QStringLiteral("restore")} + indexes);
        QVERIFY2(home.waitUntilUnderWay(*process), "the restore ended before it could be stopped");
        QCOMPARE(::kill(pid_t(process->processId()), signal), 0);
        QVERIFY(process->waitForFinished(60000));

        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 1);
        const qsizetype back = home.onDesktop();
        QVERIFY(back > 0 && back < itemCount);
        // Each item that came back is named on standard output, and the end says how many did
        // and how many did not.
        const QString out = QString::fromUtf8(process->readAllStandardOutput());
        QCOMPARE(out.count(QStringLiteral("Restored \"")), back);
        const QString err = QString::fromUtf8(process->readAllStandardError());
        QCOMPARE(
            err,
            QStringLiteral("The restore stopped part-way: %1 back on the desktop, %2 "
                           "not restored.\n")
                .arg(back == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(back))
                .arg(itemCount - back == 1 ? QStringLiteral("1 item")
                                           : QStringLiteral("%1 items").arg(itemCount - back)));
    }
};

QTEST_GUILESS_MAIN(TestCliRestoreInterrupted)
#include "test_cli_restore_interrupted.moc"
