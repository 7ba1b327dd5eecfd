#pragma once
// The combining assistant: five pages, one per step, that lead to a new movie made of segments
// of 2 to 10 source movies. Step 1 asks how many, step 2 chooses each movie, step 3 sets each
// movie's IN and OUT points, step 4 the kind and the destination of the new movie, step 5
// combines and saves it. The user only goes forward. It never touches the movie under edit.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "controls/DimpleRw.h"
#include "platform/fw/FolderItem.h"
#include "platform/fw/Window.h"
#include "platform/mov/Model.h"

class CombineMovies : public fw::Window {
    Q_OBJECT
  public:
    CombineMovies();

    void WinClose();

    // The controls, for the shell and the tests.
    controls::DimpleRw* StepDimple(int step) const { return dimples_.at(size_t(step - 1)); }
    QLabel* StepTexts(int step) const { return stepTexts_.at(size_t(step - 1)); }
    QStackedWidget* steppanel() const { return steppanel_; }
    QLineEdit* s1HowMany() const { return s1HowMany_; }
    QPushButton* s2choose(int row) const { return s2choose_.at(size_t(row)); }
    QLabel* s2name(int row) const { return s2name_.at(size_t(row)); }
    QLabel* s3name(int row) const { return s3name_.at(size_t(row)); }
    QPushButton* s3set(int row) const { return s3set_.at(size_t(row)); }
    QLabel* s3points(int row) const { return s3points_.at(size_t(row)); }
    int RowCount() const { return int(s2choose_.size()) - 1; }
    QPushButton* s4save() const { return s4save_; }
    QLabel* s4name() const { return s4name_; }
    QRadioButton* s4saveas(int index) const { return s4saveas_.at(size_t(index)); }
    QLabel* s5text() const { return s5text_; }
    QPushButton* abort() const { return abort_; }
    QPushButton* stepnext() const { return stepnext_; }
    QGroupBox* GroupBox1() const { return groupBox_; }

    int32_t HowMany() const { return HowMany_; }
    int32_t TypeOfNewMovie() const { return TypeOfNewMovie_; }
    double MovieIN(int row) const { return MovieINs_.at(size_t(row)); }
    double MovieOUT(int row) const { return MovieOUTs_.at(size_t(row)); }
    const std::optional<fw::FolderItem>& Destination() const { return MovieFolderItem_.at(0); }

  private:
    // The flow (CombineMovies.cpp).
    void stepnext_Action();
    void steppanel_Change();
    bool finishstep(int32_t step);
    void prepstep(int32_t step);
    bool finishstep1();
    bool finishstep3();
    bool finishstep4();
    bool finishstep5();
    void prepstep1();
    void prepstep2();
    void prepstep3();
    void prepstep4();
    void prepstep5();
    void MakeCurrent(int step);
    void MarkFinished(int step);
    void Grow(int32_t by);
    void s2createrow(int32_t row);
    void s3createrow(int32_t row);
    void ShowPoints(int32_t row);

    // The sources (CombineSources.cpp).
    void s2choose_Action(int32_t row);
    bool finishstep2();
    void s3set_Action(int32_t row);

    // Combining and saving (CombineSaving.cpp).
    void s4save_Action();
    // The files the new movie is made of, which its destination must not be.
    std::vector<std::filesystem::path> ProtectedFiles() const;
    bool CombineMovie();
    bool SaveMovie();

    int32_t HowMany_ = 0;
    int32_t TypeOfNewMovie_ = 0;
    int32_t grownBy_ = 0;
    // Element i belongs to movie i; element 0 of the first and the fourth to the new movie.
    std::vector<std::optional<fw::FolderItem>> MovieFolderItem_;
    std::vector<std::optional<fw::FolderItem>> MovieChosenFile_;  // the file the user chose
    std::vector<QString> MovieName_;
    std::vector<QString> MovieCodecs_;
    std::vector<std::shared_ptr<mov::Movie>> MovieEditableMovie_;
    std::vector<double> MovieINs_;
    std::vector<double> MovieOUTs_;

    QWidget* content_;
    QLabel* logo_;
    std::array<controls::DimpleRw*, 5> dimples_{};
    std::array<QLabel*, 5> stepTexts_{};
    QGroupBox* groupBox_;
    QStackedWidget* steppanel_;
    std::array<QWidget*, 5> pages_{};
    QLineEdit* s1HowMany_;
    std::vector<QPushButton*> s2choose_;
    std::vector<QLabel*> s2name_;
    std::vector<QLabel*> s3name_;
    std::vector<QPushButton*> s3set_;
    std::vector<QLabel*> s3points_;
    QPushButton* s4save_;
    QLabel* s4name_;
    std::array<QRadioButton*, 2> s4saveas_{};
    QLabel* s5text_;
    QPushButton* abort_;
    QPushButton* stepnext_;
};
