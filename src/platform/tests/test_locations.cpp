/*
 * Tests XdgLocations' desktop, data and startup folders and the guarded moravel::desktopFolder,
 * which refuses a desktop that resolves to the home folder, a folder above it, the root or the
 * data folder. Most cases are data rows built in temporary folders, some through FixedLocations.
 * cleanup removes the written user-dirs file after every row, so a row that writes none sees the
 * default.
 */
#include "fixedlocations.h"
#include "platform/locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace moravel;

// The desktop comes from xdg-user-dirs' file in $XDG_CONFIG_HOME, which the test writes; the
// test's HOME and XDG folders are its own.
class TestLocations : public QObject {
    Q_OBJECT

private:
    // Truncates the file, so each row sees only its own line; an empty XDG_CONFIG_HOME fails the
    // test before any file is written.
    static void writeUserDirs(const QByteArray& desktopLine) {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!config.isEmpty());
        QDir().mkpath(config);
        QFile file(config + QStringLiteral("/user-dirs.dirs"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("# written by the test\n" + desktopLine + "\n");
    }

private Q_SLOTS:
    // An empty organization leaves the application name alone in the paths that
    // dataFolder_isMoravelInXdgDataHome expects.
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("Moravel"));
        QCoreApplication::setOrganizationName(QString());
    }
    // Runs after every row, so the "default" row, which writes no file, never reads a line left by
    // an earlier row.
    void cleanup() {
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
    }

    void desktopFolder_data() {
        QTest::addColumn<QByteArray>("userDirsLine");
        QTest::addColumn<QString>("expected"); // relative to HOME; "-" for a failed lookup
        // No file is written for this row, and the desktop is expected at HOME/Desktop.
        QTest::newRow("default") << QByteArray() << QStringLiteral("Desktop");
        QTest::newRow("xdg-user-dirs") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"")
                                       << QStringLiteral("Schreibtisch");
        // The trailing slash is dropped: "$HOME/Tidy/" gives HOME/Tidy.
        QTest::newRow("trailing slash")
            << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Tidy/\"") << QStringLiteral("Tidy");
        // A desktop that is the home folder itself gives an empty result, with or without the
        // slash.
        QTest::newRow("home means none")
            << QByteArray("XDG_DESKTOP_DIR=\"$HOME/\"") << QStringLiteral("-");
        QTest::newRow("home without slash")
            << QByteArray("XDG_DESKTOP_DIR=\"$HOME\"") << QStringLiteral("-");
        // A relative path is refused as well.
        QTest::newRow("relative") << QByteArray("XDG_DESKTOP_DIR=\"Desktop\"")
                                  << QStringLiteral("-");
    }
    void desktopFolder() {
        QFETCH(QByteArray, userDirsLine);
        QFETCH(QString, expected);
        if (!userDirsLine.isEmpty()) {
            writeUserDirs(userDirsLine);
        }
        const XdgLocations locations;
        const QString home = QDir::homePath();
        // "-" becomes an empty string; otherwise, with HOME /home/u, the row "xdg-user-dirs"
        // expects /home/u/Schreibtisch.
        QCOMPARE(locations.desktopFolder(false),
                 expected == QLatin1String("-") ? QString() : home + u'/' + expected);
        // Linux has no desktop shared by all users.
        QVERIFY(locations.desktopFolder(true).isEmpty());
    }

    // The guarded lookup resolves the desktop, links included, before it trusts it: a desktop
    // that is really the home folder, a folder above it or one holding the data folder is no
    // desktop at all. The same holds for the shared desktop.
    void guardedDesktop_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("usable");
        QTest::newRow("a folder of its own") << QStringLiteral("folder") << true;
        QTest::newRow("a link to a folder of its own") << QStringLiteral("link to folder") << true;
        QTest::newRow("a link to home") << QStringLiteral("link to home") << false;
        QTest::newRow("home with a trailing dot") << QStringLiteral("home dot") << false;
        QTest::newRow("a link to the root") << QStringLiteral("link to root") << false;
        QTest::newRow("a link to a parent of home") << QStringLiteral("link to parent") << false;
        QTest::newRow("a link to the data folder's parent")
            << QStringLiteral("link to data parent") << false;
        QTest::newRow("the data folder itself") << QStringLiteral("data") << false;
        QTest::newRow("missing") << QStringLiteral("missing") << false;
        QTest::newRow("a file") << QStringLiteral("file") << false;
    }
    void guardedDesktop() {
        QFETCH(QString, kind);
        QFETCH(bool, usable);
        QTemporaryDir root;
        const QString home = QDir::homePath();
        FixedLocations locations;
        // The data folder lies inside home, so the "link to data parent" row points at
        // home/.local/share.
        locations.data = home + QStringLiteral("/.local/share/Moravel");
        QVERIFY(QDir().mkpath(locations.data));
        const QString own = root.filePath(QStringLiteral("Desktop"));
        QVERIFY(QDir().mkpath(own));
        const QString link = root.filePath(QStringLiteral("link"));
        // The link path is the default desktop: the link rows leave it so, and the other rows
        // replace it.
        QString desktop = link;
        if (kind == QStringLiteral("folder")) {
            desktop = own;
        } else if (kind == QStringLiteral("link to folder")) {
            QVERIFY(QFile::link(own, link));
        } else if (kind == QStringLiteral("link to home")) {
            QVERIFY(QFile::link(home, link));
        } else if (kind == QStringLiteral("home dot")) {
            // "/." names the home folder without any link, so only a lookup that resolves the path
            // sees it as home.
            desktop = home + QStringLiteral("/.");
        } else if (kind == QStringLiteral("link to root")) {
            QVERIFY(QFile::link(QStringLiteral("/"), link));
        } else if (kind == QStringLiteral("link to parent")) {
            QVERIFY(QFile::link(QFileInfo(home).path(), link));
        } else if (kind == QStringLiteral("link to data parent")) {
            QVERIFY(QFile::link(QFileInfo(locations.data).path(), link));
        } else if (kind == QStringLiteral("data")) {
            desktop = locations.data;
        } else if (kind == QStringLiteral("missing")) {
            desktop = root.filePath(QStringLiteral("gone"));
        } else {
            desktop = root.filePath(QStringLiteral("file"));
            QFile file(desktop);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        locations.userDesktop = desktop;
        locations.commonDesktop = desktop;
        // Both usable rows resolve to the same real folder; the canonical path is expected because
        // the temporary folder may itself be reached through links.
        const QString expected = usable ? QFileInfo(own).canonicalFilePath() : QString();
        QCOMPARE(moravel::desktopFolder(locations, false), expected);
        // The same path is given as both the user and the shared desktop, and both lookups must
        // agree.
        QCOMPARE(moravel::desktopFolder(locations, true), expected);
    }

    // However the folder got there, a desktop that is the home folder, the root or the data
    // folder is no desktop: a bind mount reads like any other folder by its path.
    void guardedDesktop_bindMounts_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("home") << QDir::homePath();
        QTest::newRow("root") << QStringLiteral("/");
        QTest::newRow("data folder") << QDir::homePath() + QStringLiteral("/.local/share/Moravel");
    }
    void guardedDesktop_bindMounts() {
        QFETCH(QString, source);
        // Bind mounts need root, so the test is skipped for any other user.
        if (::geteuid() != 0) {
            QSKIP("bind mounts need root");
        }
        QTemporaryDir root;
        FixedLocations locations;
        locations.data = QDir::homePath() + QStringLiteral("/.local/share/Moravel");
        QVERIFY(QDir().mkpath(locations.data));
        const QString desktop = root.filePath(QStringLiteral("Desktop"));
        QVERIFY(QDir().mkpath(desktop));
        locations.userDesktop = desktop;
        // Before the mount the folder is accepted as it is, so the later refusal comes from the
        // mount alone.
        QCOMPARE(moravel::desktopFolder(locations, false), desktop);
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("--bind"), source, desktop}) != 0) {
            QSKIP("mount --bind is not allowed here");
        }
        const QString found = moravel::desktopFolder(locations, false);
        // Unmounts before comparing, so a failing comparison cannot leave the bind mount in place.
        QProcess::execute(QStringLiteral("umount"), {desktop});
        QCOMPARE(found, QString());
    }

    void dataFolder_isMoravelInXdgDataHome() {
        const XdgLocations locations;
        // Both paths are built from the test's own XDG variables, never the user's.
        QCOMPARE(locations.dataFolder(),
                 qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Moravel"));
        QCOMPARE(locations.startupFolder(),
                 qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart"));
    }
};

QTEST_GUILESS_MAIN(TestLocations)
#include "test_locations.moc"
