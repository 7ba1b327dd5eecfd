#pragma once
// The judges of a combined movie beside the decoders' frame numbers and hashes (FileTools.h):
// ffprobe's packets, the engine's picture at a time, and the durations ffprobe and GStreamer read.

#include <gtest/gtest.h>

#include <QImage>
#include <regex>
#include <string>
#include <vector>

#include "platform/av/MoviePicture.h"
#include "platform/mov/FileTools.h"

namespace joinjudge {

// Whether GStreamer's decode can judge the movie: its QuickTime demuxer (1.22) stops at an edit
// whose media runs past the movie's end, which an edit into a whole source's media often does.
inline bool GstCanJudge(const mov::Movie& movie) {
    const double end = double(movie.header.duration) / movie.header.timeScale;
    for (const mov::Track& track : movie.tracks)
        for (const mov::Edit& edit : track.edits)
            if (!edit.empty() &&
                (double(edit.mediaTime) / track.media.timeScale + double(edit.duration) / movie.header.timeScale) >
                    end + 1e-9)
                return false;
    return true;
}

// ffprobe's packets of the video stream, without their data: times and sizes.
inline std::string VideoPackets(const std::string& file, const std::string& options = "") {
    bool ok = false;
    const std::string out = movtest::runCommand("ffprobe -v quiet " + options +
                                                    " -select_streams v:0 -show_entries packet=pts,dts,duration,size "
                                                    "-of csv " +
                                                    movtest::quoted(file),
                                                &ok);
    EXPECT_TRUE(ok) << out;
    return out;
}

// The numbers first..last, then the next range, ...
inline std::vector<int> Ranges(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> numbers;
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
    return numbers;
}

// The number the engine's picture shows at `seconds`.
inline int PictureNumber(const mov::Movie& movie, double seconds) {
    av::MoviePicture picture;
    const std::optional<QImage> image = picture.render(movie, seconds * movie.header.timeScale);
    if (!image)
        return -2;
    const QImage grey = image->convertToFormat(QImage::Format_Grayscale8);
    std::vector<unsigned char> rows(size_t(grey.width()) * size_t(grey.height()));
    for (int y = 0; y < grey.height(); ++y)
        std::copy_n(grey.constScanLine(y), grey.width(), rows.data() + size_t(y) * size_t(grey.width()));
    return movtest::frameNumber(rows.data(), grey.width(), grey.height());
}

// The duration GStreamer's discoverer reads, in seconds; -1 when it reads none.
inline double DiscovererSeconds(const std::string& file) {
    bool ok = false;
    const std::string out = movtest::runCommand("gst-discoverer-1.0 " + movtest::quoted(file) + " 2>&1", &ok);
    std::smatch m;
    const std::regex duration("Duration: (\\d+):(\\d+):(\\d+\\.\\d+)");
    if (!ok || !std::regex_search(out, m, duration)) {
        ADD_FAILURE() << out;
        return -1;
    }
    return std::stod(m[1]) * 3600 + std::stod(m[2]) * 60 + std::stod(m[3]);
}

}  // namespace joinjudge
