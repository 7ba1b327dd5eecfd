#pragma once
// Stand-ins for the windows of later subsystems: each class has its implicit instance
// (fw::Instance<W>()) and the members the application core calls, with no more behaviour
// than those calls need. Their own subsystems replace them.

#include <QLabel>
#include <memory>

#include "movie/Info.h"
#include "movie/TextInsert.h"
#include "movie/TimeInsert.h"
#include "platform/fw/Window.h"
#include "platform/mov/Model.h"

// The movie player control: the movie it shows, its volume (0 to 256), whether it is shown
// and whether it plays.
class KvlMoviePlayer {
  public:
    std::shared_ptr<mov::Movie> Movie;
    bool Visible = false;
    bool Playing = false;
    int Volume() const { return volume_; }
    void SetVolume(int volume) { volume_ = volume < 0 ? 0 : volume > 256 ? 256 : volume; }
    void Play() { Playing = true; }
    void Stop() { Playing = false; }

  private:
    int volume_ = 0;
};

// The movie window; here it shows the movie's title and carries the menu bar.
class Mov : public fw::Window {
    Q_OBJECT
  public:
    Mov();
    KvlMoviePlayer& Player1() { return player1_; }
    KvlMoviePlayer& Player2() { return player2_; }
    void SetPlaybackQuality(bool high);
    // Windowed size modes 0 to 3 and 9; full-screen modes 0 to 3; the controller toggle.
    void size(int mode);
    void sizef(int mode);
    void sizeg();
    // Leaves full screen for the normal windowed size.
    void desize();
    // Hides the window and clears the movie state; nothing while full screen is shown.
    void WinClose();
    // The sync engine's acceptance of an opened movie.
    void syncprepare();
    void EnableMenuItems() override;
    int LastSizeMode = -1;

  private:
    bool CancelClose() override;
    KvlMoviePlayer player1_, player2_;
    QLabel* title_;
};

class Con : public fw::Window {
    Q_OBJECT
};

class TCgen : public fw::Window {
    Q_OBJECT
};
class Ratio : public fw::Window {
    Q_OBJECT
};
class Crop : public fw::Window {
    Q_OBJECT
};

class PrefsWin : public fw::Window {
    Q_OBJECT
  public:
    // Saves the preferences and closes the window.
    void WinClose();
};

class HelpWin : public fw::Window {
    Q_OBJECT
};
class About : public fw::Window {
    Q_OBJECT
};
class Splash : public fw::Window {
    Q_OBJECT
};
class CombineMovies : public fw::Window {
    Q_OBJECT
};

// The update check's hooks.
namespace KvlUpdateModule {
inline int AppStartedCalls = 0;
inline void AppStarted() {
    ++AppStartedCalls;
}
inline void CallVisible() {}
}  // namespace KvlUpdateModule
