// Without a home folder (HOME unset, or naming a folder that does not exist) neither program
// runs: each says why and makes no folder, where before they made their data folder and the
// archive under the root or under the missing home.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <utility>
#include <vector>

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

QString notText(const QString& folder) {
    return QStringLiteral("The name of the folder \"%1\" is not valid UTF-8. Moravel finds your "
                          "desktop and keeps its data by the exact names of your folders, so it "
                          "cannot run; nothing was changed.")
        .arg(folder);
}

// Sets variables of this process's environment, whose bytes a child inherits as they are (a
// QProcessEnvironment holds text), and puts back the old values when it goes.
class EnvironmentBytes {
public:
    void set(const char* name, const QByteArray& value) {
        keep(name);
        qputenv(name, value);
    }
    void unset(const char* name) {
        keep(name);
        qunsetenv(name);
    }
    ~EnvironmentBytes() {
        for (const auto& [name, value] : m_saved) {
            if (value.isNull()) {
                qunsetenv(name.constData());
            } else {
                qputenv(name.constData(), value);
            }
        }
    }

private:
    void keep(const char* name) {
        m_saved.emplace_back(QByteArray(name),
                             qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    }
    std::vector<std::pair<QByteArray, QByteArray>> m_saved;
};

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

    // A folder whose name is not UTF-8 would be read as text with U+FFFD in it: every folder
    // looked up or made by that text is another folder. Both programs said the desktop was empty
    // and made a second home beside the real one, with a data folder and an archive in it.
    void refusesFolderNamesThatAreNotText_data() {
        QTest::addColumn<QByteArray>("variable"); // set to a folder named in Latin-1
        QTest::addColumn<QByteArray>("desktop");  // XDG_DESKTOP_DIR in user-dirs.dirs
        QTest::addColumn<bool>("window");
        for (const bool window : {false, true}) {
            const char* program = window ? "moravel" : "moravel-cli";
            QTest::addRow("%s, HOME", program) << QByteArray("HOME") << QByteArray() << window;
            QTest::addRow("%s, XDG_DATA_HOME", program)
                << QByteArray("XDG_DATA_HOME") << QByteArray() << window;
            QTest::addRow("%s, desktop in user-dirs.dirs", program)
                << QByteArray() << QByteArray("$HOME/Bureau-\xe9t\xe9") << window;
        }
    }
    void refusesFolderNamesThatAreNotText() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, desktop);
        QFETCH(bool, window);
        QTemporaryDir root;
        const QByteArray rootBytes = QFile::encodeName(root.path());
        const QByteArray latin1 = rootBytes + "/h\xe9me";
        QByteArray home = rootBytes + "/home";
        QString shown; // the folder as the message names it
        EnvironmentBytes environment;
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            environment.unset(name);
        }
        if (variable == "HOME") {
            home = latin1;
        } else if (!variable.isEmpty()) {
            environment.set(variable.constData(), latin1);
        }
        QVERIFY(QDir().mkpath(QFile::decodeName(home + "/.config")));
        QVERIFY(::mkdir(latin1.constData(), 0700) == 0 || errno == EEXIST);
        if (!desktop.isEmpty()) {
            QFile dirs(QFile::decodeName(home + "/.config/user-dirs.dirs"));
            QVERIFY(dirs.open(QIODevice::WriteOnly));
            dirs.write("XDG_DESKTOP_DIR=\"" + desktop + "\"\n");
            dirs.close();
            shown = QFile::decodeName(home + desktop.mid(5));
        } else {
            shown = QFile::decodeName(latin1);
        }
        environment.set("HOME", home);
        static const QTemporaryDir cache;
        environment.set("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        environment.set("QT_QPA_PLATFORM", "offscreen");
        const QStringList before = everythingUnder(root.path());

        QProcess process;
        process.setWorkingDirectory(root.path());
        process.setStandardInputFile(QProcess::nullDevice());
        if (window) {
            process.start(QStringLiteral(MORAVEL_WINDOW), {});
        } else {
            process.start(QStringLiteral(MORAVEL_CLI), {QStringLiteral("plan")});
        }
        const QString expected = notText(shown) + u'\n';
        QString err;
        if (window) {
            // The message box waits for a person: what it says is read as it comes.
            process.setReadChannel(QProcess::StandardError);
            for (int round = 0; round < 600 && err.size() < expected.size(); ++round) {
                if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning) {
                    break;
                }
                err += QString::fromUtf8(process.readAllStandardError());
            }
            process.kill();
        }
        QVERIFY(process.waitForFinished(60000));
        err += QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.startsWith(expected), qPrintable(err));
        QCOMPARE(everythingUnder(root.path()), before);
        if (!window) {
            QCOMPARE(process.exitCode(), 1);
            QCOMPARE(process.readAllStandardOutput(), QByteArray());
        }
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
