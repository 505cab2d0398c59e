/*
 * Defines the `plan` command. It loads the configuration and the log, then scans both desktops
 * into a taskManager without changing anything on disk. It prints the plan either as an aligned
 * table followed by one count line per action, or, with --json, as a JSON array holding one object
 * per task. The JSON form uses fixed English desktop and action names and the C locale, so scripts
 * read the same text in every language.
 */
#include "cli/clienvironment.h"
#include "cli/command.h"
#include "cli/output.h"
#include "cli/startup.h"
#include "cli/texts.h"
#include "engine/shownname.h"
#include "platform/shellinfo.h"
#include "scanner/formatsize.h"
#include "scanner/listtexts.h"
#include "scanner/taskmanager.h"
#include "storage/global.h"
#include "storage/localedatetime.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace moravel {

namespace {

// QT_TRANSLATE_NOOP only marks the help text for translation in the "Cli" context; it does not
// translate it here.
const QCommandLineOption
    jsonOption(QStringLiteral("json"),
               QStringLiteral(QT_TRANSLATE_NOOP("Cli", "Prints the plan as one JSON array.")));

// The translated desktop name, for the text table only; JSON uses untranslatedDesktopName().
QString desktopName(DesktopKind desktop) {
    return desktop == DesktopKind::Public ? listtexts::publicDesktop() : listtexts::userDesktop();
}

// What scripts read: the same in every language.
QString untranslatedDesktopName(DesktopKind desktop) {
    return desktop == DesktopKind::Public ? QStringLiteral("Public") : QStringLiteral("User");
}

QJsonArray planAsJson(const taskManager& plan) {
    QJsonArray items;
    // The index is the task's position in plan.tasks, so the objects come in plan order and index
    // 0 is the first task.
    for (std::size_t index = 0; index < plan.tasks.size(); ++index) {
        const task& item = *plan.tasks[index];
        // Every object carries both `action`, the action's byte, and `actionName`, its
        // untranslated name, so a script may rely on either one.
        QJsonObject object{
            {QStringLiteral("index"), static_cast<qint64>(index)},
            {QStringLiteral("name"), item.name},
            {QStringLiteral("desktop"), untranslatedDesktopName(item.desktop)},
            {QStringLiteral("sourceFolder"), item.sourceFolder},
            {QStringLiteral("isFolder"), item.isFolder},
            {QStringLiteral("size"), static_cast<qint64>(item.size)},
            {QStringLiteral("modified"), isoDateTime(item.modified)},
            {QStringLiteral("accessed"), isoDateTime(item.accessed)},
            {QStringLiteral("typeName"), item.typeName},
            {QStringLiteral("action"), byteOf(item.action)},
            {QStringLiteral("actionName"), untranslatedActionName(item.action)},
            {QStringLiteral("destination"), item.destination},
        };
        // nameBytes appears only for names that do not survive as text; every other key is present
        // in each object.
        addExactName(object, QStringLiteral("nameBytes"), item.nameBytes);
        items.append(object);
    }
    return items;
}

QString planAsText(const taskManager& plan) {
    QList<QStringList> rows;
    rows.reserve(static_cast<qsizetype>(plan.tasks.size()));
    for (const auto& item : plan.tasks) {
        // A folder's size cell shows the folder text rather than a number. Dates go through
        // dateTimeText in the locale's form, unlike the ISO text of the JSON.
        rows.append({item->name, item->typeName,
                     item->isFolder ? listtexts::folderSize() : formatSize(item->size),
                     dateTimeText(item->modified), desktopName(item->desktop),
                     actionName(item->action), item->destination});
    }
    QString text =
        textTable({listtexts::nameColumn(), listtexts::typeColumn(), listtexts::sizeColumn(),
                   listtexts::modifiedColumn(), listtexts::desktopColumn(),
                   listtexts::actionColumn(), listtexts::destinationColumn()},
                  rows);
    // A blank line separates the table from the counts: one line for each action in knownActions,
    // written whatever its count.
    text += u'\n';
    for (const ActionKind kind : knownActions) {
        text += clitexts::actionCount(actionName(kind), plan.countByAction(kind)) + u'\n';
    }
    return text;
}

// Scans both desktops into a plan, as the window's refresh does, and prints it.
class PlanCommand final : public Command {
public:
    QString name() const override { return QStringLiteral("plan"); }
    QString synopsis() const override { return QStringLiteral("plan [--json]"); }
    QString description() const override {
        return QCoreApplication::translate(
            "Cli", "Scans your desktop and prints the plan: every item with its type, size, last\n"
                   "change, desktop, planned action and destination, then the number of items per\n"
                   "action. Nothing on disk is changed. In --json, a name that is not UTF-8 also\n"
                   "comes as its exact bytes in hexadecimal, under nameBytes.");
    }

protected:
    QList<QCommandLineOption> options() const override { return {jsonOption}; }

    // Order matters here. The state must be loaded before the scan. In JSON mode the default
    // locale must be switched to C before the scan runs, because the scan fills typeName. Both
    // failure paths have already written their reason to env.err.
    int execute(CliEnvironment& env, const QCommandLineParser& parser) override {
        global state(env.locations, env.clock);
        if (!loadState(state, env)) {
            return exitstatus::Failure;
        }
        const bool json = parser.isSet(jsonOption);
        if (json) {
            // Scripts read the same JSON in every language: the types the system describes
            // (the one text the scan takes from the locale) come in their untranslated form.
            QLocale::setDefault(QLocale::c());
        }
        ShellInfo shellInfo;
        taskManager plan;
        if (!scanDesktops(plan, state, shellInfo, env)) {
            return exitstatus::Failure;
        }
        if (json) {
            // toJson() gives UTF-8 bytes, which are decoded back to a QString for the text stream.
            env.out << QString::fromUtf8(QJsonDocument(planAsJson(plan)).toJson());
        } else {
            env.out << planAsText(plan);
        }
        return exitstatus::Success;
    }
};

} // namespace

std::unique_ptr<Command> newPlanCommand() {
    return std::make_unique<PlanCommand>();
}

} // namespace moravel
