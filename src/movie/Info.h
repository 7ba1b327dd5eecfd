#pragma once
// The information window: the movie's name, picture size, duration, frame rate and time
// scale, and a list of its tracks. It only shows; ShowInfo refills it from the movie state.

#include <QLabel>
#include <QTreeWidget>
#include <array>

#include "platform/fw/Window.h"

class Info : public fw::Window {
    Q_OBJECT
  public:
    // Placed at the top left of the main screen and filled; not shown.
    Info();

    // Refills every field and the track list from the movie under edit; nothing without one.
    void ShowInfo();
    void WinClose();

    QLabel* Infotitlefield() const { return title_; }
    QLabel* Infosizefield() const { return size_; }
    QLabel* Infodurfield() const { return duration_; }
    QLabel* Infofpsfield() const { return fps_; }
    QLabel* InfoTSfield() const { return timeScale_; }
    QTreeWidget* InfoTracksBox() const { return tracks_; }

  protected:
    void changeEvent(QEvent* event) override;
    // Close is the window's own.
    void EnableMenuItems() override;

  private:
    QLabel* title_;
    QLabel* size_;
    QLabel* duration_;
    QLabel* fps_;
    QLabel* timeScale_;
    QTreeWidget* tracks_;
};
