#pragma once
// Readable bounds in test failures.

#include <ostream>

#include "movie/MovieLayout.h"

namespace movie {

inline void PrintTo(const Bounds& b, std::ostream* os) {
    *os << "{left " << b.left << ", top " << b.top << ", " << b.width << " x " << b.height << "}";
}

}  // namespace movie
