/*
 * Keeps one process-wide list of declared types and answers lookups by scanning it in declaration
 * order, so the order of Declare calls decides which type wins.
 */
#include "platform/fw/FileTypes.h"

namespace fw::FileTypes {
namespace {

QList<FileType>& Declared() {
    static QList<FileType> types;
    return types;
}

// The size test keeps a bare extension from counting: "a.mov" matches ".mov", but a file named
// just ".mov" does not.
bool ListsExtensionOf(const FileType& type, const QString& fileName) {
    for (const QString& extension : type.extensions)
        if (fileName.endsWith(extension, Qt::CaseInsensitive) && fileName.size() > extension.size())
            return true;
    return false;
}

}  // namespace

void Declare(const FileType& type) {
    Declared().append(type);
}

void Clear() {
    Declared().clear();
}

// Unknown names are skipped, and the break keeps a type declared twice under one name from being
// listed twice.
QList<FileType> FromFilter(const QString& filter) {
    QList<FileType> result;
    for (const QString& name : filter.split(u';', Qt::SkipEmptyParts))
        for (const FileType& type : Declared())
            if (type.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
                result.append(type);
                break;
            }
    return result;
}

QString TypeNameOf(const FolderItem& file) {
    const QString name = file.Name();
    for (const FileType& type : Declared())
        if (ListsExtensionOf(type, name))
            return type.name;
    // A second pass, so that a catch-all declared early cannot hide a type that lists the
    // extension.
    for (const FileType& type : Declared())
        if (type.extensions.isEmpty())
            return type.name;
    return {};
}

}  // namespace fw::FileTypes
