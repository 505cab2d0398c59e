#include "platform/singleinstance.h"

#include "platform/locations.h"
#include "platform/servicetexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace moravel {

namespace {
QString lockPathIn(const QString& folder) {
    if (folder.isEmpty()) {
        return {};
    }
    return QDir(folder).filePath(QString::fromUtf16(singleInstanceLockName));
}
} // namespace

SingleInstance::SingleInstance(const Locations& locations)
    : SingleInstance(locations.dataFolder()) {}

SingleInstance::SingleInstance(const QString& folder) : m_path(lockPathIn(folder)) {}

SingleInstance::~SingleInstance() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

SingleInstance::Result SingleInstance::acquire() {
    m_failure.clear();
    if (holdsLock()) {
        return Result::Held;
    }
    if (m_path.isEmpty()) {
        m_failure = texts::lockNotMade({}, texts::lockNoDataFolder());
        return Result::Unavailable;
    }
    // The first start of a fresh account has no data folder yet; it is made as the
    // configuration's load would make it, owner-only.
    makeOwnerOnlyFolders(QFileInfo(m_path).path());
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int reason = errno;
        m_failure = reason == EACCES || reason == EPERM || reason == EROFS
                        ? texts::lockNotMade(m_path, texts::lockFolderNotWritable())
                        : texts::lockNotMade(m_path, QString::fromLocal8Bit(std::strerror(reason)));
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) {
            return Result::AnotherRuns;
        }
        m_failure = texts::lockNotMade(m_path, QString::fromLocal8Bit(std::strerror(reason)));
        return Result::Unavailable;
    }
    // The holder's process id, program and host, as a person (or an older Moravel, which reads
    // them) expects in a lock file.
    const QByteArray holder = QByteArray::number(::getpid()) + "\nmoravel\n" +
                              QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written =
            ::pwrite(fd, holder.constData(), static_cast<size_t>(holder.size()), 0);
    }
    m_fd = fd;
    return Result::Held;
}

bool SingleInstance::holdsLock() const {
    return m_fd >= 0;
}

} // namespace moravel
