/*
 * Caches one family per font name under a mutex held during the lookup too, so the lookup must not
 * call familyFor.
 */
#include "platform/av/FontFamilies.h"

namespace av {

FontFamilies::FontFamilies(Lookup lookup) : lookup_(std::move(lookup)) {}

QString FontFamilies::familyFor(const QString& name) {
    const std::lock_guard lock(mutex_);
    auto found = families_.constFind(name);
    if (found == families_.constEnd())
        found = families_.insert(name, lookup_(name));
    return *found;
}

}  // namespace av
