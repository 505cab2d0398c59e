#include "storage/logwriter.h"

#include "engine/errorcontrol.h"
#include "platform/locations.h"
#include "storage/global.h"
#include "storage/localedatetime.h"
#include "storage/logappender.h"
#include "storage/logtext.h"
#include "storage/logtexts.h"

#include <QFile>

#include <sys/stat.h>

namespace moravel {

QString cleaningLogPath(const Locations& locations) {
    const QString folder = locations.dataFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + QString::fromUtf16(logFileName);
}

CleaningLogWriter::CleaningLogWriter(std::deque<logLine>& records, const Locations& locations,
                                     const QString& readFailure)
    : m_records(records), m_locations(locations), m_readFailure(readFailure) {}

CleaningLogWriter::~CleaningLogWriter() = default;

logLine& CleaningLogWriter::newRecord() {
    m_records.emplace_back();
    // A record made in this session, to be written with the next one or by writeLog.
    m_unwritten.push_back(m_records.size() - 1);
    return m_records.back();
}

bool CleaningLogWriter::logAction(std::int32_t run, const QByteArray& itemName,
                                  const QString& destinationFolder, ActionKind action,
                                  DateTimeValue cleanedAt, const QByteArray& originalName) {
    if (action == actions::Leave) {
        return true;
    }
    logLine& record = newRecord();
    record.operationNumber = run;
    record.setItemName(itemName);
    if (!originalName.isEmpty() && originalName != itemName) {
        record.setOriginalName(originalName);
    }
    record.destinationFolder = destinationFolder;
    record.performedAction = action;
    record.cleanedAt = cleanedAt;
    return writeRecords();
}

bool CleaningLogWriter::writeRecords() {
    errorControl error;
    if (!open(error)) {
        m_failure = error.message;
        return false;
    }
    // In their order, each record in one write of its own; the first that fails and every one
    // after it wait for the next chance. The writer is kept from record to record, as the
    // records of a run share their day and their date text.
    const auto format = LocaleDateTimeFormat::current();
    if (!m_lineWriter || m_lineFormat != format) {
        m_lineFormat = format;
        m_lineWriter = std::make_unique<logtext::LineWriter>(*format, 512);
    }
    logtext::LineWriter& writer = *m_lineWriter;
    std::size_t done = 0;
    for (; done < m_unwritten.size(); ++done) {
        const logLine& record = m_records[m_unwritten[done]];
        if (record.performedAction == actions::Leave) {
            continue; // never written: nothing was cleaned
        }
        writer.clear();
        writer.append(record);
        // The note of a renamed arrival goes in the same write as its record.
        if (!record.originalName().isEmpty()) {
            writer.appendRenamed(record);
        }
        if (!m_log->append(writer.written())) {
            m_failure =
                logtexts::logCannotBeWritten(cleaningLogPath(m_locations), m_log->lastError());
            break;
        }
    }
    m_unwritten.erase(m_unwritten.begin(), m_unwritten.begin() + static_cast<qsizetype>(done));
    if (!m_unwritten.empty()) {
        return false;
    }
    std::size_t notes = 0;
    for (; notes < m_unwrittenReturns.size(); ++notes) {
        const PendingReturn& pending = m_unwrittenReturns[notes];
        writer.clear();
        writer.appendReturned(m_records[pending.index], pending.at);
        if (!m_log->append(writer.written())) {
            m_failure =
                logtexts::logCannotBeWritten(cleaningLogPath(m_locations), m_log->lastError());
            break;
        }
    }
    m_unwrittenReturns.erase(m_unwrittenReturns.begin(),
                             m_unwrittenReturns.begin() + static_cast<qsizetype>(notes));
    return m_unwrittenReturns.empty();
}

bool CleaningLogWriter::logReturned(std::size_t index, DateTimeValue at) {
    if (index >= m_records.size()) {
        return false;
    }
    m_records[index].returned = true;
    m_unwrittenReturns.push_back({index, at});
    return writeRecords();
}

bool CleaningLogWriter::open(errorControl& error) {
    if (m_log && m_log->isOpen()) {
        return true;
    }
    const QString path = cleaningLogPath(m_locations);
    if (path.isEmpty()) {
        error.message = logtexts::noDataFolder();
        return false;
    }
    if (!m_readFailure.isEmpty()) {
        error.message = logtexts::logNotRead(path, m_readFailure);
        return false;
    }
    if (!m_log) {
        m_log = std::make_unique<LogAppender>();
    }
    return m_log->open(path, error);
}

bool CleaningLogWriter::writeLog(errorControl& error) {
    // A run ends with the log written and durable, and the command that started it asks the
    // same again: with nothing new, and the file still there, that costs no second sync.
    if (m_unwritten.empty() && m_unwrittenReturns.empty() && m_readFailure.isEmpty() && m_log &&
        m_log->closedDurable()) {
        struct stat status {};
        if (::stat(QFile::encodeName(cleaningLogPath(m_locations)).constData(), &status) == 0 &&
            S_ISREG(status.st_mode)) {
            return true;
        }
    }
    if (!writeRecords()) {
        error.message = m_failure;
        return false;
    }
    if (!m_log->sync(error)) {
        return false;
    }
    m_log->close();
    return true;
}

std::vector<const logLine*> CleaningLogWriter::unwrittenRecords() const {
    std::vector<const logLine*> records;
    records.reserve(m_unwritten.size());
    for (const std::size_t index : m_unwritten) {
        if (m_records[index].performedAction != actions::Leave) {
            records.push_back(&m_records[index]);
        }
    }
    return records;
}

} // namespace moravel
