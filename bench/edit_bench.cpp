// Figures of the editing functions, each beside a peer on the same input:
//   - a frame-number text track of 180,000 samples built and saved, against writing the same
//     bytes with a plain file write;
//   - offset and scale edits of a two-hour movie, against one pass over its sample table (the
//     least that any per-sample work would cost).
// Usage: edit_bench SHORT_MOVIE WORK_FOLDER

#include <cstdio>
#include <filesystem>
#include <string>

#include "LongMovie.h"
#include "Timing.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TextMedia.h"
#include "platform/mov/TrackTime.h"

namespace {

// Six digits, written by hand: formatting is the caller's cost, not the builder's.
void frameNumber(uint32_t n, char (&text)[6]) {
    for (int i = 5; i >= 0; --i, n /= 10)
        text[i] = char('0' + n % 10);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: edit_bench SHORT_MOVIE WORK_FOLDER\n");
        return 2;
    }
    const std::string work = argv[2];
    std::filesystem::create_directories(work);

    // The text track: one sample per frame of a two-hour movie at 25 fps.
    const std::string textPath = work + "/text_FN.mov";
    mov::TextTrackSettings settings;
    settings.description.fontName = "Helvetica";
    settings.description.fontSize = 24;
    settings.description.textBox = {0, 0, 31, 108};
    settings.trackWidth = 720;
    settings.trackHeight = 576;
    settings.mediaTimeScale = 25000;
    const double text = best(
        9,
        [&] {
            mov::TextTrackBuilder builder(settings);
            builder.reserve(180000, 6);
            char digits[6];
            for (uint32_t n = 0; n < 180000; ++n) {
                frameNumber(n, digits);
                builder.addSample({digits, 6}, 1000);
            }
            mov::Movie written;
            if (mov::Status s = builder.save(textPath, written); !s)
                std::fprintf(stderr, "%s\n", s.message.c_str());
        },
        [&] { std::filesystem::remove(textPath); });  // the text file is always a new file
    const auto bytes = std::filesystem::file_size(textPath);
    const double plain = plainWrite(work + "/plain.bin", bytes, 9);
    std::printf("text track: 180000 samples, %llu bytes (goal < 1000 ms and ratio <= 3)\n",
                (unsigned long long)bytes);
    row("text track built and saved", text, "plain write of the bytes", plain);

    // Edits of a two-hour movie.
    const std::optional<TwoHourMovie> two = twoHourMovie(argv[1]);
    if (!two)
        return 1;
    const mov::Movie& movie = two->movie;
    std::printf("two-hour movie: %llu samples, %.0f s (goal < 1 ms an edit)\n", (unsigned long long)two->samples,
                double(movie.header.duration) / movie.header.timeScale);
    mov::Movie edited = movie;
    uint64_t sink = 0;
    const double pass = sampleSizePass(movie, sink);
    const int64_t length = int64_t(edited.tracks[0].header.duration);
    const double offset =
        best(20, [&] { mov::setTrackOffset(edited, edited.tracks[0], sink % 2 ? 600 : 1200); });
    row("offset edit", offset, "one pass over sample sizes", pass);
    const double scale = best(20, [&] {
        mov::Track& t = edited.tracks[0];
        const int64_t start = int64_t(mov::trackOffset(edited, t));
        mov::scaleTrackSegment(edited, t, start, int64_t(t.header.duration) - start, length + 24);
    });
    row("scale edit", scale, "one pass over sample sizes", pass);
    const double remove = best(20, [&] { mov::deleteTrackSegment(edited, edited.tracks[0], 600, 600); });
    row("delete segment", remove, "one pass over sample sizes", pass);
    std::filesystem::remove(textPath);
    return sink == 42 ? 1 : 0;
}
