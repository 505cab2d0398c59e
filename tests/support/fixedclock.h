#pragma once

#include "engine/clock.h"

#include <QDateTime>

#include <utility>

namespace moravel {

// A clock that stands still at a given moment; tests and benchmarks set it.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime at = {}) : m_at(std::move(at)) {}
    QDateTime now() const override { return m_at; }
    void set(const QDateTime& at) { m_at = at; }

private:
    QDateTime m_at;
};

} // namespace moravel
