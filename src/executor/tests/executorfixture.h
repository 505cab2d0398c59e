/*
 * Builds, inside a temporary folder under the home folder, the two desktops, the data, documents
 * and archive folders a run works on, and holds the state, clock, prompts, progress and shell that
 * the executor takes. The constructor fixes the locations, archive, date folder rule and clock.
 * add() then writes real entries onto a desktop and appends a matching task to a plan, so executor
 * code finds on disk what the plan names. The helpers read and list files for checks. The members
 * are built in declaration order: state uses locations and clock, and shell uses prompts, so each
 * of these is declared before the member that uses it.
 */
#pragma once

#include "engine/clock.h"
#include "engine/task.h"
#include "fixedclock.h"
#include "fixedlocations.h"
#include "platform/locations.h"
#include "platform/shelloperations.h"
#include "scanner/taskmanager.h"
#include "scriptedprompts.h"
#include "storage/global.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace moravel::testing {

// Two real desktops, a data folder and an archive folder in a temporary folder under HOME (so
// that the trash is the test's own), with the state, the clock and scripted answers for the
// user that a run needs.
class ExecutorFixture {
public:
    ExecutorFixture() : state(locations, clock), shell(prompts) {
        const QString root = dir.path();
        locations.userDesktop = root + QStringLiteral("/Desktop");
        locations.commonDesktop = root + QStringLiteral("/Public");
        locations.data = root + QStringLiteral("/data");
        locations.documents = root + QStringLiteral("/Documents");
        for (const QString& folder : {locations.userDesktop, locations.commonDesktop,
                                      locations.data, locations.documents}) {
            QDir().mkpath(folder);
        }
        archive = root + QStringLiteral("/Archive");
        state.rutaRepositorio = archive;
        // With MmDdYy and the date set below (7 March 2011), today's date folder is named
        // "03-07-11".
        state.reglaCreacionCarpeta = datefolder::MmDdYy;
        clock.set(QDateTime(QDate(2011, 3, 7), QTime(10, 15, 30)));
    }

    QString root() const { return dir.path(); }
    QString userDesktop() const { return locations.userDesktop; }
    QString commonDesktop() const { return locations.commonDesktop; }

    // Puts a file (or a folder with one file in it) on a desktop and plans `action` for it.
    task& add(taskManager& plan, DesktopKind desktop, const QString& name, ActionKind action,
              const QString& destination = {}, bool isFolder = false) {
        auto item = std::make_unique<task>();
        item->sourceFolder = desktop == DesktopKind::User ? userDesktop() : commonDesktop();
        item->name = name;
        item->nameBytes = QFile::encodeName(name);
        item->desktop = desktop;
        item->action = action;
        item->destination = destination;
        item->isFolder = isFolder;
        const QString path = item->fullPath();
        if (isFolder) {
            QDir().mkpath(path);
            writeFile(path + QStringLiteral("/inside.txt"), name.toUtf8());
        } else {
            writeFile(path, name.toUtf8());
        }
        identify(*item);
        plan.tasks.push_back(std::move(item));
        // The reference is to the task owned by the plan's unique_ptr, so it stays valid when
        // later adds grow the vector.
        return *plan.tasks.back();
    }

    static void writeFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
        }
    }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        // An unreadable or missing file reads as an empty array, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool exists(const QString& path) { return QFileInfo::exists(path); }
    static QStringList entries(const QString& folder) {
        // Hidden entries are listed too, so a leftover ".moravel-…part" copy shows up; sorting by
        // name keeps listings comparable.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    QTemporaryDir dir{QDir::homePath() + QStringLiteral("/executor-XXXXXX")};
    FixedLocations locations;
    FixedClock clock;
    global state;
    ScriptedPrompts prompts;
    ScriptedProgress progress;
    ShellOperations shell;
    QString archive;
};

} // namespace moravel::testing
