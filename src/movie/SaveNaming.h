#pragma once
// The rules a save follows before anything is written: its mode, the file name it proposes,
// the folder it starts from, the dialog texts, the temporary names beside the target and the
// message texts of a failed save. Pure functions of their arguments.

#include <QString>
#include <string>
#include <optional>

#include "platform/fw/FolderItem.h"

namespace movie {

enum class SaveMode { Reference, SelfContained, Export };

// "SaveAs", "SelfContained" and "Export", in any case; nothing for another text.
std::optional<SaveMode> SaveModeFromText(const QString& mode);

// The saving preferences that name a mode's file.
struct NamePreferences {
    bool addText = false;
    QString text;
    QString suffixOrPrefix;  // "Prefix" (any case) puts the text in front, anything else behind
};
// Read from the preferences store.
NamePreferences NamePreferencesFor(SaveMode mode);

// The movie's name without an extension of up to three characters: the last point among the
// last four characters goes with what follows it.
QString BaseName(const QString& movieName);

// The base name, the mode's text when the preferences ask for it, and ".mov" for the two saves.
QString ProposedFileName(SaveMode mode, const QString& movieName, const NamePreferences& prefs);

// One usable name component: not empty, not "." or "..", no "/" and no NUL.
bool IsSingleFileName(const QString& name);

// The proposed name when it is usable; else the name without the preferences' text, else
// "Untitled" with the mode's extension, so the user always gets a name to start from.
QString UsableFileName(SaveMode mode, const QString& movieName, const NamePreferences& prefs);

// The folder a save starts from: the one holding the opened file, or the Desktop when that is
// the temporary folder (compared ignoring case) or when there is no opened file.
fw::FolderItem TargetFolder(const std::optional<fw::FolderItem>& openedFile,
                            const std::optional<fw::FolderItem>& tempFolder, const fw::FolderItem& desktop);

struct SaveDialogTexts {
    QString title, prompt, actionButton;
};
// For the two saves; the prompt names the movie with its extension.
SaveDialogTexts DialogTextsFor(SaveMode mode, const QString& movieName);

// The temporary names beside a target: "korveltemp.mov", then "korveltemp1.mov", ...
QString TemporaryFileName(int number);
// A name of that series, or of the hidden file the engine writes beside one of them
// (".korveltemp1.mov.<digits>.tmp").
bool IsTemporaryFileName(const QString& name);

// "Couldn't save the file.", two line ends, "Error: " and the code; with a reason (the cause and
// the file or folder, as the engine words it), the reason, starting with a capital, before the
// code.
QString SaveErrorText(int code, const QString& reason = {});
QString SaveErrorText(int code, const std::string& reason);
// "Couldn't save the file.", two line ends and the reason.
QString SaveFailureText(const QString& reason);

}  // namespace movie
