#include "engine/clock.h"
#include "engine/errorcontrol.h"
#include "platform/locations.h"
#include "storage/global.h"
#include "storage/linereader.h"
#include "storage/localedatetime.h"
#include "storage/logtext.h"
#include "storage/logtexts.h"
#include "storage/logwriter.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <string.h>

namespace moravel {

namespace {

// A record holds a name (at most 255 bytes) and a folder path (at most 4096), each at worst
// doubled by quoting: far below this. A longer line is no record of ours and is passed over
// without being held in memory.
constexpr qsizetype longestLine = 1024 * 1024;

// Two-digit years are read into the hundred years around the clock's today.
int referenceYear(const Clock& clock) {
    const QDate today = clock.now().date();
    return today.isValid() ? today.year() : QDate::currentDate().year();
}

DateTimeValue latestDate(const Clock& clock) {
    const QDateTime now = clock.now();
    return now.isValid() ? toDateTimeValue(now) : toDateTimeValue(QDateTime::currentDateTime());
}

// Turns the lines of the log file into records of `logLines`.
//
// A name may hold a line end (Linux allows it in file names); it is written inside a quoted
// field, so a line whose quoted field is still open goes on at the next line. Such a joined
// record counts only when it reads as a whole; otherwise its lines are read one by one, so that
// one damaged quote costs one line, not the rest of the file. Reading the joined lines as a
// record also keeps a name like "x\n5,passwd,/etc,2,1.1.10" from passing for a record of its
// own.
class LogFileParser {
public:
    // Without `notes`, note lines are passed over as lines that are no records.
    LogFileParser(global& state, logtext::DateReader& dates, bool notes = true)
        : m_state(state), m_dates(dates), m_notes(notes) {}

    void line(QByteArrayView bytes, QByteArrayView lineEnd) {
        if (m_openLines.empty()) {
            if (read(bytes) == logtext::LineKind::OpenQuote) {
                m_openSize = bytes.size() + lineEnd.size();
                m_openLines.emplace_back(bytes.toByteArray(), lineEnd.toByteArray());
            }
            return;
        }
        m_openSize += bytes.size() + lineEnd.size();
        m_openLines.emplace_back(bytes.toByteArray(), lineEnd.toByteArray());
        if (m_openSize > longestLine) {
            giveUp();
            return;
        }
        // Inside the open quoted field; only a quote that is not doubled can end it, so the
        // record is read again only then (at most once per field).
        if (!closesQuote(bytes)) {
            return;
        }
        QByteArray joined;
        joined.reserve(m_openSize);
        for (const auto& [text, end] : m_openLines) {
            joined += text;
            joined += end;
        }
        joined.chop(m_openLines.back().second.size());
        const logtext::LineKind kind = read(joined);
        if (kind == logtext::LineKind::Record) {
            m_openLines.clear();
            m_openSize = 0;
        } else if (kind == logtext::LineKind::NotRecord) {
            giveUp();
        }
    }

