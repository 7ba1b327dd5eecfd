// Step 4's refusals of a destination, and the files a movie reads.

#include <gtest/gtest.h>

#include <fstream>

#include "combine/Destination.h"
#include "platform/mov/FileTools.h"

namespace combine {
namespace {

namespace fs = std::filesystem;

// The movie has video and sound in one file, so a list built per track without removing duplicates
// would fail the size check.
TEST(Destination, FilesReadNamesEachFileOnce) {
    const mov::Movie movie = movtest::openMovie(movtest::fixture("join_a.mov"));
    const std::vector<fs::path> files = FilesRead(movie);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(fs::equivalent(files[0], movtest::fixture("join_a.mov")));
    // A movie without tracks reads no file, which gives an empty list.
    EXPECT_TRUE(FilesRead(mov::Movie{}).empty());
}

// The check is given paths, not movies, so one-byte files will do, but they exist on disk so that
// the link has a real file to lead to.
TEST(Destination, ASourceOrAFileItReadsIsRefused) {
    movtest::ScratchFolder scratch;
    const fs::path source = scratch.file("Source.mov"), media = scratch.file("media.mov");
    for (const fs::path& p : {source, media})
        std::ofstream(p) << "x";
    // The folder must exist for the path through `..` to resolve, and it is itself a refused
    // destination below.
    fs::create_directory(scratch.path() / "folder");
    fs::create_symlink(source, scratch.path() / "link.mov");
    const std::vector<fs::path> kept = {source, media};

    EXPECT_TRUE(DestinationRefusal(source, kept));
    EXPECT_TRUE(DestinationRefusal(media, kept));
    // The same file by another way of writing its name, or through a link.
    EXPECT_TRUE(DestinationRefusal(scratch.path() / "folder" / ".." / "Source.mov", kept));
    EXPECT_TRUE(DestinationRefusal(scratch.path() / "link.mov", kept));
    // The folder is not among the kept files; it is refused for being a folder, with its own
    // message.
    EXPECT_EQ(*DestinationRefusal(scratch.path() / "folder", kept), QStringLiteral("\"folder\" is a folder."));
    EXPECT_EQ(DestinationRefusal(scratch.file("New.mov"), kept), std::nullopt);
    // Sharing the name of a kept file is no reason to refuse: this path lies in another folder.
    EXPECT_EQ(DestinationRefusal(scratch.path() / "folder" / "Source.mov", kept), std::nullopt);
}

}  // namespace
}  // namespace combine
