#pragma once

#include <QtGlobal>

#include <cstdint>
#include <cstring>

namespace moravel {

// Where two runs of `count` UTF-16 units first differ at or after `from`; `count` when they do
// not. Four units are compared at once: the texts compared (names sorted side by side, the
// date texts of a log) mostly agree over long stretches.
inline qsizetype firstDifference(const char16_t* a, const char16_t* b, qsizetype from,
                                 qsizetype count) {
    qsizetype i = from;
    for (; i + 4 <= count; i += 4) {
        std::uint64_t left = 0;
        std::uint64_t right = 0;
        std::memcpy(&left, a + i, sizeof left);
        std::memcpy(&right, b + i, sizeof right);
        if (left != right) {
            break;
        }
    }
    while (i < count && a[i] == b[i]) {
        ++i;
    }
    return i;
}

} // namespace moravel
