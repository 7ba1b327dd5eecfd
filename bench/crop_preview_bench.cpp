// Speed of the crop preview's refresh at 1920 x 1080 against ffmpeg doing the same work:
//   crop_preview_bench STILL WORK_FOLDER
// The refresh: the snapshot painted outside a 2.35 crop (yielding after every row, as in the
// window) and written as a one-frame movie. Then, apart: the picture layer drawing that frame
// for the first time, as the preview player does after the refresh.
// Peer: ffmpeg painting the same bands onto the same still and writing a one-frame raw movie.
// The goal is under 50 ms a refresh.

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Timing.h"
#include "geometry/CropMath.h"
#include "geometry/PreviewMovie.h"
#include "platform/av/FrameServices.h"
#include "platform/fw/Application.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: crop_preview_bench STILL WORK_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QImage still(QString::fromLocal8Bit(argv[1]));
    if (still.size() != QSize(1920, 1080)) {
        std::fprintf(stderr, "the still must be 1920 x 1080\n");
        return 1;
    }
    const std::string work = argv[2];
    const geometry::CropAmounts amounts = geometry::PresetAmounts(5, 1920, 1080);  // 2.35, centred
    const geometry::Box kept = geometry::KeptBox(amounts, 1920, 1080);

    std::vector<double> ours, drawn, theirs;
    for (int i = 0; i < 20; ++i) {
        mov::Movie movie;
        ours.push_back(seconds([&] {
            if (!geometry::WritePreviewMovie(
                    still, kept, 1920, 1080, work + "/kvlCRtemp.mov", [] { fw::YieldToOtherThreads(); },
                    movie))
                std::fprintf(stderr, "the preview was not written\n");
        }));
        drawn.push_back(seconds([&] {
            av::FrameServices frames(movie);
            if (!frames.pictureAt(0))
                std::fprintf(stderr, "the preview shows nothing\n");
        }));
    }
    const std::string band = "color=0x430000:t=fill";
    const std::string filter = "drawbox=x=0:y=0:w=1920:h=" + std::to_string(amounts[geometry::Top]) + ":" +
                               band + ",drawbox=x=0:y=" + std::to_string(kept.bottom) +
                               ":w=1920:h=" + std::to_string(amounts[geometry::Bottom]) + ":" + band;
    const std::string peer = "ffmpeg -nostdin -v error -y -i '" + std::string(argv[1]) + "' -vf '" + filter +
                             "' -frames:v 1 -c:v rawvideo -pix_fmt rgb24 -f mov '" + work + "/peer.mov'";
    for (int i = 0; i < 10; ++i)
        theirs.push_back(seconds([&] {
            if (std::system(peer.c_str()) != 0)
                std::fprintf(stderr, "failed: %s\n", peer.c_str());
        }));
    std::printf(
        "crop preview refresh at 1920x1080: median %.1f ms (goal < 50 ms); ffmpeg painting and writing "
        "the same frame %.1f ms; ratio %.2f\n",
        median(ours) * 1e3, median(theirs) * 1e3, median(ours) / median(theirs));
    std::printf("the preview frame's first drawing by the picture layer: median %.1f ms more\n",
                median(drawn) * 1e3);
    return 0;
}
