#pragma once
// The movie file types of the open dialogs, and the program's own file types.

#include <QString>

#include "platform/fw/FileTypes.h"

namespace MediaTypes {

inline fw::FileType pQuickTime;
inline fw::FileType pAny;

// Declares "QuickTime Video" and "special/any"; once at start-up.
void _Initialize();
// The open dialogs' filter: "QuickTime Video;special/any;".
QString All();
// Whether a file type name is one of the names of All() as a whole, ignoring case.
bool IsListedType(const QString& typeName);

}  // namespace MediaTypes

namespace UtilFileTypes {

inline fw::FileType pKorvelPreferencesFile;
inline fw::FileType pKorvelCroppingPreset;
inline fw::FileType pKorvelTCInserterPreset;

// Declares the preferences file and the two preset types; right after MediaTypes.
void _Initialize();

}  // namespace UtilFileTypes
