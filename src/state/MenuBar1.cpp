/*
 * Builds the program's menu bar from a static table and hands out references to some of its items.
 * The first call of MenuBar1 creates the bar, which then lives until the program ends. The item
 * functions search that bar by name, so the names in the table serve as lookup keys and must match
 * the strings used here.
 */
#include "state/MenuBar1.h"

#include <stdexcept>

namespace {

// One menu line. The strings are literals, so the plain pointers stay valid for the whole run.
// Entries that give no role get Normal.
struct Entry {
    const char* name;
    const char* text;  // "-" for a separator
    const char* shortcut;
    // Passed on to the menu item unchanged; in the table it is false for commands such as Close or
    // Crop and true for separators, Quit and the Help entries.
    bool autoEnable;
    fw::MenuItem::Role role = fw::MenuItem::Role::Normal;
};

// A top-level menu with its lines in display order, since Build appends them in the order of this
// list.
struct Menu {
    const char* name;
    const char* text;
    std::vector<Entry> entries;
};

using Role = fw::MenuItem::Role;

const std::vector<Menu>& Menus() {
    // Created on the first call and constant afterwards. Changing an item's visible text is
    // harmless to the lookups, but changing its name breaks any function that asks for the old
    // one. Separators carry names of their own too.
    static const std::vector<Menu> menus{
        {"FileMenu",
         "File",
         {{"menuopen", "Open…", "Ctrl+O", false},
          {"MenuClose", "Close", "Ctrl+W", false},
          {"UntitledMenu10", "-", "", true},
          {"MenuSaveAs", "Save As Reference Movie…", "Ctrl+S", false},
          {"MenuSaveAsSelfContained", "Save As Self-Contained Movie…", "Ctrl+Shift+S", false},
          {"FileExport", "Export…", "Ctrl+E", false},
          {"UntitledMenu9", "-", "", true},
          {"menuInfo", "Info", "Ctrl+I", false},
          {"UntitledMenu8", "-", "", true},
          {"menuabout", "About Korvel", "", true, Role::About},
          {"menuprefs", "Preferences…", "Ctrl+,", true, Role::Preferences},
          {"UntitledMenu7", "-", "", true},
          {"menuquit", "Quit", "Ctrl+Q", true, Role::Quit}}},
        {"editmenu",
         "Edit",
         {{"EditAddTrack", "Import Track…", "Ctrl+Shift+I", false},
          {"EditDeleteTrack", "Remove Track…", "Ctrl+Shift+X", false},
          {"UntitledMenu5", "-", "", true},
          {"EditRatio", "Change Ratio…", "Ctrl+Shift+R", false},
          {"EditCrop", "Crop Movie…", "Ctrl+Shift+C", false},
          {"edituncrop", "Uncrop Movie", "Ctrl+Shift+N", false},
          {"UntitledMenu4", "-", "", true},
          {"EditChangeMovieDuration", "Change Movie Playback Speed…", "Ctrl+Shift+P", false}}},
        {"SizeMenu",
         "View",
         {{"MenuSize0", "Half", "Ctrl+0", false},
          {"MenuSize1", "Normal", "Ctrl+1", false},
          {"MenuSize2", "Double", "Ctrl+2", false},
          {"MenuSize3", "Fill Screen", "Ctrl+3", false},
          {"UntitledMenu3", "-", "", true},
          {"MenuSizef", "Full Screen", "Ctrl+F", false},
          {"MenuSizeg", "Show/Hide Controller Window", "Ctrl+G", false},
          {"UntitledMenu2", "-", "", true},
          {"playbackQuality", "High Quality Playback", "Ctrl+Shift+U", false}}},
        {"toolsmenu",
         "Tools",
         {{"menutcinserter", "TimeCode Inserter…", "Ctrl+Shift+T", false},
          {"UntitledMenu1", "-", "", true},
          {"helpcombinemovies", "Combine Movies…", "", true}}},
        {"helpmenu",
         "Help",
         {{"MenuHelp", "Korvel Help", "Ctrl+?", true},
          {"UntitledMenu0", "-", "", true},
          {"helphomepage", "Korvel Homepage", "", true},
          {"helpfeedback", "Feedback", "", true},
          {"helpdonate", "Donate", "", true},
          {"UntitledSeparator", "-", "", true},
          {"helpupdatecheck", "Check for Update…", "", true}}},
    };
    return menus;
}

// Makes the bar in two levels: each menu is appended first, and its entries are then added to the
// item that the bar now owns. Nothing here may call MenuBar1, because entering its static variable
// again while that is being initialised is undefined.
std::unique_ptr<fw::MenuBar> Build() {
    auto bar = std::make_unique<fw::MenuBar>(QStringLiteral("MenuBar1"));
    for (const Menu& menu : Menus()) {
        // Append takes over the new item and returns a reference to it, which is used to add the
        // entries below. The texts are read as UTF-8 because some contain an ellipsis character.
        fw::MenuItem& parent = bar->Append(
            std::make_unique<fw::MenuItem>(QString::fromUtf8(menu.name), QString::fromUtf8(menu.text)));
        for (const Entry& e : menu.entries)
            parent.Append(std::make_unique<fw::MenuItem>(QString::fromUtf8(e.name), QString::fromUtf8(e.text),
                                                         QString::fromUtf8(e.shortcut), e.autoEnable,
                                                         e.role));
    }
    return bar;
}

// A missing name means that the table and the code disagree, so it raises std::logic_error instead
// of returning null. Callers can use the reference without a check.
fw::MenuItem& Named(const char* name) {
    fw::MenuItem* item = MenuBar1().Child(QString::fromLatin1(name));
    if (!item)
        throw std::logic_error(std::string("no menu item ") + name);
    return *item;
}

}  // namespace

fw::MenuBar& MenuBar1() {
    // The static variable makes Build run once, even if threads call this at the same time; later
    // calls return the same bar.
    static const std::unique_ptr<fw::MenuBar> bar = Build();
    return *bar;
}

// This function and the ones below search the bar at each call and store nothing. The string must
// be spelled as in the table, where the capitals vary: "menuopen" but "MenuClose".
fw::MenuItem& menuopen() {
    return Named("menuopen");
}
fw::MenuItem& MenuClose() {
    return Named("MenuClose");
}
fw::MenuItem& playbackQuality() {
    return Named("playbackQuality");
}
fw::MenuItem& MenuHelp() {
    return Named("MenuHelp");
}
fw::MenuItem& helpfeedback() {
    return Named("helpfeedback");
}
fw::MenuItem& helpdonate() {
    return Named("helpdonate");
}
