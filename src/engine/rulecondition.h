#pragma once

#include "engine/actionkind.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

namespace moravel {

class Clock;
class task;

// The largest number of megabytes or days a condition takes; the smallest is 0.
inline constexpr std::int32_t largestConditionNumber = std::numeric_limits<std::int32_t>::max();

// Whether a condition can take `value` as its megabytes or days: a negative one would make
// "bigger than" and "more than ... days ago" hold for every item.
constexpr bool isConditionNumber(std::int64_t value) {
    return value >= 0 && value <= largestConditionNumber;
}

// One condition of a rule; all four fields exist whatever the type.
class ruleCondition {
public:
    ConditionKind type = conditions::NameMask;
    QString mask;
    std::int32_t size = 0; // megabytes
    std::int32_t time = 0; // days
    // The size or days exactly as a hand-edited file held them, when they were no number a
    // condition takes (a fraction, a value out of range, a negative one). Such a condition
    // never holds, so its rule acts on nothing, and the file gets the text back unchanged.
    std::optional<QString> unreadNumber;

    // Whether the condition holds for the item. A type outside 0..4 never holds, nor does a
    // size or days condition with an unread or negative number.
    // Throws InvalidMask for a malformed name mask.
    bool matches(const task& item, const Clock& clock) const;
    // The condition as one line of text; empty for a type outside 0..4.
    QString describe() const;
    std::unique_ptr<ruleCondition> clone() const;
};

} // namespace moravel
