#include "engine/rulecondition.h"

#include "engine/clock.h"
#include "engine/maskmatcher.h"
#include "engine/task.h"
#include "engine/texts.h"

#include <cmath>

namespace moravel {

namespace {

constexpr std::int64_t bytesPerMegabyte = 1024 * 1024;

// Whether a time lies more than `days` days away from today at 00:00. A time after now (a file
// dated in the future: a wrong clock, an unpacked archive) is not old, however far away it is:
// counting its distance would have a rule delete the newest files.
bool fartherThan(DateTimeValue when, std::int32_t days, const Clock& clock) {
    if (!std::isfinite(when)) {
        return false; // a time that is no time at all is no distance
    }
    const QDateTime now = clock.now().toLocalTime();
    const QDate today = now.date();
    if (!today.isValid()) {
        return false; // without a today every span would look endless
    }
    if (when > toDateTimeValue(now)) {
        return false;
    }
    // In doubles: the largest day count (2^31) and any distance between two date-times stay
    // far inside their exact range.
    return std::fabs(toDateTimeValue(today) - when) > static_cast<double>(days);
}

} // namespace

bool ruleCondition::matches(const task& item, const Clock& clock) const {
    switch (type) {
    case conditions::NameMask:
        return matchesMask(item.name, mask);
    case conditions::SizeAbove:
        if (unreadNumber || !isConditionNumber(size)) {
            return false;
        }
        // Exact in 64 bits: at most 2^31 - 1 megabytes is below 2^51 bytes. "More than n MB"
        // with the fraction counted is "more than n * 2^20 bytes".
        return item.size > static_cast<std::int64_t>(size) * bytesPerMegabyte;
    case conditions::ModifiedBefore:
        return !unreadNumber && isConditionNumber(time) && fartherThan(item.modified, time, clock);
    case conditions::AccessedBefore:
        return !unreadNumber && isConditionNumber(time) && fartherThan(item.accessed, time, clock);
    case conditions::IsFolder:
        return item.isFolder;
    case conditions::Broken:
        break;
    }
    // Only a hand-edited file holds another type; it must never let an item through.
    return false;
}

QString ruleCondition::describe() const {
    switch (type) {
    case conditions::NameMask:
        return texts::nameLike(mask);
    case conditions::SizeAbove:
        return unreadNumber
                   ? texts::sizeAbove(*unreadNumber) + texts::neverHolds(largestConditionNumber)
                   : texts::sizeAbove(QString::number(size));
    case conditions::ModifiedBefore:
        return unreadNumber ? texts::lastChangeBefore(*unreadNumber) +
                                  texts::neverHolds(largestConditionNumber)
                            : texts::lastChangeBefore(QString::number(time));
    case conditions::AccessedBefore:
        return unreadNumber ? texts::lastAccessBefore(*unreadNumber) +
                                  texts::neverHolds(largestConditionNumber)
                            : texts::lastAccessBefore(QString::number(time));
    case conditions::IsFolder:
        return texts::isFolder();
    case conditions::Broken:
        break;
    }
    return {};
}

std::unique_ptr<ruleCondition> ruleCondition::clone() const {
    return std::make_unique<ruleCondition>(*this);
}

} // namespace moravel
