/*
 * Changes a list of offsets in place, for a caller that writes the result back itself.
 */
#include "sync/OffsetShift.h"

#include <algorithm>

namespace tracksync {

void ShiftArmed(std::vector<int64_t>& offsets, const std::vector<bool>& armed, int64_t d) {
    for (size_t i = 0; i < offsets.size() && i < armed.size(); ++i) {
        if (!armed[i])
            continue;
        if (offsets[i] + d >= 0) {
            offsets[i] += d;
            continue;
        }
        // With offsets 10 and 50, the first armed and d = -30, the first stays at 10 and the
        // second goes to 80: still 30 further apart.
        for (size_t j = 0; j < offsets.size(); ++j)
            if (j != i)
                offsets[j] -= d;
    }
}

void RemoveLeadingGap(std::vector<int64_t>& offsets) {
    if (offsets.empty())
        return;
    const int64_t smallest = *std::min_element(offsets.begin(), offsets.end());
    if (smallest > 0)
        for (int64_t& o : offsets)
            o -= smallest;
}

}  // namespace tracksync
