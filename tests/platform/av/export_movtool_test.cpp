// movtool export: the exporter from the shell.

#include "ExportTestSupport.h"

using namespace exporttest;

namespace {

// Runs movtool's export command through the shell and judges it by the success flag and by the
// file it leaves. Both tests build the argument text themselves and go through movtool(), which
// discards the error output, so the wording of messages is not tested here.
std::string movtool(const std::string& arguments, bool* ok) {
    return movtest::runCommand(std::string(MOVTOOL) + " export " + arguments + " 2>/dev/null", ok);
}

TEST(MovtoolExport, WritesTheChosenFormatAndSize) {
    movtest::ScratchFolder folder;
    const std::string out = folder.file("out.mp4");
    bool ok = false;
    movtool(movtest::quoted(movtest::fixture("h264_aac_tc25.mov")) + " " + movtest::quoted(out) +
                " --format mp4-h264 --size 96x64 --quality low",
            &ok);
    ASSERT_TRUE(ok);
    const auto streams = probeStreams(out);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].at("codec_name"), "h264");
    EXPECT_EQ(streams[0].at("width"), "96");
    EXPECT_EQ(streams[0].at("height"), "64");
    EXPECT_EQ(streams[1].at("codec_name"), "aac");
    EXPECT_EQ(probeFormat(out, "format_tags=major_brand"), "isom");
}

TEST(MovtoolExport, RefusesWhatItCannotDo) {
    movtest::ScratchFolder folder;
    const std::string out = folder.file("out");
    const std::string in = movtest::quoted(movtest::fixture("h264_aac_tc25.mov"));
    // In turn: an unknown format, no format at all, an empty size and an input that does not
    // exist.
    for (const std::string& args :
         {in + " " + out + " --format avi", in + " " + out, in + " " + out + " --format wav --size 0x0",
          movtest::quoted(folder.file("missing.mov")) + " " + out + " --format wav"}) {
        // Starts as the opposite of what is expected, so an untouched flag fails.
        bool ok = true;
        movtool(args, &ok);
        EXPECT_FALSE(ok) << args;
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
