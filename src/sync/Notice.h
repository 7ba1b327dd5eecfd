#pragma once
// A line for the notice overlay, as the sync keys and readouts hand it to the movie window.

#include <QString>

namespace tracksync {

// The overlay's types used here, each shown 2.5 seconds.
namespace NoticeType {
constexpr int Choice = 2;  // a chosen track or step width
constexpr int Offsets = 3;
constexpr int Durations = 4;
}  // namespace NoticeType

struct Notice {
    QString caption;
    QString value;
    int type = NoticeType::Choice;
    bool operator==(const Notice&) const = default;
};

}  // namespace tracksync
