// A real moravel-cli killed with SIGKILL at many moments of a cleaning run and of a restore,
// not at a moment chosen to be safe, then started again. Whatever the moment, the next start
// finishes what the dead one had begun: every item that left the desktop has exactly one
// record, every record's item is where the record says, the trash holds no entry without its
// item, and no half-made copy is left on the desktop, in the archive or in a Move-to folder.

#include "home.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace {

constexpr int filesOfEachKind = 25;
constexpr int folderCount = 5;
constexpr int filesInAFolder = 20;

// A desktop with items of every action: files archived into an archive on another file system
// (/dev/shm, so each is a copy made under a hidden name), folders archived there too, files
// moved to a folder of the same file system (renames), files moved to the trash and files
// deleted.
class KilledHome : public Home {
public:
    KilledHome() {
        const QByteArray content(48 * 1024, 'k');
        for (int i = 0; i < filesOfEachKind; ++i) {
            for (const char* kind : {"a", "m", "r", "d"}) {
                write(QStringLiteral("Desktop/%1-%2.%1").arg(QLatin1String(kind)).arg(i),
                      content + QByteArray::number(i));
            }
        }
        for (int i = 0; i < folderCount; ++i) {
            const QString folder = QStringLiteral("Desktop/folder-%1").arg(i);
            mkdir(folder);
            for (int j = 0; j < filesInAFolder; ++j) {
                write(folder + QStringLiteral("/inside-%1.txt").arg(j), content);
            }
        }
        mkdir(QStringLiteral("Moved"));
        QCOMPARE(run({QStringLiteral("plan")}), 0);
        archive = elsewhere.isValid() ? elsewhere.path() : path(QStringLiteral("Archive"));
        QDir().mkpath(archive);
        const QByteArray moved = QFile::encodeName(path(QStringLiteral("Moved")));
        write(QStringLiteral(".local/share/Moravel/cfg.mvk"),
              "<HTML>\n"
              "<ITEM name=\"reglaCreacionCarpeta\" value=\"0\"/>\n"
              "<ITEM name=\"rutaRepositorio\" value=\"" +
                  QFile::encodeName(archive) +
                  "\"/>\n"
                  "<ITEM name=\"includeFolders\" value=\"1\"/>\n"
                  "<ITEM name=\"uniqueId\" value=\"1234\"/>\n"
                  "<RULE action=\"1\"><CONDITION type=\"0\" mask=\"*.a\"/></RULE>\n"
                  "<RULE action=\"1\"><CONDITION type=\"4\"/></RULE>\n"
                  "<RULE action=\"2\" folder=\"" +
                  moved +
                  "\"><CONDITION type=\"0\" mask=\"*.m\"/></RULE>\n"
                  "<RULE action=\"3\"><CONDITION type=\"0\" mask=\"*.r\"/></RULE>\n"
                  "<RULE action=\"4\"><CONDITION type=\"0\" mask=\"*.d\"/></RULE>\n"
                  "</HTML>\n");
        const QStringList onDesktop = entries(QStringLiteral("Desktop"));
        items = QSet<QString>(onDesktop.begin(), onDesktop.end());
    }

