// Logs of a million records: what years of daily use, or an hourly cleaning script, leave.
//
// Generated logs (nothing is committed): the same number of records either of one day into
// one folder, or spread over 28 days and 28 folders. Measured with the real moravel-cli in a
// child process (wall time, and the peak resident size the kernel reports for it), against
// reading the same file's lines in this process:
// - `log` (the newest 50), both shapes: at most 3 × reading the lines;
// - `log --all --json`: peak memory at most 2 × the file's size, time at most 2 × `log`'s;
// - `log --all`: the same goals as --json;
// - the records held in memory: at most 100 bytes each beyond their texts, measured with
//   mallinfo2 around readLog for 100,000 and 1,000,000 records.
// --records N makes the logs smaller (for a quick look; the goals hold for the default).

#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"
#include "storage/global.h"
#include "storage/linereader.h"
#include "storage/localedatetime.h"
#include "storage/logtext.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace moravel;

namespace {

int g_failures = 0;

void judge(const char* what, double value, double goal, const char* unit) {
    const bool met = value <= goal;
    if (!met) {
        ++g_failures;
    }
    std::printf("%-58s %9.2f%s  goal <= %.2f%s: %s\n", what, value, unit, goal, unit,
                met ? "met" : "MISSED");
    std::fflush(stdout);
}

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A HOME with the Moravel data folder and a log of `count` records.
struct BigLog {
    QTemporaryDir home;
    QString dataFolder;
    qint64 size = 0;

    BigLog(int count, bool spread) {
        dataFolder = home.path() + QStringLiteral("/.local/share/Moravel");
        QDir().mkpath(dataFolder);
        QDir().mkpath(home.path() + QStringLiteral("/Desktop"));
        QDir().mkpath(home.path() + QStringLiteral("/Documents"));
        QFile file(dataFolder + QStringLiteral("/MVL.log"));
        if (!file.open(QIODevice::WriteOnly)) {
            qFatal("cannot write the log");
        }
        static const char* const stems[] = {"report",
                                            "Screenshot from 2024-05-01 10-11-12",
                                            "invoice, May",
                                            "photo \"best\"",
                                            "notes",
                                            "Ünïcödé café",
                                            "r\xe9sum\xe9 latin-1"};
        static const char* const extensions[] = {".pdf", ".png", ".txt", ".docx", "", ".tar.gz"};
        logtext::LineWriter writer(*LocaleDateTimeFormat::current(), 1 << 20);
        const QDateTime start(QDate(2021, 3, 7), QTime(9, 0));
        logLine line;
        for (int i = 0; i < count; ++i) {
            line.operationNumber = i / 40 + 1;
            line.setItemName(QByteArray(stems[i % 7]) + ' ' + QByteArray::number(i) +
                             extensions[i % 5]);
            line.performedAction = static_cast<ActionKind>(1 + i % 4);
            const int day = spread ? i % 28 : 0;
            line.destinationFolder.clear();
            if (line.performedAction == actions::Archive) {
                line.destinationFolder =
                    QStringLiteral("/home/ana/Documents/My Desktop Files/21-03-%1").arg(day + 1);
            } else if (line.performedAction == actions::MoveToFolder) {
                line.destinationFolder = QStringLiteral("/home/ana/Pictures/%1").arg(day);
            }
            // Runs of 40 items seconds apart, one day after the other when spread.
            line.cleanedAt = toDateTimeValue(
                start.addDays(spread ? (i / 40) % 28 : 0).addSecs((i % 40) * 7 + (i / 40) % 600));
            writer.append(line);
            if (writer.written().size() > (1 << 20) - 8192) {
                file.write(writer.written().data(), writer.written().size());
                writer.clear();
            }
        }
        file.write(writer.written().data(), writer.written().size());
        size = file.size();
    }
    QString logPath() const { return dataFolder + QStringLiteral("/MVL.log"); }
};

// The lines of the file as readLog gets them, decoded, and nothing more.
double readLines(const QString& path) {
    const double start = now();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    LineReader reader(file, 1024 * 1024);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text(4096, Qt::Uninitialized);
    QByteArrayView line;
    QByteArrayView lineEnd;
    qint64 total = 0;
    while (reader.next(line, lineEnd)) {
        if (text.size() < line.size()) {
            text.resize(line.size());
        }
        const QChar* end = decoder.appendToBuffer(text.data(), line);
        total += end - text.constData();
    }
    if (total == 0) {
        std::printf("no lines read\n");
    }
    return now() - start;
}

struct ChildRun {
    double seconds = 0;
    double peakMB = 0;
    qint64 outputBytes = 0;
};

// Starts moravel-cli for the benchmark. A child forked from this process once it has made two
// logs of 100 MB would start with those pages and report them as its own peak (the kernel keeps
// the peak across exec), so a small process forked at the start does the forking.
class Launcher {
public:
    struct Result {
        int status = 0;
        long maxRssKb = 0;
    };

