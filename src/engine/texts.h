#pragma once

#include <QString>

namespace moravel::texts {

// What the rule engine tells the user: the descriptions of rules and conditions and the mask
// error. Each text is defined here once.

inline QString invalidMask(const QString& mask, int position) {
    // One arg() call, so that a "%2" inside the mask stays as it is.
    return QStringLiteral("'%1' is an invalid mask at (%2)").arg(mask, QString::number(position));
}
// Follows invalidMask when the mask has more stars than it may.
inline QString tooManyStars(int limit) {
    return QStringLiteral(": a mask may hold at most %1 stars").arg(limit);
}
inline QString allItems() {
    return QStringLiteral("All items");
}
inline QString conditionJoin() {
    return QStringLiteral(" and ");
}
inline QString nameLike(const QString& mask) {
    return QStringLiteral("name like ") + mask;
}
// The number is given as text: a hand-edited file's value that is no number is shown as it is.
inline QString sizeAbove(const QString& megabytes) {
    return QStringLiteral("size>") + megabytes + QStringLiteral(" MB");
}
inline QString lastChangeBefore(const QString& days) {
    return QStringLiteral("last change before ") + days + QStringLiteral(" days ago");
}
inline QString lastAccessBefore(const QString& days) {
    return QStringLiteral("last access before ") + days + QStringLiteral(" days ago");
}
// Follows the description of a condition whose number could not be read.
inline QString neverHolds(qint32 largest) {
    return QStringLiteral(" (not a whole number from 0 to %1: holds for no item)").arg(largest);
}
inline QString isFolder() {
    return QStringLiteral("is folder");
}

} // namespace moravel::texts
