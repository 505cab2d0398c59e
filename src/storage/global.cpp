#include "storage/global.h"

#include "engine/clock.h"
#include "storage/logwriter.h"

#include <QCoreApplication>
#include <QRandomGenerator>

namespace moravel {

QString reminderOptionName(ReminderOption option) {
    const char* english = nullptr;
    switch (option) {
    case reminder::Never:
        english = QT_TRANSLATE_NOOP("Storage", "Never");
        break;
    case reminder::EveryDay:
        english = QT_TRANSLATE_NOOP("Storage", "Every day");
        break;
    case reminder::EveryMonday:
        english = QT_TRANSLATE_NOOP("Storage", "Every Monday");
        break;
    case reminder::FirstOfMonth:
        english = QT_TRANSLATE_NOOP("Storage", "1st day of every month");
        break;
    }
    return english != nullptr ? QCoreApplication::translate("Storage", english) : QString();
}

std::int32_t newUniqueId() {
    // QRandomGenerator::global() is seeded from the system's entropy source, which serves the
    // purpose of a clock seed better.
    return static_cast<std::int32_t>(QRandomGenerator::global()->bounded(1000000000u)) + 100;
}

global::global(const Locations& locations, const Clock& clock)
    : m_locations(locations), m_clock(clock),
      m_logWriter(std::make_unique<CleaningLogWriter>(logLines, locations, m_logReadFailure)) {}

global::~global() = default;

DateTimeValue global::nextReminderDate() const {
    QDate d = m_clock.now().date().addDays(1);
    if (!d.isValid()) {
        return 0; // a clock without a date: no weekday or day of month would ever match
    }
    switch (opcionRecordatorio) {
    case reminder::EveryDay:
        return toDateTimeValue(d);
    case reminder::EveryMonday:
        while (d.dayOfWeek() != Qt::Monday) {
            d = d.addDays(1);
        }
        return toDateTimeValue(d);
    case reminder::FirstOfMonth:
        while (d.day() != 1) {
            d = d.addDays(1);
        }
        return toDateTimeValue(d);
    case reminder::Never:
        break;
    }
    return 0; // never, or a byte that names no option
}

rule& global::newRule() {
    rules.push_back(std::make_unique<rule>());
    return *rules.back();
}

void global::addIgnored(const QString& name) {
    ignoreList.append(name);
}

} // namespace moravel
