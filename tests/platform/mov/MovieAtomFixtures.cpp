#include "MovieAtomFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/mov/ByteIO.h"

namespace movtest {

const std::vector<std::string>& fixtureMovies() {
    static const std::vector<std::string> names{
        "h264_aac_tc25.mov", "mjpeg_pcm_2997df.mov", "video_23976.mov",  "sound_only.mov",
        "two_video.mov",     "tracks22.mov",         "h264_bframes.mov", "iso.mp4",
    };
    return names;
}

std::string fixturePath(const std::string& name) {
    const char* dir = std::getenv("KORVEL_FIXTURES");
    if (!dir)
        throw std::runtime_error("KORVEL_FIXTURES is not set");
    return std::string(dir) + "/" + name;
}

mov::Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return mov::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

mov::Bytes movieAtomOf(const mov::Bytes& file) {
    size_t pos = 0;
    while (file.size() - pos >= 8) {
        mov::ByteReader r(file.data() + pos, file.size() - pos);
        uint64_t size = r.u32();
        const mov::FourCC type = r.u32();
        if (size == 1)
            size = r.u64();
        if (size == 0)
            size = file.size() - pos;
        if (size < 8 || size > file.size() - pos)
            break;
        if (type == mov::fourcc("moov"))
            return mov::Bytes(file.begin() + long(pos), file.begin() + long(pos + size));
        pos += size;
    }
    return {};
}

std::string run(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::vector<ProbeSection> ffprobe(const std::string& path, const std::string& args) {
    std::istringstream lines(run("ffprobe -v error " + args + " '" + path + "'"));
    std::vector<ProbeSection> sections;
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > 2 && line[0] == '[' && line[1] != '/') {
            sections.emplace_back();
        } else if (size_t eq = line.find('='); eq != std::string::npos && !sections.empty()) {
            sections.back()[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return sections;
}

}  // namespace movtest
