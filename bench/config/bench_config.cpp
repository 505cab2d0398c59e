// Loading and saving a configuration of 1,000 rules and 10,000 ignore entries, against the bare
// XML parse of the same file and the bare atomic write of the same bytes. Prints the times
// against the goal (under 50 ms each) and the ratios to the baselines at the end, then the
// load's peak memory against the file's size (at most 20 times) for that file and for one
// close to the largest the reader accepts.
#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"
#include "platform/prompts.h"
#include "storage/atomicfile.h"
#include "storage/global.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using namespace moravel;

namespace {

class SilentPrompts final : public Prompts {
public:
    void showMessage(const QString&) override {}
    void showWarning(const QString&) override {}
    bool confirmYesNo(const QString&) override { return true; }
    bool browseForFolder(QString&) override { return false; }
};

// One data folder for the whole run, on the same file system as a real home folder, holding
// the configuration of a heavy user and an empty log.
struct Fixture {
    QTemporaryDir dir;
    FixedLocations locations;
    FixedClock clock{QDateTime(QDate(2024, 6, 9), QTime(10, 0))};
    SilentPrompts prompts;
    QByteArray bytes;

    Fixture() {
        locations.data = dir.path();
        global state(locations, clock);
        fill(state);
        errorControl error;
        if (!state.saveConfiguration(error) || !state.writeLog(error)) {
            std::fprintf(stderr, "set-up failed: %s\n", qPrintable(error.message));
            std::abort();
        }
        QFile file(dir.filePath(QStringLiteral("cfg.mvk")));
        file.open(QIODevice::ReadOnly);
        bytes = file.readAll();
    }

    static void fill(global& state) {
        state.rutaRepositorio = QStringLiteral("/home/user/Documents/My Desktop Files");
        state.opcionRecordatorio = reminder::EveryMonday;
        state.mesesEnLog = 6;
        state.uniqueId = 123456789;
        for (int i = 0; i < 1000; ++i) {
            rule& r = state.newRule();
            r.action = knownActions[static_cast<std::size_t>(i % 6)];
            r.folder = QStringLiteral("/home/user/Sorted/Folder %1").arg(i);
            ruleCondition& mask = r.addCondition();
            mask.mask = QStringLiteral("*.ext%1").arg(i);
            if (i % 2 == 0) {
                ruleCondition& size = r.addCondition();
                size.type = conditions::SizeAbove;
                size.size = i;
            }
            if (i % 3 == 0) {
                ruleCondition& old = r.addCondition();
                old.type = conditions::ModifiedBefore;
                old.time = 30;
            }
        }
        for (int i = 0; i < 10000; ++i) {
            state.addIgnored(QStringLiteral("DOCUMENT NUMBER %1 FROM THE DESKTOP.PDF").arg(i));
        }
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_loadConfiguration(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        global loaded(f.locations, f.clock);
        errorControl error;
        if (loaded.loadConfiguration(error, f.prompts) != ConfigLoad::Read ||
            loaded.rules.size() != 1000) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(loaded.ignoreList.size());
    }
}

void BM_parseOnly(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        QDomDocument document;
        if (!document.setContent(f.bytes)) {
            state.SkipWithError("parse failed");
        }
        benchmark::DoNotOptimize(document.documentElement().firstChild().isNull());
    }
}

void BM_saveConfiguration(benchmark::State& state) {
    Fixture& f = fixture();
    global source(f.locations, f.clock);
    Fixture::fill(source);
    for (auto _ : state) {
        errorControl error;
        if (!source.saveConfiguration(error)) {
            state.SkipWithError("save failed");
        }
    }
}

void BM_writeSameBytes(benchmark::State& state) {
    Fixture& f = fixture();
    const QString path = f.dir.filePath(QStringLiteral("cfg.mvk"));
    for (auto _ : state) {
        errorControl error;
        if (!writeFileAtomically(path, f.bytes, error)) {
            state.SkipWithError("write failed");
        }
    }
}

BENCHMARK(BM_loadConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_parseOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_saveConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_writeSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Remembers each benchmark's times per iteration, so the results can be judged at the end.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const double scale = 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
                realMs[run.benchmark_name()] = run.GetAdjustedRealTime() * scale;
                cpuMs[run.benchmark_name()] = run.GetAdjustedCPUTime() * scale;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> realMs;
    std::map<std::string, double> cpuMs;
};

// A figure of /proc/self/status, in kB; -1 when it cannot be read.
long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name)) {
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// The memory a load of the configuration in `locations` takes at its peak beyond what the
// process held before, in bytes; -1 when it cannot be measured. Measured in a child process
// whose peak is reset just before the load, so that nothing else the benchmark did counts.
long long loadPeakBytes(const FixedLocations& locations, const Clock& clock) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        long long growth = -1;
        // Memory the benchmarks freed goes back to the system first: reused, it would hide
        // part of what the load takes.
        ::malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly) && clear.write("5") == 1) {
            clear.close();
            const long before = statusKb("VmRSS");
            {
                SilentPrompts prompts;
                global loaded(locations, clock);
                errorControl error;
                if (loaded.loadConfiguration(error, prompts) == ConfigLoad::Read) {
                    const long peak = statusKb("VmHWM");
                    if (before >= 0 && peak >= 0) {
                        growth = (peak - before) * 1024LL;
                    }
                }
            }
        }
        [[maybe_unused]] const auto written = ::write(pipeFds[1], &growth, sizeof growth);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    long long growth = -1;
    if (child < 0 || ::read(pipeFds[0], &growth, sizeof growth) != sizeof growth) {
        growth = -1;
    }
    ::close(pipeFds[0]);
    if (child > 0) {
        ::waitpid(child, nullptr, 0);
    }
    return growth;
}

