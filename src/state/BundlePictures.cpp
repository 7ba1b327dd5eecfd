/*
 * Loads the program's pictures by file name and keeps them in one map that every accessor shares.
 * Each accessor goes through the same loader, which looks in the map first and reads the folder
 * only on a miss. Replacing the folder source empties that map, so later calls read from the new
 * place.
 */
#include "state/BundlePictures.h"

#include <map>

#include "platform/fw/Application.h"

namespace {

BundlePictures::FolderSource& Source() {
    static BundlePictures::FolderSource source;
    return source;
}

std::map<QString, PicturePtr>& Loaded() {
    static std::map<QString, PicturePtr> pictures;
    return pictures;
}

// The picture of the file, loaded once; with a mask accessor, its mask drawn into the
// picture's own mask when it loads.
PicturePtr Load(const char* fileName, PicturePtr (*mask)() = nullptr) {
    const QString name = QString::fromLatin1(fileName);
    // The reference stays valid while the mask accessor below adds its own entry, because a
    // std::map insertion moves no existing element. A failed load leaves a null entry, which the
    // next call treats as not loaded.
    PicturePtr& picture = Loaded()[name];
    if (picture)
        return picture;
    const std::optional<fw::FolderItem> folder = Source() ? Source()() : fw::Application::ResourcesFolder();
    if (!folder)
        return nullptr;
    picture = fw::Picture::Open(folder->Child(name));
    // A missing mask does not fail the picture: it is cached and returned without one.
    if (picture && mask)
        if (const PicturePtr m = mask())
            picture->Mask(true)->Graphics().DrawPicture(*m, 0, 0);
    return picture;
}

}  // namespace

PicturePtr unlock() {
    return Load("unlock.png");
}
PicturePtr lock() {
    return Load("lock.png");
}
PicturePtr korvelLogo() {
    return Load("korvelLogo.png", korvelLogoMask);
}
PicturePtr korvelLogoMask() {
    return Load("korvelLogoMask.png");
}
PicturePtr helppic() {
    return Load("helppic.png", helppicmask);
}
PicturePtr helppicmask() {
    return Load("helppicmask.png");
}
PicturePtr DimpleRwWhite() {
    return Load("DimpleRwWhite.png");
}
PicturePtr DimpleRwBlack() {
    return Load("DimpleRwBlack.png");
}
PicturePtr DimpleRwMask() {
    return Load("DimpleRwMask.png");
}

namespace BundlePictures {

FolderSource SetFolderSource(FolderSource source) {
    // Pictures already handed out live on through their shared pointers.
    Loaded().clear();
    return std::exchange(Source(), std::move(source));
}

}  // namespace BundlePictures

controls::DimplePictures BundleDimplePictures() {
    const auto image = [](const PicturePtr& picture) { return picture ? picture->Image() : QImage(); };
    return {image(DimpleRwWhite()), image(DimpleRwBlack()), image(DimpleRwMask())};
}
