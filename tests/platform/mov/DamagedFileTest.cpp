// Damaged files: each case is a tiny hand-made file or a fixture with one fault, named after it.
// Opening must give an error and a message, and must leave the file as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "FileTools.h"
#include "platform/mov/ByteIO.h"
#include "platform/mov/MovieFile.h"
#include "platform/mov/MovieQueries.h"

namespace {

using namespace mov;
namespace fs = std::filesystem;

// The array reference takes only a literal of four characters and its terminator, so a type of the
// wrong length does not compile. The value from beginAtom must go back to endAtom, which completes
// the atom.
void atom(ByteWriter& w, const char (&type)[5], const Bytes& payload = {}) {
    size_t start = w.beginAtom(fourcc(type));
    w.bytes(payload);
    w.endAtom(start);
}

// 20 bytes in all, 8 of header and 12 of payload; the test with the huge movie atom counts on this
// length.
Bytes fileType() {
    ByteWriter w;
    atom(w, "ftyp", {'q', 't', ' ', ' ', 0, 0, 2, 0, 'q', 't', ' ', ' '});
    return w.take();
}

Bytes join(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes the size it is told, without regard to what follows. That is how the cases claim more or
// fewer bytes than there are.
Bytes header(uint32_t size, const char (&type)[5]) {
    ByteWriter w;
    w.u32(size);
    w.u32(fourcc(type));
    return w.take();
}

// The offset counts from the start of the atom: 0 is its size, 4 its type, 8 version and flags.
// The entry count is at 12 in stts, stsc and stco, but at 16 in stsz, where a common sample size
// comes first. Overwriting in place keeps the file's length and all other offsets.
Bytes patchedFixture(const char (&type)[5], size_t fieldOffset, uint32_t value) {
    Bytes file = movtest::readWholeFile(movtest::fixture("video_23976.mov"));
    movtest::putU32(file, movtest::findAtom(file, type) + fieldOffset, value);
    return file;
}

struct DamagedCase {
    const char* name;
    // Called inside the test, so a fixture is read only when its case runs and not while the table
    // is set up.
    std::function<Bytes()> make;
    int code;  // 0: any error will do (the atom reader's own codes)
};

const DamagedCase kCases[] = {
    {"empty_file", [] { return Bytes{}; }, noMovieFound},
    {"truncated_atom_header",
     [] {
         // Three bytes do not even hold the size field.
         return Bytes{0, 0, 0};
     },
     invalidMovie},
    {"atom_smaller_than_its_header", [] { return join(fileType(), header(4, "mdat")); }, invalidMovie},
    {"atom_past_the_end", [] { return join(fileType(), join(header(1000, "mdat"), Bytes(10, 0))); },
     invalidMovie},
    {"extended_size_past_the_end",
     [] {
         ByteWriter w;
         // A size of 1 says that a 64-bit size follows the type. This one claims 2^40 bytes in a
         // file of 20 + 16 = 36.
         w.u32(1), w.u32(fourcc("mdat")), w.u64(uint64_t(1) << 40);
         return join(fileType(), w.take());
     },
     invalidMovie},
    {"truncated_extended_header",
     [] {
         // The size of 1 promises eight more bytes of size, but only two are there.
         return join(fileType(), Bytes{0, 0, 0, 1, 'm', 'd', 'a', 't', 0, 0});
     },
     invalidMovie},
    {"no_movie_atom", [] { return join(fileType(), join(header(16, "mdat"), Bytes(8, 0))); }, noMovieFound},
    {"file_type_of_absurd_size", [] { return join(header(1 << 20, "ftyp"), Bytes((1 << 20) - 8, 0)); },
     invalidMovie},
    {"movie_atom_cut_short",
     [] {
         Bytes file = movtest::readWholeFile(movtest::fixture("video_23976.mov"));
         // The sizes stay as written, so an atom now claims more bytes than the file has.
         file.resize(file.size() - 100);
         return file;
     },
     invalidMovie},
    {"empty_movie_atom", [] { return join(fileType(), header(8, "moov")); }, 0},
    {"child_past_its_parent", [] { return patchedFixture("trak", 0, 0x00FFFFFF); }, 0},
    {"child_of_size_zero", [] { return patchedFixture("tkhd", 0, 0); }, 0},
    {"child_smaller_than_header", [] { return patchedFixture("minf", 0, 3); }, 0},
    {"absurd_sample_count", [] { return patchedFixture("stsz", 16, 0xFFFFFFF0); }, 0},
    {"absurd_chunk_count", [] { return patchedFixture("stco", 12, 0xFFFFFFF0); }, 0},
    {"absurd_time_to_sample_count", [] { return patchedFixture("stts", 12, 0x7FFFFFFF); }, 0},
    {"durations_for_more_samples_than_sizes", [] { return patchedFixture("stts", 16, 100000); }, 0},
    {"chunk_number_past_the_chunks", [] { return patchedFixture("stsc", 16, 5000); }, 0},
    {"description_index_past_the_descriptions", [] { return patchedFixture("stsc", 24, 9); }, 0},
};

class DamagedFile : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, GivesAnErrorAndLeavesTheFileAlone) {
    movtest::ScratchFolder scratch;
    const std::string path = scratch.file(std::string(GetParam().name) + ".mov");
    const Bytes bytes = GetParam().make();
    movtest::writeWholeFile(path, bytes);
    // Taken after the file is written: rewriting it with the same bytes would pass the content
    // check but show here.
    const auto written = fs::last_write_time(path);

