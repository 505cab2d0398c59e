#include "cli/clienvironment.h"
#include "cli/command.h"
#include "cli/output.h"
#include "cli/startup.h"
#include "cli/texts.h"
#include "engine/asciicase.h"
#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "engine/filename.h"
#include "engine/shownname.h"
#include "scanner/listtexts.h"
#include "storage/global.h"
#include "storage/localedatetime.h"
#include "storage/logselection.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace moravel {

namespace {

const QCommandLineOption
    jsonOption(QStringLiteral("json"),
               QStringLiteral(QT_TRANSLATE_NOOP("Cli", "Prints the records as one JSON array.")));
const QCommandLineOption maskOption(
    QStringLiteral("mask"),
    QStringLiteral(QT_TRANSLATE_NOOP(
        "Cli", "Only names that match MASK (\"*\", \"?\", \"[set]\"); a mask without \"*\"\n"
               "finds every name that contains it. Default, and \"*.*\": every name.")),
    QStringLiteral("MASK"));
const QCommandLineOption
    dateOption(QStringLiteral("date"),
               QStringLiteral(QT_TRANSLATE_NOOP(
                   "Cli", "Only items cleaned on DATE, written in your short date format as the\n"
                          "Cleaning date column shows it. Default: every date.")),
               QStringLiteral("DATE"));
const QCommandLineOption allOption(
    QStringLiteral("all"),
    QStringLiteral(QT_TRANSLATE_NOOP("Cli",
                                     "Lists every matching record, not only the newest 50.")));

// Lists the cleaned items as the browser of the window selects them.
class LogCommand final : public Command {
public:
    QString name() const override { return QStringLiteral("log"); }
    QString synopsis() const override {
        return QStringLiteral("log [--json] [--mask MASK] [--date DATE] [--all]");
    }
    QString description() const override {
        return QCoreApplication::translate(
            "Cli",
            "Lists the items that cleaning runs took off the desktop: the newest 50 records\n"
            "that match, in name order, with their action, cleaning date and destination.\n"
            "With --json each record also carries its index in the log, and a name that is\n"
            "not UTF-8 its exact bytes in hexadecimal, under itemNameBytes.");
    }

protected:
    QList<QCommandLineOption> options() const override {
        return {jsonOption, maskOption, dateOption, allOption};
    }

