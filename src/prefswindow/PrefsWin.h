#pragma once
// The preferences window: five tabs whose controls edit the preferences store in place. Each
// control shows its key's stored value when the window is made and writes every change into the
// store at once; closing the window, whichever way, writes the store to its file.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <array>

#include "controls/TabPanel.h"
#include "platform/fw/Window.h"

class PrefsWin : public fw::Window {
    Q_OBJECT
  public:
    // Built hidden, placed and sized for the stored pane; the caller shows it.
    PrefsWin();

    // Saves the store, then closes the window.
    void WinClose();
    // Makes the shared state's reopening of this window (after a reset) reach it.
    static void InstallReopenHook();

    void EnableMenuItems() override;

    // One of the three texts added to a suggested file name: reference, self-contained, export.
    struct NameTextRow {
        QCheckBox* add = nullptr;
        QLineEdit* text = nullptr;
        QLabel* as = nullptr;
        QComboBox* place = nullptr;
    };

    controls::TabPanel* prefpanel() const { return panel_; }
    QRadioButton* pref011(int index) const { return opensIn_.at(size_t(index)); }
    QCheckBox* pref012() const { return autoStart_; }
    QCheckBox* pref016() const { return autoArm_; }
    QCheckBox* pref018() const { return updateCheck_; }
    const NameTextRow& referenceRow() const { return nameRows_[0]; }
    const NameTextRow& selfContainedRow() const { return nameRows_[1]; }
    const NameTextRow& exportRow() const { return nameRows_[2]; }
    QRadioButton* pref017(int index) const { return dialogFolder_.at(size_t(index)); }
    QComboBox* pref021() const { return stepwidth_; }
    QRadioButton* pref023(int index) const { return setDefault_.at(size_t(index)); }
    QSlider* pref024sl() const { return shuttle_; }
    QLineEdit* pref031() const { return zeroKey_; }
    QCheckBox* pref032() const { return showDisplays_; }
    QSlider* pref033sl() const { return opaqueness_; }
    QLabel* pref033val() const { return opaquenessValue_; }
    QCheckBox* pref034() const { return hideController_; }
    QPushButton* resetprefs() const { return reset_; }

  protected:
    // The close box saves the store too.
    bool CancelClose() override;
    void changeEvent(QEvent* event) override;

  private:
    void BuildGeneral(QWidget* page);
    void BuildSaving(QWidget* page);
    NameTextRow BuildNameTextRow(QWidget* page, int top, const QString& caption, const char* addKey,
                                 const char* textKey, const char* placeKey);
    void BuildControls(QWidget* page);
    void BuildFullScreen(QWidget* page);
    void BuildTools(QWidget* page);
    void BuildReset(QWidget* page);
    void Event_Open();
    void ChangePane(int pane);
    void pref021_Change(int row);
    void pref031_TextChange();
    void resetprefs_Action();

    QWidget* content_;
    controls::TabPanel* panel_;
    std::array<QRadioButton*, 3> opensIn_{};
    QCheckBox* autoStart_ = nullptr;
    QCheckBox* autoArm_ = nullptr;
    QCheckBox* updateCheck_ = nullptr;
    std::array<NameTextRow, 3> nameRows_{};
    std::array<QRadioButton*, 2> dialogFolder_{};
    QComboBox* stepwidth_ = nullptr;
    std::array<QRadioButton*, 2> setDefault_{};
    QSlider* shuttle_ = nullptr;
    QLineEdit* zeroKey_ = nullptr;
    QCheckBox* showDisplays_ = nullptr;
    QSlider* opaqueness_ = nullptr;
    QLabel* opaquenessValue_ = nullptr;
    QCheckBox* hideController_ = nullptr;
    QPushButton* reset_ = nullptr;
    bool rewriting_ = false;
};
