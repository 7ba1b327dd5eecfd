/*
 * Checks that a movie can find media kept in another file. An alias record is made from the two
 * paths, parsed back and turned into a list of candidate paths, with the one relative to the movie
 * first. The tests on real files go the whole way from aliasReference to resolveDataReference,
 * where the file beside the movie comes next and the absolute path after it. URL references are
 * turned into paths separately, with the movie's folder as the base for relative ones.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FileTools.h"
#include "platform/mov/AliasRecord.h"
#include "platform/mov/DataReferences.h"

namespace {

using namespace mov;
namespace fs = std::filesystem;

struct Layout {
    const char* name;
    const char* movieFolder;
    const char* target;
    // For /a/refs and /a/media/m.mov the common folder is /a: one step up plus one gives 2, and
    // "media" and "m.mov" down give 2. With only the root shared, /x/y gives 2 + 1 = 3.
    int levelsFrom, levelsTo;
};

// Levels as the record counts them: from the movie's folder up to the common folder plus one,
// and from there down to the file.
const Layout kLayouts[] = {
    {"same_folder", "/a/b", "/a/b/media.mov", 1, 1},
    {"sibling_folders", "/a/refs", "/a/media/m.mov", 2, 2},
    {"target_below", "/a", "/a/media/deep/m.mov", 1, 3},
    {"target_above", "/a/b/c", "/a/m.mov", 3, 1},
    {"only_root_shared", "/x/y", "/p/q/m.mov", 3, 3},
};

class AliasLayout : public testing::TestWithParam<Layout> {};

TEST_P(AliasLayout, RecordNamesTheTargetRelativeToTheMovieFirst) {
    const Layout& l = GetParam();
    Bytes record = makeAliasRecord(l.target, l.movieFolder);
    ASSERT_GT(record.size(), 150u);  // shorter records are ignored by other readers
    auto alias = parseAliasRecord(record);
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->levelsFrom, l.levelsFrom);
    EXPECT_EQ(alias->levelsTo, l.levelsTo);
    EXPECT_EQ(alias->fileName, fs::path(l.target).filename().string());
    EXPECT_EQ(alias->posixPath, l.target);
    std::vector<std::string> candidates = aliasCandidates(*alias, l.movieFolder);
    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.front(), l.target);
    EXPECT_EQ(candidates.back(), l.target);  // the HFS path, converted back
}

INSTANTIATE_TEST_SUITE_P(Layouts, AliasLayout, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AliasRecord, ShortOrGarbledRecordsNeverReadOutside) {
    for (size_t size : {0, 10, 149, 150, 151, 200}) {
        for (uint8_t fill : {0x00, 0x41, 0xFF}) {
            // Filled with 0xFF, lengths and offsets inside the record are as large as they can be,
            // so a reader that trusted them would leave the buffer. From 150 bytes on, any content
            // is accepted.
            Bytes junk(size, fill);
            auto alias = parseAliasRecord(junk);
            EXPECT_EQ(alias.has_value(), size >= 150) << size;
            // The paths made from junk do not matter; building them must cope with senseless names
            // and level counts.
            if (alias)
                (void)aliasCandidates(*alias, "/tmp");
        }
    }
}

TEST(AliasRecord, ResolvesAfterTheFoldersMoveTogether) {
    movtest::ScratchFolder scratch;
    fs::create_directories(scratch.path() / "old/refs");
    fs::create_directories(scratch.path() / "old/media");
    movtest::writeWholeFile(scratch.file("old/media/m.mov"), Bytes(16, 1));
    // Made before the rename, so its absolute path names a folder that is gone afterwards. Only
    // the way from refs to media, unchanged by the move, can still lead to the file.
    DataReference ref = aliasReference(scratch.file("old/media/m.mov"), scratch.file("old/refs/r.mov"));
    fs::rename(scratch.path() / "old", scratch.path() / "new");
    EXPECT_EQ(resolveDataReference(ref, scratch.file("new/refs/r.mov")), scratch.file("new/media/m.mov"));
}

TEST(AliasRecord, FallsBackToTheFileBesideTheMovieThenTheAbsolutePath) {
    movtest::ScratchFolder scratch;
    fs::create_directories(scratch.path() / "media");
    movtest::writeWholeFile(scratch.file("media/m.mov"), Bytes(16, 1));
    // Only the media exists; the reference is built from the movie's path without a movie there.
    // Seen from elsewhere/deeper, the relative way leads to elsewhere/media/m.mov, which does not
    // exist, so the later choices get their turn.
    DataReference ref = aliasReference(scratch.file("media/m.mov"), scratch.file("refs/r.mov"));
    // Moved alone into another folder: the absolute path still finds the media.
    EXPECT_EQ(resolveDataReference(ref, scratch.file("elsewhere/deeper/r.mov")), scratch.file("media/m.mov"));
    // A copy beside the movie wins over the absolute path.
    fs::create_directories(scratch.path() / "elsewhere/deeper");
    movtest::writeWholeFile(scratch.file("elsewhere/deeper/m.mov"), Bytes(16, 2));
    EXPECT_EQ(resolveDataReference(ref, scratch.file("elsewhere/deeper/r.mov")),
              scratch.file("elsewhere/deeper/m.mov"));
}

struct UrlCase {
    const char* url;
    const char* path;
};

TEST(FileUrl, GivesThePathOfFileUrlsOnly) {
    // An empty path means that the URL names no local file. Relative names are joined to /movies
    // and ".." is resolved, so ../x/b.mov becomes /x/b.mov. An incomplete escape such as %2 stays
    // as text.
    const UrlCase cases[] = {
        {"file:///a/b%20c.mov", "/a/b c.mov"},
        {"file://localhost/a/b.mov", "/a/b.mov"},
        {"b.mov", "/movies/b.mov"},
        {"../x/b.mov", "/x/b.mov"},
        {"/abs/b.mov", "/abs/b.mov"},
        {"http://host/b.mov", ""},
        {"", ""},
        {"file://", ""},
        {"bad%2", "/movies/bad%2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pathFromUrl(c.url, "/movies"), c.path) << c.url;
}

}  // namespace
