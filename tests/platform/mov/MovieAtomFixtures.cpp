/*
 * Cuts the movie atom out of a file's bytes by walking atom headers from the start, and turns
 * ffprobe's sectioned text output into maps that tests can compare with the model. The walk does
 * not go through the movie reader under test.
 */
#include "MovieAtomFixtures.h"

#include <sstream>

#include "FileTools.h"
#include "platform/mov/ByteIO.h"

namespace movtest {

const std::vector<std::string>& fixtureMovies() {
    static const std::vector<std::string> names{
        "h264_aac_tc25.mov", "mjpeg_pcm_2997df.mov", "video_23976.mov",  "sound_only.mov",
        "two_video.mov",     "tracks22.mov",         "h264_bframes.mov", "iso.mp4",
    };
    return names;
}

mov::Bytes movieAtomOf(const mov::Bytes& file) {
    size_t pos = 0;
    // Since pos never passes the end, the subtraction cannot wrap.
    while (file.size() - pos >= 8) {
        mov::ByteReader r(file.data() + pos, file.size() - pos);
        uint64_t size = r.u32();
        const mov::FourCC type = r.u32();
        if (size == 1)
            size = r.u64();
        // Size 0 means that the atom runs to the end of the file.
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

std::vector<ProbeSection> ffprobe(const std::string& path, const std::string& args) {
    std::istringstream lines(runCommand("ffprobe -v error " + args + " " + quoted(path)));
    std::vector<ProbeSection> sections;
    for (std::string line; std::getline(lines, line);) {
        // A line such as [STREAM] opens a section; [/STREAM] opens none and, having no '=', is
        // ignored.
        if (line.size() > 2 && line[0] == '[' && line[1] != '/') {
            sections.emplace_back();
        } else if (size_t eq = line.find('='); eq != std::string::npos && !sections.empty()) {
            sections.back()[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return sections;
}

}  // namespace movtest
