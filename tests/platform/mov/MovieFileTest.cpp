/*
 * Opens fixture movies and altered copies of them, saves them as self-contained and reference
 * movies, and checks samples, error codes and the files left on disk. Most tests work in a scratch
 * folder of their own, so counting its entries shows whether a failed or cancelled save left
 * anything there. The second half patches atom headers in place or remuxes with ffmpeg, to get
 * layouts that other writers produce, and then compares samples or packets with the unaltered
 * source.
 */
#include "platform/mov/DataReferences.h"
#include "platform/mov/MovieFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FileTools.h"
#include "platform/mov/ByteIO.h"
#include "platform/mov/MovieAtom.h"

namespace {

using namespace mov;
namespace fs = std::filesystem;

// Counts direct entries of whatever name, so a leftover temporary file shows up as well as the
// output.
size_t filesIn(const fs::path& folder) {
    return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Every sample of every track reads the same from both movies.
void expectSameSamples(const Movie& a, const Movie& b) {
    // A fatal assertion in here ends this helper, not the test that called it; the test is still
    // marked as failed.
    ASSERT_EQ(a.tracks.size(), b.tracks.size());
    for (size_t t = 0; t < a.tracks.size(); ++t) {
        uint32_t count = a.tracks[t].media.samples.sampleCount;
        ASSERT_EQ(count, b.tracks[t].media.samples.sampleCount);
        // The step limits a track to at most 200 reads. Below 200 samples it is 1, so each sample
        // is compared; with 1000 samples it is 6, which reads samples 0, 6, ... 996.
        for (uint32_t n = 0; n < count; n += 1 + count / 200) {
            Bytes x, y;
            ASSERT_TRUE(readSample(a, a.tracks[t], n, x));
            ASSERT_TRUE(readSample(b, b.tracks[t], n, y));
            ASSERT_EQ(x, y) << "track " << t << " sample " << n;
        }
    }
}

TEST(MovieFile, SamplesReadThroughEveryKindOfDataReference) {
    movtest::ScratchFolder scratch;
    Movie source = movtest::openMovie(movtest::fixture("h264_aac_tc25.mov"));
    ASSERT_TRUE(saveSelfContainedMovie(source, scratch.file("flat.mov")));
    ASSERT_TRUE(saveReferenceMovie(source, scratch.file("ref.mov")));
    expectSameSamples(source, movtest::openMovie(scratch.file("flat.mov")));
    expectSameSamples(source, movtest::openMovie(scratch.file("ref.mov")));

    Bytes out;
    // Sample numbers count from 0, so the sample count itself is the first number out of range.
    EXPECT_EQ(readSample(source, source.tracks[0], source.tracks[0].media.samples.sampleCount, out).code,
              invalidSampleNum);
}

TEST(MovieFile, FileUrlReferencesResolveAbsoluteAndRelative) {
    movtest::ScratchFolder scratch;
    const std::string media = scratch.file("media file.mov");
    fs::copy_file(movtest::fixture("video_23976.mov"), media);
    Movie movie = movtest::openMovie(media);
    // Pairs of a URL and the path it must resolve to. The space in the file name is there to make
    // %20 decoding matter, and a URL that is not a file resolves to an empty path.
    const std::pair<std::string, std::string> urls[] = {{"file://" + scratch.file("media%20file.mov"), media},
                                                        {"media%20file.mov", media},
                                                        {"http://example.com/x.mov", ""}};
    for (const auto& [url, expected] : urls) {
        Movie ref = movie;
        DataReference d;
        d.type = fourcc("url ");
        // Flag 1 would mean that the media is in the movie file itself, so it has to be clear for
        // the URL to count.
        d.flags = 0;
        d.data.assign(url.begin(), url.end());
        // The URL is stored as a C string, so its terminating zero is part of the data.
        d.data.push_back(0);
        ref.tracks[0].media.dataReferences = {d};
        // The file written here is a bare movie atom without file type or media, which is enough
        // to look at how the reference resolves. It lies in the same folder as the media, as the
        // relative URL needs.
        ByteWriter w;
        w.bytes(writeMovieAtom(ref));
        movtest::writeWholeFile(scratch.file("url.mov"), w.take());
        Movie back = movtest::openMovie(scratch.file("url.mov"));
        ASSERT_EQ(back.tracks.size(), 1u);
        EXPECT_EQ(back.tracks[0].media.dataReferences[0].resolvedPath, expected) << url;
    }
}

TEST(MovieFile, UnknownBrandIsReadAsQuickTime) {
    movtest::ScratchFolder scratch;
    Bytes file = movtest::readWholeFile(movtest::fixture("two_video.mov"));
    // Bytes 0 to 7 are the size and type of the leading ftyp atom, so the major brand is at 8 to
    // 11.
    std::copy_n("zzzz", 4, file.begin() + 8);
    movtest::writeWholeFile(scratch.file("odd.mov"), file);
    Movie movie = movtest::openMovie(scratch.file("odd.mov"));
    EXPECT_EQ(movie.tracks.size(), 3u);
    EXPECT_EQ(movie.fileType.majorBrand, fourcc("zzzz"));
}

TEST(MovieFile, CancelledSaveLeavesNothingBehind) {
    movtest::ScratchFolder scratch;
    Movie movie = movtest::openMovie(movtest::fixture("tracks22.mov"));
    int calls = 0;
    Status s = saveSelfContainedMovie(movie, scratch.file("out.mov"), [&](double fraction) {
        EXPECT_GE(fraction, 0.0);
        EXPECT_LE(fraction, 1.0);
        // Returning false cancels. The first call returns true and the second false, so the save
        // is stopped after it has started, and the test needs at least two progress calls.
        return ++calls < 2;
    });
    EXPECT_EQ(s.code, userCanceledErr);
    EXPECT_FALSE(s.message.empty());
    // Neither out.mov nor a partly written file under another name may remain.
    EXPECT_EQ(filesIn(scratch.path()), 0u);
}

TEST(MovieFile, CancelledSaveKeepsTheFileItWouldHaveReplaced) {
    movtest::ScratchFolder scratch;
    const Bytes old = {1, 2, 3};
    movtest::writeWholeFile(scratch.file("out.mov"), old);
    Movie movie = movtest::openMovie(movtest::fixture("two_video.mov"));
    // Cancels at the first report of half or more, when the save is well under way but the old
    // file must still be untouched.
    EXPECT_EQ(saveSelfContainedMovie(movie, scratch.file("out.mov"), [](double f) { return f < 0.5; }).code,
              userCanceledErr);
    EXPECT_EQ(movtest::readWholeFile(scratch.file("out.mov")), old);
    // The one entry is the old out.mov.
    EXPECT_EQ(filesIn(scratch.path()), 1u);
}

TEST(MovieFile, FailedSavesLeaveNothingBehind) {
    movtest::ScratchFolder scratch;
    Movie movie = movtest::openMovie(movtest::fixture("video_23976.mov"));
    // The folder "absent" is never created, so the output cannot be opened there.
    EXPECT_FALSE(saveSelfContainedMovie(movie, scratch.file("absent/out.mov")).ok());
    EXPECT_FALSE(saveReferenceMovie(movie, scratch.file("absent/out.mov")).ok());

    // Media that has gone missing since the movie was opened.
    fs::copy_file(movtest::fixture("video_23976.mov"), scratch.file("media.mov"));
    Movie fromCopy = movtest::openMovie(scratch.file("media.mov"));
    // The movie is already in memory, so the loss can first be noticed when the save goes to read
    // samples.
    fs::remove(scratch.file("media.mov"));
    EXPECT_FALSE(saveSelfContainedMovie(fromCopy, scratch.file("out.mov")).ok());
    EXPECT_EQ(filesIn(scratch.path()), 0u);
}

// A reference movie opened after its media went away: the references say which file is
// missing, and a self-contained save names it.
TEST(MovieFile, MissingMediaOfAReferenceMovieIsNamed) {
    movtest::ScratchFolder scratch;
    fs::create_directory(scratch.file("media"));
    const std::string media = scratch.file("media/clip.mov");
    fs::copy_file(movtest::fixture("h264_aac_tc25.mov"), media);
    ASSERT_TRUE(saveReferenceMovie(movtest::openMovie(media), scratch.file("ref.mov")));
    fs::remove(media);

    Movie movie = movtest::openMovie(scratch.file("ref.mov"));
    // The fixture has more than one track, yet one path is expected: a missing file is listed
    // once, not once for each track.
    EXPECT_EQ(missingMediaFiles(movie), std::vector<std::string>{media});
    const Status saved = saveSelfContainedMovie(movie, scratch.file("out.mov"));
    EXPECT_EQ(saved.code, couldNotResolveDataRef);
    EXPECT_NE(saved.message.find("cannot be found: " + media), std::string::npos) << saved.message;
    EXPECT_FALSE(fs::exists(scratch.file("out.mov")));

    // Found again where it belongs, nothing is missing.
    fs::copy_file(movtest::fixture("h264_aac_tc25.mov"), media);
    EXPECT_TRUE(missingMediaFiles(movtest::openMovie(scratch.file("ref.mov"))).empty());
}

TEST(MovieFile, ReferenceMovieNeverReplacesItsOwnMedia) {
    movtest::ScratchFolder scratch;
    const std::string media = scratch.file("media.mov");
    fs::copy_file(movtest::fixture("video_23976.mov"), media);
    const Bytes before = movtest::readWholeFile(media);
    Movie movie = movtest::openMovie(media);
    // A reference movie holds no samples, so writing it over the file it points to would destroy
    // them. The call must be refused before that file is touched, hence the byte comparison.
    EXPECT_EQ(saveReferenceMovie(movie, media).code, paramErr);
    EXPECT_EQ(movtest::readWholeFile(media), before);
    // Flattening over its own file is safe: the new file replaces it only when complete.
    ASSERT_TRUE(saveSelfContainedMovie(movie, media));
    EXPECT_EQ(movtest::probePackets(media), movtest::probePackets(movtest::fixture("video_23976.mov")));
}

}  // namespace

namespace {

using movtest::putU32;

// Returns the offset of the atom's size field, with the type 4 bytes further on. It steps by plain
// 32-bit sizes, so the changes below look an atom up before they rewrite its header. When nothing
// matches, it records a failure and returns 0.
size_t topLevelAtom(const Bytes& file, const char (&type)[5]) {
    size_t offset = 0;
    while (offset + 8 <= file.size()) {
        if (std::equal(type, type + 4, file.begin() + long(offset) + 4))
            return offset;
        offset += size_t(file[offset]) << 24 | size_t(file[offset + 1]) << 16 |
                  size_t(file[offset + 2]) << 8 | file[offset + 3];
    }
    ADD_FAILURE() << "no top-level " << type;
    return 0;
}

// Variants of one movie (ftyp, wide, mdat, moov) that other writers make, each with its samples
// where they were.
struct LayoutCase {
    const char* name;
    void (*change)(Bytes&);
};

// Chunk offsets count from the start of the file, so no change here may move the media data: each
// one overwrites header bytes in place or appends at the end. A size of 0 is legal for 'moov'
// because it is the last atom.
const LayoutCase kLayouts[] = {
    {"movie_atom_sized_to_the_end", [](Bytes& f) { putU32(f, topLevelAtom(f, "moov"), 0); }},
    {"no_file_type", [](Bytes& f) { std::copy_n("free", 4, f.begin() + 4); }},
    {"sixty_four_bit_media_header",
     [](Bytes& f) {
         // The 'wide' before 'mdat' makes room for the extended size.
         size_t wide = topLevelAtom(f, "wide");
         // 'wide' is a bare 8-byte header, so the size of 'mdat' is read right behind it.
         uint64_t size = uint64_t(f[wide + 8]) << 24 | f[wide + 9] << 16 | f[wide + 10] << 8 | f[wide + 11];
         putU32(f, wide, 1);
         std::copy_n("mdat", 4, f.begin() + long(wide) + 4);
         putU32(f, wide + 8, 0);
         // The new header starts 8 bytes earlier, at 'wide', and the size grows by as much: 1000
         // becomes 1008. The low half of the 64-bit size covers the old 'mdat' type, so the media
         // still starts at wide + 16.
         putU32(f, wide + 12, uint32_t(size + 8));
     }},
    {"unknown_top_level_atom",
     [](Bytes& f) { std::copy_n("junk", 4, f.begin() + long(topLevelAtom(f, "wide")) + 4); }},
    {"unknown_top_level_atom_larger_than_a_copy_block",
     [](Bytes& f) {
         // Kept atoms go before the samples of a self-contained copy, which copies in blocks of 128 KiB.
         const size_t at = f.size();
         // 300000 bytes are more than two blocks of 131072, so copying this atom takes a third,
         // partial block.
         f.resize(at + 300000, 0);
         putU32(f, at, 300000);
         std::copy_n("junk", 4, f.begin() + long(at) + 4);
     }},
};

class MovieLayout : public testing::TestWithParam<LayoutCase> {};

// Compares samples through the reader first, then lets ffprobe judge both kinds of saved file
// against the unchanged source.
TEST_P(MovieLayout, OpensWithTheSameSamples) {
    movtest::ScratchFolder scratch;
    const std::string source = movtest::fixture("two_video.mov");
    Bytes file = movtest::readWholeFile(source);
    GetParam().change(file);
    const std::string variant = scratch.file("variant.mov");
    movtest::writeWholeFile(variant, file);
    Movie movie = movtest::openMovie(variant);
    expectSameSamples(movtest::openMovie(source), movie);
    // And both writers carry it over.
    ASSERT_TRUE(saveSelfContainedMovie(movie, scratch.file("flat.mov")));
    ASSERT_TRUE(saveReferenceMovie(movie, scratch.file("ref.mov")));
    EXPECT_EQ(movtest::probePackets(scratch.file("flat.mov")), movtest::probePackets(source));
    // By default ffprobe does not follow references to other files; this option lets it.
    EXPECT_EQ(movtest::probePackets(scratch.file("ref.mov"), "-enable_drefs 1"),
              movtest::probePackets(source));
}

// The names become part of the test names, where gtest accepts letters, digits and underscores, so
// a new case must keep to these.
INSTANTIATE_TEST_SUITE_P(Layouts, MovieLayout, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MovieFile, MovieAtomBeforeTheMediaData) {
    movtest::ScratchFolder scratch;
    const std::string source = movtest::fixture("two_video.mov");
    const std::string faststart = scratch.file("faststart.mov");
    bool ok = false;
    // Copies the streams without encoding them again and puts 'moov' in front of 'mdat'. Chunk
    // offsets differ from the source while sample bytes do not, so the samples are what gets
    // compared.
    movtest::runCommand("ffmpeg -nostdin -v error -i " + movtest::quoted(source) +
                            " -map 0 -c copy -movflags faststart " + movtest::quoted(faststart),
                        &ok);
    ASSERT_TRUE(ok);
    // Makes sure that the remuxed file really has the order this test is about.
    ASSERT_LT(topLevelAtom(movtest::readWholeFile(faststart), "moov"),
              topLevelAtom(movtest::readWholeFile(faststart), "mdat"));
    expectSameSamples(movtest::openMovie(source), movtest::openMovie(faststart));
}

TEST(MovieFile, UnknownTopLevelAtomsAreWrittenBack) {
    movtest::ScratchFolder scratch;
    Bytes file = movtest::readWholeFile(movtest::fixture("video_23976.mov"));
    // Renaming 'wide' in place gives an unknown atom without shifting the media behind it.
    std::copy_n("junk", 4, file.begin() + long(topLevelAtom(file, "wide")) + 4);
    movtest::writeWholeFile(scratch.file("junk.mov"), file);
    Movie movie = movtest::openMovie(scratch.file("junk.mov"));
    ASSERT_TRUE(saveSelfContainedMovie(movie, scratch.file("flat.mov")));
    ASSERT_TRUE(saveReferenceMovie(movie, scratch.file("ref.mov")));
    EXPECT_TRUE(movtest::containsAtom(movtest::readWholeFile(scratch.file("flat.mov")), "junk"));
    EXPECT_TRUE(movtest::containsAtom(movtest::readWholeFile(scratch.file("ref.mov")), "junk"));
}

TEST(MovieFile, FragmentedMoviesAreRefused) {
    movtest::ScratchFolder scratch;
    const std::string fragmented = scratch.file("fragmented.mp4");
    bool ok = false;
    // With these flags 'moov' describes no samples; they are described in the fragments that
    // follow. Opening must report this as unsupported instead of showing a movie with empty
    // tracks.
    movtest::runCommand("ffmpeg -nostdin -v error -i " + movtest::quoted(movtest::fixture("iso.mp4")) +
                            " -c copy -movflags frag_keyframe+empty_moov " + movtest::quoted(fragmented),
                        &ok);
    ASSERT_TRUE(ok);
    Movie movie;
    EXPECT_EQ(openMovieFile(fragmented, movie).code, featureUnsupported);
}

}  // namespace
