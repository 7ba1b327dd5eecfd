#include "platform/mov/Model.h"

namespace mov {

// The body starts with 6 reserved bytes, then the 16-bit data reference index.
constexpr size_t indexAt = 6;

uint16_t SampleDescription::dataReferenceIndex() const {
    if (body.size() < indexAt + 2)
        return 0;
    return uint16_t(body[indexAt] << 8 | body[indexAt + 1]);
}

void SampleDescription::setDataReferenceIndex(uint16_t index) {
    if (body.size() < indexAt + 2)
        body.resize(indexAt + 2, 0);
    body[indexAt] = uint8_t(index >> 8);
    body[indexAt + 1] = uint8_t(index);
}

}  // namespace mov
