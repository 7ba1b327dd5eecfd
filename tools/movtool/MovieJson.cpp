/*
 * Writes the movie model as one JSON object, built by hand in a string stream. movieJson walks the
 * movie, then its tracks with their edits and data references, and ends with the lists of missing
 * media and damage. Small helpers escape the text and turn fixed-point fields into decimal
 * numbers, while times stay in the integer units of the model.
 */
#include "MovieJson.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sstream>

#include "platform/mov/DataReferences.h"
#include "platform/mov/MovieQueries.h"

namespace {

using namespace mov;

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// Reads 16.16 fixed point, so 98304 gives 1.5.
double fixed16(int32_t v) {
    return v / 65536.0;
}
// Reads 2.30 fixed point, the format of the matrix's u, v and w, where 1 << 30 stands for 1.
double fixed30(int32_t v) {
    return v / double(1 << 30);
}

// The stream's default precision keeps six significant digits, so 1920.123 is written as 1920.12.
std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Written row by row, so the identity matrix reads [1, 0, 0, 0, 1, 0, 0, 0, 1].
std::string matrixJson(const Matrix& m) {
    return "[" + number(fixed16(m.a)) + ", " + number(fixed16(m.b)) + ", " + number(fixed30(m.u)) + ", " +
           number(fixed16(m.c)) + ", " + number(fixed16(m.d)) + ", " + number(fixed30(m.v)) + ", " +
           number(fixed16(m.tx)) + ", " + number(fixed16(m.ty)) + ", " + number(fixed30(m.w)) + "]";
}

// Adds up the empty edits before the first one that shows media. Empty edits of 300 and 300, then
// media, then another empty edit of 100 give 600, because the loop stops at the media.
uint64_t trackOffset(const Track& track) {
    uint64_t offset = 0;
    for (const Edit& e : track.edits) {
        if (!e.empty())
            break;
        offset += e.duration;
    }
    return offset;
}

std::string trackName(const Track& track) {
    if (!track.userData)
        return "";
    // The first item of this type wins, and its payload is returned as raw bytes.
    for (const RawAtom& item : track.userData->items)
        if (item.type == fourcc("name"))
            return std::string(item.payload.begin(), item.payload.end());
    return "";
}

// The bounding box of the visual tracks' rectangles placed by their matrices.
std::pair<double, double> naturalSize(const Movie& movie) {
    // The box starts inside out, so the first corner replaces all four limits. If no track has an
    // area it stays that way, and the test after the loop returns 0 by 0.
    double left = std::numeric_limits<double>::max(), top = left, right = -left, bottom = -left;
    for (const Track& t : movie.tracks) {
        double w = fixed16(t.header.width), h = fixed16(t.header.height);
        // Tracks without an area, such as sound, must not pull the box towards their origin.
        // Disabled tracks do count.
        if (w <= 0 || h <= 0)
            continue;
        const Matrix& m = t.header.matrix;
        // All four corners are needed because a rotation can move any of them to the edge. A 640
        // by 480 track with a = 0, b = 1, c = -1, d = 0 and tx = 480 covers x from 0 to 480 and y
        // from 0 to 640, so the result is 480 by 640.
        for (auto [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}}) {
            double px = fixed16(m.a) * x + fixed16(m.c) * y + fixed16(m.tx);
            double py = fixed16(m.b) * x + fixed16(m.d) * y + fixed16(m.ty);
            left = std::min(left, px), right = std::max(right, px);
            top = std::min(top, py), bottom = std::max(bottom, py);
        }
    }
    if (right < left)
        return {0, 0};
    return {right - left, bottom - top};
}

}  // namespace

std::string movieJson(const Movie& movie) {
    std::ostringstream o;
    auto [width, height] = naturalSize(movie);
    o << "{\n  \"path\": " << quoted(movie.path) << ",\n";
    o << "  \"major_brand\": " << quoted(movie.fileType.present ? fourccText(movie.fileType.majorBrand) : "")
      << ",\n";
    o << "  \"time_scale\": " << movie.header.timeScale << ",\n";
    o << "  \"duration\": " << movie.header.duration << ",\n";
    o << "  \"natural_size\": [" << number(width) << ", " << number(height) << "],\n";
    o << "  \"tracks\": [";
    for (size_t i = 0; i < movie.tracks.size(); ++i) {
        const Track& t = movie.tracks[i];
        const Media& m = t.media;
        // The separator goes before each entry but the first, since JSON allows no comma after the
        // last.
        o << (i ? ",\n" : "\n") << "    {\n";
        o << "      \"id\": " << t.header.trackId << ",\n";
        o << "      \"media_type\": " << quoted(fourccText(m.type())) << ",\n";
        o << "      \"enabled\": " << ((t.header.flags & TrackHeader::Enabled) ? "true" : "false") << ",\n";
        o << "      \"layer\": " << t.header.layer << ",\n";
        o << "      \"offset\": " << trackOffset(t) << ",\n";
        // This duration counts in the movie's time scale, the media duration below in the media's
        // own.
        o << "      \"duration\": " << t.header.duration << ",\n";
        o << "      \"media_time_scale\": " << m.timeScale << ",\n";
        o << "      \"media_duration\": " << m.duration << ",\n";
        o << "      \"sample_count\": " << m.samples.sampleCount << ",\n";
        o << "      \"edits\": [";
        for (size_t e = 0; e < t.edits.size(); ++e)
            o << (e ? ", " : "") << "[" << t.edits[e].duration << ", " << t.edits[e].mediaTime << ", "
              << number(fixed16(t.edits[e].rate)) << "]";
        o << "],\n      \"data_references\": [";
        for (size_t r = 0; r < m.dataReferences.size(); ++r) {
            const DataReference& d = m.dataReferences[r];
            // A file that cannot be found is named as the reference names it.
            const bool found = !d.resolvedPath.empty();
            o << (r ? ", " : "") << "{\"type\": " << quoted(fourccText(d.type))
              << ", \"self\": " << (d.isSelf() ? "true" : "false") << ", \"path\": "
              << quoted(found ? d.resolvedPath : d.namedPath) << ", \"found\": " << (found ? "true" : "false")
              << "}";
        }
        o << "],\n";
        o << "      \"matrix\": " << matrixJson(t.header.matrix) << ",\n";
        o << "      \"dimensions\": [" << number(fixed16(t.header.width)) << ", "
          << number(fixed16(t.header.height)) << "],\n";
        // Volume is 8.8 fixed point, so 256 is written as 1.
        o << "      \"volume\": " << number(t.header.volume / 256.0) << ",\n";
        o << "      \"clip\": " << (t.clip ? "true" : "false") << ",\n";
        o << "      \"name\": " << quoted(trackName(t)) << "\n    }";
    }
    o << "\n  ],\n";
    // Whoever adds a list must pass true for the final one alone, as the flag drops the comma
    // before the closing brace.
    auto list = [&](const char* key, const std::vector<std::string>& lines, bool last) {
        o << "  \"" << key << "\": [";
        for (size_t i = 0; i < lines.size(); ++i)
            o << (i ? ", " : "") << quoted(lines[i]);
        o << (last ? "]\n" : "],\n");
    };
    list("missing_media", missingMediaFiles(movie), false);
    list("damage", damageFound(movie), true);
    o << "}\n";
    return o.str();
}
