// Without a home folder (HOME unset, or naming a folder that does not exist) neither program
// runs: each says why and makes no folder, where before they made their data folder and the
// archive under the root or under the missing home.

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString noHome = QStringLiteral("Your home folder is not set (HOME is empty). Moravel "
                                      "finds your desktop and keeps its data there, so it cannot "
                                      "run; nothing was changed.");
QString missingHome(const QString& folder) {
    return QStringLiteral("Your home folder \"%1\" does not exist. Moravel finds your desktop "
                          "and keeps its data there, so it cannot run; nothing was changed.")
        .arg(folder);
}

// Every entry under `folder`, hidden ones and those of sub-folders included.
QStringList everythingUnder(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << it.next();
    }
    return found;
}

// The environment of a session without a usable home. With HOME unset the XDG configuration and
// data folders point into `root`, where the old start made its data folder; with HOME missing
// they are unset, so that every folder would be looked up under the missing home.
QProcessEnvironment withoutHome(const QString& root, const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        environment.remove(QString::fromLatin1(name));
    }
    if (home.isEmpty()) {
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    } else {
        environment.insert(QStringLiteral("HOME"), home);
    }
    // The font cache of the toolkit is none of Moravel's folders; it goes elsewhere.
    static const QTemporaryDir cache;
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

} // namespace

class TestNoHome : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cli_refusesAndMakesNothing_data() {
        QTest::addColumn<bool>("homeSet");
        QTest::addColumn<QStringList>("arguments");
        for (const bool homeSet : {false, true}) {
            const char* how = homeSet ? "HOME missing: " : "HOME unset: ";
            QTest::addRow("%splan", how) << homeSet << QStringList{QStringLiteral("plan")};
            QTest::addRow("%slog", how) << homeSet << QStringList{QStringLiteral("log")};
            QTest::addRow("%sclean", how)
                << homeSet << QStringList{QStringLiteral("clean"), QStringLiteral("--yes")};
            QTest::addRow("%srestore", how)
                << homeSet << QStringList{QStringLiteral("restore"), QStringLiteral("0")};
        }
    }
    void cli_refusesAndMakesNothing() {
        QFETCH(bool, homeSet);
        QFETCH(QStringList, arguments);
        QTemporaryDir root;
        const QString home = homeSet ? root.filePath(QStringLiteral("gone")) : QString();
        QProcess process;
        process.setProcessEnvironment(withoutHome(root.path(), home));
        process.setWorkingDirectory(root.path());
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(QStringLiteral(MORAVEL_CLI), arguments);
        QVERIFY(process.waitForFinished(60000));

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 (homeSet ? missingHome(home) : noHome) + u'\n');
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QCOMPARE(everythingUnder(root.path()), QStringList());
    }

    // The window says why in a message box, and on standard error for a session log; it has
    // made nothing by the time the box is up. (The box waits for a person; the test ends it.)
    void window_refusesAndMakesNothing_data() {
        QTest::addColumn<bool>("homeSet");
        QTest::newRow("HOME unset") << false;
        QTest::newRow("HOME missing") << true;
    }
    void window_refusesAndMakesNothing() {
        QFETCH(bool, homeSet);
        QTemporaryDir root;
        const QString home = homeSet ? root.filePath(QStringLiteral("gone")) : QString();
        QProcess process;
        process.setProcessEnvironment(withoutHome(root.path(), home));
        process.setWorkingDirectory(root.path());
        process.start(QStringLiteral(MORAVEL_WINDOW), {});
        const QString expected = (homeSet ? missingHome(home) : noHome) + u'\n';
        QString err;
        for (int round = 0; round < 600 && err.size() < expected.size(); ++round) {
            if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning) {
                break;
            }
            err += QString::fromUtf8(process.readAllStandardError());
        }
        // The offscreen platform may add notes of its own after it.
        QVERIFY2(err.startsWith(expected), qPrintable(err));
        QCOMPARE(everythingUnder(root.path()), QStringList());
        process.kill();
        process.waitForFinished(10000);
    }
};

QTEST_GUILESS_MAIN(TestNoHome)
#include "test_no_home.moc"
