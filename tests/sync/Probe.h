#pragma once
// The outside judge: one entry of ffprobe's answer about a movie Korvel wrote.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/mov/FileTools.h"

// Of the stream given ("a:0") or, without one, of the file; `options` go before the input
// ("-enable_drefs 1" for a reference movie).
inline double ProbeEntry(const std::string& file, const char* stream, const char* entry,
                         const std::string& options = "") {
    const std::string what = *stream ? "-select_streams " + std::string(stream) + " -show_entries stream="
                                     : std::string("-show_entries format=");
    bool ok = false;
    const std::string out = movtest::runCommand(
        "ffprobe -v error " + options + " " + what + entry + " -of csv=p=0 " + movtest::quoted(file), &ok);
    EXPECT_TRUE(ok) << out;
    try {
        return std::stod(out);
    } catch (const std::exception&) {
        ADD_FAILURE() << "ffprobe gave no " << entry << ": " << out;
        return -1;
    }
}

// Seconds of the edits that ffprobe plays of stream `index`, as it reports them while it reads
// the stream's edit list. FFmpeg plays a scaled edit at the media's own rate, so the stream's
// duration entry keeps the media's length; the edit's length is what a scaled track lasts.
inline double ProbeEditSeconds(const std::string& file, int index) {
    bool ok = false;
    const std::string log = movtest::runCommand("ffprobe -v debug " + movtest::quoted(file) + " 2>&1", &ok);
    EXPECT_TRUE(ok) << log;
    const std::regex edit("Processing st: (\\d+), edit list \\d+ - media time: -?\\d+, duration: (\\d+)");
    int64_t units = 0;
    for (auto m = std::sregex_iterator(log.begin(), log.end(), edit); m != std::sregex_iterator(); ++m)
        if (std::stoi((*m)[1]) == index)
            units += std::stoll((*m)[2]);
    const std::string base = movtest::runCommand("ffprobe -v error -select_streams " + std::to_string(index) +
                                                 " -show_entries stream=time_base -of csv=p=0 " +
                                                 movtest::quoted(file));
    const size_t slash = base.find('/');
    if (slash == std::string::npos) {
        ADD_FAILURE() << "ffprobe gave no time base: " << base;
        return -1;
    }
    return double(units) * std::stod(base.substr(0, slash)) / std::stod(base.substr(slash + 1));
}
