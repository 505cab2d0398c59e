#include "platform/shelltexts.h"
#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace moravel;
using namespace Qt::Literals::StringLiterals;

namespace {

// An open folder, closed when the test ends however it ends.
class OpenFolder {
public:
    explicit OpenFolder(const QByteArray& path)
        : m_fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// A small tmpfs mounted for one test and taken away after it.
class Mount {
public:
    explicit Mount(const QByteArray& where, const char* options = "size=1m,mode=0755")
        : m_where(where), m_mounted(::geteuid() == 0 &&
                                    ::mount("tmpfs", where.constData(), "tmpfs", 0, options) == 0) {
    }
    ~Mount() {
        if (m_mounted) {
            ::umount2(m_where.constData(), MNT_DETACH);
        }
    }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_where;
    bool m_mounted;
};

// Files by their bytes: a name that is not UTF-8 does not survive a trip through QString.
bool writeFile(const QByteArray& path, const QByteArray& data) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, data.constData(), data.size()) == data.size();
    return ::close(fd) == 0 && written;
}

QByteArray contents(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return "<unreadable>";
    }
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

// Removes a tree by its bytes (QDir cannot name every entry a trash may hold).
bool removeTree(const QByteArray& root) {
    const auto remove = [](const char* path, const struct stat*, int, FTW*) {
        return ::remove(path);
    };
    return ::nftw(root.constData(), remove, 16, FTW_DEPTH | FTW_PHYS) == 0 || errno == ENOENT;
}

