#pragma once
// The program's pictures in its resources folder, each loaded on its first successful call and
// shared from then on; the logo and the help picture get their masks once, when they load.
// A picture that cannot be read gives null and is tried again on the next call.

#include <functional>
#include <memory>
#include <optional>

#include "controls/DimplePainter.h"
#include "platform/fw/FolderItem.h"
#include "platform/fw/Picture.h"

using PicturePtr = std::shared_ptr<fw::Picture>;

PicturePtr unlock();
PicturePtr lock();
PicturePtr korvelLogo();
PicturePtr korvelLogoMask();
PicturePtr helppic();
PicturePtr helppicmask();
PicturePtr DimpleRwWhite();
PicturePtr DimpleRwBlack();
PicturePtr DimpleRwMask();

// The step indicator's three pictures from the accessors above; a missing one stays null.
controls::DimplePictures BundleDimplePictures();

namespace BundlePictures {

// Where the pictures are read from; the application's resources folder unless replaced.
// Returns the previous source; an empty one restores the standard. Forgets loaded pictures.
using FolderSource = std::function<std::optional<fw::FolderItem>()>;
FolderSource SetFolderSource(FolderSource source);

}  // namespace BundlePictures