    std::unique_ptr<QProcess> start(const QStringList& arguments) const {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral(".cache")));
        process->setProcessEnvironment(environment);
        process->setStandardInputFile(QProcess::nullDevice());
        process->start(QStringLiteral(MORAVEL_CLI), arguments);
        return process;
    }

    // Every name under `folder`, at any depth, relative to it.
    static QStringList everything(const QString& folder) {
        QStringList names;
        QDirIterator it(folder,
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            names << it.next().mid(folder.size() + 1);
        }
        return names;
    }

    // Checks desktop, log, archive, Move-to folder and trash against each other.
    bool consistent(QString& why) {
        const auto fail = [&](const QString& text) {
            why = text;
            return false;
        };
        for (const QString& folder :
             {path(QStringLiteral("Desktop")), archive, path(QStringLiteral("Moved"))}) {
            for (const QString& name : everything(folder)) {
                if (name.contains(QStringLiteral(".moravel-"))) {
                    return fail(QStringLiteral("a half-made copy is left: ") + folder + u'/' +
                                name);
                }
            }
        }
        if (run({QStringLiteral("log"), QStringLiteral("--json"), QStringLiteral("--all")}) != 0) {
            return fail(QStringLiteral("log failed: ") + err);
        }
        const QJsonArray records = QJsonDocument::fromJson(out.toUtf8()).array();
        QMap<QString, int> recorded;
        QSet<QString> archived;
        QSet<QString> moved;
        int trashed = 0;
        const QStringList onDesktop = entries(QStringLiteral("Desktop"));
        const QSet<QString> desktop(onDesktop.begin(), onDesktop.end());
        for (const QJsonValue& value : records) {
            const QJsonObject record = value.toObject();
            const QString name = record.value(QStringLiteral("itemName")).toString();
            const QString folder = record.value(QStringLiteral("destinationFolder")).toString();
            const int action = record.value(QStringLiteral("performedAction")).toInt();
            if (++recorded[name] > 1) {
                return fail(name + QStringLiteral(" has two records"));
            }
            if (!items.contains(name)) {
                return fail(QStringLiteral("a record of an item that never was: ") + name);
            }
            if (desktop.contains(name)) {
                return fail(name + QStringLiteral(" is recorded but still on the desktop"));
            }
            if ((action == 1 || action == 2) && !QFileInfo::exists(folder + u'/' + name)) {
                return fail(name + QStringLiteral(" is not in ") + folder);
            }
            if (action == 1) {
                archived.insert(QFileInfo(folder).fileName() + u'/' + name);
            } else if (action == 2) {
                moved.insert(name);
            } else if (action == 3) {
                ++trashed;
            }
        }
        for (const QString& item : std::as_const(items)) {
            if (!desktop.contains(item) && !recorded.contains(item)) {
                return fail(item + QStringLiteral(" left the desktop without a record"));
            }
        }
        QSet<QString> inArchive;
        for (const QString& day : QDir(archive).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QString& name :
                 QDir(archive + u'/' + day)
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                inArchive.insert(day + u'/' + name);
            }
        }
        if (inArchive != archived) {
            return fail(QStringLiteral("the archive holds %1 items, %2 are recorded")
                            .arg(inArchive.size())
                            .arg(archived.size()));
        }
        const QStringList inMoved = entries(QStringLiteral("Moved"));
        if (QSet<QString>(inMoved.begin(), inMoved.end()) != moved) {
            return fail(QStringLiteral("the Move-to folder holds %1 items, %2 are recorded")
                            .arg(inMoved.size())
                            .arg(moved.size()));
        }
        const QStringList trashFiles = entries(QStringLiteral(".local/share/Trash/files"));
        const QStringList trashInfo = entries(QStringLiteral(".local/share/Trash/info"));
        if (trashFiles.size() != trashed || trashInfo.size() != trashed) {
            return fail(QStringLiteral("the trash holds %1 items and %2 info files, %3 are "
                                       "recorded")
                            .arg(trashFiles.size())
                            .arg(trashInfo.size())
                            .arg(trashed));
        }
        return true;
    }

    QTemporaryDir elsewhere{QStringLiteral("/dev/shm/moravel-killed-XXXXXX")};
    QString archive;
    QSet<QString> items;
};

// How long a whole cleaning run of such a home takes here, start to end.
qint64 runMilliseconds(const QStringList& arguments) {
    KilledHome home;
    QElapsedTimer timer;
    timer.start();
    const auto process = home.start(arguments);
    process->waitForFinished(120000);
    return std::max<qint64>(timer.elapsed(), 20);
}

// Kills `process` after `delay` milliseconds; false when it had ended before.
bool killAfter(QProcess& process, qint64 delay) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < delay) {
        if (process.state() == QProcess::NotRunning) {
            return false;
        }
        QThread::usleep(200);
    }
    if (process.state() == QProcess::NotRunning) {
        return false;
    }
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished(60000);
    return true;
}

} // namespace

