#include "platform/singleinstance.h"

#include "platform/locations.h"
#include "platform/servicetexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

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

SingleInstance::~SingleInstance() = default;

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
    m_lock = std::make_unique<QLockFile>(m_path);
    // The lock is held for the whole life of the program, so its age says nothing; only a dead
    // holder makes it stale.
    m_lock->setStaleLockTime(0);
    errno = 0;
    if (m_lock->tryLock(0)) {
        return Result::Held;
    }
    const int reason = errno;
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        return Result::AnotherRuns;
    case QLockFile::PermissionError:
        m_failure = texts::lockNotMade(m_path, texts::lockFolderNotWritable());
        break;
    default:
        m_failure =
            texts::lockNotMade(m_path, reason != 0 ? QString::fromLocal8Bit(std::strerror(reason))
                                                   : texts::lockUnknownReason());
        break;
    }
    m_lock.reset();
    return Result::Unavailable;
}

bool SingleInstance::holdsLock() const {
    return m_lock && m_lock->isLocked();
}

} // namespace moravel
