/*
 * Clamps three integer preferences each time they are read and leaves the store unchanged, so a
 * stored ShuttleSpeed of 50 is used as 9. A failed GetPref converts to 0 and thus gives the lower
 * bound.
 */
#include "prefs/PrefRanges.h"

#include <algorithm>

#include "prefs/KvlPrefsManager.h"

namespace prefs {

int32_t ShuttleSpeedInUse() {
    return std::clamp(KvlPrefsManager::GetPref(QStringLiteral("ShuttleSpeed")).toInt32(), 2, 9);
}

int32_t ZeroKeySecondsInUse() {
    return std::clamp(KvlPrefsManager::GetPref(QStringLiteral("FullScreenZeroKeySeconds")).toInt32(), 1,
                      kZeroKeySecondsMax);
}

int32_t OverlayOpaquenessInUse() {
    return std::clamp(
        KvlPrefsManager::GetPref(QStringLiteral("FullScreenOffsetDurationDisplaysOpaqueness")).toInt32(), 0, 100);
}

}  // namespace prefs
