#pragma once
// The movie window: the one open movie in two players, the windowed Player1 with the standard
// controller and the full-screen Player2 without one. Which of them is visible is the window's
// mode. The window lays itself out in five windowed sizes and four full-screen sizes, turns keys
// into playback, shuttle, volume and sync commands, and carries eighteen of the menu bar's
// commands. A shown movie window means that a movie is open.

#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "controls/KvlMoviePlayer.h"
#include "movie/KeepAwake.h"
#include "movie/KeyTable.h"
#include "movie/MovieLayout.h"
#include "movie/VolumeRules.h"
#include "platform/fw/Window.h"

namespace console {
class MovieWindowLink;
}

class Mov : public fw::Window {
    Q_OBJECT
  public:
    Mov();
    ~Mov() override;

    // The window's least size, its menu bar included.
    static constexpr int MinimumWidth = 64, MinimumHeight = 64;

    // Controls.
    controls::KvlMoviePlayer& Player1() { return *player1_; }
    controls::KvlMoviePlayer& Player2() { return *player2_; }
    QWidget& MovieCanvas() { return *canvas_; }
    QTimer& PreventSleeping() { return preventSleeping_; }
    QTimer& HideMouseTimer() { return hideMouseTimer_; }

    // Gives the movie to both players, null taking it away; the window keeps it alive while
    // they show it.
    void SetMovie(std::shared_ptr<mov::Movie> movie);

    // Control events.
    // The full-screen player stopped: at the end of the movie, full screen is left.
    void Player2_Stop();
    // While a player plays, keeps the desktop from idling.
    void PreventSleeping_Action();
    // In full screen, hides the console and the pointer when the mouse has rested.
    void HideMouseTimer_Action();
    bool KeepingAwake() const { return keepAwake_.Holding(); }

    // Window events.
    void Event_Moved();
    void Event_MouseMove();
    bool Event_KeyDown(char32_t key, const movie::KeyContext& modifiers);
    void EnableMenuItems() override;

    // Sizes: windowed 0 half, 1 normal, 2 double, 3 fill the screen, 9 normal at the top right;
    // full screen 0 to 3 the same; the console's fade in full screen; leaving full screen.
    void size(int mode);
    void sizef(int mode);
    void desizef();
    void sizeg();
    void desizeg();
    void desize();
    bool FullScreen() const { return fullScreen_; }
    // The player area's bounds on the screen (without the window's menu bar).
    QRect ContentBounds() const;

    // Closing: cancelWinClose stops, leaves full screen, closes the tool windows and asks
    // whether to save; true means the close must not go on. WinClose closes the movie and hides
    // the window; nothing while in full screen.
    bool cancelWinClose();
    void WinClose();

    // Keys, shuttle and volume.
    void shuttle(bool forward, const QString& mode);
    int shuttlerate() const { return shuttlerate_; }
    // "up", "down", or "reset": every boosted sound track back to its volume from before its
    // first boost. A save leaves playback as it is: it writes those earlier volumes into the
    // saved copy only (SaveWindow::OriginalSoundVolumes).
    void volume(const QString& direction);
    void RestoreSoundTrackVolumes() { volume(QStringLiteral("reset")); }
    void Key0(bool back, bool shift);
    void SetPlaybackQuality(bool on);

    // Saving and export ("SaveAs", "SelfContained", "Export"): true when the movie was written.
    bool MovieSave(const QString& mode);

    // The offset and duration engine's entry points.
    void sync(double value, int track);
    void syncprepare();
    void syncdelta(double delta);
    void trackselect(int track);
    bool checkforONEenabledtrack();
    void Key5();
    void KeyTAB(bool shift);
    void textinsertoffset();
    void dur(double value, int track);
    void durdelta(double delta);
    void durtoolbox(int64_t newEnd, int track);
    void Key4();
    void textinsertduration();

    // The menu commands.
    bool _MenuClose_Action();
    bool _MenuSize0_Action() { return SizeCommand(0); }
    bool _MenuSize1_Action() { return SizeCommand(1); }
    bool _MenuSize2_Action() { return SizeCommand(2); }
    bool _MenuSize3_Action() { return SizeCommand(3); }
    bool _MenuSaveAs_Action();
    bool _MenuSizef_Action();
    bool _MenuSizeg_Action();
    bool _MenuSaveAsSelfContained_Action();
    bool _EditUnCrop_Action();
    bool _FileExport_Action();
    bool _PlaybackQuality_Action();

  protected:
    bool CancelClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // The console above this window: a window manager restacks the window when it makes it
    // full screen, after the console was shown.
    void RaiseConsole();
    void AddMenuHandlers();
    bool SizeCommand(int mode);
    // Places the player area (the window less its menu bar); returns the area's size.
    QSize SetContentBounds(movie::Bounds bounds);
    void EnterFullScreen();
    void LeaveFullScreen();
    void SetPlayer2Bounds(const movie::Bounds& bounds);
    controls::KvlMoviePlayer& VisiblePlayer() { return player1_->Visible() ? *player1_ : *player2_; }
    void ShowFullScreenCanvas();
    movie::VolumeLevels SoundLevels() const;
    void ApplySoundLevels(const movie::VolumeLevels& levels);

    QWidget* area_;
    controls::KvlMoviePlayer* player1_;
    controls::KvlMoviePlayer* player2_;
    QWidget* canvas_;
    QTimer preventSleeping_, hideMouseTimer_;
    movie::KeepAwake keepAwake_;
    movie::BoostRecord boosts_;
    int shuttlerate_ = 0;
    bool fullScreen_ = false;
    bool zeroKeyDown_ = false;
    std::shared_ptr<mov::Movie> movie_;
    // What the console may ask of this window (see sync/console/MovieWindowLink.h).
    std::unique_ptr<console::MovieWindowLink> consoleLink_;
    void LinkConsole();
    void UnlinkConsole();
};
