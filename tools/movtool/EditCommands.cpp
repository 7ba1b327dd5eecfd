/*
 * Two shell commands: one edits a movie in memory and saves it, the other prints the timecode at a
 * given time. runEdit opens IN, hands each option and its argument to apply in command-line order,
 * and saves to OUT once after the last, so a failed operation leaves OUT unwritten. apply gives
 * the options that add or delete a track their whole argument and splits the others into a track
 * and its values. The helpers report through Status, which fail turns into exit code 1, while 2
 * stands for arguments the command cannot use.
 */
#include "EditCommands.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mov/ClipMask.h"
#include "platform/mov/EditList.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieTracks.h"
#include "platform/mov/TextMedia.h"
#include "platform/mov/Timecode.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"

namespace {

using namespace mov;

int fail(const Status& s) {
    std::cerr << "movtool: " << s.message << " (" << s.code << ")\n";
    return 1;
}

Status bad(const std::string& what) {
    return Status::error(paramErr, "cannot read \"" + what + "\"");
}

// Splits at commas and returns an empty list as soon as one part is blank or has text after its
// number: "0,600,1200" gives three values, "0,,5" and "12px" give none. apply tests the count, so
// an unreadable value is refused there in the same way as a wrong number of values.
std::vector<double> numbers(const std::string& text) {
    std::vector<double> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        char* end = nullptr;
        out.push_back(std::strtod(part.c_str(), &end));
        if (part.empty() || *end)
            return {};
    }
    return out;
}

// "T=VALUES": the track (1-based) and the rest.
Status trackAndValue(Movie& movie, const std::string& arg, Track*& track, std::string& value) {
    const size_t eq = arg.find('=');
    if (eq == std::string::npos)
        return bad(arg);
    // T is looked up in the movie as the earlier operations left it, so a number given after
    // --delete-track counts the tracks that remain.
    track = trackAt(movie, size_t(std::atoi(arg.substr(0, eq).c_str())));
    if (!track)
        return Status::error(invalidTrack, "no track " + arg.substr(0, eq));
    value = arg.substr(eq + 1);
    return Status::success();
}

// Rounds to the nearest 16.16 fixed-point value, so 1.5 becomes 98304.
int32_t fixed(double v) {
    return int32_t(std::lround(v * 65536));
}

std::string frameNumber(long n) {
    char text[24];
    std::snprintf(text, sizeof text, "%06ld", n);
    return text;
}

// A frame-number text track over the movie's length, written to `path` and added by reference.
Status addTextTrack(Movie& movie, const std::string& arg) {
    // The last comma separates the rate, so the path may itself contain commas. Without a comma
    // the rate is 0 and is refused below.
    const size_t comma = arg.rfind(',');
    const double fps = comma == std::string::npos ? 0 : std::atof(arg.c_str() + comma + 1);
    if (fps <= 0)
        return bad(arg);
    const std::string path = arg.substr(0, comma);
    TextTrackSettings s;
    s.description.displayFlags = dfClipToTextBox;
    s.description.justification = justifyCentre;
    s.description.background = {0, 0, 0};
    s.description.foreground = {0xFFFF, 0xFFFF, 0xFFFF};
    s.description.fontName = "Helvetica";
    s.description.fontSize = 24;
    s.description.textBox = {0, 0, 31, 108};
    const PixelSize base = baseMovieSize(movie);
    // The track is at least as large as the 108 by 31 text box, so the numbers also fit in a
    // smaller movie.
    s.trackWidth = std::max(base.width, 108);
    s.trackHeight = std::max(base.height, 31);
    // Each sample lasts 1000 units, so a scale of fps times 1000 makes it one frame long: 29.97
    // fps gives a scale of 29970.
    s.mediaTimeScale = uint32_t(std::lround(fps * 1000));
    TextTrackBuilder builder(s);
    // The loop includes the last number: 10 s at 25 fps gives last = 250 and thus 251 samples,
    // 000000 to 000250.
    const long last = std::lround(fps * movieDurationSeconds(movie));
    for (long n = 0; n <= last; ++n)
        builder.addSample(frameNumber(n), 1000);
    Movie text;
    if (Status st = builder.save(path, text); !st)
        return st;
    if (Status st = openMovieFile(path, text); !st)
        return st;
    size_t added = 0;
    if (Status st = addEmptyTrackToMovie(text.tracks[0], movie, added); !st)
        return st;
    // The new track is still empty here, and this fills it from time 0. The index in added counts
    // from 1, hence the minus one.
    return insertTrackSegment(text, text.tracks[0], 0, int64_t(text.tracks[0].header.duration), movie,
                              movie.tracks[added - 1], 0);
}

