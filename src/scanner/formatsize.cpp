/*
 * Turns a byte count into a kilobyte, megabyte or gigabyte text, dividing by 1024 and rounding up
 * at each step, so zero and negative sizes read as 0 kilobytes.
 */
#include "scanner/formatsize.h"

#include "scanner/listtexts.h"

namespace moravel {

namespace {
std::int64_t divideRoundingUp(std::int64_t value, std::int64_t divisor) {
    // Written so that the largest sizes cannot overflow.
    return value / divisor + (value % divisor != 0 ? 1 : 0);
}
} // namespace

QString formatSize(std::int64_t size) {
    if (size <= 0) {
        return listtexts::kilobytes(0);
    }
    std::int64_t n = divideRoundingUp(size, 1024);
    if (n <= 1024) {
        return listtexts::kilobytes(n);
    }
    // A count of 1,048,577 bytes is 1025 kilobytes after rounding up, which is over 1024, so it
    // becomes 2 megabytes.
    n = divideRoundingUp(n, 1024);
    if (n <= 1024) {
        return listtexts::megabytes(n);
    }
    return listtexts::gigabytes(divideRoundingUp(n, 1024));
}

} // namespace moravel
