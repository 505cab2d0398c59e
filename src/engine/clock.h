#pragma once

#include "engine/datetimevalue.h"

namespace moravel {

// Where "now" comes from, so that date logic can be tested on any date.
class Clock {
public:
    virtual ~Clock() = default;
    // The current local date and time.
    virtual QDateTime now() const = 0;
    DateTimeValue nowValue() const { return toDateTimeValue(now()); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace moravel
