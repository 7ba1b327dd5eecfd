#pragma once
// The file types the program declares. A file's type name is the first declared type that
// lists its extension, else the first declared type without extensions (which stands for
// every file), else empty.

#include <QString>
#include <QStringList>

#include "platform/fw/FolderItem.h"

namespace fw {

struct FileType {
    QString name;            // "QuickTime Video"
    QStringList extensions;  // ".mov", ".qt"; empty: every file
    QString macType;         // kept for the program's own records; files here carry no type codes
    QString macCreator;
};

namespace FileTypes {

void Declare(const FileType& type);
void Clear();
// The declared types named in a filter text such as "QuickTime Video;special/any;", in its order.
QList<FileType> FromFilter(const QString& filter);
QString TypeNameOf(const FolderItem& file);

}  // namespace FileTypes
}  // namespace fw