    int execute(CliEnvironment& env, const QCommandLineParser& parser) override {
        // A date that does not read as one would select nothing, which looks like a day
        // without cleaned items. It is read as the log reads its dates and then written as the
        // date tree writes them, so that "7/3/11" finds the day shown as "07/03/2011".
        QString day;
        if (parser.isSet(dateOption)) {
            DateTimeValue value = 0;
            const QString typed = parser.value(dateOption).trimmed();
            const QDate today = env.clock.now().date();
            const int year = today.isValid() ? today.year() : QDate::currentDate().year();
            if (!readDateTimeText(typed, year, value) || value != std::floor(value)) {
                return wrongUsage(env, clitexts::notADate(parser.value(dateOption),
                                                          shortDateText(QDate(2011, 3, 7))));
            }
            day = shortDateText(value);
        }
        global state(env.locations, env.clock);
        const bool json = parser.isSet(jsonOption);
        const bool all = parser.isSet(allOption);
        state.setLogReadOnLoad(false);
        if (!loadState(state, env)) {
            return exitstatus::Failure;
        }
        RecordSelection selection;
        errorControl error;
        const auto select = [&] {
            if (selectRecords(state, parser.value(maskOption), day, all, selection, error)) {
                return true;
            }
            env.err << shownMessage(error.message) << u'\n';
            return false;
        };
        // The newest records of the table lie at the log's end: a log of years need not be read
        // whole for them. The end read grows until the selection is cut off by the limit (the
        // records it lists, and that older ones remain, are then those of the whole log); when
        // the end cannot be read apart, the whole log is. The indexes --json prints count from
        // the log's start, so it reads the whole log.
        bool done = false;
        if (!all && !json) {
            for (qint64 bytes = 64 * 1024; !done && state.readLogEnd(bytes); bytes *= 8) {
                if (!select()) {
                    return exitstatus::Failure;
                }
                done = selection.capped;
            }
        }
        if (!done) {
            state.loadLog(env.prompts);
            // An empty table would say that nothing was ever cleaned; the reason is on standard
            // error already.
            if (!state.logReadFailure().isEmpty()) {
                return exitstatus::Failure;
            }
            if (!select()) {
                return exitstatus::Failure;
            }
        }
        std::vector<int> selected = std::move(selection.records);
        const bool capped = selection.capped;
        // Newest first before sorting, so records of one name stay newest first.
        std::stable_sort(selected.begin(), selected.end(), [&state](int a, int b) {
            return compareIgnoringAsciiCase(state.logLines[static_cast<std::size_t>(a)].itemName,
                                            state.logLines[static_cast<std::size_t>(b)].itemName) <
                   0;
        });

        // Printed as it goes, in pieces of this many characters: a log of a million records
        // would otherwise be held twice more, as rows and as the text of the whole table.
        constexpr qsizetype pieceSize = 64 * 1024;
        QString piece;
        piece.reserve(pieceSize + 4096);
        const auto passOn = [&](bool last) {
            if (last || piece.size() >= pieceSize) {
                env.out << piece;
                piece.clear();
            }
        };
        if (json) {
            // As QJsonDocument writes an array of objects, their keys in order, one by one.
            piece += u'[';
            bool first = true;
            for (const int i : selected) {
                const logLine& record = state.logLines[static_cast<std::size_t>(i)];
                piece += first ? QStringView(u"\n    {\n") : QStringView(u",\n    {\n");
                first = false;
                const auto key = [&piece](QStringView name) {
                    piece += QStringView(u"        \"");
                    piece += name;
                    piece += QStringView(u"\": ");
                };
                key(u"actionName");
                appendJsonString(piece, untranslatedActionName(record.performedAction));
                piece += QStringView(u",\n");
                key(u"cleanedAt");
                piece += u'"';
                appendIsoDateTime(piece, record.cleanedAt);
                piece += QStringView(u"\",\n");
                key(u"destinationFolder");
                appendJsonString(piece, record.destinationFolder);
                piece += QStringView(u",\n");
                key(u"index");
                piece += QString::number(i);
                piece += QStringView(u",\n");
                key(u"itemName");
                appendJsonString(piece, record.itemName);
                const QByteArrayView raw = record.itemNameRaw();
                if (!raw.isNull() && !textKeepsBytes(raw)) {
                    piece += QStringView(u",\n");
                    key(u"itemNameBytes");
                    appendJsonString(piece, QString::fromLatin1(raw.toByteArray().toHex()));
                }
                piece += QStringView(u",\n");
                key(u"operationNumber");
                piece += QString::number(record.operationNumber);
                piece += QStringView(u",\n");
                key(u"performedAction");
                piece += QString::number(byteOf(record.performedAction));
                piece += QStringView(u",\n");
                key(u"returned");
                piece += record.returned ? QStringView(u"true") : QStringView(u"false");
                piece += QStringView(u"\n    }");
                passOn(false);
            }
            piece += QStringView(u"\n]\n");
            passOn(true);
        } else {
            // The records of a day share its text.
            QHash<qint64, QString> dayTexts;
            const auto dateText = [&dayTexts](DateTimeValue value) {
                const auto dayNumber = static_cast<qint64>(std::floor(value));
                auto found = dayTexts.constFind(dayNumber);
                if (found == dayTexts.cend() || value - std::floor(value) > 0.999) {
                    // Near midnight the text is made anew: it rounds as the value does.
                    QString text = shortDateText(value);
                    return found == dayTexts.cend() ? *dayTexts.insert(dayNumber, text) : text;
                }
                return *found;
            };
            const auto rowOf = [&](int i) {
                const logLine& record = state.logLines[static_cast<std::size_t>(i)];
                return QStringList{record.itemName, actionName(record.performedAction),
                                   dateText(record.cleanedAt), record.destinationFolder};
            };
            StreamedTable table({listtexts::nameColumn(), listtexts::actionColumn(),
                                 listtexts::cleaningDateColumn(), listtexts::destinationColumn()});
            for (const int i : selected) {
                table.measure(rowOf(i));
            }
            for (const int i : selected) {
                table.write(piece, rowOf(i));
                passOn(false);
            }
            table.finish(piece);
            passOn(true);
        }
        if (capped) {
            // With --json the hint must not spoil the document.
            QTextStream& hint = json ? env.err : env.out;
            hint << clitexts::showingFirst(browserRowLimit) << u'\n';
        }
        return exitstatus::Success;
    }
};

} // namespace

std::unique_ptr<Command> newLogCommand() {
    return std::make_unique<LogCommand>();
}

} // namespace moravel
