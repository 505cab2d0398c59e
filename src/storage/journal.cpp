/*
 * Turns journal steps into single text lines and back, appends them to a file, and reads the file
 * again. appendLine lays out the fields into room reserved in advance: a keyword, the token,
 * decimal numbers, and byte fields as lowercase hexadecimal or "-". parse checks the field count
 * and each field before it accepts a line. write needs a successful open first, and it removes any
 * partial line it leaves behind. read is static and works from a path; clear truncates the open
 * file, and close, also run by the destructor, releases its descriptor.
 */
#include "storage/journal.h"

#include "engine/errorcontrol.h"
#include "storage/logtexts.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace moravel {

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reverses LineCursor::field. "-" gives empty bytes, and otherwise only even-length lowercase
// hexadecimal is accepted. For example, "4142" gives "AB", while "4A" or "414" fails.
bool unfield(const QByteArray& text, QByteArray& bytes) {
    if (text == "-") {
        bytes.clear();
        return true;
    }
    if (text.size() % 2 != 0) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    bytes = QByteArray::fromHex(text);
    return true;
}

// Accepts 1 to 32 lowercase hexadecimal digits, so the 16 that newToken makes fit.
bool isToken(const QByteArray& text) {
    if (text.isEmpty() || text.size() > 32) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// Unsigned types read through toULongLong and signed ones through toLongLong. Empty or non-numeric
// text returns false.
template <typename Number> bool number(const QByteArray& text, Number& value) {
    bool ok = false;
    if constexpr (std::is_unsigned_v<Number>) {
        value = static_cast<Number>(text.toULongLong(&ok));
    } else {
        value = static_cast<Number>(text.toLongLong(&ok));
    }
    return ok;
}

} // namespace

Journal::~Journal() {
    close();
}

QString Journal::pathIn(const QString& dataFolder) {
    return dataFolder.isEmpty() ? QString() : dataFolder + QStringLiteral("/Moravel.journal");
}

bool Journal::open(const QString& path, errorControl& error) {
    // Closing first keeps a second open from leaking the descriptor of the first.
    close();
    if (path.isEmpty()) {
        error.message = logtexts::noDataFolder();
        return false;
    }
    // O_APPEND makes every write land at the current end of the file. O_NOFOLLOW refuses a
    // symbolic link at the path, and 0600 limits a new file to its owner.
    m_fd = ::open(QFile::encodeName(path).constData(),
                  O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat status {};
    int reason = 0;
    if (m_fd < 0 || ::fstat(m_fd, &status) != 0) {
        reason = errno;
    } else if (!S_ISREG(status.st_mode)) {
        reason = EINVAL;
    }
    if (reason != 0) {
        m_lastError = systemReason(reason);
        error.message = logtexts::journalCannotBeWritten(path, m_lastError);
        // Drops the descriptor, so isOpen() is false and write refuses after a failed open.
        close();
        return false;
    }
    return true;
}

namespace {

// Lowercase only, which matches what unfield and isToken accept back.
constexpr char hexDigits[] = "0123456789abcdef";

// Writes a line into room made for it beforehand: no field costs an allocation or a check of
// its own.
class LineCursor {
public:
    explicit LineCursor(char* at) : m_at(at) {}
    char* at() const { return m_at; }

    void put(char c) { *m_at++ = c; }
    void put(QByteArrayView bytes) {
        std::memcpy(m_at, bytes.data(), static_cast<std::size_t>(bytes.size()));
        m_at += bytes.size();
    }
    template <typename Number> void number(Number value) {
        put(' ');
        // Writes at most longestNumber characters; appendLine reserves that much room for each
        // number.
        m_at = std::to_chars(m_at, m_at + longestNumber, value).ptr;
    }
    // Bytes as one field of a line: hexadecimal, "-" for none, so that no name can break a
    // line.
    void field(QByteArrayView bytes) {
        put(' ');
        if (bytes.isEmpty()) {
            put('-');
            return;
        }
        // A local pointer: stores through the member could, for all the compiler knows,
        // change the member itself, and would reload it at every byte.
        char* out = m_at;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            // High nibble first: byte 0x4f becomes "4f".
            out[0] = hexDigits[byte >> 4];
            out[1] = hexDigits[byte & 0xF];
            out += 2;
        }
        m_at = out;
    }

    // Room for a number's text, a double's shortest one included.
    static constexpr qsizetype longestNumber = 32;

private:
    char* m_at;
};

// The fields the steps of an item that leaves its folder or comes back share.
void putItem(LineCursor& line, const JournalStep& step, QByteArrayView destination) {
    // Widening run to int64 and the action byte to unsigned makes to_chars print them as decimal
    // numbers rather than as characters.
    line.number(std::int64_t(step.run));
    line.number(unsigned(byteOf(step.action)));
    line.number(step.device);
    line.number(step.inode);
    line.field(step.folder);
    line.field(step.name);
    line.field(destination);
    // The shortest text that reads back as the same value.
    line.number(double(step.cleanedAt));
}

} // namespace

