// The MPEG-4 elementary stream descriptor of sound descriptions: its object type and the
// decoder-specific info, which many streams (MP3, for one) do without.

#include <gtest/gtest.h>

#include "platform/mov/SoundExtensions.h"

namespace mov {
namespace {

// An 'esds' payload whose decoder configuration names `objectType` and is followed by `after`.
Bytes esdsPayload(uint8_t objectType, const Bytes& after) {
    const Bytes decoderConfig = {4, 13, objectType, 0x15, 0, 0, 0, 0, 0, 0x7D, 0, 0, 0, 0x7D, 0};
    Bytes es = {0, 1, 0};  // ES_ID, no flags
    es.insert(es.end(), decoderConfig.begin(), decoderConfig.end());
    es.insert(es.end(), after.begin(), after.end());
    Bytes payload = {0, 0, 0, 0, 3, uint8_t(es.size())};
    payload.insert(payload.end(), es.begin(), es.end());
    return payload;
}

TEST(SoundExtensions, AnEsdsReadsWithOrWithoutDecoderSpecificInfo) {
    const struct {
        const char* name;
        uint8_t objectType;
        Bytes after;
        Bytes config;
    } cases[] = {
        {"aac with its configuration and sync layer", 0x40, {5, 2, 0x12, 0x10, 6, 1, 2}, {0x12, 0x10}},
        {"mp3 with a sync layer only", 0x6B, {6, 1, 2}, {}},
        {"mp3 ending with its decoder configuration", 0x6B, {}, {}},
    };
    for (const auto& c : cases) {
        const Bytes payload = esdsPayload(c.objectType, c.after);
        const std::optional<EsDescriptor> read = readEsds({fourcc("esds"), payload.data(), payload.size()});
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->objectType, c.objectType) << c.name;
        EXPECT_EQ(read->config, c.config) << c.name;
    }
}

}  // namespace
}  // namespace mov
