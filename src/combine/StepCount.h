#pragma once
// Step 1 of the assistant: how many movies to combine.

#include <QString>
#include <optional>

namespace combine {

inline constexpr int32_t kFewestMovies = 2;
inline constexpr int32_t kMostMovies = 10;

struct CountCheck {
    std::optional<int32_t> count;  // 2 to 10 when the text passes
    QString message;               // why it does not
};

// The typed count. A fraction is cut to its whole number; the range is tested on the number
// itself before it becomes an integer, so that a huge value cannot wrap into 2 to 10.
CountCheck CheckMovieCount(const QString& text);

}  // namespace combine