    void finish() {
        if (!m_openLines.empty()) {
            giveUp();
        }
        markReturned();
    }

private:
    static bool closesQuote(QByteArrayView bytes) {
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '"') {
                if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
                    ++i;
                } else {
                    return true;
                }
            }
        }
        return false;
    }

    logtext::LineKind read(QByteArrayView bytes) {
        // Read in place: a record that comes is not moved again.
        logLine& slot = m_state.logLines.emplace_back();
        const logtext::LineKind kind =
            logtext::readRecord(bytes, m_dates, slot, &m_texts, m_notes ? &m_note : nullptr);
        if (kind != logtext::LineKind::Record) {
            m_state.logLines.pop_back();
            if (kind == logtext::LineKind::Note) {
                note();
            }
        }
        return kind;
    }

    void note() {
        if (m_note.kind == logtext::LogNote::Kind::Renamed) {
            // It follows its record at once.
            if (!m_state.logLines.empty()) {
                logLine& last = m_state.logLines.back();
                if (last.operationNumber == m_note.run && last.itemNameBytes() == m_note.name) {
                    last.setOriginalName(m_note.second);
                }
            }
            return;
        }
        m_returns.push_back({std::move(m_note), m_state.logLines.size()});
    }

    static QByteArray keyOf(std::int32_t run, ActionKind action, const QByteArray& name,
                            const QByteArray& folder) {
        return QByteArray::number(run) + ' ' + QByteArray::number(byteOf(action)) + ' ' +
               QByteArray::number(name.size()) + ' ' + name + folder;
    }

    // Each returned note marks the earliest matching record before it that no other note
    // marked. Looked up by key, and only among the runs that have notes, so that a long log
    // with a few undos costs one pass.
    void markReturned() {
        if (m_returns.empty()) {
            return;
        }
        QSet<std::int32_t> runs;
        for (const auto& pending : m_returns) {
            runs.insert(pending.note.run);
        }
        QHash<QByteArray, std::vector<std::size_t>> records;
        for (std::size_t i = 0; i < m_state.logLines.size(); ++i) {
            const logLine& record = m_state.logLines[i];
            if (runs.contains(record.operationNumber)) {
                records[keyOf(record.operationNumber, record.performedAction,
                              record.itemNameBytes(), record.destinationFolder.toUtf8())]
                    .push_back(i);
            }
        }
        for (const auto& pending : m_returns) {
            const auto found = records.find(keyOf(pending.note.run, pending.note.action,
                                                  pending.note.name, pending.note.second));
            if (found == records.end()) {
                continue;
            }
            for (const std::size_t i : *found) {
                logLine& record = m_state.logLines[i];
                if (i < pending.before && !record.returned) {
                    record.returned = true;
                    break;
                }
            }
        }
        m_returns.clear();
    }

    // The first of the joined lines is no record; the others are read on their own.
    void giveUp() {
        const auto lines = std::move(m_openLines);
        m_openLines.clear();
        m_openSize = 0;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            read(lines[i].first);
        }
    }

    global& m_state;
    logtext::DateReader& m_dates;
    logtext::RecordTexts m_texts;
    bool m_notes;
    logtext::LogNote m_note;
    struct PendingReturn {
        logtext::LogNote note;
        std::size_t before; // the records read before the note
    };
    std::vector<PendingReturn> m_returns;
    std::vector<std::pair<QByteArray, QByteArray>> m_openLines; // each with its line end
    qsizetype m_openSize = 0;
};

} // namespace

QString global::logFilePath() const {
    return cleaningLogPath(m_locations);
}

logLine& global::newLogLine() {
    return m_logWriter->newRecord();
}

bool global::logAction(const QByteArray& itemName, const QString& destinationFolder,
                       ActionKind action) {
    return logActionOf(nroOperacion, itemName, destinationFolder, action, m_clock.nowValue());
}

bool global::logActionOf(std::int32_t run, const QByteArray& itemName,
                         const QString& destinationFolder, ActionKind action,
                         DateTimeValue cleanedAt, const QByteArray& originalName) {
    return m_logWriter->logAction(run, itemName, destinationFolder, action, cleanedAt,
                                  originalName);
}

bool global::logReturned(std::size_t index, DateTimeValue at) {
    return m_logWriter->logReturned(index, at);
}

