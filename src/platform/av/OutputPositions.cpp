/*
 * Counts showing positions upward, resetting the count at a sync picture by how many later samples
 * came out since the previous one.
 */
#include "platform/av/OutputPositions.h"

#include <algorithm>

namespace av {

void OutputPositions::restart() {
    next_.reset();
    sawSync_ = false;
    sinceSync_.clear();
}

std::optional<uint32_t> OutputPositions::place(std::optional<uint32_t> sample, bool sync) {
    if (sample && sync) {
        // If sync sample 10 follows 11 and 12, two lead it, so it shows at 12.
        const auto leading =
            std::count_if(sinceSync_.begin(), sinceSync_.end(), [&](uint32_t s) { return s > *sample; });
        if (sawSync_ || *sample == 0)
            next_ = *sample + uint32_t(leading);
        sawSync_ = true;
        sinceSync_.clear();
    }
    if (sample)
        sinceSync_.push_back(*sample);
    if (!next_)
        return std::nullopt;
    return (*next_)++;
}

}  // namespace av
