#pragma once
// The program's one menu bar: File, Edit, View, Tools and Help, every entry with its name,
// text, shortcut and automatic enabling. "Ctrl" stands where the other system has its
// command key.

#include "platform/fw/Menu.h"

// The menu bar, built on the first call; the same instance afterwards.
fw::MenuBar& MenuBar1();

// The menu items that the program reaches by accessor, found by name in the menu bar.
fw::MenuItem& menuopen();
fw::MenuItem& MenuClose();
fw::MenuItem& playbackQuality();
fw::MenuItem& MenuHelp();
fw::MenuItem& helpfeedback();
fw::MenuItem& helpdonate();
