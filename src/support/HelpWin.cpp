/*
 * Builds a window with three tabbed pages of fixed help text and reopens it on the page last used.
 * The constructor creates the tab panel, has one Build method fill each page, then places the
 * window, selects the stored page and shows the window. Changes of page are written to the
 * preference HelpLastPane, which the next window reads. Labels sit at fixed pixel positions, so a
 * longer text or an added row needs its positions worked out by hand.
 */
#include "support/HelpWin.h"

#include "controls/PlacedLabel.h"
#include "platform/fw/Message.h"
#include "platform/fw/Screens.h"
#include "prefs/KvlPrefsManager.h"
#include "state/MenuBar1.h"

using controls::MakeLabel;

namespace {

// Puts a line end between the entries and none after the last. An empty QString therefore makes a
// blank line: "A", "", "B" shows A, a gap, then B.
QString Lines(std::initializer_list<QString> lines) {
    return QStringList(lines).join(fw::EndOfLine);
}

// Centres the text within the rectangle, so a heading is centred on the page only if its rectangle
// is: x 40 with width 420 has its middle at 250, half of the window's 500.
void Heading(QWidget* page, QRect where, const QString& text) {
    MakeLabel(page, where, text, {12, Qt::AlignHCenter, true});
}

}  // namespace

HelpWin::HelpWin()
    : panel_(nullptr), thanks_(nullptr) {
    setWindowTitle(QStringLiteral("Help"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    auto* content = new QWidget(this);
    setCentralWidget(content);
    // The order of these names is the page index. It must match the Page numbers used below, and
    // it is also what HelpLastPane stores, so reordering the tabs would make a stored value open a
    // different page.
    panel_ = new controls::TabPanel(content, {20, 14, 458, 506}, {0, 0, 500, 578},
                                    {QStringLiteral("Shortcuts"), QStringLiteral("Saving"), QStringLiteral("Files")}, 12);
    BuildShortcuts(panel_->Page(0));
    BuildSaving(panel_->Page(1));
    BuildFiles(panel_->Page(2));
    thanks_ = new QPushButton(QStringLiteral("Thanks"), content);
    // The button starts 18 pixels below the panel, which ends at y 520, and its right edge at 479
    // is about level with the panel's at 478.
    thanks_->setGeometry(410, 538, 69, 20);
    controls::SetLook(thanks_, 12);
    connect(thanks_, &QPushButton::clicked, this, &HelpWin::WinClose);
    SetDialogButtons(thanks_, nullptr);
    // Bound after the first page was chosen, so that building never writes the stored tab.
    connect(panel_, &controls::TabPanel::Change, this,
            [](int pane) { KvlPrefsManager::SetPref(QStringLiteral("HelpLastPane"), int32_t(pane)); });

    AddMenuHandler(QStringLiteral("MenuClose"), [this] {
        WinClose();
        return false;
    });
    const fw::ScreenArea screen = fw::Screen(0);
    // Screens with less than 700 available pixels get the smaller top margin, and either margin
    // shrinks when the 578 high window would not fit below it: 768 gives 150, 720 gives 142, 690
    // gives 80 and 600 gives 22. The outer max keeps the top at 0 on still lower screens, so the
    // title bar is not pushed above the available area.
    const int top = screen.AvailableHeight < 700 ? 80 : 150;
    setGeometry(screen.AvailableLeft + std::max(0, (screen.AvailableWidth - 500) / 2),
                screen.AvailableTop + std::min(top, std::max(0, screen.AvailableHeight - 578)), 500, 578);
    setFixedSize(500, 578);
    // The change handler is already bound here, but the preference is read before SetValue runs,
    // so a Change raised by this call can store only the page being restored.
    panel_->SetValue(KvlPrefsManager::GetPref(QStringLiteral("HelpLastPane")).toInt32());
    // Shown last, once size, place and page are set, so the window does not visibly jump or switch
    // tabs. Creating the object is enough to open it.
    Show();
}

// Each row carries its own top, mostly 22 pixels apart, with wider gaps that set off the bold rows
// and leave room for the second heading at 294. The last row ends at y 500 and the panel at 520,
// so another row at the same spacing would run past the panel.
void HelpWin::BuildShortcuts(QWidget* page) {
    const struct {
        int top;
        const char* key;
        const char* description;
        bool bold;
    } rows[] = {
        {92, "Space Bar", "Plays / pauses the Movie", false},
        {114, "\u2191 or \u2193", "Volume up / down", false},
        {136, "\u2190 or \u2192", "Last / Next Frame", false},
        {158, "Ctrl + \u2190 or \u2192", "Reverse / Normal Play", false},
        {180, "ALT + \u2190 or \u2192", "Go to Start / End of the Movie", false},
        {202, "SHIFT + Ctrl + \u2190 or \u2192", "Shuttle (Rewind/Fast Forward)", false},
        {234, "Ctrl + F", "Switch to Full Screen Mode", true},
        {256, "Ctrl + G", "Hide Controller", true},
        {326, "0", "Plays the last seconds again", false},
        {348, "TAB", "Select the next Track for editing", false},
        {370, "1 / 2 / 3", "decrease / show / increase the Offset", false},
        {392, "4", "Change: Frames, msec, TimeScale", false},
        {414, "5", "Change the Stepwidth", false},
        {436, "7 / 8 / 9", "decrease / show / increase the Duration", false},
        {458, "ESC", "Leave Full Screen Mode", false},
        {480, "T", "Show \"Elapsed Time\" / \"Time Left\"", false},
    };
    Heading(page, {48, 60, 404, 20}, QStringLiteral("General"));
    Heading(page, {48, 294, 404, 20}, QStringLiteral("In Full Screen Mode with hidden Controller"));
    // The top also serves to pick out the row with the longest key, so moving that row away from
    // 202 means changing the test in the loop too.
    for (const auto& row : rows) {
        // Every key ends at x 174; the longest starts further left.
        const int left = row.top == 202 ? 27 : 48;
        // Keys are right-aligned and end at 174, and descriptions start at 195, which leaves a
        // gutter of 21 pixels. The arrows take three bytes each in UTF-8, so reading these texts
        // as Latin-1 would show three wrong characters for each arrow.
        MakeLabel(page, {left, row.top, 174 - left, 20}, QString::fromUtf8(row.key), {12, Qt::AlignRight, row.bold});
        MakeLabel(page, {195, row.top, 257, 20}, QString::fromUtf8(row.description), {12, Qt::AlignLeft, row.bold});
    }
}

// Sections start 148 pixels apart. Each text begins 32 below its heading and has 92 pixels of
// height: the section at 208 has its text from 240 to 332, and the next heading follows at 356. A
// longer text needs a taller label and later tops for the sections after it.
void HelpWin::BuildSaving(QWidget* page) {
    const struct {
        int top;
        const char* heading;
        QString text;
    } sections[] = {
        {60, "Saving as Reference Movie",
         Lines({QStringLiteral("A reference movie is very small, because it doesn't contain the actual media data "
                               "(video and audio), but only the \"instructions\" where to find them and how to play "
                               "them."),
                QStringLiteral("Use this option to save hard drive space, but make sure to keep the original movie "
                               "file and all other required media (e.g. the TimeCode track created with Korvel).")})},
        {208, "Saving as Self-Contained Movie",
         Lines({QStringLiteral("Like a folder a self-contained movie contains all the required media files (video, "
                               "audio, ...) that are needed in order to play the movie."),
                QStringLiteral("All the media files are copied into the new movie, so make sure you have enough hard "
                               "drive space."),
                QStringLiteral("Please note, that the video and audio information is only copied, not "
                               "re-rendered.")})},
        {356, "Export",
         Lines({QStringLiteral("During Export the video and audio of the movie is re-rendered into the format of your "
                               "choice (DV, MPEG4, QuickTime Movie, etc)."),
                QStringLiteral("Depending on the size of the movie and the quality settings you choose, this can "
                               "take a very long time."),
                QStringLiteral("All text insertions (like TimeCode Tracks) are rendered (\"burned\") into the "
                               "picture.")})},
    };
    for (const auto& section : sections) {
        Heading(page, {40, section.top, 420, 20}, QString::fromLatin1(section.heading));
        MakeLabel(page, {40, section.top + 32, 420, 92}, section.text);
    }
}

// Unlike the other pages, the whole body is one label, from y 92 to 502, laid out by its line ends
// alone. Blank entries separate the groups, and five leading spaces indent the file names.
void HelpWin::BuildFiles(QWidget* page) {
    Heading(page, {40, 60, 420, 20}, QStringLiteral("Files created by Korvel"));
    MakeLabel(page, {40, 92, 420, 410},
              Lines({QStringLiteral("This is an overview about the files Korvel can create and their suggested use."),
                     QString(), QString(), QStringLiteral("     <original_name>_TC.mov  :  TimeCode Track"),
                     QStringLiteral("     <original_name>_FF.mov  :  Feet+Frames Track"),
                     QStringLiteral("     <original_name>_ST.mov  :  StaticText Track"),
                     QStringLiteral("     <original_name>_FN.mov  :  FrameNumber Track"), QString(),
                     QStringLiteral("These files contain only the data for the TimeCode/Feet+Frame/StaticText track. "
                                    "These files are useless without the corresponding original movie file and the "
                                    "\"_QT\" Reference Movie File."),
                     QString(), QString(), QStringLiteral("     <original_name>_QT.mov  :  Reference Movie File"),
                     QString(),
                     QStringLiteral("Contains the playback instructions and file references to the actual media data. "
                                    "Useless without the original movie file. If your movie contains any TimeCode "
                                    "track information, you will need the _TC/_FF/_ST files as well."),
                     QString(), QString(),
                     QStringLiteral("     <original_name>_Self-Contained.mov  :  Self-Contained Movie File"),
                     QStringLiteral("     <original_name>_Export.mov  :  Exported (Re-rendered) Movie"), QString(),
                     QStringLiteral("No other files needed.")}));
}

// The Thanks button and the menu's close command both end here.
void HelpWin::WinClose() {
    Close();
}

// Sets both items outright, so the result does not depend on the state they were in before.
void HelpWin::EnableMenuItems() {
    MenuClose().Enabled = true;
    MenuHelp().Enabled = false;
}
