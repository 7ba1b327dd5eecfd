/*
 * Checks message dialogs, the open dialog and the file type registry without a user at the screen.
 * Helper objects on the stack stand in for the user: MessageCapture answers with a button index,
 * DialogKeys with a key or the close box, and OpenDialogAnswer with a path or a cancel. They must
 * exist before the dialog call, since ShowModal and GetOpenFolderItem take their answer from them,
 * and they record what was asked for. The file type test works on a registry shared by the whole
 * process and therefore clears it before and after.
 */
#include "platform/fw/Dialogs.h"

#include <gtest/gtest.h>

#include "platform/fw/FileTypes.h"
#include "support/DialogKeys.h"
#include "support/MessageCapture.h"
#include "support/OpenDialogAnswer.h"
#include "support/QtEnvironment.h"

namespace {

TEST(MessageDialog, GoesThroughTheMessageSeamAndNamesThePressedButton) {
    // The answer counts the visible buttons in the order action, alternate, cancel. So 1 means
    // "Don't Save" when the alternate button is visible but "Cancel" when it is hidden. An index
    // outside the list, such as -1, or 4 with one button, gives null.
    const struct {
        bool alternate, cancel;
        int answer;
        QStringList buttons;
        const char* pressed;  // caption, or null for none
    } cases[] = {
        {false, false, 0, {"Ok"}, "Ok"},
        {true, true, 1, {"Ok", "Don't Save", "Cancel"}, "Don't Save"},
        {false, true, 1, {"Ok", "Cancel"}, "Cancel"},
        {true, true, -1, {"Ok", "Don't Save", "Cancel"}, nullptr},
        {false, false, 4, {"Ok"}, nullptr},
    };
    for (const auto& c : cases) {
        MessageCapture capture;
        capture.answers.push_back(c.answer);
        fw::MessageDialog dialog;
        dialog.Icon = fw::Message::Icon::Caution;
        dialog.Title = "Help";
        dialog.Message = "Fatal Error";
        dialog.Explanation = "details";
        // This is the one caption set here; "Don't Save" and "Cancel" in the expected lists are
        // the captions the other two buttons start with.
        dialog.ActionButton.Caption = "Ok";
        dialog.AlternateActionButton.Visible = c.alternate;
        dialog.CancelButton.Visible = c.cancel;
        const fw::MessageDialogButton* pressed = dialog.ShowModal();
        ASSERT_EQ(capture.shown.size(), 1u);
        const fw::Message& shown = capture.shown[0];
        EXPECT_EQ(shown.icon, fw::Message::Icon::Caution);
        EXPECT_EQ(shown.title, "Help");
        EXPECT_EQ(shown.message, "Fatal Error");
        EXPECT_EQ(shown.explanation, "details");
        EXPECT_EQ(shown.buttons, c.buttons);
        if (c.pressed) {
            // Fatal on null, because the next line reads through the pointer.
            ASSERT_TRUE(pressed) << c.pressed;
            EXPECT_EQ(pressed->Caption, c.pressed);
        } else {
            EXPECT_EQ(pressed, nullptr);
        }
    }
}

// As real dialogs: Return presses the default button; Escape and the close box press the button
// bound to the cancel key, and do nothing in a dialog of several buttons without one.
TEST(MessageDialog, ReturnEscapeAndTheCloseBoxAsTheButtonsAreBound) {
    using A = DialogKeys::Answer;
    enum Shape { SuggestionQuestion, DefaultIsCancel, NoCancelKey, OneButton };
    const struct {
        Shape shape;
        A answer;
        const char* pressed;
        // How many times an answer had no effect and the dialog stayed open.
        int leftOpen;
    } cases[] = {
        {SuggestionQuestion, A::Escape, "Cancel", 0},
        {SuggestionQuestion, A::CloseBox, "Cancel", 0},
        {SuggestionQuestion, A::Return, "Use 720x576", 0},
        {DefaultIsCancel, A::Return, "Cancel", 0},
        {DefaultIsCancel, A::Escape, "Cancel", 0},
        {NoCancelKey, A::Escape, "Later", 1},  // left open, then ended by its default
        {NoCancelKey, A::CloseBox, "Later", 1},
        {OneButton, A::Escape, "OK", 0},
    };
    for (const auto& c : cases) {
        fw::MessageDialog dialog;
        dialog.Message = "question";
        // Two buttons are the starting point for the shapes below; OneButton hides this one again.
        dialog.CancelButton.Visible = true;
        switch (c.shape) {
            case SuggestionQuestion:
                dialog.ActionButton.Caption = "Use 720x576";
                dialog.CancelButton.Caption = "Use 718x576 anyway";
                dialog.AlternateActionButton = {"Cancel", true};
                // The cancel key follows this pointer, not the CancelButton member: Escape has to
                // give "Cancel" from the alternate button and not "Use 718x576 anyway". It points
                // into the dialog itself, so it is valid just as long as the dialog is.
                dialog.CancelKeyButton = &dialog.AlternateActionButton;
                break;
            case DefaultIsCancel:
                // Return follows DefaultButton, and Escape still goes to the cancel button, so
                // both keys end in "Cancel".
                dialog.DefaultButton = &dialog.CancelButton;
                break;
            case NoCancelKey:
                dialog.ActionButton.Caption = "Later";
                dialog.CancelButton.Caption = "Download";
                // With two visible buttons and no cancel key, Escape does nothing. The dialog is
                // counted in leftOpen and then ended by its default, "Later".
                dialog.CancelKeyButton = nullptr;
                break;
            case OneButton:
                // A single button is pressed by Escape even though it is the action button; "OK"
                // is the caption it starts with.
                dialog.CancelButton.Visible = false;
                break;
        }
        DialogKeys keys{c.answer};
        const fw::MessageDialogButton* pressed = dialog.ShowModal();
        ASSERT_EQ(keys.shown, QStringList{"question"}) << c.shape;
        ASSERT_TRUE(pressed) << c.shape;
        EXPECT_EQ(pressed->Caption, c.pressed) << c.shape << " " << int(c.answer);
        EXPECT_EQ(keys.leftOpen, c.leftOpen) << c.shape << " " << int(c.answer);
    }
}

// A dialog beyond the queue's answers is ended by its default button and still kept among what
// showed, so that a test expecting one dialog sees an unexpected second one.
TEST(MessageDialog, ADialogBeyondTheAnswersIsEndedByItsDefaultAndKept) {
    // One answer for two dialogs: "first" uses up the Escape and gives "Cancel", "second" finds
    // the queue empty and gives its default, "Go on".
    DialogKeys keys{DialogKeys::Answer::Escape};
    for (const char* text : {"first", "second"}) {
        fw::MessageDialog dialog;
        dialog.Message = text;
        dialog.ActionButton.Caption = "Go on";
        dialog.CancelButton.Visible = true;
        const fw::MessageDialogButton* pressed = dialog.ShowModal();
        ASSERT_TRUE(pressed) << text;
        EXPECT_EQ(pressed->Caption, std::string(text) == "first" ? "Cancel" : "Go on");
    }
    EXPECT_EQ(keys.shown, (QStringList{"first", "second"}));
    // Running out of answers is not counted here; the Escape that was given did close its dialog.
    EXPECT_EQ(keys.leftOpen, 0);
}

TEST(OpenDialog, SeamAnswersWithAPathOrCancel) {
    {
        // The inner block ends this answer's life before the cancelling one below is set up, so
        // the two never overlap.
        OpenDialogAnswer answer(QStringLiteral("/movies/a.mov"));
        const auto file = fw::GetOpenFolderItem("QuickTime Video;special/any;");
        ASSERT_TRUE(file);
        EXPECT_EQ(file->NativePath(), "/movies/a.mov");
        // The filter text arrives as it was passed in, including the final semicolon.
        EXPECT_EQ(answer.filters, QStringList{"QuickTime Video;special/any;"});
    }
    OpenDialogAnswer cancel(std::nullopt);
    EXPECT_FALSE(fw::GetOpenFolderItem("QuickTime Video;"));
}

TEST(FileTypes, TypeNameByExtensionElseTheTypeForEveryFile) {
    // Types declared by an earlier test would otherwise still be found here.
    fw::FileTypes::Clear();
    fw::FileTypes::Declare({"QuickTime Video", {".moov", ".mov", ".qt", ".mqv"}, "MooV", "TVOD"});
    // The extension is compared without regard to case: .MOV matches .mov.
    EXPECT_EQ(fw::FileTypes::TypeNameOf(fw::FolderItem("/m/clip.MOV")), "QuickTime Video");
    EXPECT_EQ(fw::FileTypes::TypeNameOf(fw::FolderItem("/m/notes.txt")), "");
    // A name that is nothing but ".mov" counts as having no extension, so it matches no type.
    EXPECT_EQ(fw::FileTypes::TypeNameOf(fw::FolderItem("/m/.mov")), "");
    // From here on notes.txt changes from no type to "special/any", while clip.qt keeps its own
    // type: a matching extension goes before the type for every file.
    fw::FileTypes::Declare({"special/any", {}, "????", "????"});
    EXPECT_EQ(fw::FileTypes::TypeNameOf(fw::FolderItem("/m/notes.txt")), "special/any");
    EXPECT_EQ(fw::FileTypes::TypeNameOf(fw::FolderItem("/m/clip.qt")), "QuickTime Video");

    // The result follows the order of the filter, not of declaration. The undeclared "unknown" and
    // the empty part after the last semicolon are dropped, which leaves two of the four parts.
    const QList<fw::FileType> listed = fw::FileTypes::FromFilter("special/any;QuickTime Video;unknown;");
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].name, "special/any");
    EXPECT_EQ(listed[1].name, "QuickTime Video");
    fw::FileTypes::Clear();
}

}  // namespace
