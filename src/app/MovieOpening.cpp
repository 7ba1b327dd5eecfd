/*
 * Opens movies for editing or, through a replaceable reader function, for reading only, and makes
 * a working copy of a chosen file. The copy takes its content from the read-only movie, is flushed
 * to the temporary folder and must then open as editable. The caller's file and name change only
 * when all of that succeeds.
 */
#include "app/MovieOpening.h"

#include "app/Globals.h"
#include "platform/fw/Application.h"
#include "platform/kits/QTPlugin.h"
#include "platform/mov/MovieFile.h"

namespace Globals {
namespace {

ReadOnlyMovieReader& Reader() {
    static ReadOnlyMovieReader reader;
    return reader;
}

}  // namespace

std::shared_ptr<mov::Movie> OpenEditableMovie(const fw::FolderItem& file) {
    auto movie = std::make_shared<mov::Movie>();
    if (!mov::openMovieFile(file.Path().string(), *movie))
        return nullptr;
    return movie;
}

ReadOnlyMovieReader SetReadOnlyMovieReader(ReadOnlyMovieReader reader) {
    // Hands back the former reader, so that a caller can put it back later.
    return std::exchange(Reader(), std::move(reader));
}

std::shared_ptr<mov::Movie> OpenReadOnlyMovie(const fw::FolderItem& file) {
    return Reader() ? Reader()(file) : nullptr;
}

fw::FolderItem WorkingCopyFile() {
    fw::FolderItem copy = TempFolder->Child(QStringLiteral("kvltemp.mov"));
    // kvltemp.mov is tried first, then kvltemp1.mov, kvltemp2.mov and so on until a name is free.
    for (int number = 1; copy.Exists(); ++number) {
        copy = TempFolder->Child(QStringLiteral("kvltemp%1.mov").arg(number));
        fw::YieldToOtherThreads();
    }
    return copy;
}

bool TryTempfile(fw::FolderItem& file, QString& name) {
    if (!TempFolder)
        return false;
    const fw::FolderItem copy = WorkingCopyFile();
    const std::shared_ptr<mov::Movie> source = OpenReadOnlyMovie(file);
    if (!source)
        return false;
    const QString displayName = file.DisplayName();
    {
        // The block ends the life of both kits before the copy is opened again below.
        kits::QTPlgMovie sourceKit(*source, true);
        kits::QTPlgMovie copyKit(copy.Path().string(), true);
        copyKit.qtInsertMovie(sourceKit, true);
        if (copyKit.qtPlgErr != 0)
            return false;
        copyKit.qtFlush();
    }
    if (!OpenEditableMovie(copy))
        return false;
    name = displayName;
    file = copy;
    return true;
}

}  // namespace Globals
