#pragma once
// The text-track inserter, "TC Inserter": the user sets up a timecode, feet+frames, static-text
// or frame-number track, sees a one-frame preview of it over a still of the movie and inserts
// it into the movie under edit. Each setting mirrors a control and a preference; the builds
// read the settings only (TrackBuild).

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "controls/KvlEditField.h"
#include "controls/KvlMoviePlayer.h"
#include "controls/KvlNumericalEditField.h"
#include "inserter/BoxGeometry.h"
#include "inserter/InserterControls.h"
#include "inserter/InserterSettings.h"
#include "platform/fw/Window.h"
#include "platform/mov/ClipMask.h"
#include "sync/console/ConsoleControls.h"

class TCgen : public fw::Window {
    Q_OBJECT
  public:
    // Measures the movie's picture and, when it has a video track, builds the window from the
    // preferences and shows the first preview; otherwise says so and closes at once.
    TCgen();
    ~TCgen() override;

    using Popup = console::PopupMenu;
    using Field = controls::KvlNumericalEditField;

    // The controls; null for an index the window does not hold.
    Popup* ModeSelector() const { return modeSelector_; }
    QGroupBox* GenBox1() const { return genBox1_; }
    QFrame* Separator1() const { return separator1_; }
    controls::Canvas* DetectHelp() const { return detectHelp_; }
    QPushButton* DetectButton() const { return detectButton_; }
    QStackedWidget* GenPanel() const { return genPanel_; }
    Popup* TCstart() const { return tcStart_; }
    QLabel* txt(int index) const;
    Field* TCedit(int index) const { return At(tcEdit_, index); }
    Popup* TCFrameRate() const { return tcFrameRate_; }
    Popup* FF354start() const { return ff354Start_; }
    Field* FF354edit(int index) const { return At(ff354Edit_, index); }
    Popup* FF354FrameRate() const { return ff354FrameRate_; }
    Popup* FF16start() const { return ff16Start_; }
    Field* FF16edit(int index) const { return At(ff16Edit_, index); }
    Popup* FF16FrameRate() const { return ff16FrameRate_; }
    controls::KvlEditField* STedit() const { return stEdit_; }
    Popup* FNstart() const { return fnStart_; }
    Field* FNedit() const { return fnEdit_; }
    Popup* FNFrameRate() const { return fnFrameRate_; }
    QGroupBox* GenBox2() const { return genBox2_; }
    Popup* FontSelector() const { return fontSelector_; }
    QCheckBox* FontItalicCheckBox() const { return fontItalic_; }
    QCheckBox* FontBoldCheckBox() const { return fontBold_; }
    inserter::ColourSwatch* FontColorSelector(int index) const { return At(fontColorSelector_, index); }
    Field* FontSizeField() const { return fontSizeField_; }
    console::UpDownArrows* FontSizeArrows() const { return fontSizeArrows_; }
    Popup* TransparencyPopup() const { return transparencyPopup_; }
    QSlider* TransparencyBlendSlider() const { return blendSlider_; }
    QGroupBox* GenBox3() const { return genBox3_; }
    Popup* Presets() const { return presets_; }
    QCheckBox* PosOutside() const { return posOutside_; }
    console::UpDownArrows* PosArrow(int index) const { return At(posArrow_, index); }
    Field* PosEditField(int index) const { return At(posEditField_, index); }
    controls::Canvas* PerformanceHelp() const { return performanceHelp_; }
    inserter::LinkText* PerformanceHelpText() const { return performanceHelpText_; }
    QPushButton* Button(int index) const { return At(button_, index); }
    QStackedWidget* PreviewPanel() const { return previewPanel_; }
    QLabel* PreviewPositionText() const { return previewPositionText_; }
    QSlider* PreviewPositionSlider() const { return previewSlider_; }
    QLabel* PreviewSorryText() const { return previewSorryText_; }
    controls::KvlMoviePlayer* PreviewPlayer() const { return previewPlayer_; }
    QFrame* Separator2() const { return separator2_; }
    QLabel* PreviewLabel() const { return previewLabel_; }

    // What the builds read, and what they measured.
    const inserter::Settings& Settings() const { return settings_; }
    int32_t boxwidth() const { return boxwidth_; }
    int32_t boxheight() const { return boxheight_; }
    int32_t hpos() const { return settings_.hpos; }
    int32_t vpos() const { return settings_.vpos; }
    const std::optional<QImage>& snip() const { return snip_; }
    mov::PixelBox VisiblePicture() const { return visible_; }
    const std::optional<mov::Bitmap>& TCMmaske() const { return TCMmaske_; }
    bool WindowReady() const { return WindowReady_; }
    // The previews built since the window opened.
    int PreviewCount() const { return previewCount_; }

