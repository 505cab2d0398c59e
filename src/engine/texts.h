#pragma once

#include <QCoreApplication>
#include <QString>

namespace moravel::texts {

// What the rule engine tells the user: the descriptions of rules and conditions and the mask
// error. Each text is defined here once.

inline QString invalidMask(const QString& mask, int position) {
    // One arg() call, so that a "%2" inside the mask stays as it is.
    //: %1 is the mask as the user typed it, %2 the position of the fault in it.
    return QCoreApplication::translate("Engine", "'%1' is an invalid mask at (%2)")
        .arg(mask, QString::number(position));
}
// Follows invalidMask when the mask has more stars than it may.
inline QString tooManyStars(int limit) {
    //: Follows "'%1' is an invalid mask at (%2)" directly.
    return QCoreApplication::translate("Engine", ": a mask may hold at most %1 stars").arg(limit);
}
inline QString allItems() {
    return QCoreApplication::translate("Engine", "All items");
}
inline QString conditionJoin() {
    //: Joins the conditions of one rule, as in "name like *.txt and is folder".
    return QCoreApplication::translate("Engine", " and ");
}
inline QString nameLike(const QString& mask) {
    //: A rule's condition; %1 is a file name mask such as "*.txt".
    return QCoreApplication::translate("Engine", "name like %1").arg(mask);
}
// The number is given as text: a hand-edited file's value that is no number is shown as it is.
inline QString sizeAbove(const QString& megabytes) {
    //: A rule's condition; %1 is a number of megabytes.
    return QCoreApplication::translate("Engine", "size>%1 MB").arg(megabytes);
}
inline QString lastChangeBefore(const QString& days) {
    //: A rule's condition; %1 is a number of days.
    return QCoreApplication::translate("Engine", "last change before %1 days ago").arg(days);
}
inline QString lastAccessBefore(const QString& days) {
    //: A rule's condition; %1 is a number of days.
    return QCoreApplication::translate("Engine", "last access before %1 days ago").arg(days);
}
// Follows the description of a condition whose number could not be read.
inline QString neverHolds(qint32 largest) {
    return QCoreApplication::translate("Engine",
                                       " (not a whole number from 0 to %1: holds for no item)")
        .arg(largest);
}
inline QString isFolder() {
    //: A rule's condition: the item is a folder.
    return QCoreApplication::translate("Engine", "is folder");
}

} // namespace moravel::texts
