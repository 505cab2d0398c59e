#include "storage/journal.h"

#include "engine/errorcontrol.h"
#include "storage/logtexts.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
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

// Bytes as one field of a line: hexadecimal, "-" for none, so that no name can break a line.
QByteArray field(const QByteArray& bytes) {
    return bytes.isEmpty() ? QByteArrayLiteral("-") : bytes.toHex();
}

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
    close();
    if (path.isEmpty()) {
        error.message = logtexts::noDataFolder();
        return false;
    }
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
        close();
        return false;
    }
    return true;
}

QByteArray Journal::newToken() {
    return QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0');
}

QByteArray Journal::lineOf(const JournalStep& step) {
    switch (step.kind) {
    case JournalStep::Kind::Clean:
        return "clean " + step.token + ' ' + QByteArray::number(step.run) + ' ' +
               QByteArray::number(step.action) + ' ' + QByteArray::number(step.device) + ' ' +
               QByteArray::number(step.inode) + ' ' + field(step.folder) + ' ' + field(step.name) +
               ' ' + field(step.destination.toUtf8()) + ' ' +
               QByteArray::number(step.cleanedAt, 'g', 17) + '\n';
    case JournalStep::Kind::Copied:
        return "copied " + step.token + ' ' + QByteArray::number(step.device) + ' ' +
               QByteArray::number(step.inode) + '\n';
    case JournalStep::Kind::Restore:
        return "restore " + step.token + ' ' + field(step.folder) + '\n';
    case JournalStep::Kind::Undo:
        return "undo " + step.token + ' ' + QByteArray::number(step.run) + ' ' +
               QByteArray::number(step.action) + ' ' + QByteArray::number(step.device) + ' ' +
               QByteArray::number(step.inode) + ' ' + field(step.folder) + ' ' + field(step.name) +
               ' ' + field(step.destination.toUtf8()) + ' ' +
               QByteArray::number(step.cleanedAt, 'g', 17) + ' ' + field(step.recordName) + ' ' +
               field(step.recordFolder.toUtf8()) + ' ' + (step.duplicate ? '1' : '0') + '\n';
    }
    return {};
}

bool Journal::parse(const QByteArray& line, JournalStep& step) {
    const QList<QByteArray> parts = line.trimmed().split(' ');
    if (parts.size() < 3 || !isToken(parts[1])) {
        return false;
    }
    step = JournalStep();
    step.token = parts[1];
    if (parts[0] == "clean" && parts.size() == 10) {
        step.kind = JournalStep::Kind::Clean;
        unsigned int action = 0;
        QByteArray destination;
        if (!number(parts[2], step.run) || !number(parts[3], action) || action > 255 ||
            !number(parts[4], step.device) || !number(parts[5], step.inode) ||
            !unfield(parts[6], step.folder) || !unfield(parts[7], step.name) ||
            !unfield(parts[8], destination)) {
            return false;
        }
        bool read = false;
        step.cleanedAt = parts[9].toDouble(&read);
        if (!read || !std::isfinite(step.cleanedAt)) {
            return false;
        }
        step.action = static_cast<ActionKind>(action);
        step.destination = QString::fromUtf8(destination);
        return !step.folder.isEmpty() && !step.name.isEmpty();
    }
    if (parts[0] == "copied" && parts.size() == 4) {
        step.kind = JournalStep::Kind::Copied;
        return number(parts[2], step.device) && number(parts[3], step.inode);
    }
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
        step.action = static_cast<ActionKind>(action);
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
    const QByteArray line = lineOf(step);
    struct stat before {};
    const bool sized = ::fstat(m_fd, &before) == 0;
    const ssize_t written = ::write(m_fd, line.constData(), static_cast<size_t>(line.size()));
    if (written == line.size()) {
        return true;
    }
    m_lastError = systemReason(written < 0 ? errno : ENOSPC);
    // No half line stays: it would hide the next line from the reader.
    if (written > 0 && sized) {
        [[maybe_unused]] const int ignored = ::ftruncate(m_fd, before.st_size);
    }
    return false;
}

bool Journal::clear() {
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
    if (!file.exists()) {
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(64 * 1024);
        JournalStep step;
        if (line.endsWith('\n') && parse(line, step)) {
            steps.push_back(step);
        }
    }
    return true;
}

} // namespace moravel
