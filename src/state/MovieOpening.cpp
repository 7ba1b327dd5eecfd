#include "state/MovieOpening.h"

#include "state/Globals.h"
#include "platform/fw/Application.h"
#include "platform/kits/MovieFiles.h"
#include "platform/kits/QTPlugin.h"

namespace Globals {
std::shared_ptr<mov::Movie> OpenEditableMovie(const fw::FolderItem& file) {
    return kits::OpenEditableMovie(file.Path().string());
}

std::shared_ptr<mov::Movie> OpenReadOnlyMovie(const fw::FolderItem& file) {
    if (!TempFolder)
        return nullptr;
    return kits::OpenReadOnlyMovie(file.Path().string(), TempFolder->Path().string());
}

fw::FolderItem WorkingCopyFile() {
    fw::FolderItem copy = TempFolder->Child(QStringLiteral("kvltemp.mov"));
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
