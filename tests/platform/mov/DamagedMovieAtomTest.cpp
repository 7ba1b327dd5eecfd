// Damaged movie atoms give an error code and a message, and odd but valid ones are written back
// byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "MoovBuilder.h"
#include "platform/mov/MovieAtom.h"

using namespace mov;
using namespace movtest;

namespace {

struct Case {
    const char* name;
    std::function<Bytes()> build;
    int code;
};

// Starts from pieces that make a valid movie atom and changes some before they are put together.
// The enclosing sizes are worked out afterwards and fit the changed pieces, so the change is the
// only fault.
Bytes withPieces(const std::function<void(MoviePieces&)>& change) {
    MoviePieces p;
    change(p);
    return p.moov();
}

// Wraps from the inside out: depth 1000 gives 1001 atoms, one in another. A reader that went down
// into unknown atoms would need a level of its own for each.
Bytes nestedUnknown(int depth) {
    Bytes inner = atom("abcd", {});
    for (int i = 0; i < depth; ++i)
        inner = atom("abcd", {inner});
    return inner;
}

const Case damaged[] = {
    {"TruncatedHeader",
     [] {
         // A size and one letter of the type: shorter than the 8 bytes of a header.
         return Bytes{0, 0, 0, 40, 'm'};
     },
     badPublicMovieAtom},
    {"SizePastEnd",
     [] {
         Bytes b = MoviePieces().moov();
         // Byte 3 is the low byte of the big-endian size, so the atom claims 4 bytes more than the
         // buffer holds.
         b[3] += 4;
         return b;
     },
     badPublicMovieAtom},
    {"NotAMovieAtom", [] { return atom("mdat", {zeros(8)}); }, badPublicMovieAtom},
    {"ChildLargerThanParent", [] { return withPieces([](MoviePieces& p) { p.tkhd[3] += 200; }); },
     badPublicMovieAtom},
    {"ChildSmallerThanItsHeader",
     [] { return withPieces([](MoviePieces& p) {
              // An atom counts its own 8-byte header, so 4 is impossible; a reader stepping on by
              // it would land inside the header.
              p.stblExtra = cat({u32(4), text("junk")});
          }); },
     badPublicMovieAtom},
    {"SizeZeroInsideAContainer",
     [] { return withPieces([](MoviePieces& p) {
              // Zero followed by a type is refused here, whereas four zero bytes alone at the end
              // of a container are accepted, as TrailingZerosInAContainer shows.
              p.stblExtra = cat({u32(0), text("free")});
          }); },
     badPublicMovieAtom},
    {"TrailingBytesThatAreNoAtom",
     [] { return withPieces([](MoviePieces& p) { p.moovExtra = text("abc"); }); }, badPublicMovieAtom},
    {"NoMovieHeader", [] { return atom("moov", {MoviePieces().trak()}); }, badPublicMovieAtom},
    {"CompressedMovieAtom", [] { return atom("moov", {atom("cmov", {zeros(12)})}); }, featureUnsupported},
    {"TrackWithoutMedia",
     [] {
         return atom("moov", {MoviePieces().mvhd, atom("trak", {MoviePieces().tkhd})});
     },
     badPublicMovieAtom},
    {"TruncatedMovieHeader",
     [] { return withPieces([](MoviePieces& p) {
              // A version 0 movie header has 100 bytes after the atom header; this one has 24.
              p.mvhd = atom("mvhd", {u32(0), zeros(20)});
          }); },
     badPublicMovieAtom},
    {"UnknownHeaderVersion", [] { return withPieces([](MoviePieces& p) { p.mdhd[8] = 2; }); },
     badPublicMovieAtom},
    {"AbsurdSttsCount",
     [] {
         return withPieces([](MoviePieces& p) {
             // 0x20000000 entries of 8 bytes are 2^32 bytes, which is 0 in 32-bit arithmetic. A
             // check done in 32 bits would let this count through, although only one entry is
             // there.
             p.stts = atom("stts", {u32(0), u32(0x20000000), u32(3), u32(1)});
         });
     },
     badPublicMovieAtom},
    {"AbsurdSampleSizeCount",
     [] {
         return withPieces([](MoviePieces& p) {
             // The common sample size of 0 says that one size per sample follows, so the count
             // claims nearly 2^32 entries of 4 bytes where there is one.
             p.stsz = atom("stsz", {u32(0), u32(0), u32(0xFFFFFFFF), u32(1)});
         });
     },
     badPublicMovieAtom},
    {"AbsurdEditCount",
     [] {
         return withPieces([](MoviePieces& p) {
             // 1000 entries of 12 bytes are claimed and one is present.
             p.trakExtra = atom("edts", {atom("elst", {u32(0), u32(1000), zeros(12)})});
         });
     },
     badPublicMovieAtom},
    {"DescriptionEntryPastEnd",
     [] {
         return withPieces([](MoviePieces& p) {
             // The entry claims 500 bytes, but the atom ends after its first 8.
             p.stsd = atom("stsd", {u32(0), u32(1), u32(500), text("avc1")});
         });
     },
     badPublicMovieAtom},
    {"DataReferenceEntryTooShort",
     [] {
         return withPieces([](MoviePieces& p) {
             // An entry needs 12 bytes, as version and flags follow the size and type; 8 leaves
             // them out.
             p.dinf = atom("dinf", {atom("dref", {u32(0), u32(1), u32(8), text("url ")})});
         });
     },
     badPublicMovieAtom},
    {"StscChunkPastStco",
     [] {
         return withPieces([](MoviePieces& p) {
             // After the count come groups of three: first chunk, samples per chunk, description
             // index. The second group starts at chunk 3, but there are only two chunks.
             p.stsc = atom("stsc", {u32(0), u32(2), u32(1), u32(2), u32(1), u32(3), u32(1), u32(1)});
         });
     },
     invalidSampleTable},
    {"StscChunksNotIncreasing",
     [] {
         return withPieces([](MoviePieces& p) {
             // Both groups start at chunk 1, which would leave the first one covering no chunks.
             p.stsc = atom("stsc", {u32(0), u32(2), u32(1), u32(2), u32(1), u32(1), u32(1), u32(1)});
         });
     },
     invalidSampleTable},
    {"DescriptionIndexZero",
     [] {
         return withPieces([](MoviePieces& p) {
             // Description indexes count from 1, so 0 names none. The chunk numbers are in order
             // here, which is why the code differs from the cases above.
             p.stsc = atom("stsc", {u32(0), u32(2), u32(1), u32(2), u32(0), u32(2), u32(1), u32(1)});
         });
     },
     invalidSampleDescIndex},
    {"SyncSamplePastTheEnd",
     [] {
         // Samples count from 1 and the movie has three, so sample 4 does not exist.
         return withPieces([](MoviePieces& p) { p.stss = atom("stss", {u32(0), u32(2), u32(1), u32(4)}); });
     },
     invalidSampleTable},
    {"SttsCountsDisagreeWithStsz",
     [] {
         // Durations for four samples against sizes for three.
         return withPieces([](MoviePieces& p) { p.stts = atom("stts", {u32(0), u32(1), u32(4), u32(1)}); });
     },
     invalidSampleTable},
    {"ChunksHoldFewerSamplesThanStsz",
     [] { return withPieces([](MoviePieces& p) {
              // One chunk is left, too little for the three samples that have sizes.
              p.stco = atom("stco", {u32(0), u32(1), u32(1000)});
          }); },
     invalidSampleTable},
    {"CompactSampleSizes",
     [] {
         return withPieces([](MoviePieces& p) {
             // Well formed, with three sizes of 8 bits each, so it is reported as unsupported and
             // not as damage.
             p.stsz = atom("stz2", {u32(0), u32(8), u32(3), u8(100), u8(20), u8(30)});
         });
     },
     featureUnsupported},
};

class DamagedMovieAtom : public testing::TestWithParam<Case> {};

TEST_P(DamagedMovieAtom, GivesAnErrorWithAMessage) {
    const Bytes bytes = GetParam().build();
    Movie movie;
    Status status = readMovieAtom(bytes.data(), bytes.size(), movie);
    EXPECT_EQ(status.code, GetParam().code) << status.message;
    EXPECT_FALSE(status.message.empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedMovieAtom, testing::ValuesIn(damaged),
                         [](const auto& info) { return std::string(info.param.name); });

// Forms a writer would not choose by itself; each must come back unchanged.
const Case odd[] = {
    {"Plain", [] { return MoviePieces().moov(); }, noErr},
    {"LargeHeaderOnAModelledAtom",
     [] {
         return withPieces([](MoviePieces& p) {
             // The long form of the header, with a 64-bit size, is not needed for an atom this
             // small. The reader has to remember it, since a plain header would be 8 bytes
             // shorter.
             p.mdhd = largeAtom("mdhd", {u32(0), zeros(8), u32(25), u32(3), zeros(4)});
         });
     },
     noErr},
    {"LargeHeaderOnTheMovieAtom",
     [] {
         MoviePieces p;
         // Put together by hand, because p.moov() gives the movie atom a plain header.
         return largeAtom("moov", {p.mvhd, p.trak()});
     },
     noErr},
    {"UnknownAndPaddingAtomsInPlace",
     [] {
         return withPieces([](MoviePieces& p) {
             // Padding, an unknown type and an atom that is nothing but a long header must keep
             // both their bytes and their order.
             p.trakExtra = cat({atom("free", {zeros(5)}), atom("txas", {}), largeAtom("wide", {})});
             p.moovExtra = atom("skip", {text("x")});
         });
     },
     noErr},
    {"DuplicateModelledAtomKeptRaw",
     [] { return withPieces([](MoviePieces& p) {
              // A second, empty time table beside the real one. It must neither replace the first
              // nor be merged into it.
              p.stblExtra = atom("stts", {u32(0), u32(0)});
          }); }, noErr},
    {"BothChunkOffsetTables",
     [] {
         return withPieces([](MoviePieces& p) {
             // The 32-bit table stays in place, so the sample table holds both kinds of offsets
             // and both must be written again.
             p.stblExtra = atom("co64", {u32(0), u32(2), u64(1000), u64(5000)});
         });
     },
     noErr},
    {"TableVersionFlagsAndTrailingBytes",
     [] {
         return withPieces([](MoviePieces& p) {
             // The flags are 7 and three bytes follow the only entry; a writer that built the
             // table from its entries alone would lose both.
             p.stts = atom("stts", {u32(0x00000007), u32(1), u32(3), u32(1), zeros(3)});
         });
     },
     noErr},
    {"TrailingZerosInAContainer", [] { return withPieces([](MoviePieces& p) { p.moovExtra = zeros(4); }); },
     noErr},
    {"NonZeroReservedFields",
     [] {
         return withPieces([](MoviePieces& p) {
             // The 8 steps over the atom header, so 20 and 35 count from the version byte. In the
             // movie header, 35 is the last of ten reserved bytes.
             p.tkhd[8 + 20] = 0x55;
             p.mvhd[8 + 35] = 1;
         });
     },
     noErr},
    {"IsoHandlerName",
     [] {
         return withPieces([](MoviePieces& p) {
             // ISO files leave the first type field zero and end the name with a zero byte, where
             // QuickTime puts a length byte in front. The name must come back in the form it had.
             p.hdlr =
                 atom("hdlr", {zeros(4), zeros(4), text("vide"), zeros(12), text("VideoHandler"), u8(0)});
         });
     },
     noErr},
    {"VersionOneHeadersAndEditList",
     [] {
         return withPieces([](MoviePieces& p) {
             // Version 1 makes the times and durations 64 bits wide and leaves the time scale, 25,
             // at 32.
             p.mdhd = atom("mdhd", {u32(0x01000000), u64(1), u64(2), u32(25), u64(3), zeros(4)});
             // A media time of -1 marks an empty edit and must keep its sign in 64 bits. The rate
             // 0x10000 is 1.0 in 16.16 fixed point.
             p.trakExtra = atom("edts", {atom("elst", {u32(0x01000000), u32(2), u64(100), u64(uint64_t(-1)),
                                                       u32(0x10000), u64(200), u64(0), u32(0x10000)})});
         });
     },
     noErr},
    {"CompositionOffsetsVersionOne",
     [] {
         return withPieces([](MoviePieces& p) {
             // In version 1 the offsets are signed, so 0xFFFFFFFF is -1: one sample at -1 and two
             // at 1 make up the three.
             p.stblExtra = atom("ctts", {u32(0x01000000), u32(2), u32(1), u32(0xFFFFFFFF), u32(2), u32(1)});
         });
     },
     noErr},
    {"UserDataWithTerminatorAndClipRegion",
     [] {
         return withPieces([](MoviePieces& p) {
             // The region is its own size, 10, and a rectangle of 120 by 160. The 32-bit zero that
             // ends the user data is optional, so it has to be remembered to be written again.
             p.trakExtra = cat({atom("clip", {atom("crgn", {u16(10), u16(0), u16(0), u16(120), u16(160)})}),
                                atom("udta", {atom("name", {text("Track")}), u32(0)}),
                                atom("load", {zeros(16)}), atom("tref", {atom("tmcd", {u32(2)})})});
         });
     },
     noErr},
    {"TimecodeMediaHeader",
     [] {
         return withPieces([](MoviePieces& p) {
             // Takes the place of the video media header; the piece is just the slot where the
             // media's header goes.
             p.vmhd = atom(
                 "gmhd", {atom("gmin", {u32(0), u16(0x40), u16(0x8000), u16(0x8000), u16(0x8000), zeros(4)}),
                          atom("tmcd", {atom("tcmi", {zeros(12)})})});
         });
     },
     noErr},
    {"DeepNestingOfUnknownAtomsIsNotDescended",
     [] { return withPieces([](MoviePieces& p) { p.moovExtra = atom("udta", {nestedUnknown(1000)}); }); },
     noErr},
};

class OddMovieAtom : public testing::TestWithParam<Case> {};

TEST_P(OddMovieAtom, IsWrittenBackUnchanged) {
    const Bytes bytes = GetParam().build();
    Movie movie;
    Status status = readMovieAtom(bytes.data(), bytes.size(), movie);
    ASSERT_TRUE(status.ok()) << status.message;
    // Compares the whole result, so a changed size, order or padding byte fails too. A failure
    // prints only the condition, not the two byte arrays.
    EXPECT_TRUE(writeMovieAtom(movie) == bytes);
}

INSTANTIATE_TEST_SUITE_P(Forms, OddMovieAtom, testing::ValuesIn(odd),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
