/*
 * Exercises fw::FolderItem on real files and links inside a temporary folder. The fixture gives
 * each test a fresh folder, and its helpers create items below it and read them back, so that a
 * test can check both the item's answer and what is on disk. Operations that change the disk
 * return a bool and leave a code in LastErrorCode, which is 0 after success. Two rules recur:
 * nothing that exists is replaced, and a link is treated as an item of its own and not as its
 * target.
 */
#include "platform/fw/FolderItem.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using fw::FolderItem;

// GoogleTest builds a new fixture for each test, so the folder is never shared; QTemporaryDir
// removes it with its content when the fixture is destroyed.
class FolderItemTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    FolderItem Root() const { return FolderItem::FromNativePath(dir_.path()); }
    FolderItem File(const QString& name, const std::string& content = "data") const {
        FolderItem item = Root().Child(name);
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // disk before the item is returned. It creates no folders: for a name like "folder/kept"
        // the folder must already exist.
        std::ofstream(item.Path()) << content;
        return item;
    }
    static std::string Read(const FolderItem& item) {
        std::ifstream in(item.Path());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    QTemporaryDir dir_;
};

TEST_F(FolderItemTest, ChildParentAndNames) {
    const FolderItem child = Root().Child("Mein Film.mov");
    EXPECT_EQ(child.Name(), "Mein Film.mov");
    EXPECT_EQ(child.DisplayName(), "Mein Film.mov");
    ASSERT_TRUE(child.Parent());
    EXPECT_EQ(*child.Parent(), Root());
    // The root folder has no parent, so the result is empty.
    EXPECT_FALSE(FolderItem("/").Parent());
    EXPECT_EQ(FolderItem("/tmp/x/").Name(), "x");
}

TEST_F(FolderItemTest, ItemsAreListedInNameOrderFromOne) {
    // Created as b, a, c, so that the order found below can't be the order of creation.
    File("b");
    File("a");
    ASSERT_TRUE(Root().Child("c").CreateAsFolder());
    ASSERT_EQ(Root().Count(), 3);
    EXPECT_EQ(Root().Item(1)->Name(), "a");
    EXPECT_EQ(Root().Item(3)->Name(), "c");
    EXPECT_TRUE(Root().Item(3)->Directory());
    // Positions run from 1 to Count, here 3; 0 and 4 lie just outside and give an empty result.
    EXPECT_FALSE(Root().Item(0));
    EXPECT_FALSE(Root().Item(4));
    EXPECT_EQ(Root().Child("a").Count(), 0);
}

TEST_F(FolderItemTest, LinksCountAsThemselves) {
    ASSERT_TRUE(Root().Child("folder").CreateAsFolder());
    const FolderItem kept = File("folder/kept");
    fs::create_symlink(Root().Child("folder").Path(), Root().Child("linkToFolder").Path());
    // "gone" is never created, so this link points to nothing. It still exists as an item and can
    // be deleted.
    fs::create_symlink(Root().Child("gone").Path(), Root().Child("dangling").Path());

    FolderItem folderLink = Root().Child("linkToFolder");
    FolderItem dangling = Root().Child("dangling");
    EXPECT_TRUE(dangling.Exists());
    // A link to a folder is not a folder itself, so it also counts no items, although its target
    // holds "kept".
    EXPECT_FALSE(folderLink.Directory());
    EXPECT_EQ(folderLink.Count(), 0);

    // Deleting a link removes the link, never what it points to.
    EXPECT_TRUE(folderLink.Delete());
    EXPECT_EQ(folderLink.LastErrorCode(), 0);
    EXPECT_FALSE(folderLink.Exists());
    EXPECT_TRUE(kept.Exists());
    EXPECT_TRUE(dangling.Delete());
    EXPECT_FALSE(dangling.Exists());
}