QByteArray Journal::newToken() {
    std::uint64_t value = QRandomGenerator::global()->generate64();
    QByteArray token(16, Qt::Uninitialized);
    // Fills the token from its last digit back, four bits per step. Sixteen digits use all 64
    // bits: a value of 0x1f gives "000000000000001f".
    for (qsizetype i = 15; i >= 0; --i, value >>= 4) {
        token[i] = hexDigits[value & 0xF];
    }
    return token;
}

void Journal::appendLine(QByteArray& line, const JournalStep& step) {
    // Only Clean and Undo lines carry a destination, and only Undo lines a record folder; other
    // kinds convert nothing.
    const bool item = step.kind == JournalStep::Kind::Clean || step.kind == JournalStep::Kind::Undo;
    const QByteArray destination = item ? step.destination.toUtf8() : QByteArray();
    const QByteArray recordFolder =
        step.kind == JournalStep::Kind::Undo ? step.recordFolder.toUtf8() : QByteArray();
    const qsizetype start = line.size();
    // An upper bound on the line's size. Every byte of a name field takes two digits, and each
    // number takes its space plus at most longestNumber characters. The two 16s cover the keyword,
    // field spaces, "-" marks, the duplicate flag and the newline.
    const qsizetype room = 16 + step.token.size() + 6 * LineCursor::longestNumber +
                           2 * (step.folder.size() + step.name.size() + destination.size() +
                                step.recordName.size() + recordFolder.size()) +
                           16;
    line.resize(start + room);
    LineCursor cursor(line.data() + start);
    switch (step.kind) {
    case JournalStep::Kind::Clean:
        cursor.put("clean ");
        cursor.put(step.token);
        putItem(cursor, step, destination);
        break;
    case JournalStep::Kind::Copied:
        cursor.put("copied ");
        cursor.put(step.token);
        cursor.number(step.device);
        cursor.number(step.inode);
        break;
    case JournalStep::Kind::Restore:
        cursor.put("restore ");
        cursor.put(step.token);
        cursor.field(step.folder);
        break;
    case JournalStep::Kind::Undo:
        cursor.put("undo ");
        cursor.put(step.token);
        putItem(cursor, step, destination);
        cursor.field(step.recordName);
        cursor.field(recordFolder);
        cursor.put(' ');
        cursor.put(step.duplicate ? '1' : '0');
        break;
    }
    cursor.put('\n');
    // Shrinks the buffer back to what the cursor actually wrote.
    line.resize(cursor.at() - line.constData());
}

QByteArray Journal::lineOf(const JournalStep& step) {
    QByteArray line;
    appendLine(line, step);
    return line;
}

