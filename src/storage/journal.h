#pragma once

#include "engine/actionkind.h"
#include "engine/datetimevalue.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace moravel {

class errorControl;

// One line of the journal: what was about to happen to one item.
struct JournalStep {
    enum class Kind {
        Clean,   // an item of the desktop is about to be archived, moved, trashed or deleted
        Copied,  // the copy of an item moved to another file system is whole; it takes its
                 // real name next, then the source goes
        Restore, // a copy is about to be made on the desktop
        Undo,    // an item of a run is about to go back to the desktop (see below)
    };
    Kind kind = Kind::Clean;
    QByteArray token; // names the operation, and the hidden copy it may leave behind
    std::int32_t run = 0;
    ActionKind action = actions::Leave;
    std::uint64_t device = 0; // the item as the plan saw it (Clean); its copy (Copied)
    std::uint64_t inode = 0;
    QByteArray folder; // the folder the item is in (Clean) or comes to (Restore)
    QByteArray name;   // its name there (Clean)
    QString destination;
    DateTimeValue cleanedAt = 0; // when the item was taken, as its record says
    // Undo: the item is `name` in `folder` (the archive, a Move-to folder or the trash's files)
    // with `device`/`inode`, and goes to the desktop folder `destination`; its record is the one
    // of `run` and `action` with `recordName` and `recordFolder`. `duplicate`: found only once
    // the move met a taken name, in a second line of the same token: the desktop holds the same
    // bytes under the item's name already (a restore's copy), so the item is removed rather than
    // moved.
    QByteArray recordName;
    QString recordFolder;
    bool duplicate = false;

    // The hidden name under which the operation makes its copy.
    QByteArray temporaryName() const { return ".moravel-" + token + ".part"; }
};

// The write-ahead journal of the operations that change the user's files, "Moravel.journal" in
// the data folder. Before an item is touched, one line says what is about to happen to it, so
// that a kill at any instant leaves enough behind for the next start to finish the item or to
// clear its traces away. Each line is one write at the end of the file: it is in the file
// whatever happens to the process next. Emptied once a command has ended and its records are
// durable.
class Journal {
public:
    Journal() = default;
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;
    ~Journal();

    // The journal's file in the data folder; empty when there is none.
    static QString pathIn(const QString& dataFolder);

    // Opens the journal for appending, creating it (owner-only). False with the reason in
    // `error`: nothing may then be touched.
    bool open(const QString& path, errorControl& error);
    bool isOpen() const { return m_fd >= 0; }

    // A new operation's token: 16 hexadecimal digits, a random part of the journal's own and a
    // count, so that no two operations share one and no copy of another run's is taken for it.
    QByteArray newToken();

    // Each writes one line; false when it could not be written (the reason in lastError()).
    bool write(const JournalStep& step);
    // Empties the journal: every step in it has been finished or cleared.
    bool clear();
    void close();
    QString lastError() const { return m_lastError; }

    // The steps of the journal at `path`, in order; lines that do not read are passed over.
    // False when the file exists but cannot be read.
    static bool read(const QString& path, std::vector<JournalStep>& steps, QString& reason);

    // The line of a step, and the step of a line (false for one that does not read).
    static QByteArray lineOf(const JournalStep& step);
    // Appends the line of a step to `line`.
    static void appendLine(QByteArray& line, const JournalStep& step);
    static bool parse(const QByteArray& line, JournalStep& step);

private:
    int m_fd = -1;
    QByteArray m_tokenPrefix;
    std::uint32_t m_tokenCount = 0;
    QByteArray m_line; // the line being written, its room kept from line to line
    QString m_lastError;
};

} // namespace moravel
