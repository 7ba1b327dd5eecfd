/*
 * Mixes a movie's sound between two times and writes it as a WAV file. The times are checked
 * before the movie is opened, and a sound track that cannot be played ends the command before any
 * mixing. wavFile() then builds the complete file in memory from the mixed samples, and only after
 * that is the output created, written and committed. Errors go to stderr through fail(), whose 1
 * is also the command's result.
 */
#include "AudioCommand.h"
#include "ProgramOpening.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/av/AudioMixer.h"
#include "platform/av/UnplayableTracks.h"
#include "platform/mov/ByteIO.h"
#include "platform/mov/FileIO.h"
#include "platform/mov/MovieFile.h"

namespace {

constexpr int kRate = 48000;
// Must agree with the stereo layout given to the mixer, as the WAV header is built from this
// number.
constexpr int kChannels = 2;

mov::Bytes wavFile(const std::vector<float>& samples) {
    const uint32_t dataBytes = uint32_t(samples.size() * sizeof(float));
    mov::ByteWriter w;
    // RIFF is little-endian; the writer is big-endian, so the numbers go in byte by byte.
    auto le32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w.u8(uint8_t(v >> (8 * i)));
    };
    auto le16 = [&](uint16_t v) {
        w.u8(uint8_t(v));
        w.u8(uint8_t(v >> 8));
    };
    w.text("RIFF");
    // The RIFF size leaves out its own eight bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    le32(36 + dataBytes);
    w.text("WAVEfmt ");
    le32(16);
    le16(3);  // IEEE float
    le16(kChannels);
    le32(kRate);
    le32(kRate * kChannels * 4);
    le16(kChannels * 4);
    le16(32);
    w.text("data");
    le32(dataBytes);
    for (float v : samples) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        le32(bits);
    }
    return w.take();
}

int fail(const std::string& message) {
    std::cerr << "movtool: " << message << "\n";
    return 1;
}

}  // namespace

int audioCommand(const std::string& file, const std::string& from, const std::string& to,
                 const std::string& out) {
    double start, end;
    try {
        start = std::stod(from);
        end = std::stod(to);
    } catch (const std::exception&) {
        return fail("FROM and TO are times in seconds");
    }
    // Written as a negation so that NaN, which stod accepts as a number, is refused as well.
    if (!(start >= 0 && end > start))
        return fail("FROM and TO are times in seconds, FROM before TO");

    mov::Movie movie;
    ProgramOpening opening;
    mov::Status s = opening.open(file, movie);
    if (!s)
        return fail(s.message);

    // A track that cannot be played would mix as silence; say so instead of writing that sound.
    if (auto unplayable = av::unplayableTracks(movie, mov::fourcc("soun")); !unplayable.empty()) {
        for (size_t i = 0; i + 1 < unplayable.size(); ++i)
            std::cerr << "movtool: " << unplayable[i] << "\n";
        // The loop prints all lines but the last, and fail() prints that one and supplies the
        // result.
        return fail(unplayable.back());
    }
    AVChannelLayout layout = AV_CHANNEL_LAYOUT_STEREO;
    av::AudioMixer mixer(movie, kRate, layout);
    for (const auto& line : mixer.skippedTracks())
        std::cerr << "movtool: " << line << "\n";
    const double scale = movie.header.timeScale;
    // The mixer takes movie time, not seconds: with a time scale of 600, 1.5 seconds become 900.
    std::vector<float> samples = mixer.mix(std::llround(start * scale), std::llround(end * scale));

    mov::Bytes bytes = wavFile(samples);
    mov::OutputFile output;
    s = output.create(out);
    // `s` keeps the first failure, so commit() is reached only when everything was written.
    if (s)
        s = output.write(bytes.data(), bytes.size());
    if (s)
        s = output.commit();
    return s ? 0 : fail(s.message);
}
