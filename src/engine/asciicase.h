#pragma once

#include "engine/codeunits.h"

#include <QString>
#include <QStringView>

#include <algorithm>

namespace moravel {

// Names are compared with only the letters a to z folded to A to Z; every other character,
// accented letters included, stays as it is.
constexpr char32_t foldAscii(char32_t c) {
    return (c >= u'a' && c <= u'z') ? c - (u'a' - u'A') : c;
}

// The text with the letters a to z in upper case.
inline QString upperAscii(QString text) {
    for (QChar& c : text) {
        c = QChar(static_cast<char16_t>(foldAscii(c.unicode())));
    }
    return text;
}

// Compares two texts character by character, the letters a to z counting as A to Z and every
// other character by its code; a text that begins another comes first. Negative, 0, positive.
// Every list of names sorts with it.
inline int compareIgnoringAsciiCase(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    const char16_t* const left = a.utf16();
    const char16_t* const right = b.utf16();
    // Only units that differ are folded: names sorted side by side mostly share a long
    // beginning ("Screenshot from 2026-").
    for (qsizetype i = firstDifference(left, right, 0, common); i < common;
         i = firstDifference(left, right, i + 1, common)) {
        const int difference =
            static_cast<int>(foldAscii(left[i])) - static_cast<int>(foldAscii(right[i]));
        if (difference != 0) {
            return difference;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace moravel
