#pragma once
// The "Change Ratio" window: gives the movie's video track a new pixel size, typed as width
// and height or derived from one locked side and a ratio (typed or one of six presets), and
// keeps an existing crop in step. A movable modal window with one implicit instance, opened by
// the movie window's Change Ratio command; it measures the crop when it opens.

#include <QLabel>
#include <QPushButton>
#include <array>
#include <optional>

#include "controls/KvlNumericalEditField.h"
#include "geometry/RatioMath.h"
#include "geometry/VideoTrackSize.h"
#include "platform/fw/Window.h"
#include "platform/mov/TrackGeometry.h"
#include "sync/console/ConsoleControls.h"

class Ratio : public fw::Window {
    Q_OBJECT
  public:
    // Measures the crop, builds, fills and shows the window.
    Ratio();

    // The controls; sides and labels are numbered from 1 as in the window's arrays.
    QLabel* desc(int index) const;
    QLabel* current(int side) const;
    QLabel* currentratio() const { return currentratio_; }
    QLabel* news(int side) const;
    controls::KvlNumericalEditField* newedit(int side) const;
    controls::KvlNumericalEditField* newratioedit() const { return newratioedit_; }
    console::PopupMenu* newratiopopup() const { return newratiopopup_; }
    QWidget* lock(int side) const;
    QPushButton* revert() const { return revert_; }
    QPushButton* button(int index) const;  // 1 "Ok", 2 "Cancel"

    // The control handlers.
    void newedit_Changed(int side);
    void newratioedit_Changed();
    void newratiopopup_Change();
    bool lock_MouseDown(int side);
    void revert_Action();
    void button_Action(int index);
    bool Event_MouseDown();

    void WinClose() { Close(); }
    bool Locked(geometry::Side side) const { return locks_.locked(side); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // The picture's size as the window shows it: the visible part of a cropped track, else the
    // movie's base size.
    mov::PixelSize PictureSize() const;
    void whchanged(int side);
    void calculateratio(const QString& which);
    void ratios(const QString& command);
    void ratioTOwh(double ratio);
    void LockAction(int side);
    void LockDraw(int side, bool on);
    bool CheckForMultipleOf4(int32_t& width, int32_t& height);
    bool CheckForTextTrack();

    geometry::CropMeasure measure_;
    geometry::Locks locks_;
    // The ratio last applied and the text the field showed for it: a typed ratio as typed and
    // a preset's exact value, though the field shows either shortened.
    struct AppliedRatio {
        double value;
        QString shown;
    };
    std::optional<AppliedRatio> appliedRatio_;

    QWidget* content_ = nullptr;
    std::array<QLabel*, 8> desc_{};
    std::array<QLabel*, 3> current_{};
    QLabel* currentratio_ = nullptr;
    std::array<QLabel*, 3> news_{};
    std::array<controls::KvlNumericalEditField*, 3> newedit_{};
    controls::KvlNumericalEditField* newratioedit_ = nullptr;
    console::PopupMenu* newratiopopup_ = nullptr;
    std::array<QWidget*, 3> lock_{};
    QPushButton* revert_ = nullptr;
    std::array<QPushButton*, 3> button_{};
};