TEST_F(FolderItemTest, DeleteTakesFilesAndEmptyFoldersOnly) {
    FolderItem folder = Root().Child("f");
    ASSERT_TRUE(folder.CreateAsFolder());
    FolderItem inside = File("f/x");
    EXPECT_FALSE(folder.Delete());
    EXPECT_NE(folder.LastErrorCode(), 0);
    EXPECT_TRUE(inside.Exists());
    EXPECT_TRUE(inside.Delete());
    EXPECT_TRUE(folder.Delete());
    EXPECT_FALSE(folder.Exists());
    // Deleting what is already gone is a failure, not a silent success.
    EXPECT_FALSE(folder.Delete());
    EXPECT_NE(folder.LastErrorCode(), 0);
}

TEST_F(FolderItemTest, CreateFolderRefusesAnExistingName) {
    FolderItem folder = Root().Child("f");
    EXPECT_TRUE(folder.CreateAsFolder());
    EXPECT_FALSE(folder.CreateAsFolder());
    EXPECT_NE(folder.LastErrorCode(), 0);
    File("plain");
    FolderItem plain = Root().Child("plain");
    // A plain file takes up the name just as a folder does.
    EXPECT_FALSE(plain.CreateAsFolder());
}

TEST_F(FolderItemTest, RenameKeepsTheFolderAndNeverReplaces) {
    FolderItem movie = File("a.mov", "movie");
    const FolderItem other = File("b.mov", "other");
    EXPECT_FALSE(movie.Rename("b.mov"));
    EXPECT_NE(movie.LastErrorCode(), 0);
    EXPECT_EQ(Read(other), "other");
    // None of these is a plain new name: one is empty, "x/y" would lead into another folder, and
    // the dots stand for the folder itself and its parent.
    for (const char* bad : {"", "x/y", ".", ".."})
        EXPECT_FALSE(movie.Rename(bad)) << bad;
    EXPECT_TRUE(movie.Rename("c.mov"));
    // The item follows the file to its new name; after the refused attempts above it still stood
    // for a.mov.
    EXPECT_EQ(movie.Name(), "c.mov");
    EXPECT_EQ(Read(Root().Child("c.mov")), "movie");
    EXPECT_FALSE(Root().Child("a.mov").Exists());
}

TEST_F(FolderItemTest, MoveIntoFolderNeverReplaces) {
    FolderItem target = Root().Child("temp");
    ASSERT_TRUE(target.CreateAsFolder());
    FolderItem movie = File("a.mov", "new");
    File("temp/a.mov", "old");
    EXPECT_FALSE(movie.MoveFileTo(target));
    // The refused move must leave both files as they were: "old" in the target and "new" at the
    // source.
    EXPECT_EQ(Read(target.Child("a.mov")), "old");
    EXPECT_EQ(Read(Root().Child("a.mov")), "new");

    ASSERT_TRUE(target.Child("a.mov").Delete());
    EXPECT_TRUE(movie.MoveFileTo(target));
    // As after a rename, the item now stands for the file in its new place.
    EXPECT_EQ(movie, target.Child("a.mov"));
    EXPECT_EQ(Read(movie), "new");
    EXPECT_FALSE(Root().Child("a.mov").Exists());
    EXPECT_FALSE(movie.MoveFileTo(Root().Child("missing")));
}

// /dev/shm is a file system of its own on most machines: the move has to copy.
TEST_F(FolderItemTest, MoveAcrossFileSystemsCopiesThenRemoves) {
    // Qt replaces the XXXXXX with random characters. When the folder can't be made, the test is
    // skipped and does not fail.
    QTemporaryDir other(QStringLiteral("/dev/shm/korvel-XXXXXX"));
    if (!other.isValid())
        GTEST_SKIP() << "no /dev/shm";
    ASSERT_TRUE(Root().Child("f").CreateAsFolder());
    File("f/inner", "inner");
    // The link's target is relative, so it means the neighbouring "inner" in the new place too.
    // The last check wants the link copied as a link, not as the content of its target.
    fs::create_symlink("inner", Root().Child("f/link").Path());
    FolderItem folder = Root().Child("f");
    ASSERT_TRUE(folder.MoveFileTo(FolderItem::FromNativePath(other.path())));
    EXPECT_FALSE(Root().Child("f").Exists());
    EXPECT_EQ(Read(folder.Child("inner")), "inner");
    EXPECT_TRUE(fs::is_symlink(folder.Child("link").Path()));
}

}  // namespace
