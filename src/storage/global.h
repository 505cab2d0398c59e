#pragma once

#include "engine/datetimevalue.h"
#include "engine/rule.h"
#include "storage/logline.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace moravel {

class Clock;
class Locations;
class CleaningLogWriter;
class Prompts;
class errorControl;
struct ConfigBaseline;

// When the program reminds the user to clean. The file keeps any byte, and a value none of these
// name is written back as read: it reminds never and the options dialog selects no entry.
enum class ReminderOption : std::uint8_t {
    Never = 0,
    EveryDay = 1,
    EveryMonday = 2,
    FirstOfMonth = 3
};
namespace reminder {
inline constexpr ReminderOption Never = ReminderOption::Never;
inline constexpr ReminderOption EveryDay = ReminderOption::EveryDay;
inline constexpr ReminderOption EveryMonday = ReminderOption::EveryMonday;
inline constexpr ReminderOption FirstOfMonth = ReminderOption::FirstOfMonth;
} // namespace reminder
// The options in the order of their bytes, as the options dialog lists them.
inline constexpr std::array<ReminderOption, 4> reminderOptions = {
    reminder::Never, reminder::EveryDay, reminder::EveryMonday, reminder::FirstOfMonth};

// How a date folder is named. As with the reminder, any byte is kept and written back as read;
// one none of these name names the folder YY-MM-DD.
enum class DateFolderFormat : std::uint8_t { YyMmDd = 0, MmDdYy = 1, DdMmYy = 2 };
namespace datefolder {
inline constexpr DateFolderFormat YyMmDd = DateFolderFormat::YyMmDd;
inline constexpr DateFolderFormat MmDdYy = DateFolderFormat::MmDdYy;
inline constexpr DateFolderFormat DdMmYy = DateFolderFormat::DdMmYy;
} // namespace datefolder

// The settings as the configuration file stores them, kept exactly as read.
constexpr ReminderOption reminderOptionOfByte(std::uint8_t byte) {
    return static_cast<ReminderOption>(byte);
}
constexpr DateFolderFormat dateFolderFormatOfByte(std::uint8_t byte) {
    return static_cast<DateFolderFormat>(byte);
}
constexpr std::uint8_t byteOf(ReminderOption option) {
    return static_cast<std::uint8_t>(option);
}
constexpr std::uint8_t byteOf(DateFolderFormat format) {
    return static_cast<std::uint8_t>(format);
}

inline constexpr std::int32_t ownVersionCode = 30;

// Display name of a reminder option, or an empty text for a byte that names none.
QString reminderOptionName(ReminderOption option);
// A new installation id from 100 to 1,000,000,099.
std::int32_t newUniqueId();

// How reading the configuration file went.
enum class ConfigLoad : std::uint8_t { Read, Failed, NoFileYet };

// The application state: every setting, the rules, the ignore list and the cleaning log in
// memory. The folders and the clock it works with are handed in by the program's main().
class global {
public:
    global(const Locations& locations, const Clock& clock);
    global(const global&) = delete;
    global& operator=(const global&) = delete;
    ~global();

    const Locations& locations() const { return m_locations; }
    const Clock& clock() const { return m_clock; }

    DateFolderFormat reglaCreacionCarpeta = datefolder::YyMmDd;
    QString rutaRepositorio;
    QString currentArchiveFolder;
    QStringList ignoreList;
    ReminderOption opcionRecordatorio = reminder::Never;
    std::vector<std::unique_ptr<rule>> rules;
    std::int32_t mesesEnLog = 0;
    bool iniciarConWindows = false;
    std::int32_t nroOperacion = 0;
    // Held by value, in blocks of several: a log may hold millions, and a record of its own
    // costs an allocation and a pointer besides. Records stay where they are as others come.
    std::deque<logLine> logLines;
    DateTimeValue nextReminder = 0;
    bool startAborted = false;
    bool includeFolders = false;
    // Read and written only to keep the file's shape: nothing asks these choices any more, but
    // a file written with them keeps their values.
    std::uint8_t shortcutChoice = 0;
    std::uint8_t folderChoice = 0;
    std::uint8_t bigFileChoice = 0;
    std::int32_t versionCode = 0;
    bool chkForUpdates = false;
    std::int32_t uniqueId = 0;
    // "Tidy automatically when a reminder is due": a due reminder runs an automatic cleaning.
    bool autoTidy = false;

    // The next midnight on which a reminder is due, or 0 for Never (and unknown options).
    DateTimeValue nextReminderDate() const;
    rule& newRule();
    void addIgnored(const QString& name);

    // Configuration file "cfg.mvk" in the data folder: read, failed (message in `error`) or no
    // file yet. `prompts` shows a log read failure and the migration's copy errors.
    ConfigLoad loadConfiguration(errorControl& error, Prompts& prompts);
    // Whether loadConfiguration reads the log as well (it does unless told otherwise). A
    // command that lists only the newest records turns it off and reads the log itself.
    void setLogReadOnLoad(bool read) { m_logReadOnLoad = read; }
    // Reads the log as loadConfiguration does: a failure to read it is shown in `prompts`.
    void loadLog(Prompts& prompts);
    // Writes the state to the file. When the file changed on disk since this state last read
    // or wrote it (a hand edit, another Moravel), it is read again first and what changed here
    // goes on top of it: settings changed here win, the others take the file's values; rules and
    // ignore entries added on either side are all kept. The state then holds what was written.
    // A changed file that cannot be read is not replaced (false, reason in `error`).
    bool saveConfiguration(errorControl& error);

