// An undo of a run of 2,000 archived items, against a bare loop that renames the same items
// from the archive to the desktop with the system's calls alone (renameat2 without replacing).
// What the undo adds: the look at each item where its record says it is, the journal's line
// before each move, the returned note in the log after it, the progress. Both are timed in every
// iteration, taking turns at going first. Goal: at most 1.5.

#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "executor/undo.h"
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

// The 2,000 archived files are written once. In each iteration, the undo and the baseline both
// take the items out of the archive, and each is followed by an untimed rename pass that puts them
// back, so the next pass starts from the same archive and an empty desktop. The undo's time alone
// is reported per iteration. Both sums make the counters and the value in finalRatio() that main()
// judges.
constexpr int itemCount = 2000;

// Puts every item back into the archive, untimed.
void moveBack(const QByteArray& from, const QByteArray& to) {
    // Plain rename may replace an existing file, but this only runs after a pass has emptied the
    // archive of these names.
    for (int i = 0; i < itemCount; ++i) {
        const QByteArray name = QFile::encodeName(itemName(i));
        if (::rename((from + '/' + name).constData(), (to + '/' + name).constData()) != 0) {
            std::abort();
        }
    }
}

void BM_UndoAgainstRenameLoop(benchmark::State& state) {
    QTemporaryDir root;
    FixedLocations locations;
    locations.userDesktop = root.path() + QStringLiteral("/Desktop");
    locations.data = root.path() + QStringLiteral("/data");
    const QString archive = root.path() + QStringLiteral("/Archive/13-12-26");
    for (const QString& folder : {locations.userDesktop, locations.data, archive}) {
        QDir().mkpath(folder);
    }
    const QByteArray content(2048, 'u');
    for (int i = 0; i < itemCount; ++i) {
        QFile file(archive + u'/' + itemName(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            std::abort();
        }
    }
    const FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
    SilentPrompts prompts;
    SilentProgress progress;
    ShellOperations shell(prompts);
    const QByteArray desktop = QFile::encodeName(locations.userDesktop);
    const QByteArray archived = QFile::encodeName(archive);

    double undoSeconds = 0;
    double renameSeconds = 0;
    int turn = 0;
    for (auto _ : state) {
        double undo = 0;
        // Each call builds a fresh state with 2,000 records and writes its log before the clock
        // starts, so every undo starts from the same log and the setup costs are not timed.
        const auto theUndo = [&] {
            global app(locations, clock);
            for (int i = 0; i < itemCount; ++i) {
                logLine& record = app.newLogLine();
                record.operationNumber = 1;
                record.setItemName(QFile::encodeName(itemName(i)));
                record.destinationFolder = archive;
                record.performedAction = actions::Archive;
                record.cleanedAt = clock.nowValue();
            }
            errorControl ignored;
            app.writeLog(ignored);
            const auto start = std::chrono::steady_clock::now();
            // Operation number 1 is the one given to every record above, so the undo covers all of
            // them.
            const UndoResult result = undoRun(app, 1, prompts, progress, shell, false);
            undo = secondsSince(start);
            // Putting the items back makes the records point at where the files really are for the
            // next call, and leaves the desktop empty for the baseline's no-replace renames.
            moveBack(desktop, archived);
            // The undo counts only when all 2,000 items come back and no message or warning
            // reached the prompts.
            return int(result.returned.size()) == itemCount && prompts.shown == 0;
        };
        const auto theBaseline = [&] {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < itemCount; ++i) {
                const QByteArray name = QFile::encodeName(itemName(i));
                // With RENAME_NOREPLACE, this fails and aborts if the desktop already holds the
                // name, which is why every pass ends with moveBack.
                if (::renameat2(AT_FDCWD, (archived + '/' + name).constData(), AT_FDCWD,
                                (desktop + '/' + name).constData(), RENAME_NOREPLACE) != 0) {
                    std::abort();
                }
            }
            renameSeconds += secondsSince(start);
            moveBack(desktop, archived);
        };
        bool ok = true;
        // Even turns run the undo first and odd turns the baseline first.
        if (turn % 2 == 0) {
            ok = theUndo();
            theBaseline();
        } else {
            theBaseline();
            ok = theUndo();
        }
        if (!ok) {
            state.SkipWithError("the undo did not bring every item back");
            break;
        }
        // Only the undo's time is reported for the iteration; the baseline's time goes into
        // renameSeconds.
        state.SetIterationTime(undo);
        undoSeconds += undo;
        ++turn;
    }
    // Without a measured baseline, finalRatio() stays at -1 and main() reports the goal as missed.
    if (renameSeconds > 0) {
        state.counters["rename_ms"] = renameSeconds * 1000 / double(state.iterations());
        state.counters["ratio"] = undoSeconds / renameSeconds;
        finalRatio() = undoSeconds / renameSeconds;
    }
}

} // namespace

// Each iteration makes 4,000 timed renames and 4,000 untimed ones back.
BENCHMARK(BM_UndoAgainstRenameLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    const double ratio = finalRatio();
    // The ratio >= 0 test excludes the -1 left when nothing was measured.
    const bool met = ratio >= 0 && ratio <= 1.5;
    std::printf("undo / rename loop = %.3f  goal <= 1.5: %s\n", ratio, met ? "met" : "MISSED");
    benchmark::Shutdown();
    return met ? 0 : 1;
}
