// A restore of 1,000 small archived items to the desktop, against a bare loop that makes the
// same copies as carefully with the system's calls alone: each copied (copy_file_range(2)) under
// a hidden name, its permissions and times kept, then renamed to its name without replacing
// anything. What the restore adds: the checks of source and destination, the journal's line
// before each copy, the owner kept where it may be, the progress. Both are timed in every
// iteration, taking turns at going first. Goal: at most 1.5.

#include "engine/clock.h"
#include "executor/restore.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"
#include "platform/prompts.h"
#include "platform/shelloperations.h"
#include "runbench.h"
#include "storage/global.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace moravel;
using namespace moravel::bench;

namespace {

// Everything the restore reads is set up once: the archive of 1,000 files of 2,048 bytes, one log
// record per file, and one row per record. Each iteration times the restore and the system-call
// baseline in turn, reports the restore's time alone to the benchmark, and adds both times to
// running totals. After the loop, the totals become the counters and the value in finalRatio(),
// which main() judges after the run.
constexpr int itemCount = 1000;

void BM_RestoreAgainstCopyLoop(benchmark::State& state) {
    QTemporaryDir root;
    FixedLocations locations;
    locations.userDesktop = root.path() + QStringLiteral("/Desktop");
    locations.data = root.path() + QStringLiteral("/data");
    const QString archive = root.path() + QStringLiteral("/Archive/13-12-26");
    for (const QString& folder : {locations.userDesktop, locations.data, archive}) {
        QDir().mkpath(folder);
    }
    // The baseline checks that a single copy_file_range call moved exactly this many bytes, so the
    // size must stay small enough for one call.
    const QByteArray content(2048, 'r');
    for (int i = 0; i < itemCount; ++i) {
        QFile file(archive + u'/' + itemName(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            std::abort();
        }
    }
    const FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    global app(locations, clock);
    // Rows and records are built once and reused by every iteration, because nothing here empties
    // the archive: each restore and baseline only copies out of it.
    QList<RestoreRow> rows;
    for (int i = 0; i < itemCount; ++i) {
        logLine& record = app.newLogLine();
        record.operationNumber = 1;
        record.setItemName(QFile::encodeName(itemName(i)));
        record.destinationFolder = archive;
        record.performedAction = actions::Archive;
        record.cleanedAt = clock.nowValue();
        rows.append({i, true});
    }
    SilentPrompts prompts;
    SilentProgress progress;
    ShellOperations shell(prompts);
    const QByteArray desktop = QFile::encodeName(locations.userDesktop);

    double restoreSeconds = 0;
    double copySeconds = 0;
    int turn = 0;
    for (auto _ : state) {
        double restore = 0;
        // Only the restore call is timed. Emptying the desktop afterwards is needed because the
        // baseline's O_EXCL open and RENAME_NOREPLACE rename abort when a name is already there.
        const auto theRestore = [&] {
            const auto start = std::chrono::steady_clock::now();
            const RestoreResult result = restoreToDesktop(rows, app, prompts, progress, shell);
            restore = secondsSince(start);
            emptyFolder(locations.userDesktop);
            // The restore counts only when every item was copied and no message or warning reached
            // the prompts, which count what they are shown.
            return result.copied == itemCount && prompts.shown == 0;
        };
        const auto theBaseline = [&] {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < itemCount; ++i) {
                const QByteArray name = QFile::encodeName(itemName(i));
                // There is a distinct hidden name per item, so O_EXCL never meets a leftover from
                // an earlier item in the same pass.
                const QByteArray temporary = desktop + "/.copy-" + QByteArray::number(i);
                const int in = ::open(QFile::encodeName(archive + u'/' + itemName(i)).constData(),
                                      O_RDONLY | O_CLOEXEC);
                struct stat status {};
                const int out =
                    ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                // A failed open, stat or short copy aborts the whole process instead of skipping,
                // so a partial baseline never enters the ratio.
                if (in < 0 || out < 0 || ::fstat(in, &status) != 0 ||
                    ::copy_file_range(in, nullptr, out, nullptr, std::size_t(content.size()), 0) !=
                        content.size()) {
                    std::abort();
                }
                // The source's access and modification times, in the order futimens expects.
                const struct timespec times[2] = {status.st_atim, status.st_mtim};
                // Masking with 07777 keeps the permission and special bits and drops the file-type
                // bits from st_mode.
                if (::fchmod(out, status.st_mode & 07777) != 0 || ::futimens(out, times) != 0 ||
                    ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD,
                                (desktop + '/' + name).constData(), RENAME_NOREPLACE) != 0) {
                    std::abort();
                }
                ::close(in);
                ::close(out);
            }
            copySeconds += secondsSince(start);
            emptyFolder(locations.userDesktop);
        };
        bool ok = true;
        // Even turns run the restore first and odd turns the baseline first, so neither side
        // always gets the warmer caches.
        if (turn % 2 == 0) {
            ok = theRestore();
            theBaseline();
        } else {
            theBaseline();
            ok = theRestore();
        }
        if (!ok) {
            state.SkipWithError("the restore did not copy every item back");
            break;
        }
        // Manual time makes the reported iteration time the restore's alone; the baseline's time
        // goes only into copySeconds.
        state.SetIterationTime(restore);
        restoreSeconds += restore;
        ++turn;
    }
    // When no baseline time was measured, finalRatio() stays at -1, and main() reports the goal as
    // missed instead of dividing by zero.
    if (copySeconds > 0) {
        // This is the mean baseline time per iteration; for example, 20 iterations totalling 0.4 s
        // give 20 ms.
        state.counters["copy_ms"] = copySeconds * 1000 / double(state.iterations());
        state.counters["ratio"] = restoreSeconds / copySeconds;
        finalRatio() = restoreSeconds / copySeconds;
    }
}

} // namespace

BENCHMARK(BM_RestoreAgainstCopyLoop)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    const double ratio = finalRatio();
    // The ratio >= 0 test excludes the -1 that finalRatio() holds when nothing was measured.
    const bool met = ratio >= 0 && ratio <= 1.5;
    std::printf("restore / copy loop = %.3f  goal <= 1.5: %s\n", ratio, met ? "met" : "MISSED");
    benchmark::Shutdown();
    return met ? 0 : 1;
}