    // Cleaning log "MVL.log" in the data folder. The file is only ever appended to: each record
    // reaches it as soon as its item has been cleaned, so that neither a crash nor a kill nor a
    // second Moravel costs a record, and lines this version does not read (other regional
    // settings, hand edits) stay in the file exactly as they are.
    // A new empty record at the end of `logLines`; it goes to the file with the next write.
    logLine& newLogLine();
    // Records a cleaned item under the name (its bytes) it has at its destination, and writes
    // the record to the file at once; nothing for Leave. False when the record could not be
    // written: it waits in memory for writeLog, and logWriteFailure() tells why.
    bool logAction(const QByteArray& itemName, const QString& destinationFolder, ActionKind action);
    // The same for an item of run `run` cleaned at `cleanedAt`: what a start after a kill
    // records for an item whose record the kill cut off.
    // `originalName`, when it differs from `itemName`, is the name the item had before it was
    // renamed on arrival: a note after the record keeps it for an undo.
    bool logActionOf(std::int32_t run, const QByteArray& itemName, const QString& destinationFolder,
                     ActionKind action, DateTimeValue cleanedAt,
                     const QByteArray& originalName = {});
    // Marks the record at `index` as returned by an undo at `at` and appends the note that says
    // so to the file at once (the record itself stays as it is: the log is only appended to).
    // False when the note could not be written: it waits for writeLog, as records do.
    bool logReturned(std::size_t index, DateTimeValue at);
    // The index of the earliest record of run `run` with this action, name (its bytes) and
    // folder that no undo returned; -1 when there is none.
    int findUnreturnedRecord(std::int32_t run, ActionKind action, const QByteArray& itemName,
                             const QString& destinationFolder) const;
    // Reads the file into `logLines` (appending). Lines that are no records are passed over.
    bool readLog(errorControl& error);
    // Reads into `logLines` (replacing what it held) only the records of the last `bytes` of
    // the file, or a little more: the very records that readLog ends with, but without the
    // marks that notes give (`returned`, the original name) and with indexes that count from
    // the first record read. False, with `logLines` empty, when the file is too short for that
    // to pay, or cannot be read, or when reading from the middle could read a record otherwise
    // (a quoted name whose line ends cannot be told from the file's end, a date in another
    // format): readLog then gives the records.
    bool readLogEnd(qint64 bytes);
    // Makes sure the log takes records: it read in full at start (or there was none yet) and
    // opens for appending. A run starts only then. False with the reason and path in `error`.
    bool openLog(errorControl& error);
    // Writes the records that are not in the file yet, then makes the file durable, and closes
    // it. Creates an empty log when there is none. True when the file holds every record.
    bool writeLog(errorControl& error);
    // The records made since start that are not in the file, in order.
    std::vector<const logLine*> unwrittenRecords() const;
    // Why the last record could not be written.
    QString logWriteFailure() const;
    // Why the log could not be read at start; empty when it read in full or there was none.
    QString logReadFailure() const { return m_logReadFailure; }
    // "MVL.log" in the data folder; empty when there is no data folder.
    QString logFilePath() const;

    // Start at login, by `iniciarConWindows`: writes the autostart entry that runs
    // `programPath`, or removes it. False, with the reason in `error`, when that failed.
    bool applyStartWithWindows(const QString& programPath, errorControl& error) const;

    // The usage summary sent with every request to the maker's sites, in hexadecimal, built
    // anew from the current state at each call.
    QString telemetryString() const;

private:
    // Reads the configuration file that changed on disk and takes into this state what changed
    // there and not here. False, with the reason, when the file cannot be read.
    bool mergeChangedConfiguration(const QString& path, errorControl& error);

    const Locations& m_locations;
    const Clock& m_clock;
    // Why the log could not be read at start; empty when it read in full or there was none.
    QString m_logReadFailure;
    // Appends to the log; it refuses while the log could not be read.
    std::unique_ptr<CleaningLogWriter> m_logWriter;
    bool m_logReadOnLoad = true;
    // The configuration file as last read or written: what it held and which file it was.
    std::shared_ptr<ConfigBaseline> m_configBaseline;
};

// Writes the first-run configuration, an empty log and the default archive folder. Messages
// go to `prompts`. True when all three exist afterwards.
bool createDefaultConfiguration(const Locations& locations, const Clock& clock, Prompts& prompts);

// Makes sure the folder exists, creating exactly one level. On failure the carrier holds
// "Fallo creación directorio", a blank, the system's error code, its words and the folder.
bool createFolder(const QString& path, errorControl& error);

// File names inside the data folder.
inline constexpr char16_t configFileName[] = u"cfg.mvk";
inline constexpr char16_t legacyConfigFileName[] = u"cfg.xml";
inline constexpr char16_t logFileName[] = u"MVL.log";

} // namespace moravel
