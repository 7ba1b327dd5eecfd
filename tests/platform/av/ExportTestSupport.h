#pragma once
// Shared pieces of the export tests: what ffprobe and ffmpeg read from an exported file.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mov/FileTools.h"  // tests/platform/mov: fixtures, scratch folders, commands
#include "platform/mov/Model.h"
#include "platform/mov/MovieFile.h"

namespace exporttest {

using Fields = std::map<std::string, std::string>;

inline mov::Movie openFixture(const std::string& name) {
    mov::Movie movie;
    mov::Status s = mov::openMovieFile(movtest::fixture(name), movie);
    EXPECT_TRUE(s.ok()) << s.message;
    return movie;
}

// ffprobe's fields of every stream ("codec_type", "codec_name", "width", ...), in stream order.
inline std::vector<Fields> probeStreams(const std::string& file) {
    const std::string out = movtest::runCommand(
        "ffprobe -v error -count_frames -show_entries "
        "stream=codec_type,codec_name,profile,codec_tag_string,width,height,pix_fmt,r_frame_rate,"
        "sample_rate,channels,duration,nb_read_frames,color_space -of compact " +
        movtest::quoted(file));
    std::vector<Fields> streams;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        Fields fields;
        std::istringstream parts(line);
        std::string part;
        while (std::getline(parts, part, '|'))
            if (auto eq = part.find('='); eq != std::string::npos)
                fields[part.substr(0, eq)] = part.substr(eq + 1);
        streams.push_back(fields);
    }
    return streams;
}

// ffprobe's value of one entry of the file ("format=format_name", "format_tags=major_brand", ...).
inline std::string probeFormat(const std::string& file, const std::string& entry) {
    std::string out = movtest::runCommand("ffprobe -v error -show_entries " + entry +
                                          " -of default=nw=1:nk=1 " + movtest::quoted(file));
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// The decoded pictures of the file's video, each as 8-bit grey or RGB bytes of `width` x `height`.
inline std::vector<std::string> decodedPictures(const std::string& file, int width, int height,
                                                bool rgb = false) {
    const std::string bytes = movtest::runCommand("ffmpeg -v error -nostdin -i " + movtest::quoted(file) +
                                                  " -f rawvideo -pix_fmt " + (rgb ? "rgb24" : "gray") + " -");
    const size_t size = size_t(width) * size_t(height) * (rgb ? 3 : 1);
    std::vector<std::string> pictures;
    for (size_t at = 0; size > 0 && at + size <= bytes.size(); at += size)
        pictures.push_back(bytes.substr(at, size));
    return pictures;
}

// The frame number of the fixtures' bar code in a grey picture; -1 when a stripe is unclear.
inline int barCode(const std::string& grey, int width, int height) {
    int number = 0;
    for (int bit = 0; bit < 16; ++bit) {
        const int x = (2 * bit + 1) * width / 32;
        const auto v = uint8_t(grey[size_t(height / 2) * size_t(width) + size_t(x)]);
        if (v > 180)
            number |= 1 << bit;
        else if (v > 70)
            return -1;
    }
    return number;
}

}  // namespace exporttest
