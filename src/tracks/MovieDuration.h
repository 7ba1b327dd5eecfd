#pragma once
// The playback-speed window: counts the movie's video frames in the background, shows the
// measured speed and length, and offers three linked inputs (new speed, new length, new length
// as a percentage); OK scales every track of the movie by one factor from movie time 0. The
// count stops when the window closes and writes nothing after that.

#include <QComboBox>
#include <QTimer>
#include <array>
#include <optional>

#include "controls/KvlEditField.h"
#include "controls/KvlNumericalEditField.h"
#include "platform/fw/ProgressWheel.h"
#include "tracks/FrameCount.h"
#include "tracks/SpeedMath.h"
#include "tracks/ToolDialog.h"

namespace tracks {

class MovieDuration : public ToolDialog {
    Q_OBJECT
  public:
    // Builds and shows the window and starts the count.
    MovieDuration();

    QLabel* text(int index) const;  // 0 to 9
    QComboBox* speedmenu() const { return speedmenu_; }
    QPushButton* button(int index) const;  // 0 "Cancel", 1 "OK"
    QLabel* actualspeed() const { return actualspeed_; }
    QLabel* framestext() const { return framestext_; }
    QLabel* actuallength() const { return actuallength_; }
    // The background count's turns; inactive once the count is over or the window closed.
    QTimer* FrameCounter() { return &frameCounter_; }
    fw::ProgressWheel* ProgressWheel1() const { return progressWheel_; }
    controls::KvlNumericalEditField* newspeed() const { return newspeed_; }
    controls::KvlEditField* newlength() const { return newlength_; }
    QLabel* actualpercent() const { return actualpercent_; }
    controls::KvlNumericalEditField* newpercent() const { return newpercent_; }

    void speedmenu_Change(int index);
    void button_Action(int index);
    void WinClose();

    double newfps() const { return newfps_; }

  private:
    void BuildControls();
    void populatemenus();
    void ConnectFields();
    // One turn of the count; at its end the window shows the measured values.
    void FrameCounter_Run();
    void CountEnded();
    void ChangeText();
    void Action(int index);

    // The speed presets: the value written into the speed field and the pop-up's label.
    static constexpr std::array<std::pair<const char*, const char*>, 5> fps{{{"23.976", "23,976 fps"},
                                                                             {"24", "24 fps"},
                                                                             {"25", "25 fps"},
                                                                             {"29.97", "29,97 fps"},
                                                                             {"30", "30 fps"}}};

    double actualfps_ = 0;
    double newfps_ = 0;
    int64_t NumberOfFrames_ = 0;
    double actuallengthsec_ = 0;
    double newlengthsec_ = 0;
    Trigger Trigger_ = Trigger::None;

    std::optional<FrameCount> count_;
    QTimer frameCounter_;
    uint32_t lastShown_ = 0;  // ticks of the last progress shown

    std::array<QLabel*, 10> text_{};
    QComboBox* speedmenu_;
    std::array<QPushButton*, 2> button_{};
    QLabel* actualspeed_;
    QLabel* framestext_;
    QLabel* actuallength_;
    fw::ProgressWheel* progressWheel_;
    controls::KvlNumericalEditField* newspeed_;
    controls::KvlEditField* newlength_;
    QLabel* actualpercent_;
    controls::KvlNumericalEditField* newpercent_;
};

}  // namespace tracks
