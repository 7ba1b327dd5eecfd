// The cost of a text track over a 1080p movie: process CPU time of drawing every frame of the
// first N seconds without the track, then with a full-size, clipped, blended timecode track
// over the picture (as the inserter makes for a cropped movie), and their ratio; then the same
// with the track's background keyed out.
//   text_track_bench MOVIE SECONDS WORK_FOLDER

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

#include "platform/av/MoviePicture.h"
#include "platform/mov/ClipMask.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TextMedia.h"

namespace {

constexpr int kFps = 25;

// A timecode text track of the movie's size, one sample a frame, hidden 8 pixels at each edge,
// drawn in `mode`.
bool addTextTrack(mov::Movie& movie, int width, int height, int frames, uint16_t mode, const std::string& file) {
    mov::TextTrackSettings s;
    s.trackWidth = width;
    s.trackHeight = height;
    s.movieTimeScale = movie.header.timeScale;
    s.mediaTimeScale = 600;
    s.graphicsMode = mode;
    s.graphicsColor = mode == mov::graphicsBlend ? mov::RGBColor{0xFFFF, 0xFFFF, 0xFFFF} : mov::RGBColor{0, 0, 0};
    s.description.displayFlags = mov::dfClipToTextBox;
    s.description.textBox = {int16_t(height - 80), int16_t(width / 2 - 200), int16_t(height - 20),
                             int16_t(width / 2 + 200)};
    s.description.fontName = "DejaVu Sans Mono";
    s.description.fontSize = 48;
    s.description.foreground = {0xFFFF, 0xFFFF, 0xFFFF};
    s.description.background = {0, 0, 0};
    s.description.justification = mov::justifyCentre;
    mov::TextTrackBuilder builder(s);
    for (int n = 0; n < frames; ++n) {
        char text[32];
        std::snprintf(text, sizeof text, "00:00:%02d:%02d", n / kFps, n % kFps);
        builder.addSample(text, 600 / kFps);
    }
    mov::Movie text;
    size_t added = 0;
    if (!builder.save(file, text) || !mov::openMovieFile(file, text) ||
        !mov::addEmptyTrackToMovie(text.tracks[0], movie, added) ||
        !mov::insertTrackSegment(text, text.tracks[0], 0, int64_t(text.tracks[0].header.duration), movie,
                                 movie.tracks[added - 1], 0))
        return false;
    mov::Bitmap mask(width, height);
    for (int y = 8; y < height - 8; ++y)
        for (int x = 8; x < width - 8; ++x)
            mask.set(x, y, true);
    return bool(mov::setTrackClipMask(movie.tracks[added - 1], mask));
}

// CPU seconds of the whole process (decoder threads included) to draw `frames` frames.
double drawingTime(const mov::Movie& movie, int frames) {
    av::MoviePicture picture;
    const std::clock_t start = std::clock();
    for (int n = 0; n < frames; ++n)
        if (!picture.render(movie, (n + 0.5) * movie.header.timeScale / kFps))
            std::fprintf(stderr, "no picture of frame %d\n", n);
    return double(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: text_track_bench MOVIE SECONDS WORK_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    mov::Movie movie;
    if (mov::Status s = mov::openMovieFile(argv[1], movie); !s) {
        std::fprintf(stderr, "%s\n", s.message.c_str());
        return 1;
    }
    const int frames = std::atoi(argv[2]) * kFps;
    const int width = int(movie.tracks[0].header.width >> 16), height = int(movie.tracks[0].header.height >> 16);
    for (auto [mode, name] : {std::pair{mov::graphicsBlend, "blended"}, std::pair{mov::graphicsTransparent, "keyed"}}) {
        mov::Movie withText = movie;
        if (!addTextTrack(withText, width, height, frames, mode, std::string(argv[3]) + "/timecode.mov")) {
            std::fprintf(stderr, "the text track could not be added\n");
            return 1;
        }
        // Interleaved, best of three each: the machine may be shared.
        double plain = 1e9, text = 1e9;
        for (int round = 0; round < 3; ++round) {
            plain = std::min(plain, drawingTime(movie, frames));
            text = std::min(text, drawingTime(withText, frames));
        }
        std::printf("%d frames: CPU %.2f s with a clipped %s text track, %.2f s without, ratio %.2f (near 1 wanted)\n",
                    frames, text, name, plain, text / plain);
    }
    return 0;
}
