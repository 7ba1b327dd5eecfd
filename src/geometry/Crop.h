#pragma once
// The "Crop Movie" window: four amounts in pixels cut from the edges of the movie's base
// picture (typed, stepped or taken from an aspect preset), the sizes before and after, and a
// one-frame preview with the cut-off area painted over. "Crop" masks every video track. A
// floating window with one implicit instance, opened by the movie window's Crop command; a
// movie with a text track, or a cropped one the user does not agree to uncrop, is refused.

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <array>
#include <memory>

#include "controls/KvlMoviePlayer.h"
#include "controls/KvlNumericalEditField.h"
#include "geometry/CropMath.h"
#include "platform/fw/Window.h"
#include "platform/mov/Model.h"
#include "sync/console/ConsoleControls.h"

class Crop : public fw::Window {
    Q_OBJECT
  public:
    // Checks the movie, then builds, fills and shows the window; closes it again when the
    // movie cannot be cropped.
    Crop();

    // The controls; null for a name and index the window does not hold.
    QGroupBox* box(int index) const;
    QLabel* text(int index) const;
    QLabel* olddimtext() const { return olddimtext_; }
    QLabel* newdimtext() const { return newdimtext_; }
    controls::KvlNumericalEditField* CropPos(int index) const;
    console::UpDownArrows* CropPosArrow(int index) const;
    console::PopupMenu* CRPresets() const { return crpresets_; }
    QPushButton* CRButton(int index) const;  // 0 "Cancel", 1 "Crop"
    QStackedWidget* PreviewPanel() const { return previewPanel_; }
    QLabel* PreviewLabel() const { return previewLabel_; }
    QLabel* PreviewSorryText() const { return previewSorryText_; }
    QLabel* PreviewPositionText() const { return previewPositionText_; }
    QSlider* PreviewPositionSlider() const { return previewPositionSlider_; }
    controls::KvlMoviePlayer* PreviewPlayer() const { return previewPlayer_; }
    QWidget* Separator1() const { return separator1_; }

    // The control handlers.
    void olddimtext_Open();
    void newdimtext_Open();
    void CropPos_Open(int index);
    void CropPos_Changed(int index);
    void CropPosArrow_Up(int index);
    void CropPosArrow_Down(int index);
    void CRPresets_Open();
    void CRPresets_Change();
    void CRButton_Action(int index);
    void PreviewPositionSlider_Open();
    void PreviewPositionSlider_ValueChanged();
    void PreviewPlayer_Play();
    void Event_Open();

    // The preview.
    void PreviewPositionChange(double fraction);
    void PreviewSize();
    void PreviewShowMovie(std::shared_ptr<mov::Movie> movie);

    const geometry::CropAmounts& CropValues() const { return cropValues_; }
    const QImage& Snip() const { return snip_; }
    void WinClose() { Close(); }

  private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();

    bool CheckForExistingTextTrack();
    bool CheckForExistingMask();
    void CalculateNewDim();
    bool UserClickedCreate();
    void UserWantsPreview();
    bool DoCropPreview();
    bool CreateSnip(double seconds);
    void stepAmount(int index, int direction);

    int32_t origwidth = 0, origheight = 0;
    geometry::CropAmounts cropValues_{};
    bool WindowReady = false;
    QImage snip_;
    // The preview movie the player shows, from the preview file.
    std::shared_ptr<mov::Movie> preview_;

    QWidget* content_ = nullptr;
    std::array<QGroupBox*, 3> box_{};
    std::array<QLabel*, 8> text_{};
    QLabel* olddimtext_ = nullptr;
    QLabel* newdimtext_ = nullptr;
    std::array<controls::KvlNumericalEditField*, 4> cropPos_{};
    std::array<console::UpDownArrows*, 4> cropPosArrow_{};
    console::PopupMenu* crpresets_ = nullptr;
    std::array<QPushButton*, 2> crbutton_{};
    QStackedWidget* previewPanel_ = nullptr;
    QLabel* previewLabel_ = nullptr;
    QLabel* previewSorryText_ = nullptr;
    QLabel* previewPositionText_ = nullptr;
    QSlider* previewPositionSlider_ = nullptr;
    controls::KvlMoviePlayer* previewPlayer_ = nullptr;
    QWidget* separator1_ = nullptr;
};