Status addTrack(Movie& movie, const std::string& arg) {
    // Searching from the end keeps colons inside the source path intact.
    const size_t colon = arg.rfind(':');
    if (colon == std::string::npos)
        return bad(arg);
    Movie src;
    if (Status st = openMovieFile(arg.substr(0, colon), src); !st)
        return st;
    // The pointer leads into src, so src has to stay alive until the segment is inserted.
    const Track* t = trackAt(src, size_t(std::atoi(arg.c_str() + colon + 1)));
    if (!t)
        return Status::error(invalidTrack,
                             "no track " + arg.substr(colon + 1) + " in " + arg.substr(0, colon));
    size_t added = 0;
    if (Status st = addEmptyTrackToMovie(*t, movie, added); !st)
        return st;
    return insertTrackSegment(src, *t, 0, int64_t(t->header.duration), movie, movie.tracks[added - 1], 0);
}

Status apply(Movie& movie, const std::string& option, const std::string& arg) {
    if (option == "--add-track")
        return addTrack(movie, arg);
    if (option == "--text-track")
        return addTextTrack(movie, arg);
    if (option == "--delete-track")
        return deleteTrack(movie, size_t(std::atoi(arg.c_str())));
    Track* track = nullptr;
    std::string value;
    if (Status st = trackAndValue(movie, arg, track, value); !st)
        return st;
    // The word "none" yields an empty list, which is why --clip none is tested on the text. An
    // option with the wrong count of values matches no branch and reaches the error at the end.
    const std::vector<double> v = numbers(value);
    if (option == "--offset" && v.size() == 1)
        return setTrackOffset(movie, *track, std::llround(v[0]));
    if (option == "--scale" && v.size() == 3)
        return scaleTrackSegment(movie, *track, std::llround(v[0]), std::llround(v[1]), std::llround(v[2]));
    if (option == "--matrix" && v.size() == 6) {
        // Starting from the present matrix keeps u, v and w, which the six values do not cover.
        Matrix m = trackMatrix(*track);
        m.a = fixed(v[0]), m.b = fixed(v[1]), m.c = fixed(v[2]), m.d = fixed(v[3]);
        m.tx = fixed(v[4]), m.ty = fixed(v[5]);
        setTrackMatrix(*track, m);
        return Status::success();
    }
    if (option == "--dimensions" && v.size() == 2)
        return setTrackDimensions(*track, {fixed(v[0]), fixed(v[1])});
    if (option == "--clip" && value == "none")
        return setTrackClipMask(*track, std::nullopt);
    if (option == "--clip" && v.size() == 4) {
        const Dimensions size = trackDimensions(*track);
        // Adding 0x8000 before the shift rounds the 16.16 size to the nearest pixel, so 100.5
        // gives 101.
        Bitmap mask((size.width + 0x8000) >> 16, (size.height + 0x8000) >> 16);
        // The rectangle is cut to the mask, and its right and bottom edges are exclusive:
        // 10,20,50,60 sets x from 10 to 49 and y from 20 to 59 in a large enough track.
        for (int32_t y = std::max(0, int32_t(v[1])); y < std::min(mask.height, int32_t(v[3])); ++y)
            for (int32_t x = std::max(0, int32_t(v[0])); x < std::min(mask.width, int32_t(v[2])); ++x)
                mask.set(x, y, true);
        return setTrackClipMask(*track, mask);
    }
    return bad(option + " " + arg);
}

}  // namespace

int runEdit(int argc, char** argv) {
    if (argc < 5)
        return 2;
    const std::string mode = argv[argc - 1];
    if (mode != "--reference" && mode != "--self-contained")
        return 2;
    Movie movie;
    if (Status st = openMovieFile(argv[2], movie); !st)
        return fail(st);
    for (int i = 4; i + 1 < argc - 1; i += 2)
        if (Status st = apply(movie, argv[i], argv[i + 1]); !st)
            return fail(st);
    if ((argc - 5) % 2 != 0)
        return 2;
    const Status st =
        mode == "--reference" ? saveReferenceMovie(movie, argv[3]) : saveSelfContainedMovie(movie, argv[3]);
    return st ? 0 : fail(st);
}

int runTimecode(int argc, char** argv) {
    if (argc != 4)
        return 2;
    Movie movie;
    if (Status st = openMovieFile(argv[2], movie); !st)
        return fail(st);
    TimecodeRecord r;
    if (Status st = timecodeAt(movie, std::atof(argv[3]), r); !st)
        return fail(st);
    // A semicolon before the frames marks drop-frame, as in 01:00:00;02 30000/1001 drop-frame.
    std::printf("%02d:%02d:%02d%c%02d %d/%d%s\n", r.hours, r.minutes, r.seconds, r.dropFrame ? ';' : ':',
                r.frames, r.timeScale, r.frameDuration, r.dropFrame ? " drop-frame" : "");
    return 0;
}
