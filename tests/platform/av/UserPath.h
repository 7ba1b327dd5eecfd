#pragma once
// What a user does with a movie just opened, in a few steps: its picture at the start, middle and
// end, at its own size and at half of it, half a second of its sound, stepping frames both ways,
// and saving it self-contained and as a reference movie. The fuzzer of a whole open and the damaged-movie
// tests take this path.

#include <filesystem>
#include <optional>

#include "platform/av/AudioMixer.h"
#include "platform/av/FrameServices.h"
#include "platform/av/TrackPicture.h"
#include "platform/mov/MovieFile.h"

namespace avtest {

struct SavedCopies {
    mov::Status selfContained, reference;
};

inline void drawAndStep(const mov::Movie& movie) {
    av::MoviePicture::Settings oneThread;  // the same decodes every run, and no threads to start
    oneThread.threads = 1;
    av::FrameServices frames(movie, oneThread);
    const int64_t duration = int64_t(std::min<uint64_t>(movie.header.duration, INT64_MAX));
    // At the size the movie gives, as a window at its natural size shows it, and at half that.
    const QSize natural = av::naturalSize(movie);
    for (const QSize size : {natural, natural / 2})
        for (int64_t t : {int64_t(0), duration / 2, duration - 1})
            frames.pictureAtTime(t, size);
    std::optional<int64_t> t = 0;
    for (int i = 0; i < 4 && t; ++i)
        t = frames.nextInterestingTime(*t);
    t = duration;
    for (int i = 0; i < 4 && t; ++i)
        t = frames.previousInterestingTime(*t);
}

inline void mixHalfASecond(const mov::Movie& movie) {
    const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    av::AudioMixer mixer(movie, 8000, stereo);
    mixer.mix(0, movie.header.timeScale / 2);
}

// The copies are written into `folder`/copies, which is removed afterwards.
inline SavedCopies saveCopies(const mov::Movie& movie, const std::filesystem::path& folder) {
    const std::filesystem::path copies = folder / "copies";
    std::filesystem::create_directories(copies);
    SavedCopies saved{mov::saveSelfContainedMovie(movie, (copies / "self-contained.mov").string()),
                      mov::saveReferenceMovie(movie, (copies / "reference.mov").string())};
    std::filesystem::remove_all(copies);
    return saved;
}

inline SavedCopies useAsAUserWould(const mov::Movie& movie, const std::filesystem::path& folder) {
    drawAndStep(movie);
    mixHalfASecond(movie);
    return saveCopies(movie, folder);
}

}  // namespace avtest