int global::findUnreturnedRecord(std::int32_t run, ActionKind action, const QByteArray& itemName,
                                 const QString& destinationFolder) const {
    for (std::size_t i = 0; i < logLines.size(); ++i) {
        const logLine& record = logLines[i];
        if (!record.returned && record.operationNumber == run && record.performedAction == action &&
            record.destinationFolder == destinationFolder && record.itemNameBytes() == itemName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool global::readLog(errorControl& error) {
    m_logReadFailure.clear();
    const QString path = logFilePath();
    if (path.isEmpty()) {
        error.message = logtexts::noDataFolder();
        m_logReadFailure = error.message;
        return false;
    }
    const auto fail = [&](const QString& reason) {
        error.message = reason;
        m_logReadFailure = reason;
        return false;
    };
    QFile file(path);
    if (!file.exists()) {
        error.message = logtexts::logFileNotFound();
        return false;
    }
    // Only a file ends: a log that leads to a device such as /dev/zero would be read forever.
    if (!QFileInfo(file).isFile()) {
        return fail(logtexts::notAFile());
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(file.errorString());
    }
    logtext::DateReader dates(LocaleDateTimeFormat::current(), referenceYear(m_clock),
                              latestDate(m_clock));
    LogFileParser parser(*this, dates);
    LineReader reader(file, longestLine);
    QByteArrayView line;
    QByteArrayView lineEnd;
    bool first = true;
    while (reader.next(line, lineEnd)) {
        // An editor may have put a byte order mark in front of the first line.
        if (first && line.startsWith("\xef\xbb\xbf")) {
            line = line.sliced(3);
        }
        first = false;
        parser.line(line, lineEnd);
    }
    parser.finish();
    if (reader.failed()) {
        return fail(file.errorString());
    }
    return true;
}

bool global::readLogEnd(qint64 bytes) {
    logLines.clear();
    const QString path = logFilePath();
    if (path.isEmpty()) {
        return false;
    }
    QFile file(path);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The reading starts at or before this, at a line that the reader would begin with empty
    // hands had it read the file from its start.
    const qint64 wanted = file.size() - std::max<qint64>(bytes, 1);
    if (wanted <= 0) {
        return false;
    }
    const qint64 from = std::max<qint64>(0, wanted - (longestLine + 2) - 64 * 1024);
    if (!file.seek(from)) {
        return false;
    }
    const QByteArray window = file.read(wanted - from);
    if (window.size() != wanted - from) {
        return false;
    }
    const char* data = window.constData();
    const auto lineEndBefore = [data](qsizetype at) -> qsizetype {
        const void* found = at > 0 ? ::memrchr(data, '\n', static_cast<std::size_t>(at)) : nullptr;
        return found != nullptr ? static_cast<const char*>(found) - data : -1;
    };
    qsizetype end = lineEndBefore(window.size()); // the line end of the line looked at
    if (end < 0) {
        return false;
    }
    const qint64 latest = from + end + 1; // the latest place the reading may start at
    qint64 start = -1;
    // Whether the lines from the one looked at to `latest` hold no quote at all, and none is
    // too long to be read. A quoted field that an earlier line opened would take them all in
    // and be given up once it outgrew the longest line; none of them can open one.
    bool quoteFree = true;
    while (start < 0) {
        const qsizetype lineStart = lineEndBefore(end) + 1;
        if (lineStart == 0 && from > 0) {
            return false; // the line may begin before the window
        }
        QByteArrayView line(data + lineStart, end - lineStart);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        const bool quote = line.contains('"');
        if (quote && from + lineStart > 0 && line.size() <= longestLine &&
            logtext::endsOpenQuote(line)) {
            start = from + end + 1;
            break;
        }
        quoteFree = quoteFree && !quote && line.size() <= longestLine;
        if (quoteFree && (from + lineStart == 0 || latest - (from + lineStart) > longestLine)) {
            start = latest;
            break;
        }
        if (lineStart == 0) {
            return false; // the file's start, and no line ends every quoted field
        }
        end = lineStart - 1;
    }
    if (!file.seek(start)) {
        return false;
    }
    logtext::DateReader dates(LocaleDateTimeFormat::current(), referenceYear(m_clock),
                              latestDate(m_clock));
    {
        LogFileParser parser(*this, dates, false);
        LineReader reader(file, longestLine);
        QByteArrayView line;
        QByteArrayView lineEnd;
        while (reader.next(line, lineEnd)) {
            parser.line(line, lineEnd);
        }
        parser.finish();
        if (!reader.failed() && !dates.tookOtherFormat()) {
            return true;
        }
    }
    logLines.clear();
    return false;
}

bool global::openLog(errorControl& error) {
    return m_logWriter->open(error);
}

bool global::writeLog(errorControl& error) {
    return m_logWriter->writeLog(error);
}

std::vector<const logLine*> global::unwrittenRecords() const {
    return m_logWriter->unwrittenRecords();
}

QString global::logWriteFailure() const {
    return m_logWriter->failure();
}

} // namespace moravel
