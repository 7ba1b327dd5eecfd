// The inserter's timecode track over a two-hour movie: the samples built and the file written
// (one sample per frame, 25 fps, from 01:00:00:00), then added to the movie by reference,
// against a plain write of the same bytes.
// Usage: inserter_bench SHORT_MOVIE WORK_FOLDER

#include <cstdio>
#include <filesystem>
#include <string>

#include "LongMovie.h"
#include "Timing.h"
#include "inserter/TextTrackWriter.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackTime.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: inserter_bench SHORT_MOVIE WORK_FOLDER\n");
        return 2;
    }
    const std::string work = argv[2];
    std::filesystem::create_directories(work);
    mov::Movie source;
    if (mov::Status s = mov::openMovieFile(argv[1], source); !s)
        return std::fprintf(stderr, "%s\n", s.message.c_str()), 1;
    const double shortSeconds = double(source.header.duration) / source.header.timeScale;
    const mov::Movie movie = repeatedMovie(source, uint32_t(7200 / shortSeconds + 0.5));
    const double seconds = mov::movieDurationSeconds(movie);

    inserter::Settings s;
    s.ModeNr = inserter::Mode::TC;
    s.TC = {1, 0, 0, 0};
    s.FrameRateTC = QStringLiteral("25");
    s.StartTC = QStringLiteral("Start");
    s.Font = QStringLiteral("Monaco");
    s.FontSize = 24;
    s.FontColor = {fw::Color::RGB(255, 255, 255), fw::Color::RGB(0, 0, 0)};
    const inserter::TrackBoxes boxes =
        inserter::TextTrackBoxes({0, 0}, inserter::BoxSize(s.ModeNr, 24, 0), {160, 120}, nullptr, false);
    const std::string path = work + "/long_TC.mov";
    size_t added = 0;
    const double insert = fastest(
        5,
        [&] {
            mov::Movie written;
            if (mov::Status st = inserter::WriteTextTrack(s, boxes, {inserter::Purpose::Create, seconds, 0},
                                                          path, written);
                !st)
                std::fprintf(stderr, "%s\n", st.message.c_str());
            mov::Movie edited = movie;
            mov::Movie text;
            mov::openMovieFile(path, text);
            mov::addEmptyTrackToMovie(text.tracks[0], edited, added);
            mov::insertTrackSegment(text, text.tracks[0], 0, int64_t(text.tracks[0].header.duration), edited,
                                    edited.tracks[added - 1], 0);
        },
        [&] { std::filesystem::remove(path); });
    const double write = fastest(
        5,
        [&] {
            mov::Movie written;
            inserter::WriteTextTrack(s, boxes, {inserter::Purpose::Create, seconds, 0}, path, written);
        },
        [&] { std::filesystem::remove(path); });
    const auto bytes = std::filesystem::file_size(path);
    const double plain = plainWrite(work + "/plain.bin", bytes, 5);
    std::printf("timecode track of a %.0f s movie: %llu bytes (goal < 1000 ms and ratio <= 3)\n", seconds,
                (unsigned long long)bytes);
    std::printf("%-34s %10.1f ms | %-26s %10.1f ms | ratio %7.2f\n", "timecode track built, written, added",
                insert * 1000, "plain write of the bytes", plain * 1000, insert / plain);
    std::printf("%-34s %10.1f ms | %-26s %10.1f ms | ratio %7.2f\n", "timecode track built and written",
                write * 1000, "plain write of the bytes", plain * 1000, write / plain);
    std::filesystem::remove(path);
    return 0;
}
