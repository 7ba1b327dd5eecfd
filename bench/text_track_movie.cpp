// Writes a movie with the inserter's timecode track over it, built as Insert builds it with the
// inserter's first settings (Monaco 24, white on black, 25 fps, in the top-left corner), and
// saved self-contained so that any player reads the same file.
// Usage: text_track_movie MOVIE OUT WORK_FOLDER

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <string>

#include "TimecodeSettings.h"
#include "inserter/TextTrackWriter.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: text_track_movie MOVIE OUT WORK_FOLDER\n");
        return 2;
    }
    QGuiApplication app(argc, argv);  // the box is measured in the font
    mov::Movie movie;
    if (mov::Status st = mov::openMovieFile(argv[1], movie); !st) {
        std::fprintf(stderr, "%s\n", st.message.c_str());
        return 1;
    }
    const inserter::Settings s = benchTimecodeSettings(10);
    const mov::PixelSize base = mov::baseMovieSize(movie);
    const inserter::TrackBoxes boxes = inserter::TextTrackBoxes(
        {0, 0}, inserter::BoxSize(s.ModeNr, s.FontSize, 0), {base.width, base.height}, nullptr);
    const inserter::TrackRequest request{inserter::Purpose::Create, mov::movieDurationSeconds(movie), 0};
    std::filesystem::create_directories(argv[3]);
    const std::string trackPath = std::string(argv[3]) + "/text_track.mov";
    mov::Movie built, text;
    size_t added = 0;
    mov::Status st = inserter::WriteTextTrack(s, boxes, request, trackPath, built);
    if (st)
        st = mov::openMovieFile(trackPath, text);
    if (st)
        st = mov::addEmptyTrackToMovie(text.tracks[0], movie, added);
    if (st)
        st = mov::insertTrackSegment(text, text.tracks[0], 0, int64_t(text.tracks[0].header.duration), movie,
                                     movie.tracks[added - 1], 0);
    if (st)
        st = mov::saveSelfContainedMovie(movie, argv[2]);
    if (!st) {
        std::fprintf(stderr, "%s\n", st.message.c_str());
        return 1;
    }
    return 0;
}
