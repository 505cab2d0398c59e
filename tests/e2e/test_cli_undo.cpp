// Undo of a whole cleaning run through the real moravel-cli in a real HOME: the desktop comes
// back exactly as it was (names, bytes, folders), the archive, the Move-to folder and the trash
// no longer hold the items, and the log says which items came back. Also after a restore of some
// of the run's items, and killed with SIGKILL at many moments and finished by the next start.

#include "home.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

using Snapshot = QMap<QString, QByteArray>;

// A home whose rules archive *.a and folders, move *.m to "Moved", trash *.r and delete *.d.
// `archive` is where the archive lies (another file system makes every move back a copy).
class UndoHome : public Home {
public:
    explicit UndoHome(const QString& archiveFolder = {}) {
        mkdir(QStringLiteral("Moved"));
        QCOMPARE(run({QStringLiteral("plan")}), 0);
        archive = archiveFolder.isEmpty() ? path(QStringLiteral("Archive")) : archiveFolder;
        QDir().mkpath(archive);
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
                  QFile::encodeName(path(QStringLiteral("Moved"))) +
                  "\"><CONDITION type=\"0\" mask=\"*.m\"/></RULE>\n"
                  "<RULE action=\"3\"><CONDITION type=\"0\" mask=\"*.r\"/></RULE>\n"
                  "<RULE action=\"4\"><CONDITION type=\"0\" mask=\"*.d\"/></RULE>\n"
                  "</HTML>\n");
    }

    // Every entry under `folder` at any depth with its bytes (folders with none).
    static Snapshot snapshot(const QString& folder) {
        Snapshot entries;
        QDirIterator it(folder,
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = it.next();
            QFile file(entry);
            entries.insert(entry.mid(folder.size() + 1),
                           QFileInfo(entry).isDir()
                               ? QByteArray("<folder>")
                               : (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()));
        }
        return entries;
    }
    Snapshot desktop() const { return snapshot(path(QStringLiteral("Desktop"))); }

    QJsonArray log() {
        if (run({QStringLiteral("log"), QStringLiteral("--json"), QStringLiteral("--all")}) != 0) {
            return {};
        }
        return QJsonDocument::fromJson(out.toUtf8()).array();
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

    // Nothing of the items is left where they were cleaned to, nor half-made anywhere.
    void verifyNothingLeftBehind(const QStringList& archivedStill = {}) {
        QStringList inArchive;
        for (const QString& name : snapshot(archive).keys()) {
            if (name.count(u'/') == 1) {
                inArchive << name.section(u'/', 1);
            }
        }
        inArchive.sort();
        QCOMPARE(inArchive, archivedStill);
        QCOMPARE(entries(QStringLiteral("Moved")), QStringList());
        QCOMPARE(entries(QStringLiteral(".local/share/Trash/files")), QStringList());
        QCOMPARE(entries(QStringLiteral(".local/share/Trash/info")), QStringList());
        QCOMPARE(read(QStringLiteral(".local/share/Moravel/Moravel.journal")), QByteArray());
        for (const QString& name : desktop().keys()) {
            QVERIFY2(!name.contains(QStringLiteral(".moravel-")), qPrintable(name));
        }
    }

    QString archive;
};

const QStringList undoYes{QStringLiteral("undo"), QStringLiteral("--yes")};
const QStringList cleanYes{QStringLiteral("clean"), QStringLiteral("--yes")};

// The desktop of a run with every kind of item.
void fillDesktop(UndoHome& home, int each) {
    for (int i = 0; i < each; ++i) {
        for (const char* kind : {"a", "m", "r", "d"}) {
            home.write(QStringLiteral("Desktop/%1-%2.%1").arg(QLatin1String(kind)).arg(i),
                       QByteArray(20 * 1024, kind[0]) + QByteArray::number(i));
        }
    }
    home.mkdir(QStringLiteral("Desktop/folder/inner"));
    home.write(QStringLiteral("Desktop/folder/inner/deep.txt"), "deep");
    home.write(QStringLiteral("Desktop/folder/top.txt"), "top");
    // A name that looks like one given on arrival, and is the item's own.
    home.write(QStringLiteral("Desktop/x (2).a"), "its own name");
}

Snapshot withoutDeleted(Snapshot snapshot) {
    for (auto it = snapshot.begin(); it != snapshot.end();) {
        it = it.key().endsWith(QStringLiteral(".d")) ? snapshot.erase(it) : std::next(it);
    }
    return snapshot;
}

