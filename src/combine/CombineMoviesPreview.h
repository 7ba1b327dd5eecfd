#pragma once
// The IN/OUT point window: a copy of one source movie in a player with transport buttons and
// keys, a running position display, and buttons that set and go to the IN and OUT points. Made
// anew for each movie and shown modally by GetValues; OK hands the points back.

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <memory>

#include "combine/Points.h"
#include "controls/KvlMoviePlayer.h"
#include "platform/fw/Window.h"
#include "platform/mov/Model.h"

class CombineMoviesPreview : public fw::Window {
    Q_OBJECT
  public:
    CombineMoviesPreview();
    ~CombineMoviesPreview() override;

    // Shows the window modally on a copy of `movie` at the IN point; returns when it has closed.
    // After OK `in` and `out` hold the points set; after Cancel or the close box they stay.
    void GetValues(double& in, double& out, const mov::Movie& movie, const QString& name);

    bool UserClickedOK = false;
    double NewIn = 0;
    double NewOut = 0;

    controls::KvlMoviePlayer& Player() { return *player_; }
    QPushButton* GUI_ToBegin() const { return toBegin_; }
    QPushButton* GUI_FastRewind() const { return fastRewind_; }
    QPushButton* GUI_LastFrame() const { return lastFrame_; }
    QPushButton* GUI_Play() const { return play_; }
    QPushButton* GUI_NextFrame() const { return nextFrame_; }
    QPushButton* GUI_FastForward() const { return fastForward_; }
    QPushButton* GUI_ToEnd() const { return toEnd_; }
    QPushButton* GUI_GotoIN() const { return gotoIn_; }
    QPushButton* GUI_GotoOUT() const { return gotoOut_; }
    QPushButton* GUI_SetIN() const { return setIn_; }
    QPushButton* GUI_SetOUT() const { return setOut_; }
    QPushButton* Button(int index) const { return buttons_.at(size_t(index)); }
    QLabel* CurrentTime() const { return currentTime_; }
    QLabel* CurrentIN() const { return currentIn_; }
    QLabel* CurrentOUT() const { return currentOut_; }
    const QTimer& Timer1() const { return timer_; }

  protected:
    // Event_KeyDown: space and the left and right arrows; Return is OK, Escape Cancel.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowMovie(const mov::Movie& movie, double start);
    void shuttle(bool forward, combine::ShuttleMode mode);
    void TogglePlay();
    void Arrow(bool forward, Qt::KeyboardModifiers modifiers);
    void GoTo(double seconds);
    void SetPoints(const combine::InOut& points);
    void Button_Action(int index);
    void Timer1_Action();
    double Duration() const;

    // The copy the player shows; it lives as long as the window.
    std::unique_ptr<mov::Movie> copy_;
    QWidget* content_;
    controls::KvlMoviePlayer* player_;
    QPushButton *toBegin_, *fastRewind_, *lastFrame_, *play_, *nextFrame_, *fastForward_, *toEnd_;
    QPushButton *gotoIn_, *gotoOut_, *setIn_, *setOut_;
    std::array<QPushButton*, 2> buttons_{};
    QLabel *currentTime_, *currentIn_, *currentOut_;
    QTimer timer_;
};
