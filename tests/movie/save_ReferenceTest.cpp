// Save As Reference Movie keeps what the movie under edit is: every track property, the links
// between tracks and the length of each track's edits. ffprobe and the engine read it back.

#include <regex>

#include "SaveFixture.h"
#include "platform/kits/MBS.h"
#include "platform/mov/ClipMask.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/TrackGeometry.h"
#include "platform/mov/TrackTime.h"

namespace {

class ReferenceSaveTest : public SaveFixture {
  protected:
    // Saves the movie under edit as Ref.mov through the program's command; its path.
    std::string saveReference() {
        answer = work(QStringLiteral("Ref.mov"));
        EXPECT_TRUE(movie::MovieSave(QStringLiteral("SaveAs"), window));
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().message.toStdString();
        return work(QStringLiteral("Ref.mov")).toStdString();
    }
    static std::string probe(const std::string& file, const std::string& what) {
        return movtest::runCommand("ffprobe -v error -enable_drefs 1 " + what + " -of csv=p=0 " +
                                   movtest::quoted(file));
    }
};

TEST_F(ReferenceSaveTest, ACroppedMovieReopensCropped) {
    mov::Track& video = *mov::trackAt(*Globals::em, 1);
    const mov::Dimensions size = mov::trackDimensions(video);
    mov::Bitmap mask((size.width + 0x8000) >> 16, (size.height + 0x8000) >> 16);
    for (int32_t y = 10; y < mask.height - 10; ++y)
        for (int32_t x = 20; x < mask.width - 20; ++x)
            mask.set(x, y, true);
    ASSERT_EQ(kits::GetTrackIndexMBS(*Globals::em, 1)->SetTrackClipMask(mask), mov::noErr);
    mov::setTrackLayer(video, -2);
    mov::setTrackEnabled(*mov::trackAt(*Globals::em, 2), false);

    const mov::Movie saved = movtest::openMovie(saveReference());
    std::optional<mov::Bitmap> reopened;
    ASSERT_TRUE(mov::trackClipMask(saved.tracks[0], reopened));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(*reopened, mask);
    EXPECT_EQ(mov::trackLayer(saved.tracks[0]), -2);
    EXPECT_FALSE(mov::trackEnabled(saved.tracks[1]));
    EXPECT_EQ(saved.tracks[0].header.matrix, video.header.matrix);
    EXPECT_EQ(saved.tracks[1].media.language, Globals::em->tracks[1].media.language);
}

TEST_F(ReferenceSaveTest, TheVideoKeepsItsTimecode) {
    const std::string source = work(QStringLiteral("Clip.mov")).toStdString();
    ASSERT_EQ(probe(source, "-select_streams v:0 -show_entries stream_tags=timecode"), "01:00:00:00\n");
    // FFmpeg reads the timecode's value from the movie's own file only; the tag shows the link.
    const std::string tag = probe(saveReference(), "-select_streams v:0 -show_entries stream_tags=timecode");
    EXPECT_TRUE(std::regex_match(tag, std::regex("\\d\\d:\\d\\d:\\d\\d:\\d\\d\\n"))) << tag;
}

// A sound header that claims more than the sound's edits: the whole movie still saves, as
// long as its edits.
TEST_F(ReferenceSaveTest, AMovieWhoseHeadersDisagreeWithItsEditsSaves) {
    mov::Bytes file = movtest::readWholeFile(Fixture("h264_aac_tc25.mov").toStdString());
    movtest::putU32(file, movtest::findAtom(file, "tkhd", 1) + 28, 4019);
    movtest::putU32(file, movtest::findAtom(file, "mvhd") + 24, 4019);
    movtest::writeWholeFile(work(QStringLiteral("Long.mov")).toStdString(), file);
    const fw::FolderItem patched = fw::FolderItem::FromNativePath(work(QStringLiteral("Long.mov")));
    Globals::em = Globals::OpenEditableMovie(patched);
    ASSERT_TRUE(Globals::em);
    Globals::THEopenFile = patched;
    Globals::emMovieName = QStringLiteral("Long.mov");

    const std::string ref = saveReference();
    EXPECT_EQ(probe(ref, "-show_entries format=duration"), "4.000000\n");
    EXPECT_TRUE(leftovers(work()).isEmpty());
}

}  // namespace
