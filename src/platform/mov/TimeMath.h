#pragma once
// Exact time arithmetic: products of time values, rates and time scales need more than 64 bits.

#include <cstdint>

namespace mov {

// a * b / c rounded to the nearest whole number (halves up), with a 128-bit intermediate.
// Saturates at UINT64_MAX; c must not be 0.
uint64_t mulDivRound(uint64_t a, uint64_t b, uint64_t c);

// a * b / c rounded up; saturates like mulDivRound.
uint64_t mulDivCeil(uint64_t a, uint64_t b, uint64_t c);

// A time value converted from one time scale to another, rounded to the nearest unit.
inline uint64_t rescaleTime(uint64_t value, uint32_t from, uint32_t to) {
    return from == to ? value : mulDivRound(value, to, from);
}

// Media units consumed by `duration` movie units played at `rate` (16.16).
inline uint64_t mediaSpan(uint64_t duration, int32_t rate, uint32_t movieScale, uint32_t mediaScale) {
    return mulDivRound(duration, uint64_t(uint32_t(rate)) * mediaScale, uint64_t(movieScale) << 16);
}

}  // namespace mov
