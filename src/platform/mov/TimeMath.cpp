/*
 * Computes a * b / c through a 128-bit numerator made of two 64-bit halves, with a bias added
 * before the truncating division to select the rounding.
 */
#include "platform/mov/TimeMath.h"

namespace mov {

namespace {

struct U128 {
    uint64_t hi = 0, lo = 0;
};

U128 multiply(uint64_t a, uint64_t b) {
    const uint64_t aLo = a & 0xFFFFFFFF, aHi = a >> 32, bLo = b & 0xFFFFFFFF, bHi = b >> 32;
    const uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    // Sums three values below 2^32, so it cannot overflow; its upper half is the carry into hi.
    const uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFF) + (hl & 0xFFFFFFFF);
    return {hh + (lh >> 32) + (hl >> 32) + (middle >> 32), (middle << 32) | (ll & 0xFFFFFFFF)};
}

U128 add(U128 x, uint64_t y) {
    const uint64_t lo = x.lo + y;
    return {x.hi + (lo < x.lo ? 1 : 0), lo};
}

// (a * b + bias) / c, truncated.
uint64_t mulAddDiv(uint64_t a, uint64_t b, uint64_t bias, uint64_t c) {
    const U128 n = add(multiply(a, b), bias);
    // This also establishes remainder < c, which the loop needs to yield one quotient bit per
    // step.
    if (n.hi >= c)
        return UINT64_MAX;  // the quotient does not fit
    // Long division of the 128-bit numerator by c, one bit at a time.
    uint64_t remainder = n.hi, quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((n.lo >> bit) & 1);
        quotient <<= 1;
        // A bit shifted out means the true remainder exceeds 64 bits and so c; the wrapped
        // subtraction still gives the right result.
        if (carry || remainder >= c) {
            remainder -= c;
            quotient |= 1;
        }
    }
    return quotient;
}

}  // namespace

uint64_t mulDivRound(uint64_t a, uint64_t b, uint64_t c) {
    return mulAddDiv(a, b, c / 2, c);
}

uint64_t mulDivCeil(uint64_t a, uint64_t b, uint64_t c) {
    return mulAddDiv(a, b, c - 1, c);
}

}  // namespace mov
