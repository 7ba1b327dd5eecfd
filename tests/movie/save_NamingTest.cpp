// The names a save proposes, the folder it starts from, the temporary names beside the target
// and the names that are refused.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "movie/SaveFiles.h"
#include "movie/SaveNaming.h"

namespace {

using movie::SaveMode;

// One row of the table: the inputs of a proposal and the name it must give. The rows below fill it
// by position, so a field added or moved here shifts the meaning of every row.
struct NamingCase {
    SaveMode mode;
    const char* movieName;
    // When false, text and suffixOrPrefix have no effect on the expected name.
    bool addText;
    const char* text;
    // Only the word "prefix", in any case, puts the text in front. The empty string and near
    // misses such as "Prefixed" put it behind.
    const char* suffixOrPrefix;
    const char* expected;
};

class NamingTable : public ::testing::TestWithParam<NamingCase> {};

// Runs once per row. The texts go through fromUtf8 on both sides, so a row may also hold names
// outside ASCII.
TEST_P(NamingTable, ProposedName) {
    const NamingCase& c = GetParam();
    const movie::NamePreferences prefs{c.addText, QString::fromUtf8(c.text),
                                       QString::fromUtf8(c.suffixOrPrefix)};
    // For "Clip.qt" as Reference with "_QT" as suffix, ".qt" is cut to leave "Clip", the text
    // makes "Clip_QT" and ".mov" is added last. Export adds no extension, so the same steps on
    // "Clip.mov" with "_Export" end at "Clip_Export".
    EXPECT_EQ(movie::ProposedFileName(c.mode, QString::fromUtf8(c.movieName), prefs),
              QString::fromUtf8(c.expected));
}

// Only a point among the last four characters counts as the start of an extension: in "Clip.mpeg"
// it is the fifth from the end, so the whole name stays. The last two rows show that a proposal
// isn't checked here: "Clip/../../x" and ".." come out as they are, and IsSingleFileName is what
// refuses them.
INSTANTIATE_TEST_SUITE_P(
    Saves, NamingTable,
    ::testing::Values(
        // Suffix, prefix in any case, and anything else behind.
        NamingCase{SaveMode::Reference, "Clip.mov", true, "_QT", "Suffix", "Clip_QT.mov"},
        NamingCase{SaveMode::Reference, "Clip.mov", true, "_QT", "prefix", "_QTClip.mov"},
        NamingCase{SaveMode::SelfContained, "Clip.mov", true, "SC_", "PREFIX", "SC_Clip.mov"},
        NamingCase{SaveMode::SelfContained, "Clip.mov", true, "_SC", "", "Clip_SC.mov"},
        NamingCase{SaveMode::SelfContained, "Clip.mov", true, "_SC", "Prefixed", "Clip_SC.mov"},
        // The text stays out when the preference says so, even when it is set.
        NamingCase{SaveMode::Reference, "Clip.mov", false, "_QT", "Prefix", "Clip.mov"},
        NamingCase{SaveMode::Export, "Clip.mov", false, "_Export", "Suffix", "Clip"},
        // Extensions: up to three characters go, four or more stay, a final point goes alone.
        NamingCase{SaveMode::Export, "Clip.mov", true, "_Export", "Suffix", "Clip_Export"},
        NamingCase{SaveMode::Reference, "Clip.qt", true, "_QT", "Suffix", "Clip_QT.mov"},
        NamingCase{SaveMode::Reference, "Clip.m", true, "_QT", "Suffix", "Clip_QT.mov"},
        NamingCase{SaveMode::Reference, "Clip.mpeg", true, "_QT", "Suffix", "Clip.mpeg_QT.mov"},
        NamingCase{SaveMode::Reference, "Clip.", true, "_QT", "Suffix", "Clip_QT.mov"},
        NamingCase{SaveMode::Reference, "a.b.mov", false, "", "Suffix", "a.b.mov"},
        NamingCase{SaveMode::Reference, "Clip", true, "_QT", "Suffix", "Clip_QT.mov"},
        // A point that is the first of the last four characters leaves an empty base name.
        NamingCase{SaveMode::Export, ".mov", true, "_Export", "Suffix", "_Export"},
        NamingCase{SaveMode::Export, ".mov", false, "_Export", "Suffix", ""},
        // Texts from the preferences may hold what no file name may.
        NamingCase{SaveMode::Export, "Clip.mov", true, "/../../x", "Suffix", "Clip/../../x"},
        NamingCase{SaveMode::Export, "...", false, "", "Suffix", ".."}));

// Only the exact names "." and ".." are refused for their points; "..mov" is an ordinary name. A
// separator anywhere refuses the name, and so does a null character, at which a C string would
// end.
TEST(SaveNaming, OnlyOneNonEmptyNameComponentIsAccepted) {
    const struct {
        QString name;
        bool accepted;
    } cases[] = {
        {QStringLiteral("Clip_QT.mov"), true}, {QStringLiteral(".mov"), true},
        {QStringLiteral("..mov"), true},       {QStringLiteral(""), false},
        {QStringLiteral("."), false},          {QStringLiteral(".."), false},
        {QStringLiteral("a/b"), false},        {QStringLiteral("Clip/../../x"), false},
        {QStringLiteral("/"), false},          {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false},
    };
    // The name is streamed into the message because a failure inside the loop would otherwise not
    // tell which row it came from.
    for (const auto& c : cases)
        EXPECT_EQ(movie::IsSingleFileName(c.name), c.accepted) << c.name.toStdString();
}

// The text for Reference is "SaveAs", not the enumerator's name. The whole text must match: "Save"
// begins like "SaveAs" but yields no mode.
TEST(SaveNaming, ModesAreTheirTextsInAnyCase) {
    EXPECT_EQ(movie::SaveModeFromText(QStringLiteral("saveas")), SaveMode::Reference);
    EXPECT_EQ(movie::SaveModeFromText(QStringLiteral("SELFCONTAINED")), SaveMode::SelfContained);
    EXPECT_EQ(movie::SaveModeFromText(QStringLiteral("Export")), SaveMode::Export);
    EXPECT_FALSE(movie::SaveModeFromText(QStringLiteral("Save")));
}

// Unlike a proposed file name, the prompt keeps the movie's extension.
TEST(SaveNaming, DialogTextsNameTheWholeMovieName) {
    const movie::SaveDialogTexts reference =
        movie::DialogTextsFor(SaveMode::Reference, QStringLiteral("Clip.mov"));
    EXPECT_EQ(reference.title, QStringLiteral("Save Reference Movie"));
    EXPECT_EQ(reference.prompt, QStringLiteral("Save a Reference Movie of Clip.mov"));
    EXPECT_EQ(reference.actionButton, QStringLiteral("Save As"));
    const movie::SaveDialogTexts self =
        movie::DialogTextsFor(SaveMode::SelfContained, QStringLiteral("Clip.mov"));
    EXPECT_EQ(self.title, QStringLiteral("Save Self-Contained Movie"));
    EXPECT_EQ(self.prompt, QStringLiteral("Save a Self-Contained Movie of Clip.mov"));
    EXPECT_EQ(self.actionButton, QStringLiteral("Save Self-Contained"));
}

TEST(SaveNaming, TheTemporaryFolderIsNeverTheTargetFolder) {
    const fw::FolderItem desktop(std::filesystem::path("/home/u/Desktop"));
    const fw::FolderItem temp(std::filesystem::path("/tmp/Korvel Temp Folder"));
    // Maps the path of an opened movie to the folder its save starts from, with the same temporary
    // folder and desktop each time.
    const auto target = [&](const char* opened) {
        return movie::TargetFolder(fw::FolderItem(std::filesystem::path(opened)), temp, desktop)
            .Path()
            .string();
    };
    EXPECT_EQ(target("/films/Clip.mov"), "/films");
    EXPECT_EQ(target("/tmp/Korvel Temp Folder/Clip.mov"), "/home/u/Desktop");
    // The folder comparison ignores case; an exact one would take this path for an ordinary folder
    // and return it.
    EXPECT_EQ(target("/TMP/korvel temp folder/Clip.mov"), "/home/u/Desktop");
    // With no opened file there is no parent folder to start from, so the desktop is used.
    EXPECT_EQ(movie::TargetFolder(std::nullopt, temp, desktop).Path().string(), "/home/u/Desktop");
}

TEST(SaveNaming, TheTemporaryFileTakesTheFirstFreeNameOfTheSeries) {
    QTemporaryDir dir;
    const fw::FolderItem folder = fw::FolderItem::FromNativePath(dir.path());
    // Occupies the first two names of the series, the one without a number and the one with 1, so
    // that the search has to go on to 2.
    for (const char* taken : {"korveltemp.mov", "korveltemp1.mov"}) {
        QFile file(QDir(dir.path()).filePath(QString::fromLatin1(taken)));
        // Opening for writing creates the file, which stays on disk, empty, when QFile closes it
        // at the end of each pass.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    std::optional<fw::FolderItem> reserved;
    // Stops the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(movie::ReserveTemporaryFile(folder, reserved).ok);
    EXPECT_EQ(reserved->Name(), QStringLiteral("korveltemp2.mov"));
    // Nothing in the test creates korveltemp2.mov, so getting 3 here shows that the first call
    // claimed its name and didn't merely find it free.
    ASSERT_TRUE(movie::ReserveTemporaryFile(folder, reserved).ok);
    EXPECT_EQ(reserved->Name(), QStringLiteral("korveltemp3.mov"));
}

TEST(SaveNaming, MessagesOfAFailedSave) {
    // The code is shown in decimal with its sign, after a blank line; negative and positive codes
    // share the same wording.
    EXPECT_EQ(movie::SaveErrorText(-43), QStringLiteral("Couldn't save the file.\n\nError: -43"));
    EXPECT_EQ(movie::SaveErrorText(2), QStringLiteral("Couldn't save the file.\n\nError: 2"));
}

}  // namespace
