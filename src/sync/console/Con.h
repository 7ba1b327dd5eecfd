#pragma once
// The sync console: a floating window over the movie window with one column per track of the
// movie under edit (arm button, offset field, duration field), the offset and duration arrows,
// the unit pop-up, the "Relative"/"Total" buttons and the duration drawer. It keeps no copy of
// offsets or durations: after every change it rewrites its columns from the movie
// (offsetrefresh). It floats: it never becomes the front window, so menu commands and keys stay
// with the movie window. Its fader keeps IsVisible and Transitioning (ConsoleFadeFlags).

#include <QLabel>
#include <array>
#include <optional>

#include "controls/FaderLogic.h"
#include "controls/KvlNumericalEditField.h"
#include "controls/KvlWindowFader.h"
#include "platform/fw/Window.h"
#include "sync/console/ConsoleControls.h"
#include "sync/console/ConsoleEngine.h"
#include "sync/console/ConsoleGeometry.h"

class Con : public fw::Window, public controls::ConsoleFadeFlags {
    Q_OBJECT
  public:
    // Builds the layout, captions the columns of the movie under edit, hides the columns beyond
    // its track count and fills them. Hidden afterwards.
    Con();

    // Made by the constructor and kept for the console's life; its window is the console.
    controls::KvlWindowFader* Fader;

    // The controls; null for a name and index the console does not hold.
    console::UpDownArrows* Arrows1() const { return arrows1_; }
    console::UpDownArrows* Arrows2() const { return arrows2_; }
    QWidget* ConCanvas() const { return canvas_; }
    QLabel* text1(int index) const;  // 0 "Tracks", 1 "Offset", 2 "Track Selector", 3 "Show as:"
    QLabel* text2() const { return text2_; }
    console::BevelButton* trackbutton(int column) const;  // 1 to 21
    controls::KvlNumericalEditField* track(int column) const;
    controls::KvlNumericalEditField* dur(int column) const;
    console::PopupMenu* Popup1() const { return popup1_; }
    console::BevelButton* durbevel(int index) const;  // 0 "Relative", 1 "Total"
    console::RoundRectangle* durdrawer() const { return durdrawer_; }
    console::DisclosureTriangle* durdrawertriangle() const { return triangle_; }

    // Shows the console without making it the front window.
    void Show();

    // Lays the console out for a mode of the movie window (console::Mode: 33, 22, 0) and shows it
    // on the screen that shows the movie window.
    void size(int mode);
    // Puts the console on screen `screen`, keeping its distance from the screen's top.
    void MoveToScreen(int screen);
    bool IsMouseInsideMyWindow() const;
    // Rewrites every used column from the movie.
    void offsetrefresh();

    // The control handlers; a column's handler takes the column.
    void Arrows1_Up();
    void Arrows1_Down();
    void Arrows2_Up();
    void Arrows2_Down();
    void trackbutton_Action(int column);
    void track_Changed(int column);
    void Popup1_Open();
    void Popup1_Change();
    void dur_Changed(int column);
    void durbevel_Open();
    void durbevel_Action(int index);
    void durdrawertriangle_Open();
    void durdrawertriangle_Action();

    // The window's own events.
    bool Event_MouseDown(int x, int y);
    void Event_Resized();
    void Event_Moved();

    // The window settings that size switches: the black back colour, and whether the menu bar
    // may show while the console is in front (never here, as it is never in front).
    bool BackColor() const { return backColor_; }
    bool MenuBarVisible() const { return menuBarVisible_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void makeColumnControl(int which, int column);
    void makeShared(int which);
    void fitCaptions();

    void Constructor();
    int drawdur(bool shown);
    void ContextCreate(std::vector<console::StepEntry>& base) const;
    void ContextMenu();
    void arrowStep(console::UpDownArrows* arrows, void (console::ConsoleEngine::*operation)(double),
                   double sign);

    void setBackColor(bool on);
    // The offset and duration fields' background: grey on the black back colour, else white.
    void colourFields();
    void applyLook(const console::Look& look);
    void placeRightAnchored();
    // The columns that serve tracks: the track count, at most 21.
    int usedColumns() const;

    QWidget* content_;
    console::UpDownArrows* arrows1_ = nullptr;
    console::UpDownArrows* arrows2_ = nullptr;
    QWidget* canvas_ = nullptr;
    std::array<QLabel*, 4> text1_{};
    QLabel* text2_ = nullptr;
    std::array<console::BevelButton*, console::MaxColumns + 1> trackbuttons_{};
    std::array<controls::KvlNumericalEditField*, console::MaxColumns + 1> tracks_{};
    std::array<controls::KvlNumericalEditField*, console::MaxColumns + 1> durs_{};
    console::PopupMenu* popup1_ = nullptr;
    std::array<console::BevelButton*, 2> durbevels_{};
    console::RoundRectangle* durdrawer_ = nullptr;
    console::DisclosureTriangle* triangle_ = nullptr;

    // The top at which size last placed the console; nothing before the first sizing.
    std::optional<int> statetop;
    bool backColor_ = false;
    bool menuBarVisible_ = true;
    bool built_ = false;  // the constructor has run; window events before it are the layout's
};