// A configuration close to the largest the reader accepts (16 MiB): the rules of the fixture
// and 240,000 more ignore entries.
struct BigFixture {
    QTemporaryDir dir;
    FixedLocations locations;
    qint64 size = 0;

    BigFixture(const Clock& clock) {
        locations.data = dir.path();
        global state(locations, clock);
        Fixture::fill(state);
        for (int i = 0; i < 240000; ++i) {
            state.addIgnored(QStringLiteral("ANOTHER DOCUMENT %1 FROM THE DESKTOP.PDF").arg(i));
        }
        errorControl error;
        if (!state.saveConfiguration(error) || !state.writeLog(error)) {
            std::fprintf(stderr, "set-up failed: %s\n", qPrintable(error.message));
            std::abort();
        }
        size = QFileInfo(dir.filePath(QStringLiteral("cfg.mvk"))).size();
    }
};

// Prints the load's peak memory against the file's size; false when over 20 times.
bool judgeMemory(const char* label, const FixedLocations& locations, const Clock& clock,
                 qint64 fileSize) {
    const long long peak = loadPeakBytes(locations, clock);
    const double ratio = fileSize > 0 ? double(peak) / double(fileSize) : -1;
    const bool met = peak >= 0 && ratio <= 20.0;
    std::printf("%s: file %.1f MB, load's peak memory %.1f MB, %.1f x the file  goal <= 20: %s\n",
                label, double(fileSize) / 1e6, double(peak) / 1e6, ratio, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int status = 0;
    // The goal is judged on the time the code itself takes (CPU time for the load, which does
    // nothing but compute; real time for the save, whose sync to disk is waiting, not
    // computing), so that other work on a shared machine does not decide it.
    const auto judge = [&](const std::string& name, const std::string& baseline, bool onCpu,
                           const char* label, const char* baselineLabel) {
        const auto& ms = onCpu ? reporter.cpuMs : reporter.realMs;
        if (!ms.count(name)) {
            return;
        }
        const double t = ms.at(name);
        std::printf("%-20s %7.2f ms %s (real %.2f ms, CPU %.2f ms)", label, t,
                    onCpu ? "CPU " : "real", reporter.realMs.at(name), reporter.cpuMs.at(name));
        if (ms.count(baseline)) {
            std::printf(", ratio to %s %.2f", baselineLabel, t / ms.at(baseline));
        }
        std::printf("  goal < 50 ms: %s\n", t < 50.0 ? "met" : "MISSED");
        status |= t < 50.0 ? 0 : 1;
    };
    std::printf("File of 1,000 rules and 10,000 ignore entries: %lld bytes\n",
                static_cast<long long>(fixture().bytes.size()));
    judge("BM_loadConfiguration/real_time", "BM_parseOnly/real_time", true,
          "loadConfiguration:", "the bare parse");
    judge("BM_saveConfiguration/real_time", "BM_writeSameBytes/real_time", false,
          "saveConfiguration:", "the bare atomic write");
    Fixture& small = fixture();
    if (!judgeMemory("Memory, 1,000 rules and 10,000 ignore entries", small.locations, small.clock,
                     small.bytes.size())) {
        status = 1;
    }
    const BigFixture big(small.clock);
    if (!judgeMemory("Memory, 1,000 rules and 250,000 ignore entries", big.locations, small.clock,
                     big.size)) {
        status = 1;
    }
    benchmark::Shutdown();
    return status;
}
