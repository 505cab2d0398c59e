#pragma once

#include "engine/datetimevalue.h"
#include "engine/rule.h"
#include "storage/logline.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace moravel {

class Locations;
class LocaleDateTimeFormat;
class LogAppender;
namespace logtext {
class LineWriter;
}
class errorControl;

// "MVL.log" in the data folder; empty when there is no data folder.
QString cleaningLogPath(const Locations& locations);

// Writes the cleaning log "MVL.log". The file is only ever appended to: each record reaches it
// as soon as its item has been cleaned, so that neither a crash nor a kill nor a second Moravel
// costs a record, and lines this version does not read (other regional settings, hand edits)
// stay in the file exactly as they are. A record that could not be written waits in memory for
// the next write, and failure() tells why.
class CleaningLogWriter {
public:
    // `records` are the log's records in memory, which new records join and which the
    // writer's waiting indexes name. `readFailure` is why the log could not be read at start:
    // while it holds a reason the log takes no records, as they could not be shown or
    // restored. Both belong to the owner and outlive the writer.
    CleaningLogWriter(std::deque<logLine>& records, const Locations& locations,
                      const QString& readFailure);
    CleaningLogWriter(const CleaningLogWriter&) = delete;
    CleaningLogWriter& operator=(const CleaningLogWriter&) = delete;
    ~CleaningLogWriter();

    // A new empty record at the end of the records; it goes to the file with the next write.
    logLine& newRecord();
    // Records an item of run `run` cleaned at `cleanedAt` under the name (its bytes) it has
    // at its destination, and writes the record at once; nothing for Leave. `originalName`,
    // when it differs from `itemName`, is the name it had before it was renamed on arrival.
    bool logAction(std::int32_t run, const QByteArray& itemName, const QString& destinationFolder,
                   ActionKind action, DateTimeValue cleanedAt, const QByteArray& originalName);
    // Marks the record at `index` as returned at `at` and appends the note that says so.
    bool logReturned(std::size_t index, DateTimeValue at);
    // Opens the log for appending; false, with the reason and path in `error`.
    bool open(errorControl& error);
    // Writes what waits, makes the file durable and closes it.
    bool writeLog(errorControl& error);
    // The records made since start that are not in the file, in order.
    std::vector<const logLine*> unwrittenRecords() const;
    // Why the last record could not be written.
    QString failure() const { return m_failure; }

private:
    // Writes the records made in this session that the file does not hold yet.
    bool writeRecords();

    std::deque<logLine>& m_records;
    const Locations& m_locations;
    const QString& m_readFailure;
    std::unique_ptr<LogAppender> m_log;
    std::shared_ptr<const LocaleDateTimeFormat> m_lineFormat;
    std::unique_ptr<logtext::LineWriter> m_lineWriter;
    // Indexes in the records of those made in this session that the file does not hold, in
    // order.
    std::vector<std::size_t> m_unwritten;
    // The returned notes not in the file yet: the record's index and when it came back. They
    // are written after every record, which they may name.
    struct PendingReturn {
        std::size_t index;
        DateTimeValue at;
    };
    std::vector<PendingReturn> m_unwrittenReturns;
    QString m_failure;
};

} // namespace moravel
