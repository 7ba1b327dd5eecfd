// The inserter's timecode track over a two-hour movie: the samples built and the file written
// (one sample per frame, 25 fps, from 01:00:00:00), then added to the movie by reference,
// against a plain write of the same bytes.
// Usage: inserter_bench SHORT_MOVIE WORK_FOLDER

#include <cstdio>
#include <filesystem>
#include <string>

#include "LongMovie.h"
#include "Timing.h"
#include "TimecodeSettings.h"
#include "inserter/TextTrackWriter.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackTime.h"

// Times two things over the same long movie: writing the timecode track file alone, then writing
// it, reopening it and inserting it into a copy of the movie. Both are set beside a plain write of
// as many bytes as the track file holds.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: inserter_bench SHORT_MOVIE WORK_FOLDER\n");
        return 2;
    }
    const std::string work = argv[2];
    std::filesystem::create_directories(work);
    const std::optional<TwoHourMovie> two = twoHourMovie(argv[1]);
    // twoHourMovie has already printed why the file did not open.
    if (!two)
        return 1;
    const mov::Movie& movie = two->movie;
    // This local hides the timing function of the same name within main; the timing here goes
    // through best.
    const double seconds = mov::movieDurationSeconds(movie);

    const inserter::Settings s = benchTimecodeSettings(1);
    const inserter::TrackBoxes boxes =
        inserter::TextTrackBoxes({0, 0}, inserter::BoxSize(s.ModeNr, 24, 0), {160, 120}, nullptr);
    const inserter::TrackRequest request{inserter::Purpose::Create, seconds, 0};
    const std::string path = work + "/long_TC.mov";
    const auto removeTrackFile = [&] { std::filesystem::remove(path); };  // the track file is always new
    const double written = best(
        5,
        [&] {
            mov::Movie built;
            // A failed write is reported, but the run is still timed.
            if (mov::Status st = inserter::WriteTextTrack(s, boxes, request, path, built); !st)
                std::fprintf(stderr, "%s\n", st.message.c_str());
        },
        removeTrackFile);
    const double inserted = best(
        5,
        [&] {
            mov::Movie built, text;
            inserter::WriteTextTrack(s, boxes, request, path, built);
            // A fresh copy for each run, so that tracks do not pile up from one run to the next.
            // The copying is inside the timed work and counts in the figure.
            mov::Movie edited = movie;
            size_t added = 0;
            mov::openMovieFile(path, text);
            mov::addEmptyTrackToMovie(text.tracks[0], edited, added);
            // The whole text track goes in, from 0 to its full duration. The new track is found at
            // added - 1, as added counts from one.
            mov::insertTrackSegment(text, text.tracks[0], 0, int64_t(text.tracks[0].header.duration), edited,
                                    edited.tracks[added - 1], 0);
        },
        removeTrackFile);
    // Removal comes before each run, not after, so the file of the last run is still here to be
    // measured.
    const auto bytes = std::filesystem::file_size(path);
    const double plain = plainWrite(work + "/plain.bin", bytes, 5);
    std::printf("timecode track of a %.0f s movie: %llu bytes (goal < 1000 ms and ratio <= 3)\n", seconds,
                (unsigned long long)bytes);
    row("timecode track built and written", written, "plain write of the bytes", plain);
    // This figure includes writing the file again, so what opening and inserting add is roughly
    // its difference from the row above.
    row("the same, then added to the movie", inserted, "plain write of the bytes", plain);
    std::filesystem::remove(path);
    return 0;
}
