/*
 * Tests createFolder, which makes a single folder level and reports problems through errorControl.
 * An existing folder passes, with its contents and any earlier message left as they were. System
 * failures report the errno number, its strerror text and the folder. An empty or relative path is
 * refused before anything is created in the working directory.
 */
#include "engine/errorcontrol.h"
#include "storage/global.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace moravel;

class DataLocationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void createFolder_existingFolder_isLeftUntouched();
    void createFolder_makesOneLevel();
    void createFolder_fails_data();
    void createFolder_fails();
    void createFolder_neverWorksInTheWorkingDirectory_data();
    void createFolder_neverWorksInTheWorkingDirectory();
};

void DataLocationsTest::createFolder_existingFolder_isLeftUntouched() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Archive"));
    QVERIFY(QDir().mkdir(folder));
    QFile inside(folder + QStringLiteral("/kept.txt"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.write("kept");
    inside.close();

    errorControl error;
    // A message set before the call must survive a successful call unchanged.
    error.message = QStringLiteral("earlier");
    QVERIFY(createFolder(folder, error));
    QCOMPARE(error.message, QStringLiteral("earlier"));
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("kept.txt")});
}

void DataLocationsTest::createFolder_makesOneLevel() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("My Desktop Files"));
    errorControl error;
    QVERIFY(createFolder(folder, error));
    QVERIFY(QFileInfo(folder).isDir());
}

void DataLocationsTest::createFolder_fails_data() {
    QTest::addColumn<QString>("relative"); // inside a fresh temporary folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("words"); // the system's, under the C locale
    QTest::newRow("parent missing")
        << QStringLiteral("missing/child") << ENOENT << QStringLiteral("No such file or directory");
    QTest::newRow("a file is in the way")
        << QStringLiteral("file") << EEXIST << QStringLiteral("File exists");
    QTest::newRow("parent is a file")
        << QStringLiteral("file/child") << ENOTDIR << QStringLiteral("Not a directory");
    QTest::newRow("parent not writable")
        << QStringLiteral("read-only/child") << EACCES << QStringLiteral("Permission denied");
}

void DataLocationsTest::createFolder_fails() {
    QFETCH(QString, relative);
    QFETCH(int, code);
    QFETCH(QString, words);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString readOnly = dir.filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkdir(readOnly));
    // Mode 0555 lets the folder be entered but not written, for the permission row.
    QVERIFY(::chmod(QFile::encodeName(readOnly).constData(), 0555) == 0);

    errorControl error;
    // The superuser may write anywhere: the folder is made as an ordinary user would make it.
    const bool superuser = ::geteuid() == 0;
    if (superuser) {
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        // The effective user is switched only around the call. The temporary folder gets 0755
        // first, so that user can reach the paths inside it.
        QVERIFY(::seteuid(65534) == 0);
    }
    const bool created = createFolder(dir.filePath(relative), error);
    if (superuser) {
        QVERIFY(::seteuid(0) == 0);
    }
    ::chmod(QFile::encodeName(readOnly).constData(), 0755);
    QVERIFY(!created);
    // The words column holds C-locale texts, so this check fails under a locale that translates
    // strerror.
    QCOMPARE(QString::fromLocal8Bit(std::strerror(code)), words);
    // The text, a blank, the code, its words, then the folder.
    QCOMPARE(error.message, QStringLiteral("Fallo creación directorio %1: %2 (folder \"%3\")")
                                .arg(QString::number(code), words, dir.filePath(relative)));
    // The missing parent is not created along the way, so only one level is ever attempted.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

void DataLocationsTest::createFolder_neverWorksInTheWorkingDirectory_data() {
    QTest::addColumn<QString>("path");
    // An empty path stands for a folder lookup that failed.
    QTest::newRow("failed lookup") << QString();
    QTest::newRow("relative") << QStringLiteral("My Desktop Files");
    QTest::newRow("relative with dot") << QStringLiteral("./Moravel");
}

void DataLocationsTest::createFolder_neverWorksInTheWorkingDirectory() {
    QFETCH(QString, path);
    QTemporaryDir dir;
    // The current directory is process-wide, so it is restored before any check can end the test
    // early.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    errorControl error;
    const bool created = createFolder(path, error);
    const QStringList left = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    QDir::setCurrent(previous);

    QVERIFY(!created);
    // Both refusals report code 2. Only the relative case names the folder.
    QCOMPARE(error.message,
             path.isEmpty()
                 ? QStringLiteral("Fallo creación directorio 2: no folder is set")
                 : QStringLiteral("Fallo creación directorio 2: not a full path (folder \"%1\")")
                       .arg(path));
    QVERIFY(left.isEmpty());
}

QTEST_GUILESS_MAIN(DataLocationsTest)
#include "test_datalocations.moc"
