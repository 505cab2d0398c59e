#pragma once

#include <QString>

namespace moravel {

class Locations;

// One Moravel at a time per set of data files: a lock file beside the configuration and the log,
// which it protects, held by the first copy until its process ends (whatever runtime folder
// each copy was started with).
// The lock is the system's lock on that file (flock), which the system releases with the
// process whenever and however it ends, killed at any instant included: no lock is ever left
// behind for a start to guess about.
class SingleInstance {
public:
    // The lock "Moravel.lock" in the data folder of `locations`.
    explicit SingleInstance(const Locations& locations);
    // The lock "Moravel.lock" in `folder`.
    explicit SingleInstance(const QString& folder);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    enum class Result {
        Held,        // this copy holds the lock
        AnotherRuns, // another live Moravel holds it
        Unavailable, // the lock could not be made (no data folder, no rights, a full disk)
    };
    // Takes the lock. A lock that cannot be made cannot keep a second copy out either, so a
    // program that changes the desktop, the configuration or the log must not run without it:
    // two restores at once would each copy every item back. `failure()` then says why. Once
    // obtained, the lock stays held until this object is destroyed.
    Result acquire();
    // True when this copy holds the lock (acquire() gave Held).
    bool checkSingleInstance() { return acquire() == Result::Held; }
    // Why the lock could not be made, ready to show; empty otherwise.
    QString failure() const { return m_failure; }

    // Whether this object holds the lock now.
    bool holdsLock() const;

    QString lockPath() const { return m_path; }

private:
    QString m_path;
    QString m_failure;
    int m_fd = -1;
};

inline constexpr char16_t singleInstanceLockName[] = u"Moravel.lock";

} // namespace moravel
