// Offset editing paused for a scope comes back as it was, also when the scope throws.

#include <gtest/gtest.h>

#include <stdexcept>

#include "state/SyncreadyPause.h"

namespace {

TEST(SyncreadyPause, GivesTheEarlierValueBack) {
    for (bool earlier : {true, false}) {
        Globals::Syncready = earlier;
        try {
            movie::SyncreadyPause pause;
            EXPECT_FALSE(Globals::Syncready);
            throw std::runtime_error("a failed step");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(Globals::Syncready, earlier);
    }
    Globals::Syncready = false;
}

}  // namespace