bool Journal::parse(const QByteArray& line, JournalStep& step) {
    // trimmed() drops the newline. A doubled space would produce an empty part, which no number or
    // field check accepts.
    const QList<QByteArray> parts = line.trimmed().split(' ');
    if (parts.size() < 3 || !isToken(parts[1])) {
        return false;
    }
    // Resets the step so values from a previous parse cannot linger in fields this kind does not
    // set.
    step = JournalStep();
    step.token = parts[1];
    // The ten parts of a clean line are keyword, token, run, action, device, inode, folder, name,
    // destination and cleanedAt.
    if (parts[0] == "clean" && parts.size() == 10) {
        step.kind = JournalStep::Kind::Clean;
        unsigned int action = 0;
        QByteArray destination;
        // An action above 255 is refused before it is narrowed to a byte.
        if (!number(parts[2], step.run) || !number(parts[3], action) || action > 255 ||
            !number(parts[4], step.device) || !number(parts[5], step.inode) ||
            !unfield(parts[6], step.folder) || !unfield(parts[7], step.name) ||
            !unfield(parts[8], destination)) {
            return false;
        }
        bool read = false;
        step.cleanedAt = parts[9].toDouble(&read);
        // NaN and infinities are refused along with text that is not a number.
        if (!read || !std::isfinite(step.cleanedAt)) {
            return false;
        }
        step.action = actionKindOfByte(static_cast<std::uint8_t>(action));
        step.destination = QString::fromUtf8(destination);
        // A folder or name written as "-" leaves the step without an item, so the line is
        // rejected.
        return !step.folder.isEmpty() && !step.name.isEmpty();
    }
    if (parts[0] == "copied" && parts.size() == 4) {
        step.kind = JournalStep::Kind::Copied;
        return number(parts[2], step.device) && number(parts[3], step.inode);
    }
    // An undo line holds the ten parts of a clean line plus recordName, recordFolder and the
    // duplicate flag, which must be exactly "0" or "1".
    if (parts[0] == "undo" && parts.size() == 13) {
        step.kind = JournalStep::Kind::Undo;
        unsigned int action = 0;
        QByteArray destination;
        QByteArray recordFolder;
        if (!number(parts[2], step.run) || !number(parts[3], action) || action > 255 ||
            !number(parts[4], step.device) || !number(parts[5], step.inode) ||
            !unfield(parts[6], step.folder) || !unfield(parts[7], step.name) ||
            !unfield(parts[8], destination) || !unfield(parts[10], step.recordName) ||
            !unfield(parts[11], recordFolder) || (parts[12] != "0" && parts[12] != "1")) {
            return false;
        }
        bool read = false;
        step.cleanedAt = parts[9].toDouble(&read);
        if (!read || !std::isfinite(step.cleanedAt)) {
            return false;
        }
        step.action = actionKindOfByte(static_cast<std::uint8_t>(action));
        step.destination = QString::fromUtf8(destination);
        step.recordFolder = QString::fromUtf8(recordFolder);
        step.duplicate = parts[12] == "1";
        return !step.folder.isEmpty() && !step.name.isEmpty() && !destination.isEmpty() &&
               !step.recordName.isEmpty();
    }
    if (parts[0] == "restore" && parts.size() == 3) {
        step.kind = JournalStep::Kind::Restore;
        return unfield(parts[2], step.folder) && !step.folder.isEmpty();
    }
    return false;
}

bool Journal::write(const JournalStep& step) {
    if (m_fd < 0) {
        m_lastError = systemReason(EBADF);
        return false;
    }
    // One buffer for every line of the run: a line costs no allocation of its own.
    m_line.resize(0);
    appendLine(m_line, step);
    ssize_t written = 0;
    do {
        written = ::write(m_fd, m_line.constData(), static_cast<size_t>(m_line.size()));
    } while (written < 0 && errno == EINTR);
    if (written == m_line.size()) {
        return true;
    }
    // A short write sets no errno, so it is reported as ENOSPC.
    m_lastError = systemReason(written < 0 ? errno : ENOSPC);
    // No half line stays: it would hide the next line from the reader. Only this process
    // appends while it holds the single-instance lock, so the line starts at the end less
    // what was written of it.
    struct stat after {};
    // Cuts the partial line back off. For example, if 20 of 50 bytes were written and the file now
    // holds 1020 bytes, it returns to 1000.
    if (written > 0 && ::fstat(m_fd, &after) == 0 && after.st_size >= written) {
        [[maybe_unused]] const int ignored = ::ftruncate(m_fd, after.st_size - written);
    }
    return false;
}

bool Journal::clear() {
    // With no open journal there is nothing to empty, and that counts as success.
    if (m_fd < 0) {
        return true;
    }
    if (::ftruncate(m_fd, 0) != 0) {
        m_lastError = systemReason(errno);
        return false;
    }
    return true;
}

void Journal::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool Journal::read(const QString& path, std::vector<JournalStep>& steps, QString& reason) {
    steps.clear();
    QFile file(path);
    // A journal that does not exist yet is a success with no steps.
    if (!file.exists()) {
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    while (!file.atEnd()) {
        // Reads at most 64 KiB per call, so a longer line arrives in pieces. Only pieces ending in
        // a newline are parsed; a final line a kill cut short is passed over.
        const QByteArray line = file.readLine(64 * 1024);
        JournalStep step;
        if (line.endsWith('\n') && parse(line, step)) {
            steps.push_back(step);
        }
    }
    return true;
}

} // namespace moravel
