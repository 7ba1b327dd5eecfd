#pragma once
// The atoms that follow a sound description's fixed part ('esds', 'alac', 'enda', ...), which
// QuickTime may also keep inside a 'wave' atom, and the MPEG-4 elementary stream descriptor
// (which MPEG-4 video descriptions carry too).

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/mov/Model.h"

namespace mov {

// The fixed part of a sound description after size and format, by version; 0 for an unknown one.
size_t soundFixedPartSize(uint16_t version);

struct ExtensionAtom {
    FourCC type = 0;
    const uint8_t* payload = nullptr;
    size_t size = 0;  // of the payload
};

// The first atom of `type` among the atoms in [data, data+size), looking inside 'wave' too.
std::optional<ExtensionAtom> findSoundExtension(const uint8_t* data, size_t size, FourCC type);

struct EsDescriptor {
    uint8_t objectType = 0x40;  // MPEG-4 audio when the descriptor names none
    Bytes config;               // the decoder-specific info; empty when there is none
};

// An 'esds' payload; nullopt when it is damaged.
std::optional<EsDescriptor> readEsds(const ExtensionAtom& esds);

}  // namespace mov