// The names under `folder`, at any depth, that are not UTF-8, by their bytes relative to it.
QList<QByteArray> namesNotUtf8(const QByteArray& folder) {
    QList<QByteArray> found;
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr) {
        return found;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        if (!QUtf8StringView(name).isValidUtf8()) {
            found << name;
        }
        if (entry->d_type == DT_DIR) {
            for (const QByteArray& inner : namesNotUtf8(folder + '/' + name)) {
                found << name + '/' + inner;
            }
        }
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

class TestCliUndo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Archived (one renamed on arrival), moved, recycled and deleted items and a folder: the
    // undo puts the desktop back exactly, names and bytes included, and the log marks them.
    void undo_everyKindOfItem_desktopAsBefore() {
        UndoHome home;
        // A first run leaves "dup.a" in the archive, so that the next one arrives as
        // "dup (2).a".
        home.write(QStringLiteral("Desktop/dup.a"), "first");
        QVERIFY2(home.run(cleanYes) == 0, qPrintable(home.err));
        home.write(QStringLiteral("Desktop/dup.a"), "second");
        fillDesktop(home, 3);
        const Snapshot before = home.desktop();
        QVERIFY2(home.run(cleanYes) == 0, qPrintable(home.err));
        QVERIFY(home.desktop().isEmpty());
        QVERIFY(
            home.snapshot(home.archive).keys().join(u' ').contains(QStringLiteral("dup (2).a")));

        QVERIFY2(home.run(undoYes) == 0, qPrintable(home.err + home.out));
        QCOMPARE(home.desktop(), withoutDeleted(before));
        // The first run's item is still archived; nothing else is anywhere.
        home.verifyNothingLeftBehind({QStringLiteral("dup.a")});

        const QJsonArray records = home.log();
        QVERIFY(!records.isEmpty());
        for (const QJsonValue& value : records) {
            const QJsonObject record = value.toObject();
            const int run = record.value(QStringLiteral("operationNumber")).toInt();
            const int action = record.value(QStringLiteral("performedAction")).toInt();
            const bool returned = record.value(QStringLiteral("returned")).toBool();
            QVERIFY2(returned == (run == 2 && action != 4),
                     qPrintable(record.value(QStringLiteral("itemName")).toString()));
        }

        // The newest run with something left is the first one now; "dup.a" is taken.
        QCOMPARE(home.run(undoYes), 0);
        QCOMPARE(home.read(QStringLiteral("Desktop/dup (2).a")), QByteArray("first"));
        QCOMPARE(home.read(QStringLiteral("Desktop/dup.a")), QByteArray("second"));
        home.verifyNothingLeftBehind();
        // Nothing is left to bring back.
        QCOMPARE(home.run(undoYes), 1);
        QVERIFY(home.err.contains(QStringLiteral("anything left to bring back")));
    }

    // Without --yes and without a terminal the question is answered No: nothing moves.
    void undo_notConfirmed_changesNothing() {
        UndoHome home;
        fillDesktop(home, 1);
        QCOMPARE(home.run(cleanYes), 0);
        const Snapshot archived = home.snapshot(home.archive);
        QCOMPARE(home.run({QStringLiteral("undo"), QStringLiteral("1")}), 1);
        QVERIFY2(home.err.contains(QStringLiteral("items will come back to the desktop, 1 was "
                                                  "deleted and cannot")),
                 qPrintable(home.err));
        QVERIFY(home.desktop().isEmpty());
        QCOMPARE(home.snapshot(home.archive), archived);
    }

    // Some items were restored first: an archived one whose copy is on the desktop is not
    // brought back twice, a recycled one that left the trash is said to be gone, the rest come
    // back.
    void undo_afterRestore_noDuplicates() {
        UndoHome home;
        fillDesktop(home, 2);
        // A name that is not UTF-8 (Qt's listings pass over it; it is looked at by its bytes):
        // its restored copy on the desktop is found by its bytes too.
        const QByteArray desktopBytes = QFile::encodeName(home.path(QStringLiteral("Desktop")));
        const QByteArray latin1 = "a-caf\xe9.a";
        {
            const int fd = ::open((desktopBytes + '/' + latin1).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, "latin-1", 7), 7);
            ::close(fd);
        }
        const Snapshot before = home.desktop();
        QCOMPARE(home.run(cleanYes), 0);
        QStringList restore{QStringLiteral("restore")};
        for (const QJsonValue& value : home.log()) {
            const QJsonObject record = value.toObject();
            const QString name = record.value(QStringLiteral("itemName")).toString();
            if (name == u"a-0.a" || name == u"r-0.r" || name.startsWith(u"a-caf")) {
                restore << QString::number(record.value(QStringLiteral("index")).toInt());
            }
        }
        QCOMPARE(restore.size(), 4);
        QVERIFY2(home.run(restore) == 0, qPrintable(home.err));

        QCOMPARE(home.run(undoYes), 1);
        QVERIFY2(home.err.contains(QStringLiteral("r-0.r")), qPrintable(home.err));
        QCOMPARE(home.desktop(), withoutDeleted(before));
        home.verifyNothingLeftBehind();
        QCOMPARE(namesNotUtf8(desktopBytes), QList<QByteArray>{latin1});
        QCOMPARE(namesNotUtf8(QFile::encodeName(home.archive)), QList<QByteArray>());
        QVERIFY(::unlink((desktopBytes + '/' + latin1).constData()) == 0);
    }

    // Killed at moments spread over an undo whose items are copied back across file systems,
    // renamed back, found on the desktop already as restored copies and taken out of the trash:
    // the next start finishes what was begun and the next undo brings the rest, so the desktop
    // ends exactly as before the run.
    void undo_killedAtAnyMoment_nextStartFinishesIt() {
        const auto cleaned = [](QTemporaryDir& elsewhere, Snapshot& before) {
            auto home =
                std::make_unique<UndoHome>(elsewhere.isValid() ? elsewhere.path() : QString());
            fillDesktop(*home, 20);
            before = withoutDeleted(home->desktop());
            if (home->run(cleanYes) != 0) {
                return std::unique_ptr<UndoHome>();
            }
            // Some archived items are on the desktop again as restored copies: the kills also
            // fall on an undo that finds them there and removes the archived copy instead.
            QStringList restore{QStringLiteral("restore")};
            for (const QJsonValue& value : home->log()) {
                const QJsonObject record = value.toObject();
                const QString name = record.value(QStringLiteral("itemName")).toString();
                if (name.startsWith(u"a-") &&
                    name.section(u'-', 1).section(u'.', 0, 0).toInt() < 8) {
                    restore << QString::number(record.value(QStringLiteral("index")).toInt());
                }
            }
            if (restore.size() != 9 || home->run(restore) != 0) {
                return std::unique_ptr<UndoHome>();
            }
            return home;
        };
        qint64 whole = 0;
        {
            QTemporaryDir elsewhere(QStringLiteral("/dev/shm/moravel-undo-XXXXXX"));
            Snapshot before;
            auto home = cleaned(elsewhere, before);
            QVERIFY(home);
            QElapsedTimer timer;
            timer.start();
            QCOMPARE(home->run(undoYes), 0);
            whole = std::max<qint64>(timer.elapsed(), 20);
        }
        constexpr int kills = 10;
        int killedMidway = 0;
        for (int k = 1; k <= kills; ++k) {
            QTemporaryDir elsewhere(QStringLiteral("/dev/shm/moravel-undo-XXXXXX"));
            Snapshot before;
            auto home = cleaned(elsewhere, before);
            QVERIFY(home);
            const auto process = home->start(undoYes);
            QElapsedTimer timer;
            timer.start();
            while (timer.elapsed() < whole * k / (kills + 1) &&
                   process->state() != QProcess::NotRunning) {
                QThread::usleep(200);
            }
            if (process->state() != QProcess::NotRunning) {
                ::kill(pid_t(process->processId()), SIGKILL);
                ++killedMidway;
            }
            process->waitForFinished(60000);

            // The next undo finishes what the dead one began, then brings back the rest (or
            // finds nothing left when the kill came after the last item).
            home->run(undoYes);
            QCOMPARE(home->desktop(), before);
            home->verifyNothingLeftBehind();
            for (const QJsonValue& value : home->log()) {
                const QJsonObject record = value.toObject();
                QCOMPARE(record.value(QStringLiteral("returned")).toBool(),
                         record.value(QStringLiteral("performedAction")).toInt() != 4);
            }
        }
        QVERIFY2(killedMidway >= kills / 2, qPrintable(QString::number(killedMidway)));
    }
};

QTEST_GUILESS_MAIN(TestCliUndo)
#include "test_cli_undo.moc"