    Launcher() {
        int requests[2];
        int results[2];
        if (pipe(requests) != 0 || pipe(results) != 0) {
            qFatal("no pipe");
        }
        m_pid = fork();
        if (m_pid == 0) {
            close(requests[1]);
            close(results[0]);
            serve(requests[0], results[1]);
            _exit(0);
        }
        close(requests[0]);
        close(results[1]);
        m_requests = requests[1];
        m_results = results[0];
    }
    ~Launcher() {
        close(m_requests);
        close(m_results);
        waitpid(m_pid, nullptr, 0);
    }

    // `words` are HOME, the output file and the arguments.
    Result run(const std::vector<std::string>& words) {
        std::string request;
        for (const std::string& word : words) {
            request += word;
            request += '\0';
        }
        const auto size = static_cast<std::uint32_t>(request.size());
        writeAll(m_requests, &size, sizeof size);
        writeAll(m_requests, request.data(), request.size());
        Result result;
        readAll(m_results, &result, sizeof result);
        return result;
    }

private:
    static void writeAll(int fd, const void* data, std::size_t size) {
        const auto* bytes = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t n = write(fd, bytes, size);
            if (n <= 0) {
                _exit(125);
            }
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
    }
    static bool readAll(int fd, void* data, std::size_t size) {
        auto* bytes = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t n = read(fd, bytes, size);
            if (n <= 0) {
                return false;
            }
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    static void serve(int requests, int results) {
        for (;;) {
            std::uint32_t size = 0;
            if (!readAll(requests, &size, sizeof size)) {
                return;
            }
            std::string request(size, '\0');
            if (!readAll(requests, request.data(), size)) {
                return;
            }
            std::vector<std::string> words;
            for (std::size_t at = 0; at < request.size();) {
                const std::size_t end = request.find('\0', at);
                words.push_back(request.substr(at, end - at));
                at = end + 1;
            }
            const pid_t pid = fork();
            if (pid == 0) {
                const std::string& home = words[0];
                setenv("HOME", home.c_str(), 1);
                setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
                setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
                setenv("LC_ALL", "C", 1);
                if (!freopen(words[1].c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr)) {
                    _exit(126);
                }
                std::vector<char*> argv;
                argv.push_back(const_cast<char*>(MORAVEL_CLI_PATH));
                for (std::size_t i = 2; i < words.size(); ++i) {
                    argv.push_back(words[i].data());
                }
                argv.push_back(nullptr);
                execv(MORAVEL_CLI_PATH, argv.data());
                _exit(127);
            }
            Result result;
            rusage usage{};
            wait4(pid, &result.status, 0, &usage);
            result.maxRssKb = usage.ru_maxrss;
            writeAll(results, &result, sizeof result);
        }
    }

    pid_t m_pid = -1;
    int m_requests = -1;
    int m_results = -1;
};

Launcher* g_launcher = nullptr;

// Runs moravel-cli with `arguments` in `log`'s HOME, its output to a file.
ChildRun runCli(const BigLog& log, const std::vector<std::string>& arguments) {
    const std::string home = log.home.path().toStdString();
    const std::string outPath = home + "/out.txt";
    std::vector<std::string> words = {home, outPath};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const double start = now();
    const Launcher::Result result = g_launcher->run(words);
    ChildRun run;
    run.seconds = now() - start;
    run.peakMB = static_cast<double>(result.maxRssKb) / 1024.0;
    run.outputBytes = QFileInfo(QString::fromStdString(outPath)).size();
    const int status = result.status;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("moravel-cli failed (status %d)\n", status);
        ++g_failures;
    }
    return run;
}

// The best of three runs: the machine is shared, and the least disturbed run is the measure.
ChildRun bestOf(const BigLog& log, const std::vector<std::string>& arguments) {
    ChildRun best = runCli(log, arguments);
    for (int i = 0; i < 2; ++i) {
        const ChildRun run = runCli(log, arguments);
        best.seconds = std::min(best.seconds, run.seconds);
        best.peakMB = std::min(best.peakMB, run.peakMB);
    }
    return best;
}

double bestLines(const QString& path) {
    double best = readLines(path);
    for (int i = 0; i < 2; ++i) {
        best = std::min(best, readLines(path));
    }
    return best;
}

// Heap bytes a record of `log` costs once read, beyond its texts' characters: each distinct
// folder text counted once, as records share it, and the bytes of a name that is not UTF-8.
double bytesPerRecord(const BigLog& log) {
    FixedLocations locations;
    locations.data = log.dataFolder;
    FixedClock clock(QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
    malloc_trim(0);
    const auto before = mallinfo2();
    auto state = std::make_unique<global>(locations, clock);
    errorControl error;
    if (!state->readLog(error)) {
        std::printf("cannot read the log: %s\n", qPrintable(error.message));
        ++g_failures;
        return 0;
    }
    const auto after = mallinfo2();
    const double used = static_cast<double>(after.uordblks + after.hblkhd) -
                        static_cast<double>(before.uordblks + before.hblkhd);
    double texts = 0;
    std::set<const QChar*> folders;
    for (const auto& record : state->logLines) {
        texts += 2.0 * static_cast<double>(record.itemName.size()) +
                 static_cast<double>(record.itemNameRaw().size());
        if (folders.insert(record.destinationFolder.constData()).second) {
            texts += 2.0 * static_cast<double>(record.destinationFolder.size());
        }
    }
    const auto count = static_cast<double>(state->logLines.size());
    return (used - texts) / count;
}

} // namespace

int main(int argc, char** argv) {
    Launcher launcher;
    g_launcher = &launcher;
    int records = 1000000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--records") == 0) {
            records = std::max(1000, std::atoi(argv[i + 1]));
        }
    }
    qputenv("LC_ALL", "C");
    QLocale::setDefault(QLocale::c());

    {
        const BigLog small(100000, true);
        judge("bytes per record beyond its texts, 100,000 records", bytesPerRecord(small), 100,
              " B");
    }
    const BigLog oneDay(records, false);
    const BigLog spread(records, true);
    std::printf("log of %d records: %.1f MB (one day), %.1f MB (spread)\n", records,
                static_cast<double>(oneDay.size) / 1e6, static_cast<double>(spread.size) / 1e6);
    judge("bytes per record beyond its texts, the big log (spread)", bytesPerRecord(spread), 100,
          " B");

    // The configuration is made by the first run; it is not part of what is measured.
    runCli(oneDay, {"log"});
    runCli(spread, {"log"});
    const double linesOneDay = bestLines(oneDay.logPath());
    const double linesSpread = bestLines(spread.logPath());
    const ChildRun newestOneDay = bestOf(oneDay, {"log"});
    const ChildRun newestSpread = bestOf(spread, {"log"});
    std::printf("reading the lines: %.0f ms (one day), %.0f ms (spread)\n", linesOneDay * 1e3,
                linesSpread * 1e3);
    std::printf("log, newest 50: %.0f ms %.0f MB (one day), %.0f ms %.0f MB (spread)\n",
                newestOneDay.seconds * 1e3, newestOneDay.peakMB, newestSpread.seconds * 1e3,
                newestSpread.peakMB);
    judge("log newest 50, one day / reading the lines", newestOneDay.seconds / linesOneDay, 3.0,
          "");
    judge("log newest 50, spread / reading the lines", newestSpread.seconds / linesSpread, 3.0, "");

    const double fileMB = static_cast<double>(spread.size) / (1024.0 * 1024.0);
    for (const bool json : {false, true}) {
        std::vector<std::string> arguments = {"log", "--all"};
        if (json) {
            arguments.emplace_back("--json");
        }
        const ChildRun all = bestOf(spread, arguments);
        std::printf("log --all%s: %.0f ms, peak %.0f MB, %.0f MB printed\n", json ? " --json" : "",
                    all.seconds * 1e3, all.peakMB, static_cast<double>(all.outputBytes) / 1e6);
        judge(json ? "log --all --json peak memory / log file size"
                   : "log --all peak memory / log file size",
              all.peakMB / fileMB, 2.0, "");
        judge(json ? "log --all --json time / log newest 50" : "log --all time / log newest 50",
              all.seconds / newestSpread.seconds, 2.0, "");
        // For scale: the newest 50 read only the log's end, a small part of the file.
        std::printf("%-58s %9.2f\n",
                    json ? "log --all --json time / reading the lines"
                         : "log --all time / reading the lines",
                    all.seconds / linesSpread);
    }
    return g_failures == 0 ? 0 : 1;
}