class TestCliKilled : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Killed at moments spread over the whole run (start-up, the journal, copies across file
    // systems, renames, the trash, deletes, the log), then checked after the next start has
    // finished what was begun, and again after it has cleaned the rest.
    void clean_killedAtAnyMoment_nextStartFinishesIt() {
        const QStringList clean{QStringLiteral("clean"), QStringLiteral("--yes")};
        const qint64 whole = runMilliseconds(clean);
        constexpr int kills = 24;
        int killedMidway = 0;
        for (int k = 1; k <= kills; ++k) {
            KilledHome home;
            const auto process = home.start(clean);
            killedMidway += killAfter(*process, whole * k / (kills + 1)) ? 1 : 0;

            // A restore of nothing finishes what the dead run began, and only that.
            QCOMPARE(home.run({QStringLiteral("restore"), QStringLiteral("1000000")}), 1);
            QString why;
            QVERIFY2(home.consistent(why), qPrintable(QStringLiteral("kill %1: ").arg(k) + why));

            // The rest is cleaned (a kill after the last item leaves nothing to clean).
            if (!home.entries(QStringLiteral("Desktop")).isEmpty()) {
                QVERIFY2(home.run(clean) == 0, qPrintable(home.err));
            }
            QVERIFY2(home.consistent(why), qPrintable(QStringLiteral("kill %1: ").arg(k) + why));
            QCOMPARE(home.entries(QStringLiteral("Desktop")), QStringList());
            QCOMPARE(home.read(QStringLiteral(".local/share/Moravel/Moravel.journal")),
                     QByteArray());
        }
        // Most kills must have met the run under way, or the test proves little.
        QVERIFY2(killedMidway >= kills / 2, qPrintable(QString::number(killedMidway)));
    }

    // A restore of every archived item killed at moments spread over it: the next start
    // clears away the copy it cut short, and nothing hidden is left on the desktop.
    void restore_killedAtAnyMoment_leavesNoHalfMadeCopy() {
        const QStringList clean{QStringLiteral("clean"), QStringLiteral("--yes")};
        const auto cleanedHome = [&](QStringList& indexes) {
            auto home = std::make_unique<KilledHome>();
            if (home->run(clean) != 0 || home->run({QStringLiteral("log"), QStringLiteral("--json"),
                                                    QStringLiteral("--all")}) != 0) {
                return home;
            }
            indexes = {QStringLiteral("restore")};
            for (const QJsonValue& value : QJsonDocument::fromJson(home->out.toUtf8()).array()) {
                const QJsonObject record = value.toObject();
                if (record.value(QStringLiteral("performedAction")).toInt() == 1) {
                    indexes << QString::number(record.value(QStringLiteral("index")).toInt());
                }
            }
            return home;
        };
        QStringList arguments;
        qint64 whole = 0;
        {
            auto home = cleanedHome(arguments);
            QElapsedTimer timer;
            timer.start();
            QCOMPARE(home->run(arguments), 0);
            whole = std::max<qint64>(timer.elapsed(), 20);
        }
        constexpr int kills = 8;
        for (int k = 1; k <= kills; ++k) {
            auto home = cleanedHome(arguments);
            QVERIFY(arguments.size() > 1);
            const auto process = home->start(arguments);
            killAfter(*process, whole * k / (kills + 1));
            // The next restore clears away what the dead one left, then restores again.
            QCOMPARE(home->run(arguments), 0);
            for (const QString& name :
                 KilledHome::everything(home->path(QStringLiteral("Desktop")))) {
                QVERIFY2(!name.contains(QStringLiteral(".moravel-")), qPrintable(name));
            }
            QCOMPARE(home->read(QStringLiteral(".local/share/Moravel/Moravel.journal")),
                     QByteArray());
            // The next plan lists only the user's items.
            QCOMPARE(home->run({QStringLiteral("plan"), QStringLiteral("--json")}), 0);
            QVERIFY(!home->out.contains(QStringLiteral(".moravel-")));
        }
    }
};

QTEST_GUILESS_MAIN(TestCliKilled)
#include "test_cli_killed.moc"
