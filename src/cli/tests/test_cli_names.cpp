#include "cli/clienvironment.h"
#include "cli/command.h"
#include "cli/terminalprompts.h"
#include "engine/clock.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <dirent.h>

using namespace moravel;

namespace {

// moravel-cli run in-process on temporary folders under HOME, its output caught in buffers.
class Cli {
public:
    Cli()
        : outStream(&out), errStream(&err), prompts(errStream, nullptr),
          env(outStream, errStream, locations, clock, prompts) {
        locations.userDesktop = dir.path() + QStringLiteral("/Desktop");
        locations.commonDesktop = dir.path() + QStringLiteral("/Public");
        locations.data = dir.path() + QStringLiteral("/data");
        locations.documents = dir.path() + QStringLiteral("/Documents");
        for (const QString& folder : {locations.userDesktop, locations.commonDesktop,
                                      locations.documents, locations.data, archive()}) {
            QDir().mkpath(folder);
        }
        clock.set(QDateTime(QDate(2011, 3, 7), QTime(10, 15, 30)));
    }

    int run(const QStringList& arguments) {
        out.clear();
        err.clear();
        return runCli(env, arguments);
    }

    QString archive() const { return locations.documents + QStringLiteral("/My Desktop Files"); }

    void writeConfiguration(const QByteArray& rules) const {
        writeFile(QFile::encodeName(locations.data) + "/cfg.mvk",
                  "<HTML><ITEM name=\"rutaRepositorio\" value=\"" + archive().toUtf8() + "\"/>" +
                      rules + "</HTML>");
        writeFile(QFile::encodeName(locations.data) + "/MVL.log", {});
    }
    QByteArray log() const {
        QFile file(locations.data + QStringLiteral("/MVL.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A file of the desktop, named by its bytes.
    void putOnDesktop(const QByteArray& name) const {
        writeFile(QFile::encodeName(locations.userDesktop) + '/' + name, "x");
    }
    // The names in a folder as the file system holds them (Qt's own listing would read them as
    // text first).
    static QList<QByteArray> namesIn(const QString& folder) {
        QList<QByteArray> names;
        DIR* stream = ::opendir(QFile::encodeName(folder).constData());
        if (stream == nullptr) {
            return names;
        }
        while (const dirent* entry = ::readdir(stream)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..") {
                names.append(name);
            }
        }
        ::closedir(stream);
        std::sort(names.begin(), names.end());
        return names;
    }

    static void writeFile(const QByteArray& path, const QByteArray& content) {
        // Qt would take the path as text; the bytes go to the file system as they are.
        FILE* stream = std::fopen(path.constData(), "wb");
        QVERIFY2(stream != nullptr, path.constData());
        QCOMPARE(
            std::fwrite(content.constData(), 1, static_cast<std::size_t>(content.size()), stream),
            static_cast<std::size_t>(content.size()));
        QCOMPARE(std::fclose(stream), 0);
    }

    QTemporaryDir dir{QDir::homePath() + QStringLiteral("/cli-XXXXXX")};
    FixedLocations locations;
    FixedClock clock;
    QString out;
    QString err;
    QTextStream outStream;
    QTextStream errStream;
    TerminalPrompts prompts;
    CliEnvironment env;
};

const QString yes = QStringLiteral("--yes");
const QString clean = QStringLiteral("clean");
const QString restore = QStringLiteral("restore");

// What steers a terminal: the escape that starts every sequence and the bell that ends a title.
bool steersTheTerminal(const QString& text) {
    return text.contains(QChar(0x1b)) || text.contains(QChar(0x07)) || text.contains(u'\r');
}

} // namespace

class TestCliNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A move that fails (its folder is gone) says which item stayed: by a name that shows its
    // controls as "?", never by the escape sequences themselves.
    void clean_failureMessagesShowControlsInNames() {
        Cli cli;
        const QString missing = cli.dir.path() + QStringLiteral("/missing");
        cli.writeConfiguration("<RULE action=\"2\" folder=\"" + missing.toUtf8() + "\"/>");
        cli.putOnDesktop("red\x1b[31m.txt");
        cli.putOnDesktop("title\x1b]0;owned\x07.txt");
        cli.putOnDesktop("back\rover.txt");

        QCOMPARE(cli.run({clean, yes}), 1);

        QVERIFY2(!steersTheTerminal(cli.err), cli.err.toUtf8().toPercentEncoding().constData());
        QVERIFY2(cli.err.contains(QStringLiteral("red?[31m.txt")), qPrintable(cli.err));
        QVERIFY(cli.err.contains(QStringLiteral("title?]0;owned?.txt")));
        QVERIFY(cli.err.contains(QStringLiteral("back?over.txt")));
        // The messages keep their own line ends.
        QVERIFY(cli.err.contains(QStringLiteral("\nCleaning finished")));
        QVERIFY(cli.err.endsWith(u'\n'));
        QCOMPARE(Cli::namesIn(cli.locations.userDesktop).size(), 3);
    }

    // Archived and restored: a name that begins with a byte order mark is logged with it and
    // comes back under its very bytes; the restore says what came back without steering the
    // terminal.
    void cleanAndRestore_namesComeBackAsTheyWere() {
        Cli cli;
        cli.writeConfiguration("<RULE action=\"1\"/>");
        const QByteArray bom = "\xef\xbb\xbf"
                               "bom.txt";
        const QByteArray escape = "evil\x1b[2J.txt";
        cli.putOnDesktop(bom);
        cli.putOnDesktop(escape);

        QCOMPARE(cli.run({clean, yes}), 0);
        QCOMPARE(Cli::namesIn(cli.locations.userDesktop), QList<QByteArray>());
        QVERIFY2(cli.log().contains(',' + bom + ','), cli.log().constData());
        QVERIFY(cli.log().contains(",\"" + escape + "\",")); // a control: quoted

        QCOMPARE(cli.run({restore, QStringLiteral("0"), QStringLiteral("1")}), 0);
        QCOMPARE(cli.err, QString());
        QList<QByteArray> expected = {bom, escape};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(Cli::namesIn(cli.locations.userDesktop), expected);
        QVERIFY2(!steersTheTerminal(cli.out), qPrintable(cli.out));
        QVERIFY2(cli.out.contains(QStringLiteral("Restored \"evil?[2J.txt\" to the desktop.\n")),
                 qPrintable(cli.out));
        QVERIFY(cli.out.contains(QStringLiteral("Restored \"\ufeffbom.txt\" to the desktop.\n")));
    }
};

QTEST_GUILESS_MAIN(TestCliNames)
#include "test_cli_names.moc"
