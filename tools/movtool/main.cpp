// movtool: runs the movie engine's file functions from the shell. Files other than movies open as
// the program opens them, through the media import and a working copy.
//   movtool info FILE
//   movtool save FILE OUT --reference|--self-contained
//   movtool edit IN OUT [operations...] --reference|--self-contained
//   movtool timecode FILE SECONDS
//   movtool frame FILE SECONDS OUT.png
//   movtool audio FILE FROM TO OUT.wav
//   movtool export IN OUT --format F [--size half|WxH] [--quality Q]
//   movtool combine OUT SRC[@IN,OUT]... --reference|--self-contained

#include <cstdio>
#include <iostream>
#include <string>

#include "AudioCommand.h"
#include "CombineCommand.h"
#include "EditCommands.h"
#include "ExportCommand.h"
#include "FrameCommand.h"
#include "MovieJson.h"
#include "ProgramOpening.h"
#include "platform/mov/MovieFile.h"

namespace {

int usage() {
    std::cerr
        << "usage: movtool info FILE\n"
           "       movtool save FILE OUT --reference|--self-contained\n"
           "       movtool edit IN OUT [--offset T=UNITS] [--scale T=START,OLD,NEW] [--delete-track T]\n"
           "                    [--add-track SRC:T] [--matrix T=a,b,c,d,tx,ty] [--dimensions T=W,H]\n"
           "                    [--clip T=LEFT,TOP,RIGHT,BOTTOM|none] [--text-track OUT.mov,FPS]\n"
           "                    --reference|--self-contained\n"
           "       movtool timecode FILE SECONDS\n"
           "       movtool frame FILE SECONDS OUT.png\n"
           "       movtool audio FILE FROM TO OUT.wav   (seconds; 48 kHz stereo float)\n"
           "       movtool export IN OUT --format mov-h264|mp4-h264|mov-prores|wav\n"
           "                      [--size original|half|WxH] [--quality low|medium|high|best]\n"
           "       movtool combine OUT SRC[@IN,OUT]... --reference|--self-contained\n"
           "                       (IN and OUT in seconds, each taken as the nearest frame boundary;\n"
           "                        the whole movie without them)\n";
    return 2;
}

int fail(const mov::Status& s) {
    std::cerr << "movtool: " << s.message << " (" << s.code << ")\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return usage();
    const std::string command = argv[1];
    mov::Movie movie;
    ProgramOpening opening;
    if (command == "info" && argc == 3) {
        mov::Status s = opening.open(argv[2], movie);
        if (!s)
            return fail(s);
        std::cout << movieJson(movie);
        return 0;
    }
    if (command == "save" && argc == 5) {
        const std::string mode = argv[4];
        if (mode != "--reference" && mode != "--self-contained")
            return usage();
        mov::Status s = opening.open(argv[2], movie);
        if (!s)
            return fail(s);
        s = mode == "--reference" ? mov::saveReferenceMovie(movie, argv[3])
                                  : mov::saveSelfContainedMovie(movie, argv[3]);
        if (!s)
            return fail(s);
        // The reference movie just saved points into the working copy.
        if (mode == "--reference")
            opening.keep();
        return 0;
    }
    if (command == "edit") {
        const int r = runEdit(argc, argv);
        return r == 2 ? usage() : r;
    }
    if (command == "timecode") {
        const int r = runTimecode(argc, argv);
        return r == 2 ? usage() : r;
    }
    if (command == "frame" && argc == 5)
        return frameCommand(argv[2], argv[3], argv[4]);
    if (command == "audio" && argc == 6)
        return audioCommand(argv[2], argv[3], argv[4], argv[5]);
    if (command == "combine") {
        const int r = combineCommand(argc, argv);
        return r == 2 ? usage() : r;
    }
    if (command == "export") {
        const int r = exportCommand(argc, argv);
        return r == 2 ? usage() : r;
    }
    return usage();
}
