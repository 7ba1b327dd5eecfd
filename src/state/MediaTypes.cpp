/*
 * Builds file type records, registers each with the framework and keeps a copy in a shared
 * variable. The variables hold empty types until the matching _Initialize has run. The dialog
 * filter is a separate string whose names have to agree with the declared ones.
 */
#include "state/MediaTypes.h"

#include <QStringList>

namespace {

fw::FileType Declared(const char* name, const char* extensions, const char* macType, const char* creator) {
    // Skipping empty parts makes an empty extension string an empty list, not a list with one
    // empty extension.
    fw::FileType type{QString::fromUtf8(name), QString::fromUtf8(extensions).split(u';', Qt::SkipEmptyParts),
                      QString::fromUtf8(macType), QString::fromUtf8(creator)};
    fw::FileTypes::Declare(type);
    return type;
}

}  // namespace

namespace MediaTypes {

void _Initialize() {
    pQuickTime = Declared("QuickTime Video", ".moov;.mov;.qt;.mov;.qt;.mqv", "MooV", "TVOD");
    pAny = Declared("special/any", "", "????", "????");
}

QString All() {
    return QStringLiteral("QuickTime Video;special/any;");
}

bool IsListedType(const QString& typeName) {
    // Names are compared whole after splitting, so "any" does not match "special/any", and an
    // empty name matches nothing.
    for (const QString& name : All().split(u';', Qt::SkipEmptyParts))
        if (name.compare(typeName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace MediaTypes

namespace UtilFileTypes {

void _Initialize() {
    pKorvelPreferencesFile = Declared("Korvel Preferences File", "", "KvpR", "Kvrl");
    pKorvelCroppingPreset = Declared("Korvel Cropping Preset", ".crkv", "KvCR", "Kvrl");
    pKorvelTCInserterPreset = Declared("Korvel TC Inserter Preset", ".tckv", "KvTC", "Kvrl");
}

}  // namespace UtilFileTypes
