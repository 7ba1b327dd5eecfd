#pragma once
// Small interface functions that windows of many subsystems share. The text helpers
// (commaTOpoint, FillWith) are in KvlGlobalsText.h; Blink is the shared controls', which call
// FlashMenuBar once the program has installed it as their hook.

#include <cstdint>
#include <optional>

#include "state/KvlGlobalsText.h"
#include "platform/fw/FolderItem.h"
#include "platform/fw/Window.h"

namespace KvlGlobals {

// The cue for rejected input (the shared controls' Blink hook): the menu bar of every window
// that shows one flashes once.
void FlashMenuBar();
// Whether a flash is showing now.
bool Blinking();

// Animates the window to a new content size with one point fixed (0 top-left, 1 top-right,
// 2 bottom-left, 3 bottom-right, 4 top centre, 5 left centre, 6 bottom centre, 7 right centre;
// another code keeps the top-left corner without animating), then sets the exact bounds.
void SmoothResize(fw::Window& window, int32_t width, int32_t height, int32_t anchor);
// The window's new left and top for that resize.
struct Origin {
    int32_t left = 0, top = 0;
};
Origin AnchoredOrigin(int32_t left, int32_t top, int32_t width, int32_t height, int32_t newWidth,
                      int32_t newHeight, int32_t anchor);

// The system version in the form one hexadecimal digit per decimal digit (0x1039 for
// 10.3.9), or 0 when the query fails.
int32_t OSVersion();

// Deletes a file, or a folder with everything in it: first its files, then its folders, then
// the folder itself. Symbolic links are deleted as themselves, never followed. True when the
// item no longer exists (also for none); false at the first deletion that fails, with what was
// deleted before it gone.
bool DeleteFileOrFolder(std::optional<fw::FolderItem> item);

}  // namespace KvlGlobals
