#pragma once

// What the benchmarks of the cleaning run, the restore and the undo share: answers that let
// every operation go ahead unseen, the items' names, and the timing.

#include "platform/prompts.h"

#include <QDir>
#include <QString>

#include <benchmark/benchmark.h>
#include <chrono>

namespace moravel::bench {

// Says yes to everything and counts what it was shown: a run that had to tell anything went
// wrong.
class SilentPrompts final : public Prompts {
public:
    int shown = 0;
    void showMessage(const QString&) override { ++shown; }
    void showWarning(const QString&) override { ++shown; }
    bool confirmYesNo(const QString&) override { return true; }
    bool browseForFolder(QString&) override { return false; }
};

class SilentProgress final : public Progress {
public:
    void show() override {}
    void hide() override {}
    void setProgress(int position, int total) override {
        benchmark::DoNotOptimize(position);
        benchmark::DoNotOptimize(total);
    }
    bool cancelPressed() const override { return false; }
    void clearCancel() override {}
};

inline QString itemName(int i) {
    return QStringLiteral("item %1.txt").arg(i, 4, 10, QLatin1Char('0'));
}

inline void emptyFolder(const QString& folder) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The ratio the benchmark measured, for main() to judge; -1 until it is measured.
inline double& finalRatio() {
    static double ratio = -1;
    return ratio;
}

} // namespace moravel::bench