    // Handlers of the settings (in the order of the controls).
    void ModeSelector_Change();
    void ModeSelector_Open();
    void DetectButton_Action();
    void DetectHelp_MouseDown();
    void StartChoice_Open(Popup* popup, const char* key);
    void StartChoice_Change(Popup* popup, QString& property, const char* key);
    void TCedit_Changed(int index);
    void TCedit_Open(int index);
    void TCFrameRate_Change();
    void TCFrameRate_Open();
    void FilmEdit_Changed(int gauge, int index);
    void FilmEdit_Open(int gauge, int index);
    void PlainRate_Change(Popup* popup, QString& property, const char* key);
    void PlainRate_Open(Popup* popup, const char* key);
    void STedit_Changed();
    void STedit_Open();
    void STedit_TextChange();
    void FNedit_Changed();
    void FNedit_Open();
    void FontSelector_Change();
    void FontSelector_Open();
    void FontFace_Action(bool italic);
    void FontFace_Open(bool italic);
    void FontColorSelector_Open(int index);
    bool FontColorSelector_MouseDown(int index);
    void FontSizeField_Open();
    void FontSizeField_Changed();
    void FontSizeArrows_Step(int sign);
    void TransparencyPopup_Open();
    void TransparencyPopup_Change();
    void TransparencyBlendSlider_Open();
    void TransparencyBlendSlider_ValueChanged();
    void Presets_Open();
    void Presets_Change();
    void PosOutside_Action();
    void PosOutside_Open();
    void PosArrow_Step(int index, int sign);
    void PosEditField_Changed(int index);
    void PosEditField_Open(int index);
    void PerformanceHelp_MouseDown();
    void Button_Action(int index);
    void PreviewPositionSlider_ValueChanged();
    void PreviewPositionSlider_Open();
    void PreviewPlayer_Play();

    // Builds the track: Insert (true) or the preview; false after a refusal or failure.
    bool TCinsert(inserter::Purpose purpose);
    bool UserClickedCreate();
    // Rebuilds the preview once the event being handled has ended; the requests of one event,
    // and those made while a build or Insert runs, give one build.
    void UserWantsPreview();
    // Whether a preview has been asked for and not yet built.
    bool PreviewPending() const { return previewQueued_ || previewAsked_; }
    bool createsnip(double seconds);
    void PreviewPositionchange(double fraction);
    void WinClose();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    template <class C, size_t N>
    static C* At(const std::array<C*, N>& controls, int index) {
        return index >= 0 && size_t(index) < N ? controls[size_t(index)] : nullptr;
    }

    void Constructor();
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void OpenControls();
    void Event_Open();
    void TCM();
    void PreviewSize();
    void BuildPreview();
    void PreviewShowMovie(const std::shared_ptr<mov::Movie>& movie);
    // The box of the current settings (static text measured in its font).
    inserter::Size CurrentBoxSize() const;
    bool OutsideAllowed() const;
    // Keeps a position inside the visible picture for the box of the current settings.
    int32_t CheckValidPos(int index, int32_t value) const;
    void RecheckPositions();
    // The field's value as a whole number, the fraction dropped.
    static int64_t WholeValue(const controls::KvlEditField* field);

    QWidget* content_ = nullptr;
    Popup* modeSelector_ = nullptr;
    QGroupBox *genBox1_ = nullptr, *genBox2_ = nullptr, *genBox3_ = nullptr;
    QFrame *separator1_ = nullptr, *separator2_ = nullptr;
    controls::Canvas *detectHelp_ = nullptr, *performanceHelp_ = nullptr;
    QPushButton* detectButton_ = nullptr;
    QStackedWidget *genPanel_ = nullptr, *previewPanel_ = nullptr;
    Popup *tcStart_ = nullptr, *ff354Start_ = nullptr, *ff16Start_ = nullptr, *fnStart_ = nullptr;
    Popup *tcFrameRate_ = nullptr, *ff354FrameRate_ = nullptr, *ff16FrameRate_ = nullptr,
          *fnFrameRate_ = nullptr;
    std::map<int, QLabel*> txt_;
    std::array<Field*, 4> tcEdit_{};
    std::array<Field*, 2> ff354Edit_{}, ff16Edit_{}, posEditField_{};
    controls::KvlEditField* stEdit_ = nullptr;
    Field *fnEdit_ = nullptr, *fontSizeField_ = nullptr;
    Popup *fontSelector_ = nullptr, *transparencyPopup_ = nullptr, *presets_ = nullptr;
    QCheckBox *fontItalic_ = nullptr, *fontBold_ = nullptr, *posOutside_ = nullptr;
    std::array<inserter::ColourSwatch*, 2> fontColorSelector_{};
    console::UpDownArrows* fontSizeArrows_ = nullptr;
    std::array<console::UpDownArrows*, 2> posArrow_{};
    QSlider *blendSlider_ = nullptr, *previewSlider_ = nullptr;
    inserter::LinkText* performanceHelpText_ = nullptr;
    std::array<QPushButton*, 2> button_{};
    QLabel *previewPositionText_ = nullptr, *previewSorryText_ = nullptr, *previewLabel_ = nullptr;
    controls::KvlMoviePlayer* previewPlayer_ = nullptr;

    inserter::Settings settings_;
    int32_t boxwidth_ = 0, boxheight_ = 0;
    int32_t origwidth_ = 0, origheight_ = 0;
    std::optional<mov::Bitmap> TCMmaske_;
    mov::PixelBox visible_;  // TCMx, TCMy and the far edges
    std::optional<QImage> snip_;
    QString snipPath_;  // the still as a PNG file in the temporary folder
    std::shared_ptr<mov::Movie> previewMovie_;
    bool WindowReady_ = false;
    bool previewQueued_ = false, previewRunning_ = false, previewAsked_ = false;
    bool inserting_ = false;
    bool placed_ = false;
    int previewCount_ = 0;
};

// The small window that stands in the inserter's place while Insert builds the track.
class TCworking : public fw::Window {
    Q_OBJECT
  public:
    TCworking();
    QLabel* StaticText1() const { return staticText1_; }

  private:
    QLabel* staticText1_ = nullptr;
};
