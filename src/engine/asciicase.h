#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <cstring>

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
    for (qsizetype i = 0; i < common;) {
        // Names sorted side by side mostly share a long beginning ("Screenshot from 2026-"):
        // units that are the same are passed over four at a time, and only units that differ
        // are folded.
        if (i + 4 <= common) {
            std::uint64_t leftUnits = 0;
            std::uint64_t rightUnits = 0;
            std::memcpy(&leftUnits, left + i, sizeof leftUnits);
            std::memcpy(&rightUnits, right + i, sizeof rightUnits);
            if (leftUnits == rightUnits) {
                i += 4;
                continue;
            }
        }
        if (left[i] != right[i]) {
            const int difference =
                static_cast<int>(foldAscii(left[i])) - static_cast<int>(foldAscii(right[i]));
            if (difference != 0) {
                return difference;
            }
        }
        ++i;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace moravel