    Movie movie;
    Status s = openMovieFile(path, movie);
    EXPECT_FALSE(s.ok());
    if (GetParam().code != 0) {
        EXPECT_EQ(s.code, GetParam().code) << s.message;
    }
    EXPECT_FALSE(s.message.empty());
    EXPECT_EQ(movtest::readWholeFile(path), bytes);
    EXPECT_EQ(fs::last_write_time(path), written);
    EXPECT_EQ(fs::directory_iterator(scratch.path())->path(), path);  // nothing beside it either
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedFile, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedFile, MovieAtomTooLargeToReadIsRefusedWithoutReadingIt) {
    movtest::ScratchFolder scratch;
    const std::string path = scratch.file("huge_movie_atom.mov");
    // Only the header is written. The file is then stretched to the full claimed length, so the
    // atom does not run past the end and its size alone is the reason for memFullErr.
    movtest::writeWholeFile(path, join(fileType(), header(0x7FFFFFF0, "moov")));
    // The suffix matters: 20 + 0x7FFFFFF0 is more than a 32-bit int can hold.
    fs::resize_file(path, 20 + 0x7FFFFFF0ull);  // sparse: no disk space used
    Movie movie;
    Status s = openMovieFile(path, movie);
    EXPECT_EQ(s.code, memFullErr) << s.message;
}

TEST(DamagedFile, EveryTruncationOfAMovieIsAnError) {
    movtest::ScratchFolder scratch;
    const Bytes whole = movtest::readWholeFile(movtest::fixture("h264_aac_tc25.mov"));
    const std::string path = scratch.file("cut.mov");
    // Starts with an empty file and stays below the full length, which would open. The step is
    // odd, so the cuts fall at every alignment within the 4-byte fields.
    for (size_t length = 0; length < whole.size(); length += 331) {
        movtest::writeWholeFile(path, Bytes(whole.begin(), whole.begin() + long(length)));
        Movie movie;
        EXPECT_FALSE(openMovieFile(path, movie).ok()) << length;
    }
}

TEST(DamagedFile, MissingFileAndFolderAreErrors) {
    movtest::ScratchFolder scratch;
    Movie movie;
    EXPECT_EQ(openMovieFile(scratch.file("absent.mov"), movie).code, fnfErr);
    // A folder exists but is no movie file, so it gets a different code from a missing path.
    EXPECT_EQ(openMovieFile(scratch.path().string(), movie).code, paramErr);
}

// A damaged type on the way to a track's sample table ('minf' or 'stbl'): the movie opens and
// says what it found; a save of either kind gives a file ffprobe reads as it read the input,
// the track's atoms kept as they were rather than replaced by an empty table it refuses.
TEST(DamagedFile, ASampleTableUnderADamagedTypeIsKeptAsItWas) {
    struct Damage {
        const char* atom;
        const char* becomes;
        const char* found;
    };
    for (const Damage& d : {Damage{"minf", "minF", "found 'minF' where 'minf' belongs"},
                            Damage{"stbl", "stb!", "found 'stb!' where 'stbl' belongs"}}) {
        SCOPED_TRACE(d.atom);
        movtest::ScratchFolder scratch;
        const std::string damaged = scratch.file("damaged.mov");
        Bytes file = movtest::readWholeFile(movtest::fixture("h264_aac_tc25.mov"));
        // The + 4 steps over the size to the type. Size and content stay as they were, so the
        // atoms after it are still found.
        std::copy_n(d.becomes, 4, file.begin() + long(movtest::findAtom(file, d.atom)) + 4);
        movtest::writeWholeFile(damaged, file);
        bool read = false;
        // What ffprobe lists for the damaged input, not for the intact fixture, is what both saved
        // files must match. The test needs ffprobe on the path.
        const std::string streams = movtest::runCommand(
            "ffprobe -v error -show_entries stream=codec_type -of csv " + movtest::quoted(damaged), &read);
        ASSERT_TRUE(read);

        Movie movie = movtest::openMovie(damaged);
        ASSERT_EQ(movie.tracks.at(0).media.samples.sampleCount, 0u);
        // One damaged atom gives one message. The text counts tracks from 1, while the list above
        // counts from 0.
        ASSERT_EQ(damageFound(movie).size(), 1u);
        EXPECT_EQ(damageFound(movie)[0], std::string("Track 1: its sample table cannot be read (") + d.found +
                                             "); the track is kept as it was, without samples.");
        ASSERT_TRUE(saveSelfContainedMovie(movie, scratch.file("self.mov")));
        ASSERT_TRUE(saveReferenceMovie(movie, scratch.file("ref.mov")));
        for (const char* saved : {"self.mov", "ref.mov"}) {
            bool ok = false;
            // ffprobe follows references to media in other files only with enable_drefs, which
            // ref.mov needs. Error output is joined to the listing, so a complaint about the saved
            // file also breaks the comparison with the input's streams.
            const std::string out = movtest::runCommand("ffprobe -v error -enable_drefs 1 -show_entries "
                                                        "stream=codec_type -of csv " +
                                                            movtest::quoted(scratch.file(saved)) + " 2>&1",
                                                        &ok);
            EXPECT_TRUE(ok) << saved << ": " << out;
            EXPECT_EQ(out, streams) << saved;
            // Opening the saved file finds the same damage again, which shows that the atom was
            // carried over and not repaired or dropped.
            EXPECT_EQ(damageFound(movtest::openMovie(scratch.file(saved))), damageFound(movie)) << saved;
        }
    }
}

}  // namespace