bool exists(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

QByteArray linkTarget(const QByteArray& path) {
    char target[4096];
    const ssize_t n = ::readlink(path.constData(), target, sizeof target);
    return n < 0 ? QByteArray() : QByteArray(target, n);
}

QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

QStringList entries(const QByteArray& folder) {
    return QDir(QFile::decodeName(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The value of `key` in a ".trashinfo", as written.
QByteArray infoValue(const QByteArray& info, const QByteArray& key) {
    for (const QByteArray& line : contents(info).split('\n')) {
        if (line.startsWith(key + '=')) {
            return line.mid(key.size() + 1);
        }
    }
    return {};
}

bool haveTrashCli() {
    return !QStandardPaths::findExecutable(u"trash-list"_s).isEmpty() &&
           !QStandardPaths::findExecutable(u"trash-restore"_s).isEmpty();
}

// Runs a trash-cli program, feeding it `input`; its output lines, or a note of its failure.
QStringList runTool(const QString& program, const QStringList& arguments,
                    const QByteArray& input = QByteArray()) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return {u"failed: "_s + QString::fromUtf8(process.readAllStandardError())};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// trash-cli lists "date time path"; the lines that list exactly `path`.
QStringList listedAs(const QByteArray& path) {
    QStringList found;
    for (const QString& line : runTool(u"trash-list"_s, {})) {
        if (line.endsWith(u' ' + QFile::decodeName(path))) {
            found << line;
        }
    }
    return found;
}

} // namespace

class TestTrash : public QObject {
    Q_OBJECT

private:
    QByteArray m_home;

    // A fresh temporary folder in the test's HOME, where the home trash is.
    static QByteArray folderIn(const QTemporaryDir& dir, const char* name) {
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
        return ::mkdir(path.constData(), 0755) == 0 ? path : QByteArray();
    }

private Q_SLOTS:
    void initTestCase() {
        // The test runner gives every test a HOME of its own inside the build folder; the home
        // trash is emptied here and at will, which must never be the user's.
        const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        if (!dataHome.startsWith(QStringLiteral(MORAVEL_BINARY_DIR) + u'/')) {
            QSKIP("needs the private HOME and XDG_DATA_HOME that the test runner sets");
        }
        QVERIFY(removeTree(QFile::encodeName(dataHome)));
        m_home = QFile::encodeName(QDir::homePath());
    }

    // Each kind of item goes whole into the home trash, made owner-only when missing, under a
    // name whose info file fits the file system; other tools list it under its full original
    // path and put it back under its own name.
    void trashesItem_data() {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("file") << "file"_ba
                              << "100% sure #1 \xc3\xbc.txt"_ba;
        QTest::newRow("folder") << "folder"_ba
                                << "Old Project"_ba;
        QTest::newRow("link") << "link"_ba
                              << "shortcut"_ba;
        QTest::newRow("name not UTF-8") << "file"_ba
                                        << "caf\xe9 \xff.txt"_ba;
        // 250 bytes: with ".trashinfo" far over the usual limit of 255; two-byte characters
        // that a cut in the wrong place would split.
        QTest::newRow("name of 250 bytes")
            << "file"_ba << QByteArray("\xc3\xa9").repeated(123) + ".txt"_ba;
    }
    void trashesItem() {
        QFETCH(QByteArray, kind);
        QFETCH(QByteArray, name);
        QTemporaryDir dir(QDir::homePath() + u"/trash-test-XXXXXX"_s);
        const QByteArray desk = folderIn(dir, "desk");
        const QByteArray other = folderIn(dir, "other");
        QVERIFY(!desk.isEmpty() && !other.isEmpty());
        QVERIFY(writeFile(other + "/precious.txt", "keep me"));
        const QByteArray item = desk + '/' + name;
        if (kind == "file") {
            QVERIFY(writeFile(item, "contents of " + name));
        } else if (kind == "folder") {
            QCOMPARE(::mkdir(item.constData(), 0750), 0);
            QVERIFY(writeFile(item + "/inside.txt", "inside"));
        } else {
            QCOMPARE(::symlink(other.constData(), item.constData()), 0);
        }

        const OpenFolder folder(desk);
        TrashedItem trashed;
        QString reason;
        QVERIFY2(moveToTrash(folder.fd(), name, item, &trashed, reason), qPrintable(reason));
        QVERIFY(!exists(item));
        QCOMPARE(contents(other + "/precious.txt"), "keep me"_ba);

        // Where it went: the home trash, made owner-only, and the name fits with ".trashinfo".
        const QByteArray trash = homeTrash();
        QVERIFY(trashed.file.startsWith(trash + "/files/"));
        QCOMPARE(trashed.info, trash + "/info/" + nameOf(trashed.file) + ".trashinfo");
        QVERIFY(nameOf(trashed.info).size() <= 255);
        for (const QByteArray& part : {trash, trash + "/files", trash + "/info"}) {
            struct stat status {};
            QCOMPARE(::lstat(part.constData(), &status), 0);
            QCOMPARE(status.st_mode & 0777, mode_t(0700));
        }
        if (kind == "file") {
            QCOMPARE(contents(trashed.file), "contents of " + name);
        } else if (kind == "folder") {
            QCOMPARE(contents(trashed.file + "/inside.txt"), "inside"_ba);
        } else {
            QCOMPARE(linkTarget(trashed.file), other);
        }
        if (name.size() > 200) {
            // Shortened, keeping the extension and whole characters.
            QVERIFY(nameOf(trashed.file).size() < name.size());
            QVERIFY(nameOf(trashed.file).endsWith(".txt"));
            QVERIFY(QString::fromUtf8(nameOf(trashed.file)).toUtf8() == nameOf(trashed.file));
        } else {
            QCOMPARE(nameOf(trashed.file), name);
        }

        // The info file keeps the full original path, percent-encoded, and a local date.
        QCOMPARE(QByteArray::fromPercentEncoding(infoValue(trashed.info, "Path")), item);
        QVERIFY(!infoValue(trashed.info, "Path").contains(' '));
        const QDateTime date =
            QDateTime::fromString(QString::fromLatin1(infoValue(trashed.info, "DeletionDate")),
                                  u"yyyy-MM-dd'T'HH:mm:ss"_s);
        QVERIFY(qAbs(date.secsTo(QDateTime::currentDateTime())) < 120);

        // Found again by its original path and by its identity.
        const std::vector<TrashEntry> found = trashEntriesOf(item);
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found.front().file, trashed.file);
        QCOMPARE(found.front().info, trashed.info);
        struct stat status {};
        QCOMPARE(::lstat(trashed.file.constData(), &status), 0);
        const std::optional<TrashEntry> byIdentity =
            trashEntryByIdentity(item, status.st_dev, status.st_ino);
        QVERIFY(byIdentity.has_value());
        QCOMPARE(byIdentity->file, trashed.file);
        QCOMPARE(byIdentity->info, trashed.info);
        QCOMPARE(byIdentity->originalPath, item);
        QVERIFY(!trashEntryByIdentity(item, status.st_dev, status.st_ino + 1000000).has_value());

        // Other tools read it: listed under the full path, put back under the item's own name.
        // (Arguments reach trash-cli as text, so a name that is not UTF-8 stays ours alone.)
        if (!haveTrashCli() || QString::fromUtf8(name).toUtf8() != name) {
            return;
        }
        QCOMPARE(listedAs(item).size(), 1);
        const QStringList restored = runTool(u"trash-restore"_s, {QFile::decodeName(item)}, "0\n");
        QVERIFY2(restored.filter(u"failed:"_s).isEmpty(), qPrintable(restored.join(u'\n')));
        QVERIFY(exists(item));
        QVERIFY(!exists(trashed.info));
        QCOMPARE(entries(desk), QStringList{QFile::decodeName(name)});
    }

    // Two items of one name trashed one after the other both stay in the trash, each with its
    // own info file.
    void keepsItemsOfOneName() {
        QTemporaryDir dir(QDir::homePath() + u"/trash-test-XXXXXX"_s);
        const QByteArray desk = folderIn(dir, "desk");
        const QByteArray item = desk + "/notes.txt";
        const OpenFolder folder(desk);
        std::vector<TrashedItem> trashed(2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(writeFile(item, "version " + QByteArray::number(i)));
            QString reason;
            QVERIFY2(moveToTrash(folder.fd(), "notes.txt", item, &trashed[i], reason),
                     qPrintable(reason));
        }
        QVERIFY(trashed[0].file != trashed[1].file);
        QVERIFY(trashed[0].info != trashed[1].info);
        QCOMPARE(contents(trashed[0].file), "version 0"_ba);
        QCOMPARE(contents(trashed[1].file), "version 1"_ba);
        QCOMPARE(trashEntriesOf(item).size(), std::size_t(2));
        if (haveTrashCli()) {
            QCOMPARE(listedAs(item).size(), 2);
        }
    }

    // A file in the trash without an info file (left by a tool that was stopped part-way) is
    // never replaced: the item takes the next free name and the stray stays as it was.
    void passesOverStrayFile() {
        QTemporaryDir dir(QDir::homePath() + u"/trash-test-XXXXXX"_s);
        const QByteArray desk = folderIn(dir, "desk");
        const QByteArray name = "stray-" + QFileInfo(dir.path()).fileName().toUtf8() + ".txt";
        const QByteArray stray = homeTrash() + "/files/" + name;
        QVERIFY(QDir().mkpath(QFile::decodeName(homeTrash() + "/files")));
        QVERIFY(writeFile(stray, "stray"));
        QVERIFY(writeFile(desk + '/' + name, "mine"));

        const OpenFolder folder(desk);
        TrashedItem trashed;
        QString reason;
        QVERIFY2(moveToTrash(folder.fd(), name, desk + '/' + name, &trashed, reason),
                 qPrintable(reason));
        QCOMPARE(nameOf(trashed.file), name + ".2");
        QCOMPARE(contents(trashed.file), "mine"_ba);
        QCOMPARE(contents(stray), "stray"_ba);
        QVERIFY(!exists(homeTrash() + "/info/" + name + ".trashinfo"));
    }

    // The open folder is the one acted on, whatever its path leads to later: renamed, with a
    // link to another folder in its place, its item goes to the trash and the other folder's
    // item of the same name stays.
    void staysWithOpenFolder() {
        QTemporaryDir dir(QDir::homePath() + u"/trash-test-XXXXXX"_s);
        const QByteArray desk = folderIn(dir, "Desktop");
        const QByteArray other = folderIn(dir, "other");
        QVERIFY(writeFile(desk + "/victim.txt", "planned"));
        QVERIFY(writeFile(other + "/victim.txt", "someone else's"));
        const OpenFolder folder(desk);

        const QByteArray moved = desk + "-renamed";
        QCOMPARE(::rename(desk.constData(), moved.constData()), 0);
        QCOMPARE(::symlink(other.constData(), desk.constData()), 0);

        TrashedItem trashed;
        QString reason;
        QVERIFY2(moveToTrash(folder.fd(), "victim.txt", desk + "/victim.txt", &trashed, reason),
                 qPrintable(reason));
        QCOMPARE(contents(trashed.file), "planned"_ba);
        QVERIFY(!exists(moved + "/victim.txt"));
        QCOMPARE(contents(other + "/victim.txt"), "someone else's"_ba);
    }

    // On another file system the item goes to the trash at its top, never copied to the home
    // trash: the user's own ".Trash-<uid>", or the shared ".Trash/<uid>" when that is a real
    // folder with the sticky bit. Paths there are recorded relative to the top.
    void trashesAtTopOfFileSystem_data() {
        QTest::addColumn<QByteArray>("shared");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray uid = QByteArray::number(::getuid());
        QTest::newRow("no shared trash") << ""_ba
                                         << ".Trash-" + uid;
        QTest::newRow("shared, sticky") << "sticky"_ba
                                        << ".Trash/" + uid;
        QTest::newRow("shared, not sticky") << "plain"_ba
                                            << ".Trash-" + uid;
        QTest::newRow("shared is a link") << "link"_ba
                                          << ".Trash-" + uid;
    }
    void trashesAtTopOfFileSystem() {
        QFETCH(QByteArray, shared);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QByteArray top = folderIn(dir, "volume");
        const Mount mount(top);
        if (!mount.mounted()) {
            QSKIP("needs to mount a tmpfs (root)");
        }
        const QByteArray elsewhere = folderIn(dir, "elsewhere");
        if (shared == "sticky" || shared == "plain") {
            QCOMPARE(::mkdir((top + "/.Trash").constData(), 0777), 0);
            QCOMPARE(::chmod((top + "/.Trash").constData(), shared == "sticky" ? 01777 : 0777), 0);
        } else if (shared == "link") {
            QCOMPARE(::chmod(elsewhere.constData(), 01777), 0);
            QCOMPARE(::symlink(elsewhere.constData(), (top + "/.Trash").constData()), 0);
        }
        QCOMPARE(::mkdir((top + "/desk").constData(), 0755), 0);
        const QByteArray item = top + "/desk/report 1.txt";
        QVERIFY(writeFile(item, "on the volume"));

        const OpenFolder folder(top + "/desk");
        TrashedItem trashed;
        QString reason;
        QVERIFY2(moveToTrash(folder.fd(), "report 1.txt", item, &trashed, reason),
                 qPrintable(reason));
        QCOMPARE(trashed.file, top + '/' + expected + "/files/report 1.txt");
        QCOMPARE(trashed.info, top + '/' + expected + "/info/report 1.txt.trashinfo");
        QCOMPARE(contents(trashed.file), "on the volume"_ba);
        QCOMPARE(infoValue(trashed.info, "Path"), "desk/report%201.txt"_ba);
        QCOMPARE(entries(homeTrash() + "/files").filter(u"report"_s), QStringList());
        QCOMPARE(entries(elsewhere), QStringList());

        const std::vector<TrashEntry> found = trashEntriesOf(item);
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found.front().file, trashed.file);
        if (haveTrashCli()) {
            QCOMPARE(listedAs(item).size(), 1);
        }
    }

    // With no trash to be had on the item's file system (its top is not ours to write), the
    // item stays where it is, nothing is made anywhere, and the reason says so.
    void refusesWithoutTrashOnItsFileSystem() {
        QTemporaryDir dir;
        const QByteArray top = folderIn(dir, "volume");
        const Mount mount(top);
        if (!mount.mounted()) {
            QSKIP("needs to mount a tmpfs (root)");
        }
        QCOMPARE(::mkdir((top + "/desk").constData(), 0777), 0);
        QCOMPARE(::chmod((top + "/desk").constData(), 0777), 0);
        const QByteArray item = top + "/desk/stays.txt";
        QVERIFY(writeFile(item, "stays"));
        const QStringList homeBefore = entries(homeTrash() + "/files");

        // Another user, as on a stick mounted by root: allowed to change the folder, not the
        // top. The folder is opened here; that user could not even reach its path.
        const OpenFolder folder(top + "/desk");
        int pipeFds[2];
        QCOMPARE(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            QString reason;
            const bool moved = ::setgid(65534) == 0 && ::setuid(65534) == 0 &&
                               moveToTrash(folder.fd(), "stays.txt", item, nullptr, reason);
            const QByteArray answer = (moved ? "moved" : "refused: ") + reason.toUtf8();
            const ssize_t written = ::write(pipeFds[1], answer.constData(), answer.size());
            ::_exit(written == answer.size() ? 0 : 1);
        }
        ::close(pipeFds[1]);
        QByteArray answer;
        char buffer[1024];
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
            answer.append(buffer, n);
        }
        ::close(pipeFds[0]);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(answer, "refused: " + shelltexts::noTrashHere()
                                           .arg(QString::fromLocal8Bit(std::strerror(EACCES)))
                                           .toUtf8());
        QCOMPARE(contents(item), "stays"_ba);
        QCOMPARE(entries(top), QStringList{u"desk"_s});
        QCOMPARE(entries(homeTrash() + "/files"), homeBefore);
    }

    // A move that fails after the info file was written takes the info file away again: no
    // trash tool lists an item that never arrived.
    void failedMoveLeavesNoInfo_data() {
        QTest::addColumn<QByteArray>("obstacle");
        QTest::newRow("folder holding the trash") << "holds trash"_ba;
        QTest::newRow("mount point") << "mount point"_ba;
    }
    void failedMoveLeavesNoInfo() {
        QFETCH(QByteArray, obstacle);
        QTemporaryDir dir(QDir::homePath() + u"/trash-test-XXXXXX"_s);
        const QByteArray desk = folderIn(dir, "desk");
        const QByteArray item = desk + "/item";
        QCOMPARE(::mkdir(item.constData(), 0755), 0);
        std::unique_ptr<Mount> mount;
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        const auto restoreDataHome = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
        if (obstacle == "holds trash") {
            // A folder cannot go into a folder inside itself.
            QVERIFY(qputenv("XDG_DATA_HOME", item + "/share"));
        } else {
            // A mount point cannot be renamed.
            mount = std::make_unique<Mount>(item);
            if (!mount->mounted()) {
                QSKIP("needs to mount a tmpfs (root)");
            }
        }
        const QByteArray infoFolder = homeTrash() + "/info";
        QVERIFY(infoFolder.startsWith(obstacle == "holds trash" ? item : m_home));
        const QStringList infoBefore = entries(infoFolder);

        const OpenFolder folder(desk);
        QString reason;
        QVERIFY(!moveToTrash(folder.fd(), "item", item, nullptr, reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(exists(item));
        QVERIFY(exists(infoFolder)); // the info file was made before the move was tried
        QCOMPARE(entries(infoFolder), infoBefore);
        QVERIFY(trashEntriesOf(item).empty());
    }

    // The path-only form opens the item's folder itself, for callers that hold no open folder.
    void trashesByPath() {
        QTemporaryDir dir(QDir::homePath() + u"/trash-test-XXXXXX"_s);
        const QByteArray item = QFile::encodeName(dir.path()) + "/by path.txt";
        QVERIFY(writeFile(item, "by path"));
        QString reason;
        QVERIFY2(moveToTrash(item, reason), qPrintable(reason));
        QVERIFY(!exists(item));
        const std::vector<TrashEntry> found = trashEntriesOf(item);
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(contents(found.front().file), "by path"_ba);

        QVERIFY(!moveToTrash(item, reason));
        QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(ENOENT)));
    }
};

QTEST_GUILESS_MAIN(TestTrash)
#include "test_trash.moc"
