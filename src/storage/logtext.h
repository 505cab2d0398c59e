#pragma once

#include "storage/localedatetime.h"
#include "storage/logline.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>

#include <array>
#include <memory>
#include <vector>

namespace moravel {

// One line of the cleaning log: five fields joined by commas. A field that holds a byte from 1
// to 32, a double quote or a comma is enclosed in double quotes, each double quote inside
// doubled; every other field is written bare. The file is UTF-8, except that a name is written
// as the very bytes of the file's name, which need not be UTF-8: the separators are ASCII, and
// UTF-8 never uses ASCII bytes inside a character, so splitting the bytes is the same as
// splitting the text.
namespace logtext {

enum class LineKind {
    Record,    // five fields that convert: a record
    NotRecord, // anything else; no record
    OpenQuote, // a quoted field runs past the end: the line may go on after a line end
    Note,      // a note about an earlier record (see LogNote); only when one was asked for
};

// Lines that say something about an earlier record rather than record an item. They have the
// record's five fields, and their action field's low eight bits say Leave, which is never
// written for an item: a reader that does not know them passes them over and leaves them in the
// file, so an older Moravel keeps every line and shows no note as a cleaned item.
//
//   returned: run, the record's name, the record's folder, action * 0x100, when it came back
//   renamed:  run, the name at the destination, the name it had before, 0x10000, when cleaned
//
// A renamed note follows its record at once; a returned note names the earliest record before
// it with that run, name, folder and action that no other returned note named.
inline constexpr qint32 returnedCodeUnit = 0x100;
inline constexpr qint32 renamedCode = 0x10000;

struct LogNote {
    enum class Kind { Returned, Renamed };
    Kind kind = Kind::Returned;
    std::int32_t run = 0;
    QByteArray name;
    QByteArray second; // the record's folder (Returned, UTF-8), the name before (Renamed)
    ActionKind action = actions::Leave;
    DateTimeValue at = 0;
};

// Writes records as lines of the log file, each with its line end CR LF. The one writer of a
// log line: the file's appends and logLine::toLogText both use it.
class LineWriter {
public:
    LineWriter(const LocaleDateTimeFormat& format, qsizetype expectedSize);
    void append(const logLine& record);
    // A line as it is, with a line end.
    void appendLine(QByteArrayView text);
    // The note that the record's item came back at `at`.
    void appendReturned(const logLine& record, DateTimeValue at);
    // The note of the name the record's item had before it was renamed on arrival.
    void appendRenamed(const logLine& record);
    QByteArray take();
    // The bytes so far, to be passed on before clear() starts the buffer again.
    QByteArrayView written() const { return {m_bytes.constData(), m_used}; }
    void clear() { m_used = 0; }

private:
    char* room(qsizetype size);

    LocaleDateTimeFormat::Writer m_dates;
    QStringEncoder m_encoder;
    QByteArray m_bytes;
    qsizetype m_used = 0;
};

// Reads the date-time texts of a log. The file may hold lines written under other regional
// settings than today's (a cron job under LANG=C, a change of settings), so a text that does
// not read in the current locale's format is tried in the formats that read earlier lines of
// the file, most recent first, then in the C locale's, the system's and US English, then in
// every other format Qt knows. A date text can read differently in two formats (3/7/10):
// that order decides, and another format's reading more than a day after `latest` (the
// clock's now) or before the hundred years around `referenceYear` is taken for a misreading;
// the current format's own reading is always taken (a clock that was wrong when the record was
// written).
class DateReader {
public:
    DateReader(std::shared_ptr<const LocaleDateTimeFormat> format, int referenceYear,
               DateTimeValue latest);
    ~DateReader();
    DateReader(const DateReader&) = delete;
    DateReader& operator=(const DateReader&) = delete;

    bool read(QStringView text, DateTimeValue& value);
    // Some text read in a format other than the current one. Which one it takes depends on the
    // texts read before (the formats that read earlier lines come first); a reader that starts
    // in the middle of the file reads alike only while this stays false.
    bool tookOtherFormat() const { return m_tookOtherFormat; }

private:
    struct Candidate;

    int m_referenceYear;
    DateTimeValue m_latest;
    std::unique_ptr<Candidate> m_first;
    std::vector<std::unique_ptr<Candidate>> m_used;   // most recent first
    std::vector<std::unique_ptr<Candidate>> m_others; // the rest, built on first need
    bool m_othersBuilt = false;
    bool m_tookOtherFormat = false;
};

// Where the texts of many records read from one file are kept. A log names few folders, each
// for many records, which then share one text instead of a copy each. Names are packed into
// large shared blocks, one after the other, each ended by a null: a name then costs its
// characters, not a block of its own with its header and the allocator's rounding. A block
// lives as long as any name in it (each name holds a reference, as any QString copy does).
class RecordTexts {
public:
    RecordTexts();
    ~RecordTexts();
    RecordTexts(const RecordTexts&) = delete;
    RecordTexts& operator=(const RecordTexts&) = delete;

    // The text of the folder's `bytes` (UTF-8), shared with an earlier record where one had it.
    QString folder(QByteArrayView bytes, bool ascii);
    // A name's text, copied into the current block: the bytes of an ASCII name, or `text`.
    QString name(QByteArrayView ascii);
    QString name(QStringView text);
    // The text of a name in valid UTF-8 that does not begin with a byte order mark, decoded
    // into the current block.
    QString utf8Name(QByteArrayView utf8);
    // The text of an ASCII name from a quoted field, each doubled quote in it standing for one.
    QString unquotedName(QByteArrayView ascii);

private:
    char16_t* room(qsizetype size);
    QString taken(qsizetype size);

    static quint64 fingerprint(QByteArrayView bytes);

    std::array<QString, 16> m_recent;
    std::array<QByteArray, 16> m_recentBytes; // the bytes each recent folder was read from
    std::array<quint64, 16> m_recentPrints{}; // and their fingerprints
    std::size_t m_next = 0;
    // Every other folder met so far, by its bytes' hash; bounded, as a folder per record would
    // otherwise keep a second copy of each.
    struct KnownFolder;
    std::vector<std::vector<KnownFolder>> m_known;
    std::size_t m_knownCount = 0;
    QStringDecoder m_decoder;     // for utf8Name: made once, as it costs more than a name
    QString::DataPointer m_block; // the block being filled
    qsizetype m_used = 0;         // characters of it taken
};

// Reads a line into `record` (left unchanged unless the result is Record). `texts`, when
// given, keeps the record's texts compactly with those of the records read before. With `note`,
// a note line reads into it (result Note); without, it is NotRecord, as for a reader that does
// not know notes.
LineKind readRecord(QByteArrayView line, DateReader& dates, logLine& record,
                    RecordTexts* texts = nullptr, LogNote* note = nullptr);

// Whether the file's reader holds nothing open after this line (without its line end), whatever
// it held before: read on its own, the line leaves no quoted field open, and read as the rest
// of a quoted field that earlier lines opened, it closes that field and leaves none open. The
// records after such a line read alike whether the file is read from its start or from there.
bool endsOpenQuote(QByteArrayView line);

} // namespace logtext
} // namespace moravel
